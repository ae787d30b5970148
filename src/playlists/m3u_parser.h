#pragma once
// The M3U / M3U8 parser and its channel record. Depends on nothing else of the program, so the
// fetch worker, the channel browser, the TV guide and the channel picker can all use it.

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>
#include <utility>

// One playlist channel. Absent values are null QStrings (isNull()); empty text is a non-null
// empty QString, so "no group" (absent) and "empty group" (empty text) stay apart.
// `url` is never empty. No equality is defined: a record equals only itself.
struct Channel {
    QString name;
    QString url;
    QString category;
    QString logo;
    QString tvg_id;

    Channel(QString name, QString url, QString category, QString logo = QString(),
            QString tvg_id = QString())
        : name(std::move(name)), url(std::move(url)), category(std::move(category)),
          logo(std::move(logo)), tvg_id(std::move(tvg_id)) {}
};
Q_DECLARE_TYPEINFO(Channel, Q_RELOCATABLE_TYPE);

// The guide-id pattern tvg-id="([^"]*)", matched case-insensitively by simple Unicode case
// folding: besides ASCII case, the "i" also matches U+0130 and U+0131.
struct TvgIdPattern {
    // The captured text of the first match, or nullopt without one (no closing quote).
    std::optional<QStringView> search(QStringView line) const;
};
inline constexpr TvgIdPattern TVG_ID_RE{};

// The first http(s) address of the guide named by the "#EXTM3U" header line (its `x-tvg-url` or
// `url-tvg` attribute, each a comma-separated list), in the order written; empty without one.
// `head` is the start of the playlist text; only its first line is read.
QString m3u_header_guide_url(QStringView head);

// One record per line that begins with "http", in line order; never fails. Records of one call
// that have equal category texts share one stored text.
QList<Channel> parse_m3u(QStringView data);

// The same records appended to `out`, for callers that gather several parses in one list.
void parse_m3u_into(QStringView data, QList<Channel>& out);
