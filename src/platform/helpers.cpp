/*
 * Parses dotted versions and rewrites addresses by plain text cutting, without a URL parser.
 */
#include "platform/helpers.h"

#include "base/pysem.h"

std::vector<long long> _version_tuple(const QString& v) {
    std::vector<long long> out;
    for (const QString& part : v.trimmed().split(QLatin1Char('.'))) {
        const auto n = py_int(part);
        // One bad part discards the parts read before it.
        if (!n)
            return {};
        out.push_back(*n);
    }
    return out;
}

std::vector<long long> _version_tuple(long long v) {
    return _version_tuple(QString::number(v));
}

QString stream_id_from_url(const QString& url) {
    if (url.isEmpty())
        return QString();
    QString seg = url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
    seg = seg.section(QLatin1Char('?'), 0, 0);
    seg = seg.section(QLatin1Char('#'), 0, 0);
    const QString lower = seg.toLower();
    for (const QString& ext : STREAM_URL_EXTENSIONS) {
        if (lower.endsWith(ext))
            return seg.left(seg.size() - ext.size());
    }
    return seg;
}

QString site_link(const QString& url, bool store_build) {
    if (!store_build)
        return url;
    const qsizetype hash = url.indexOf(QLatin1Char('#'));
    const QString before = hash < 0 ? url : url.left(hash);
    const QString rest = hash < 0 ? QString() : url.mid(hash);
    const QChar joiner = before.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    return before + joiner + STORE_LINK_QUERY + rest;
}

const std::vector<ThirdPartyComponent>& third_party_components() {
    return THIRD_PARTY_COMPONENTS;
}
