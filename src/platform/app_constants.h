#pragma once
// The application's limits, intervals, names and fixed tables. Fixed for the life of the process.

#include "platform/constants.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <map>
#include <utility>
#include <vector>

inline const QString MEDIA_FOLDER_NAME = QStringLiteral("Daneth Player");
inline const QString LEGACY_MEDIA_FOLDER_NAME = QStringLiteral("TARNEL_PLAYER");

inline const QString XTREAM_USER_AGENT = platform_constants::XTREAM_USER_AGENT;
inline const QString DEFAULT_PLAYLIST_USER_AGENT = XTREAM_USER_AGENT;

// Connect and read time-outs of playlist downloads, in seconds.
struct TimeoutPair {
    int connect;
    int read;
};
inline constexpr TimeoutPair M3U_PLAYLIST_DOWNLOAD_TIMEOUT{15, 180};
inline constexpr int XTREAM_CATEGORY_ITEMS_TIMEOUT = 30;
inline constexpr int EPG_INDEX_CACHE_MAX = 2;
inline constexpr int PLAYLIST_CACHE_MAX_AGE_DAYS = 7;
inline constexpr qint64 PLAYLIST_CACHE_MAX_TOTAL_BYTES = 2147483648LL;
inline constexpr qint64 PLAYLIST_BACKGROUND_RATE_BPS = 2097152;

// (rate in bytes per second, label); rate 0 means no limit and has no label of its own.
inline const std::vector<std::pair<qint64, QString>> BACKGROUND_RATE_CHOICES = {
    {262144, QStringLiteral("256 KB/s")},  {524288, QStringLiteral("512 KB/s")},
    {786432, QStringLiteral("768 KB/s")},  {1048576, QStringLiteral("1 MB/s")},
    {2097152, QStringLiteral("2 MB/s")},   {3145728, QStringLiteral("3 MB/s")},
    {4194304, QStringLiteral("4 MB/s")},   {5242880, QStringLiteral("5 MB/s")},
    {6291456, QStringLiteral("6 MB/s")},   {7340032, QStringLiteral("7 MB/s")},
    {8388608, QStringLiteral("8 MB/s")},   {9437184, QStringLiteral("9 MB/s")},
    {10485760, QStringLiteral("10 MB/s")}, {0, QString()},
};

// A guide copy whose key no saved source names any more goes once it is this old: a source
// removed and added back within the week finds its guide still there.
inline constexpr int EPG_CACHE_ORPHAN_MAX_AGE_DAYS = 7;
inline constexpr int EPG_CACHE_MAX_AGE_DAYS = 30;
// A guide temporary nobody wrote to for this long has no live writer.
inline constexpr int EPG_TEMP_IDLE_SECONDS = 600;
inline constexpr int EPG_MAX_CONCURRENT_DOWNLOADS = 2;
inline constexpr int EPG_MAX_CONCURRENT_INDEXERS = 1;
inline constexpr int EPG_INDEX_YIELD_EVERY = 4000;
inline constexpr int EPG_KEEP_HISTORY_DAYS = 1;
inline constexpr int EPG_STARTUP_SWEEP_DELAY_MS = 15000;
// After a failed guide update the next automatic try waits this long, not a whole interval.
inline constexpr int EPG_FAILURE_BACKOFF_SECONDS = 900;
inline constexpr bool STALL_WATCHDOG = true;
inline constexpr int CURSOR_HIDE_DELAY_MS = 3000;
inline constexpr int SEARCH_RESULT_LIMIT = 500;

inline const QStringList STREAM_URL_EXTENSIONS = {
    QStringLiteral(".ts"),  QStringLiteral(".m3u8"), QStringLiteral(".mp4"),
    QStringLiteral(".mkv"), QStringLiteral(".avi"),  QStringLiteral(".mov"),
    QStringLiteral(".m4v"), QStringLiteral(".mpg"),  QStringLiteral(".mpeg"),
    QStringLiteral(".flv"), QStringLiteral(".wmv"),
};

inline constexpr int SEARCH_ID_MIN_DIGITS = 3;
inline constexpr int CHANNEL_ICON_W = 48;
inline constexpr int CHANNEL_ICON_H = 28;
inline const QString PLAYER_NAME = QStringLiteral("Daneth Player");
inline const QString VERSION = platform_constants::VERSION_TEXT;
inline const QString MANUAL_URL = QStringLiteral("https://www.daneth.tv/manual");
inline const QString STORE_LINK_QUERY = QStringLiteral("from=mas");
inline const QString WATERMARK_MANIFEST_URL =
    QStringLiteral("https://www.daneth.tv/watermark/manifest.json");
inline constexpr int WATERMARK_REFRESH_SECONDS = 21600;
inline const QString WATERMARK_MANIFEST_KIND = QStringLiteral("watermarks");

inline const QStringList RELOAD_POLICY_KEYS = {QStringLiteral("startup"), QStringLiteral("6h"),
                                               QStringLiteral("12h"), QStringLiteral("24h"),
                                               QStringLiteral("manual")};
inline const QString DEFAULT_RELOAD_POLICY = QStringLiteral("24h");

// Counts the size queries of the guide list delegate; the stall report reads it.
inline std::atomic<long long> EPG_SIZEHINT_CALLS{0};

// The built-in advert watermark image, looked up once.
const QString& DEFAULT_WATERMARK_PATH();

// One row of the open-source component list of the licences dialog.
struct ThirdPartyComponent {
    QString name;
    QString licence;
    QStringList licence_ids; // each names the resource "licenses/<id>.txt"
    QString url;
};
extern const std::vector<ThirdPartyComponent> THIRD_PARTY_COMPONENTS;

struct MultiviewCell {
    int row;
    int col;
    int rowspan;
    int colspan;
};
struct MultiviewLayout {
    QString id;
    QString name;
    int grid_rows;
    int grid_cols;
    std::vector<MultiviewCell> cells; // a cell's position is its index
};
extern const QStringList MULTIVIEW_LAYOUT_ORDER;
// In the order of MULTIVIEW_LAYOUT_ORDER.
extern const std::vector<MultiviewLayout> MULTIVIEW_LAYOUTS;
// The layout with that id, or nullptr.
const MultiviewLayout* multiview_layout(const QString& id);
