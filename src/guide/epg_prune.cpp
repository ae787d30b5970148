/*
 * Removes guide cache files that no saved source uses any more, that are too old, or that are
 * temporaries left behind. The live keys are collected first from the playlists and accounts, then
 * each file in the folder is judged by its name's stem and its age. The second half runs such a
 * job on a single background thread, whose state is guarded by a mutex. Stopping is cooperative:
 * the flag is set and the thread joined, also when the application object or the process ends.
 */
#include "guide/epg_prune.h"

#include "base/guarded.h"
#include "guide/epg_cache.h"
#include "guide/epg_memory_cache.h"
#include "platform/app_constants.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace {

QString human_size(qint64 bytes) {
    double v = static_cast<double>(bytes);
    const char* units[] = {"B", "KB", "MB", "GB", "TB"};
    int u = 0;
    // 1536 becomes "1.5 KB"; from TB on the number just grows, as there is no larger unit.
    while (v >= 1024.0 && u < 4) {
        v /= 1024.0;
        ++u;
    }
    return u == 0 ? QStringLiteral("%1 B").arg(bytes)
                  : QStringLiteral("%1 %2").arg(v, 0, 'f', 1).arg(QLatin1String(units[u]));
}

void record(QSet<QString>& live, const EpgJson& source, const QString& url) {
    if (!source.is_object())
        return;
    if (source.contains("epg_path") && !source["epg_path"].is_null()) {
        // Callers let this pass, so prune_epg_cache logs it and removes nothing: with an
        // incomplete live set, files still in use could look orphaned.
        if (!source["epg_path"].is_string())
            throw std::invalid_argument("epg_path is not text");
        const QString path = QString::fromStdString(source["epg_path"].get<std::string>());
        if (!path.isEmpty())
            live.insert(epg_file_stem(QFileInfo(path).fileName()));
    }
    // Added beside the path's stem, not instead of it, so that files under either key are kept.
    if (!url.isEmpty())
        live.insert(epg_cache_key(url));
}

// Whether a process of that id runs (one of another user counts as running).
bool process_runs(qint64 pid) {
    // To kill(), 0 and negative ids mean process groups, not one process.
    if (pid <= 0)
        return false;
    // Signal 0 sends nothing and only checks that the process exists.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// A download's temporary is named "<key>.<process id>-<n>.tmp"; other temporaries (an index
// being written) carry no process id. No live process writes one whose process has ended, nor
// one nobody wrote to for EPG_TEMP_IDLE_SECONDS (a running download writes or ends within its
// stall rule).
bool abandoned_temporary(const QString& name, double age) {
    if (!name.endsWith(QLatin1String(".tmp")))
        return false;
    // The age rule needs no process id, so it covers temporaries of any naming, this process's own
    // included.
    if (age > EPG_TEMP_IDLE_SECONDS)
        return true;
    static const QRegularExpression download(QStringLiteral("\\.(\\d+)-\\d+\\.tmp$"));
    const auto m = download.match(name);
    if (!m.hasMatch())
        return false;
    // "abc.1234-2.tmp" gives 1234. Digits too large for the type give 0, which counts as not
    // running.
    const qint64 pid = m.captured(1).toLongLong();
    return pid != QCoreApplication::applicationPid() && !process_runs(pid);
}

QString stored_url(const EpgJson& source) {
    if (source.contains("epg_url") && source["epg_url"].is_string())
        return QString::fromStdString(source["epg_url"].get<std::string>());
    return {};
}

} // namespace

// The cache key is what stands before the first dot, so "abc.xml" and "abc.1234-2.tmp" both belong
// to "abc".
QString epg_file_stem(const QString& name) {
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QSet<QString> epg_cache_live_keys(const EpgJson& saved_playlists, const EpgJson& accounts) {
    QSet<QString> live;
    if (saved_playlists.is_object()) {
        for (const EpgJson& entry : saved_playlists) {
            if (!entry.is_object())
                continue;
            QString url;
            try {
                url = playlist_guide_url(entry);
            } catch (const std::exception&) {
                // A source whose guide URL cannot be worked out still protects the file of its
                // stored URL.
                url = stored_url(entry);
            }
            record(live, entry, url);
        }
    }
    if (accounts.is_array()) {
        for (const EpgJson& acc : accounts) {
            if (!acc.is_object())
                continue;
            QString url;
            try {
                url = account_guide_url(acc);
            } catch (const std::exception&) {
                url = stored_url(acc);
            }
            record(live, acc, url);
        }
    }
    return live;
}

// Looks at regular files directly in the folder and does not descend. Returns the bytes of the
// files really removed, also when stopped halfway. log is called without a test, so it must hold a
// function.
qint64 prune_epg_cache_folder(const QString& folder, const QSet<QString>& live, double now,
                              const std::function<void(const QString&)>& log,
                              const std::atomic<bool>* stop) {
    const double orphan_limit = EPG_CACHE_ORPHAN_MAX_AGE_DAYS * 86400.0;
    const double max_age = EPG_CACHE_MAX_AGE_DAYS * 86400.0;
    qint64 freed = 0;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder.toStdString(), ec), end;
    if (ec)
        return 0; // unlistable or not a folder: counts as empty
    for (; it != end; it.increment(ec)) {
        if (ec)
            throw std::filesystem::filesystem_error("listing the guide cache", ec);
        if (stop && stop->load())
            break;
        const QString path = QString::fromStdString(it->path().string());
        const QString name = QString::fromStdString(it->path().filename().string());
        std::error_code fe;
        if (!std::filesystem::is_regular_file(it->path(), fe))
            continue;
        const QFileInfo info(path);
        const auto mtime = file_mtime_seconds(path);
        // The file may have gone since it was listed, for instance when a download renamed its
        // temporary.
        if (!mtime || !info.exists())
            continue;
        const qint64 size = info.size();
        const double age = now - *mtime;
        // Orphans have an age limit of their own, so a file whose source has just been removed, or
        // is not saved yet, is not deleted at once.
        const bool orphaned = !live.contains(epg_file_stem(name)) && age > orphan_limit;
        // Applies to files of live sources as well.
        const bool expired = age > max_age;
        if (!orphaned && !expired && !abandoned_temporary(name, age))
            continue;
        QFile file(path);
        if (file.remove()) {
            log(QStringLiteral("[CACHE] Removed guide cache %1 (%2)").arg(name, human_size(size)));
            freed += size;
        } else {
            log(QStringLiteral("[CACHE] Could not remove %1: %2").arg(path, file.errorString()));
        }
    }
    return freed;
}

void prune_epg_cache(const QString& cache_dir, const EpgJson& saved_playlists,
                     const EpgJson& accounts, double now,
                     const std::function<void(const QString&)>& log,
                     const std::atomic<bool>* stop) {
    if (!QFileInfo::exists(cache_dir))
        return;
    try {
        // Completed before any file is touched, so a failure here leaves the folder as it was.
        const QSet<QString> live = epg_cache_live_keys(saved_playlists, accounts);
        const qint64 freed = prune_epg_cache_folder(cache_dir, live, now, log, stop);
        if (freed != 0)
            log(QStringLiteral("[CACHE] Guide cache prune freed ") + human_size(freed));
    } catch (const std::exception& e) {
        log(QStringLiteral("[CACHE] Guide cache prune failed: ") + error_text(e));
    }
}

namespace cache_prune {

namespace {

struct PruneState {
    std::mutex mutex; // held while the thread is started, stopped or joined
    std::thread thread;
    std::atomic<bool> stop{false};
    bool post_routine = false; // registered with the current application object
};

PruneState& state() {
    // Never destroyed: it is used at exit, after static objects may have gone.
    static auto* s = new PruneState;
    return *s;
}

void join_locked(PruneState& s) {
    // A thread cannot join itself, so a call made from within the job skips the wait.
    if (s.thread.joinable() && s.thread.get_id() != std::this_thread::get_id())
        s.thread.join();
}

void on_application_end() {
    // Cleared so that start() registers again if another application object is created.
    state().post_routine = false; // Qt drops its post routines with the application object
    stop_and_join();
}

} // namespace

void start(Job job) {
    PruneState& s = state();
    std::lock_guard lock(s.mutex);
    static std::once_flag at_exit;
    // Registered once per process; it covers a process that ends without an application object.
    std::call_once(at_exit, [] { std::atexit(stop_and_join); });
    if (QCoreApplication::instance() && !s.post_routine) {
        qAddPostRoutine(on_application_end);
        s.post_routine = true;
    }
    // Waits for an earlier job to finish without asking it to stop. It must precede both lines
    // below: clearing the flag could hide a stop from a job still running, and assigning over a
    // joinable std::thread ends the program.
    join_locked(s);
    s.stop = false;
    // The flag is captured by reference, which stays valid because the state is never destroyed.
    s.thread = std::thread([job = std::move(job), &stop = s.stop] {
        pthread_setname_np(pthread_self(), "cache-prune");
        try {
            job(stop);
        } catch (...) {
            // the job reports its own failures; nothing leaves the thread
        }
    });
}

void stop_and_join() {
    PruneState& s = state();
    std::lock_guard lock(s.mutex);
    // Set before the join, so that a job that polls the flag ends early. The mutex stays held
    // meanwhile, so a start() from another thread waits until the old job is gone.
    s.stop = true;
    join_locked(s);
}

// Lets the job run to its end, as the flag is left alone.
void join() {
    PruneState& s = state();
    std::lock_guard lock(s.mutex);
    join_locked(s);
}

} // namespace cache_prune
