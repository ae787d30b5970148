#pragma once
// The channel logo queue's state: the cache folder, the default logo, the icons obtained, the
// URLs waiting for a loader and their rows, and the loaders.

#include "workers/worker_retirer.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>
#include <deque>
#include <optional>

class IconLoader;
class QListWidgetItem;
class QTimer;

struct LogoState {
    QString icon_cache_dir;
    QString default_icon_path;
    std::optional<QIcon> default_icon;
    QHash<QString, QIcon> channel_icons;
    // Each URL at most once, oldest first.
    std::deque<QString> icon_queue;
    // The rows waiting for each URL, in queue order, and the URL each waiting row waits for:
    // a row that leaves the list is dropped from both before it is deleted.
    QHash<QString, QList<QListWidgetItem*>> pending_items;
    QHash<QListWidgetItem*, QString> _pending_url_of;
    QHash<QString, IconLoader*> active_loaders;
    // The logo the guide panel's header waits for: no row holds it, so a clear of the rows
    // queues it again.
    QString _header_logo_url;
    int max_concurrent_loaders = 5;
    // Every loader started, freed once its thread has ended; after a clear, the detached ones
    // until they end. A clear supersedes the loaders' requests, so a report already on its way
    // changes nothing.
    WorkerRetirer _abandoned_loaders;
    RequestSerial _generation;
    QTimer* icon_queue_timer = nullptr;
};
