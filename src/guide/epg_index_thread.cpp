/*
 * Two worker threads hand over an EpgIndexResult for one guide file: one builds the index from the
 * guide and writes the index file, the other reads that index file back. Both put the key and path
 * given at construction into the result, so a receiver can tell which guide it belongs to. The
 * atomic flag set by cancel() is shared with the calling thread, and both destructors set it and
 * wait until run() has returned.
 */
#include "guide/epg_index_thread.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "guide/epg_index_builder.h"

#include <QFileInfo>
#include <exception>

#include <sys/resource.h>
#include <unistd.h>

EPGIndexThread::EPGIndexThread(const QString& path, const QString& key)
    : QThread(nullptr), path(path), key(key) {
    static const int registered = qRegisterMetaType<EpgIndexResult>();
    Q_UNUSED(registered);
}

// run() uses members that are destroyed after this body, so it must have returned by then.
EPGIndexThread::~EPGIndexThread() {
    if (isRunning()) {
        cancel();
        wait();
    }
}

void EPGIndexThread::cancel() {
    _cancelled.store(true);
}

void EPGIndexThread::_write_index_cache(const EpgIndex& index, const EpgChannelNames& channel_names,
                                        const EpgChannelLogos& channel_logos) {
    if (_cancelled.load())
        return;
    guarded(QStringLiteral("[EPG] Failed to cache index: "), [&] {
        // The maps are shared, not copied: lists and texts are implicitly shared.
        const EpgIndexData data{index, channel_names, channel_logos};
        write_index_cache_file(path, data);
        debug_print(QStringLiteral("[EPG] Cached index to ") +
                    QFileInfo(epg_index_cache_path(path)).fileName() +
                    QStringLiteral(" (worker thread)"));
    });
}

void EPGIndexThread::run() {
    // Below the window's thread, so that the build's pauses need not sleep.
    setPriority(QThread::LowPriority);
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
    try {
        EpgBuildOptions options;
        options.cancelled = &_cancelled;
        std::optional<EpgIndexData> data = build_epg_index(path, options);
        // Without data neither signal is emitted, so a receiver must not count on one for every
        // start.
        if (!data)
            return;
        // Must come before the result is made, which moves the maps out of data.
        _write_index_cache(data->index, data->channel_names, data->channel_logos);
        EpgIndexResult result{key, std::move(data->index), std::move(data->channel_names),
                              std::move(data->channel_logos), path};
        emit resultReady(result);
    } catch (const std::exception& e) {
        if (!_cancelled.load())
            emit error(error_text(e));
    } catch (...) {
        if (!_cancelled.load())
            emit error(QStringLiteral("unknown error while indexing the guide"));
    }
}

EpgIndexCacheLoader::EpgIndexCacheLoader(const QString& path, const QString& key)
    : QThread(nullptr), path(path), key(key) {
    static const int registered = qRegisterMetaType<EpgIndexResult>();
    Q_UNUSED(registered);
}

EpgIndexCacheLoader::~EpgIndexCacheLoader() {
    if (isRunning()) {
        cancel();
        wait();
    }
}

void EpgIndexCacheLoader::run() {
    EpgIndexResult result;
    // Key and path are set before the read, so that a failed load can still be matched to its
    // guide.
    result.key = key;
    result.path = path;
    bool ok = false;
    // A file that cannot be read counts as no cache: the guide is indexed anew.
    guarded(QStringLiteral("[EPG] Failed to load cached index: "), [&] {
        if (auto data = read_index_cache_file(path); data && !data->index.empty()) {
            result.index = std::move(data->index);
            result.channel_names = std::move(data->channel_names);
            result.channel_logos = std::move(data->channel_logos);
            ok = true;
        }
    });
    // The flag is looked at only here: a cancelled load still reads to the end, and the destructor
    // waits for that.
    if (!_cancelled.load())
        Q_EMIT loaded(result, ok);
}
