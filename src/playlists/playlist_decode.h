#pragma once
// Turning a downloaded playlist body into text: the character set a reply reports, decoding
// with it, and whether the downloaded bytes can be kept unchanged as the UTF-8 cached copy.

#include <QByteArrayView>
#include <QString>
#include <optional>

// The character set of a reply, from its Content-Type header. `name` is empty when there is
// none. `assumed` is true when no charset parameter named it and it follows from the media type
// alone ("ISO-8859-1" for a media type containing "text", "utf-8" for "application/json").
struct ReplyCharset {
    QString name;
    bool assumed = false;
};
ReplyCharset reply_charset(const QString& content_type);

// Strict decoding with a named character set; nullopt when the name is unknown or the bytes
// are not valid in it.
std::optional<QString> decode_with_charset(QByteArrayView raw, const QString& charset);

// Decodes a downloaded playlist: the reported character set first, then UTF-8, each strictly;
// failing both, UTF-8 with U+FFFD for invalid bytes. A character set that was only assumed from
// the media type comes after UTF-8, so a UTF-8 list served as plain text keeps its names.
QString decode_playlist_reply(QByteArrayView raw, const ReplyCharset& charset);

// Whether bytes in this character set are kept as they are for the UTF-8 cached copy: UTF-8 and
// ASCII in any spelling, and no character set at all.
bool charset_is_utf8(const QString& charset);
