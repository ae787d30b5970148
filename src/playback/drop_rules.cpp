/*
 * Sorts a drop into one Decision: for_drop picks the source, for_urls or for_text the item, and
 * the ending of its name the road. Empty input gives a default Decision, which is Road::Ignore. No
 * state is kept and only text is looked at, so a path that does not exist is sorted like one that
 * does.
 */
#include "playback/drop_rules.h"

#include "base/json_text.h"
#include "base/pysem.h"

#include <QFileInfo>

namespace drops {

bool has_playlist_ending(const QString& text) {
    const QString lower = text.toLower();
    return lower.endsWith(QLatin1String(".m3u")) || lower.endsWith(QLatin1String(".m3u8"));
}

Decision for_local_path(const QString& path) {
    if (path.isEmpty())
        return {};
    // A folder dropped as "dir/" is named by its last part.
    QString named = path;
    // With the slash left on, QFileInfo would see an empty name: "/tv/News.ts/" becomes
    // "/tv/News.ts", labelled "News". A lone "/" stays, and the target keeps the path as given.
    while (named.size() > 1 && named.endsWith(QLatin1Char('/')))
        named.chop(1);
    const QFileInfo info(named);
    // The extension is what follows the last dot of the name.
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("m3u") || suffix == QLatin1String("m3u8"))
        return {Road::LoadPlaylistFile, path, {}};
    return {Road::PlayFile, path, info.completeBaseName()};
}

Decision for_text(const QString& text) {
    if (text.isEmpty())
        return {};
    const qsizetype end = py_find_line_boundary(text, 0);
    const QString line = py_strip(QStringView(text).first(end)).toString();
    if (line.isEmpty())
        return {};
    if (has_playlist_ending(line))
        return {Road::LoadPlaylistUrl, line, {}};
    return {Road::PlayStream, line, {}};
}

Decision for_urls(const QList<QUrl>& urls) {
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            return for_local_path(url.toLocalFile());
        const QString text = py_strip(url.toString()).toString();
        if (!text.isEmpty())
            return for_text(text);
    }
    return {};
}

Decision for_drop(bool has_urls, const QList<QUrl>& urls, const std::optional<QString>& text) {
    if (has_urls)
        return for_urls(urls);
    // Trimmed before for_text cuts the first line, so a leading blank line does not make the drop
    // empty.
    if (text)
        return for_text(py_strip(*text).toString());
    return {};
}

bool carries_account(const QString& text, const nlohmann::ordered_json& accounts) {
    if (!accounts.is_array())
        return false;
    const QString decoded = QUrl::fromPercentEncoding(text.toUtf8());
    QString query_decoded = text;
    // Before the percent-decoding, so that an encoded plus survives: "a%2Bb+c" becomes "a+b c".
    query_decoded.replace(QLatin1Char('+'), QLatin1Char(' '));
    query_decoded = QUrl::fromPercentEncoding(query_decoded.toUtf8());
    for (const nlohmann::ordered_json& account : accounts) {
        const QString user = json_scalar_text(json_member(account, "username"));
        const QString password = json_scalar_text(json_member(account, "password"));
        // Every text contains the empty string, so an account missing either part would match too
        // easily.
        if (user.isEmpty() || password.isEmpty())
            continue;
        for (const QString& form : {text, decoded, query_decoded})
            if (form.contains(user) && form.contains(password))
                return true;
    }
    return false;
}

} // namespace drops
