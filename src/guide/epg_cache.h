#pragma once
// The guide cache folder: every downloaded guide and the files derived from it, filed under a
// key made from the guide's URL.

#include <QString>
#include <optional>

// `config_dir`/epg_cache. Path arithmetic only; the folder is not created.
QString epg_cache_dir(const QString& config_dir);

// The first 16 of the 40 lower-case hexadecimal digits of the SHA-1 of the URL's UTF-8 bytes,
// taken as given (no trimming or case folding).
QString epg_cache_key(const QString& url);

// `<cache folder>/<key>.xml`, the installed guide of `url`.
QString epg_cache_xml_path(const QString& config_dir, const QString& url);

// The guide file's name with its last suffix replaced by `suffix` (appended when it has none),
// in the guide file's folder: ".tmp" for a download in progress.
QString epg_sibling_path(const QString& guide_path, const QString& suffix);

// The installed guide of `epg_url` when that file exists (whatever its size), else nullopt.
// An empty or missing URL gives nullopt without touching the disk.
std::optional<QString> epg_cached_path_for_url(const QString& config_dir,
                                               const std::optional<QString>& epg_url);

// Bytes in the regular files directly inside the folder; 0 when it does not exist. Files whose
// size cannot be read are skipped; subfolders are not entered. Throws std::filesystem_error when
// the folder itself cannot be listed.
qint64 epg_cache_size(const QString& config_dir);
