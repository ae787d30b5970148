#pragma once
// Pruning of the guide cache folder: files of guides no saved source uses go after a week,
// every file after a month.

#include "guide/epg_sources.h"

#include <QSet>
#include <QString>
#include <atomic>
#include <functional>

// The part of a file name before its first dot (empty when the name begins with one).
QString epg_file_stem(const QString& name);

// Cache keys of the guide URLs and stems of the `epg_path` files of the saved playlists (the
// `savedPlaylists` map) and the accounts (copies from the account list).
QSet<QString> epg_cache_live_keys(const EpgJson& saved_playlists, const EpgJson& accounts);

// Deletes, in `folder`, the regular files that are orphaned (stem not live, older than the
// orphan limit) or expired (older than the maximum age); `now` is wall-clock seconds. Returns the
// bytes freed. Throws on an error of the listing; debug lines go to `log`. A `stop` that turns
// true ends the walk before the next file.
qint64 prune_epg_cache_folder(const QString& folder, const QSet<QString>& live, double now,
                              const std::function<void(const QString&)>& log,
                              const std::atomic<bool>* stop = nullptr);

// The guide prune of the cache-prune thread, on copies taken on the GUI thread.
void prune_epg_cache(const QString& cache_dir, const EpgJson& saved_playlists,
                     const EpgJson& accounts, double now,
                     const std::function<void(const QString&)>& log,
                     const std::atomic<bool>* stop = nullptr);

// The cache-prune thread: one job at a time, and never running when the program ends, so that
// it writes no line while the program's static objects are being destroyed.
namespace cache_prune {

using Job = std::function<void(const std::atomic<bool>& stop)>;

// Runs `job` on the thread named "cache-prune", once the job started before has ended. `stop`
// turns true when the program ends; the job then returns soon.
void start(Job job);
// Tells the running job to stop and waits for it. Runs by itself when the application object
// is destroyed (and at exit, for a process without one).
void stop_and_join();
// Waits for the running job to end by itself.
void join();

} // namespace cache_prune
