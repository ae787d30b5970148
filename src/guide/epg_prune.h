#pragma once
// Pruning of the guide cache folder: files of guides no saved source uses go after a week,
// every file after a month.

#include "guide/epg_sources.h"

#include <QSet>
#include <QString>
#include <functional>

// The part of a file name before its first dot (empty when the name begins with one).
QString epg_file_stem(const QString& name);

// Cache keys of the guide URLs and stems of the `epg_path` files of the saved playlists (the
// `savedPlaylists` map) and the accounts (copies from the account list).
QSet<QString> epg_cache_live_keys(const EpgJson& saved_playlists, const EpgJson& accounts);

// Deletes, in `folder`, the regular files that are orphaned (stem not live, older than the
// orphan limit) or expired (older than the maximum age); `now` is wall-clock seconds. Returns the
// bytes freed. Throws on an error of the listing; debug lines go to `log`.
qint64 prune_epg_cache_folder(const QString& folder, const QSet<QString>& live, double now,
                              const std::function<void(const QString&)>& log);

// The guide prune of the cache-prune thread, on copies taken on the GUI thread.
void prune_epg_cache(const QString& cache_dir, const EpgJson& saved_playlists,
                     const EpgJson& accounts, double now,
                     const std::function<void(const QString&)>& log);
