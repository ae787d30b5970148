#pragma once
// The programme guide's state: the reload timer and start-up sweep, the download and index
// queues with their workers, the in-memory indexes, the guide views' timers and the GUI stall
// watchdog.

#include "guide/epg_fetch_thread.h"
#include "guide/epg_index_maps.h"
#include "guide/epg_memory_cache.h"
#include "guide/epg_queues.h"
#include "platform/app_constants.h"
#include "workers/worker_retirer.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPersistentModelIndex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

class QThread;
class QTimer;

struct GuideState {
    GuideState() = default;
    // The aliases below refer into this object's own memory cache.
    GuideState(const GuideState&) = delete;
    GuideState& operator=(const GuideState&) = delete;

    // Wall-clock seconds since the epoch; tests replace it.
    std::function<double()> _epg_clock;
    // Delay of the start-up guide sweep after a playlist or account has loaded.
    int _epg_startup_sweep_delay_ms = EPG_STARTUP_SWEEP_DELAY_MS;
    // When a failed update is tried again (tests shorten the wait; the due check still uses
    // EPG_FAILURE_BACKOFF_SECONDS on the guide clock).
    int _epg_retry_delay_ms = EPG_FAILURE_BACKOFF_SECONDS * 1000;
    QTimer* _epg_auto_timer = nullptr;
    bool _epg_startup_reload_pending = false;
    std::set<std::pair<QString, QString>> _epg_inflight;
    // The running downloads' progress by guide URL: bytes received, size (-1: unknown).
    QHash<QString, std::pair<qint64, qint64>> _epg_progress;
    // Sources whose update the user asked for: a failure is told in a message.
    std::set<std::pair<QString, QString>> _epg_manual_pending;
    QSet<QThread*> _epg_workers;
    QSet<EPGXmlFetchThread*> _epg_rate_workers;
    // Frees each guide worker once its thread has ended.
    WorkerRetirer _epg_retirer;
    EpgDownloadQueue _epg_download_queue{EPG_MAX_CONCURRENT_DOWNLOADS};
    EpgIndexQueue _epg_index_queue{EPG_MAX_CONCURRENT_INDEXERS};
    EpgMemoryCache _epg_memory{EPG_INDEX_CACHE_MAX};
    QHash<QString, EpgIndex>& _epg_indices = _epg_memory.indices;
    QStringList& _epg_index_order = _epg_memory.order;

    // Guide views.
    QTimer* _visible_epg_refresh_timer = nullptr;
    QTimer* _epg_scroll_timer = nullptr;
    nlohmann::ordered_json _current_live_epg = nullptr;
    // The rows the last card pass gave a card.
    QList<QPersistentModelIndex> _epg_card_rows;

    // GUI stall watchdog: gaps between its ticks, in milliseconds.
    std::unique_ptr<QElapsedTimer> _stall_clock;
    // Replaces the clock's reading when set (tests).
    std::function<qint64()> _stall_clock_ms;
    qint64 _stall_last = 0;
    double _stall_worst_ms = 0.0;
    long long _stall_over_100 = 0;
    QTimer* _stall_timer = nullptr;
};
