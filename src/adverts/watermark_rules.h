#pragma once
// The advert watermark's plain rules: the advert record, the built-in list, the signed manifest
// and its cache file, the digest-named image cache, the draw of the next advert and the
// overlay rectangle over the letterboxed picture. No widgets; GUI thread unless noted.

#include "adverts/signed_documents.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace watermark {

using Json = nlohmann::ordered_json;
using DebugWriter = std::function<void(const QString&)>;

// One advert in memory; never changed once made.
struct WatermarkEntry {
    std::optional<QString> image_path; // built-in: its image file
    std::optional<QString> image_url;  // manifest: "https://" address of its image
    std::optional<QString> sha256;     // manifest: 64 lower-case hex digits
    QString click;
    bool embedded = false;
    bool operator==(const WatermarkEntry&) const = default;
};

inline constexpr int MAX_MANIFEST_ENTRIES = 64;
inline constexpr int MAX_ADDRESS_CHARS = 500;
inline constexpr qint64 MAX_CACHE_BYTES = 65536;
inline constexpr int REFERENCE_HEIGHT = 1080;
inline constexpr int MARGIN = 10;

// The configuration key of the manifest's address (default WATERMARK_MANIFEST_URL).
inline constexpr const char* MANIFEST_URL_CONFIG_KEY = "watermarkManifestUrl";

// The built-in records: every table row whose resolved file exists, else the default image
// when it exists, else none. `resolve` maps a resource name to its path.
std::vector<WatermarkEntry> embedded_entries(const std::function<QString(const QString&)>& resolve,
                                             const QString& default_path);

// The records of a signed "watermarks" document; empty when it is refused (one debug line
// naming the refusal's kind) or yields no valid item among its first 64.
std::vector<WatermarkEntry> entries_from_manifest(const Json& block,
                                                  const signed_documents::KeyTable& keys,
                                                  const DebugWriter& debug);

// The cache file: (document, saved time), both absent when there is no usable cache.
std::pair<std::optional<Json>, std::optional<double>>
load_cached_manifest(const QString& path, const DebugWriter& debug);
// Writes {fetched_at: now, block} through a temporary file moved into place; a failure is one
// debug line and leaves the previous file.
void save_cached_manifest(const QString& path, const Json& block, double now,
                          const DebugWriter& debug);

// The extension an image address gets in the cache (".gif" unless it ends in a known one).
QString cache_extension(const QString& url);
// `config_dir`/watermark_cache/<sha256><ext>; creates the folder. Throws OsError when it cannot.
// Any thread.
QString hashed_cache_path(const QString& config_dir, const QString& sha256, const QString& url);
// Lower-case hex SHA-256 of the file, "" on any failure.
QString file_sha256(const QString& path);

// Told of each advert file the window checks or reads, on the thread that does it (tests set it
// before the window has work in flight).
inline std::function<void(const QString& path)> file_probe;
inline void note_file_access(const QString& path) {
    if (file_probe)
        file_probe(path);
}

// The indices a draw chooses from: all of 0..n-1 but `last` (nothing left out when n is 1).
std::vector<int> draw_list(int n, int last);

// The overlay rectangle in the video area's coordinates, or the null rectangle. `video_params`
// is the player's "video-params"; `read` gives another property (for "width" and "height").
QRect watermark_rect(const QSize& area, const QSize& hit_size, const QVariant& video_params,
                     const std::function<QVariant(const QString&)>& read);

} // namespace watermark
