#pragma once
// The channel logo queue's state: the cache folder, the default logo and the loaders.

#include <QIcon>
#include <QSet>
#include <QString>
#include <optional>

class IconLoader;
class QTimer;

struct LogoState {
    QString icon_cache_dir;
    QString default_icon_path;
    std::optional<QIcon> default_icon;
    int max_concurrent_loaders = 5;
    QSet<IconLoader*> _abandoned_loaders;
    QTimer* icon_queue_timer = nullptr;
};
