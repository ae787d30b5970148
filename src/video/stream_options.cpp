/*
 * Cuts a stream address at its first "|" and turns the name=value pairs after it into libmpv file
 * options. User agent and referrer get options of their own, where the last pair wins; other
 * headers are joined into one list. Unusable pairs are skipped singly, without failing the rest.
 */
#include "video/stream_options.h"

#include "base/mpv_names.h"

#include <QStringList>
#include <QUrl>

namespace {

bool is_header_name(QStringView name) {
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
                        (u >= u'0' && u <= u'9') || u == u'-' || u == u'_' || u == u'.';
        if (!ok)
            return false;
    }
    return true;
}

bool has_control(QStringView value) {
    for (const QChar c : value)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    return false;
}

bool is_http(const QString& url) {
    return url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

} // namespace

StreamLoad split_stream_options(const QString& url) {
    const qsizetype bar = url.indexOf(u'|');
    if (bar < 0 || !is_http(url))
        return {url, {}};
    QString user_agent, referrer;
    QStringList headers; // in the list syntax of http-header-fields
    bool any = false;
    for (const QString& item : url.mid(bar + 1).split(u'&', Qt::SkipEmptyParts)) {
        // Only the first "=" splits, so "Cookie=a=1" gives the value "a=1"; a pair with no "=" or
        // no name is skipped.
        const qsizetype eq = item.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString name = item.left(eq).trimmed();
        // Decoded after the split, so "%26" puts an "&" into a value without ending it, and before
        // the control check, so an encoded line break inside a value is caught.
        const QString value = QUrl::fromPercentEncoding(item.mid(eq + 1).toUtf8()).trimmed();
        if (!is_header_name(name) || has_control(value))
            continue;
        // Set before the value is stored: an empty value, or one dropped for its final backslash,
        // still gets the address cut at the "|".
        any = true;
        if (name.compare(QLatin1String("User-Agent"), Qt::CaseInsensitive) == 0) {
            user_agent = value;
        } else if (name.compare(QLatin1String("Referer"), Qt::CaseInsensitive) == 0 ||
                   name.compare(QLatin1String("Referrer"), Qt::CaseInsensitive) == 0) {
            referrer = value;
        } else if (!value.endsWith(u'\\')) {
            // A comma separates list items unless escaped; a final backslash would escape the
            // separator after it.
            headers << name + QStringLiteral(": ") +
                           QString(value).replace(u',', QStringLiteral("\\,"));
        }
    }
    if (!any)
        return {url, {}};
    StreamLoad load{url.left(bar), {}};
    if (!user_agent.isEmpty())
        load.file_options.insert(mpv_names::USER_AGENT, user_agent);
    if (!referrer.isEmpty())
        load.file_options.insert(mpv_names::OPT_REFERRER, referrer);
    if (!headers.isEmpty())
        load.file_options.insert(mpv_names::OPT_HTTP_HEADER_FIELDS, headers.join(u','));
    return load;
}
