#pragma once
// Stream addresses that carry HTTP header options after a "|", as many public playlists write
// them: "http://host/a.m3u8|User-Agent=Foo&Referer=http://x/". libmpv gets the address before
// the "|" and the headers as that file's own options; the address as written stays the stream's
// identity everywhere else (favourites, recents, history).

#include <QString>
#include <QVariantMap>

struct StreamLoad {
    QString url;              // what libmpv loads
    QVariantMap file_options; // libmpv per-file options: user-agent, referrer, http-header-fields
};

// The address to load and its options. An address that is not http(s), has no "|", or whose
// text after the "|" holds no header option is loaded whole, without options. Values are
// percent-decoded; an option whose name is not a header name or whose value holds a control
// character is dropped.
StreamLoad split_stream_options(const QString& url);
