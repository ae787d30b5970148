#pragma once
// The channel logo queue's state: the cache folder, the default logo, the icons obtained, the
// URLs waiting for a loader and their rows, and the loaders.

#include <QHash>
#include <QIcon>
#include <QList>
#include <QSet>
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
    int max_concurrent_loaders = 5;
    QSet<IconLoader*> _abandoned_loaders;
    QTimer* icon_queue_timer = nullptr;
};
