#pragma once
// The guide index builder's thread: indexes one cached guide file, writes the index file beside
// it and reports the index.

#include "guide/epg_index_maps.h"

#include <QMetaType>
#include <QString>
#include <QThread>
#include <atomic>

// The result of one finished build.
struct EpgIndexResult {
    QString key; // the guide source's EpgSourceKey
    EpgIndex index;
    EpgChannelNames channel_names;
    EpgChannelLogos channel_logos;
    QString path; // the guide file
};
Q_DECLARE_METATYPE(EpgIndexResult)

class EPGIndexThread : public QThread {
    Q_OBJECT
public:
    EPGIndexThread(const QString& path, const QString& key);
    // Cancels and waits when still running, so the thread object never goes away under its job.
    ~EPGIndexThread() override;

    // Asks the build to stop at its next element. Once the guide has been read whole, the
    // result is still delivered but no index file is written.
    void cancel();

    const QString path;
    const QString key;

signals:
    void resultReady(const EpgIndexResult& result);
    void error(const QString& message);

protected:
    void run() override;
    // Writes the index file beside the guide; does nothing once cancelled; never throws.
    void _write_index_cache(const EpgIndex& index, const EpgChannelNames& channel_names,
                            const EpgChannelLogos& channel_logos);

    std::atomic<bool> _cancelled{false};
};

// Reads a guide's index file on a thread of its own, so that a large index never stalls the
// window. Reports `loaded` with ok false when the file is damaged or holds an empty index.
class EpgIndexCacheLoader : public QThread {
    Q_OBJECT
public:
    EpgIndexCacheLoader(const QString& path, const QString& key);
    ~EpgIndexCacheLoader() override;

    // Once set, the loader reports nothing.
    void cancel() { _cancelled.store(true); }

    const QString path; // the guide file
    const QString key;

signals:
    void loaded(const EpgIndexResult& result, bool ok);

protected:
    void run() override;

    std::atomic<bool> _cancelled{false};
};
