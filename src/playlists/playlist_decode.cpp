/*
 * Works out the character set of a playlist reply and turns its bytes into text. The Content-Type
 * header is reduced to a ReplyCharset, whose `assumed` flag sets the order in which strict
 * decoders are tried. UTF-8, ASCII and Latin-1 are handled directly; other names go through iconv
 * to UTF-8 and then the strict UTF-8 decoder. A strict attempt reports failure as nullopt, which
 * lets the next candidate run.
 */
#include "playlists/playlist_decode.h"

#include "base/pysem.h"

#include <QStringList>
#include <cerrno>
#include <iconv.h>

namespace {

// Removes spaces, single and double quotes from both ends.
QStringView strip_quotes(QStringView s) {
    auto unwanted = [](QChar c) { return c == u' ' || c == u'\'' || c == u'"'; };
    qsizetype b = 0, e = s.size();
    while (b < e && unwanted(s[b]))
        ++b;
    while (e > b && unwanted(s[e - 1]))
        --e;
    return s.sliced(b, e - b);
}

// Lower case with "-", "_" and spaces removed, for comparing character set names.
QString folded(const QString& name) {
    // "ISO-8859-1" and "iso_8859_1" both become "iso88591".
    QString f;
    for (QChar c : name.trimmed())
        if (c != u'-' && c != u'_' && c != u' ')
            f += c.toLower();
    return f;
}

std::optional<QString> decode_iconv(QByteArrayView raw, const QString& charset) {
    // Suffixes such as "//IGNORE" would change how invalid bytes are treated.
    if (charset.isEmpty() || charset.contains(u'/'))
        return std::nullopt;
    // The hyphen spelling is tried only when iconv does not know the first name. Once a name
    // opens, bytes that are invalid in it end the search.
    QStringList names = {charset};
    if (charset.contains(u'_'))
        names << QString(charset).replace(u'_', u'-');
    for (const QString& name : names) {
        iconv_t cd = iconv_open("UTF-8", name.toLatin1().constData());
        if (cd == reinterpret_cast<iconv_t>(-1))
            continue;
        QByteArray out;
        out.resize(raw.size() * 4 + 16);
        char* in = const_cast<char*>(raw.data());
        size_t in_left = static_cast<size_t>(raw.size());
        char* dst = out.data();
        size_t out_left = static_cast<size_t>(out.size());
        bool ok = true;
        while (in_left > 0) {
            if (iconv(cd, &in, &in_left, &dst, &out_left) == static_cast<size_t>(-1)) {
                if (errno == E2BIG) {
                    // iconv has already moved `in` and `in_left` past what it converted, so the
                    // loop resumes there. Resizing may move the buffer, so `dst` is rebuilt from
                    // its offset.
                    const qsizetype used = dst - out.data();
                    out.resize(out.size() * 2);
                    dst = out.data() + used;
                    out_left = static_cast<size_t>(out.size() - used);
                    continue;
                }
                ok = false; // invalid or incomplete input
                break;
            }
        }
        if (ok)
            iconv(cd, nullptr, nullptr, &dst, &out_left); // a stateful set's closing bytes
        iconv_close(cd);
        if (!ok)
            return std::nullopt;
        out.truncate(dst - out.data());
        return py_decode_utf8_strict(out);
    }
    return std::nullopt;
}

} // namespace

ReplyCharset reply_charset(const QString& content_type) {
    const QStringList parts = content_type.split(u';');
    const QString first = parts.value(0);
    const QStringView media = py_strip(first);
    // Part 0 is the media type. For `text/plain; charset="utf-8"` part 1 gives the key "charset"
    // once its leading space is stripped, and the name utf-8 without its quotes.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const qsizetype eq = parts[i].indexOf(u'=');
        if (eq < 0)
            continue;
        const QString key = strip_quotes(QStringView(parts[i]).first(eq)).toString().toLower();
        if (key == u"charset")
            return {strip_quotes(QStringView(parts[i]).sliced(eq + 1)).toString(), false};
    }
    if (media.contains(u"text"))
        return {QStringLiteral("ISO-8859-1"), true};
    if (media.contains(u"application/json"))
        return {QStringLiteral("utf-8"), true};
    return {};
}

std::optional<QString> decode_with_charset(QByteArrayView raw, const QString& charset) {
    const QString f = folded(charset);
    if (f == u"utf8" || f == u"u8")
        return py_decode_utf8_strict(raw);
    if (f == u"ascii" || f == u"usascii") {
        for (char c : raw)
            if (static_cast<unsigned char>(c) > 0x7F)
                return std::nullopt;
        // An empty body gives an empty string that is not null.
        return raw.isEmpty() ? QStringLiteral("") : QString::fromLatin1(raw.data(), raw.size());
    }
    // Every byte is a Latin-1 character, so this branch cannot fail and no candidate after it is
    // reached.
    if (f == u"latin1" || f == u"iso88591" || f == u"l1" || f == u"cp819")
        return raw.isEmpty() ? QStringLiteral("") : QString::fromLatin1(raw.data(), raw.size());
    return decode_iconv(raw, charset.trimmed());
}

QString decode_playlist_reply(QByteArrayView raw, const ReplyCharset& charset) {
    QStringList candidates;
    if (!charset.name.isEmpty())
        candidates << charset.name;
    // An assumed ISO-8859-1 placed first would accept anything: the UTF-8 bytes C3 A9 would come
    // out as two characters instead of "é".
    if (charset.assumed)
        candidates.prepend(QStringLiteral("utf-8"));
    else
        candidates << QStringLiteral("utf-8");
    for (const QString& name : candidates)
        if (auto text = decode_with_charset(raw, name))
            return *text;
    return py_decode_utf8(raw, PyDecodeErrors::Replace);
}

bool charset_is_utf8(const QString& charset) {
    QString f = charset.isEmpty() ? QStringLiteral("utf-8") : charset;
    f = f.toLower().remove(u'-').remove(u'_');
    // ASCII counts because its bytes are the same in UTF-8.
    return f == u"utf8" || f == u"ascii" || f == u"usascii";
}
