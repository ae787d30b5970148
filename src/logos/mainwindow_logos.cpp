// The channel logo queue of the main window: known logos at once from memory, the others
// fetched by at most five loaders at a time, shaped into the channel icon and handed to every
// row waiting for them.
#include "base/debug.h"
#include "base/guarded.h"
#include "guide/sidebar_epg_card.h"
#include "logos/icon_loader.h"
#include "logos/logo_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_constants.h"
#include "platform/app_paths.h"
#include "workers/worker.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QListWidget>
#include <QPixmap>
#include <QTimer>
#include <algorithm>

void MainWindow::_init_logo_state() {
    _logos->icon_cache_dir = QDir(config_dir).filePath(QStringLiteral("icon_cache"));
    // The logo queue copes with a missing folder, so a refusal only costs the cache.
    if (!QDir().mkpath(_logos->icon_cache_dir))
        debug_print(QStringLiteral("[Icons] Could not create the logo cache folder: ") +
                    _logos->icon_cache_dir);
    _logos->default_icon_path = get_resource_path(QStringLiteral("default.png"));
    _logos->default_icon = _make_channel_icon(_logos->default_icon_path);
    // The timer is only made here and started by start_icon_queue. _connect_logo_queue connects
    // it, so this method has to run first.
    _logos->icon_queue_timer = new QTimer(this);
    _logos->icon_queue_timer->setInterval(ICON_QUEUE_TICK_MS);
}

void MainWindow::_connect_logo_queue() {
    connect(_logos->icon_queue_timer, &QTimer::timeout, this, &MainWindow::process_icon_queue);
    // A row deleted while it waits (a view that removes one row) leaves the queue first.
    connect(sidebar->model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { _forget_leaving_rows(first, last); });
    connect(sidebar->model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        _logos->_pending_url_of.clear();
        // Only the row lists are emptied; the URLs keep their entries. Their fetches go on, and
        // queue_icon still sees from the entry that the URL needs no second place in the queue.
        for (auto it = _logos->pending_items.begin(); it != _logos->pending_items.end(); ++it)
            it->clear();
    });
}

void MainWindow::_forget_leaving_rows(int first, int last) {
    if (_logos->_pending_url_of.isEmpty() || !sidebar)
        return;
    for (int row = first; row <= last; ++row) {
        // The rows are still in the list at this point, so their items can be looked up; last is
        // included.
        QListWidgetItem* item = sidebar->item(row);
        auto it = _logos->_pending_url_of.find(item);
        if (it == _logos->_pending_url_of.end())
            continue;
        // The URL stays pending even when its last row leaves: the logo is still fetched and kept
        // for later rows.
        auto rows = _logos->pending_items.find(it.value());
        if (rows != _logos->pending_items.end())
            rows->removeAll(item);
        // Erased last, since the lookup above reads the URL through this iterator.
        _logos->_pending_url_of.erase(it);
    }
}

std::optional<QIcon> MainWindow::_make_channel_icon(const QPixmap& source) {
    if (source.isNull())
        return std::nullopt;
    const QSize box(CHANNEL_ICON_W, CHANNEL_ICON_H);
    QPixmap pixmap = source;
    // The logo is fitted inside the box with its proportions kept, so one side may stay shorter
    // than the box.
    if (pixmap.size() != box)
        pixmap = pixmap.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (pixmap.isNull())
        return std::nullopt;
    return QIcon(pixmap);
}

std::optional<QIcon> MainWindow::_make_channel_icon(const QString& path) {
    // The format comes from the content: the cache names every logo ".png".
    QPixmap pixmap;
    if (!path.isEmpty())
        pixmap.load(path, nullptr);
    // An empty path or a file that does not load leaves the pixmap null, which gives nullopt and
    // lets the caller choose a fallback.
    return _make_channel_icon(pixmap);
}

void MainWindow::_apply_item_widget_icon(QListWidgetItem* item, const std::optional<QIcon>& icon) {
    if (!sidebar || !item)
        return;
    std::optional<SidebarEpgCard> card = epg_card_of(item);
    // Rows without a guide card are left alone: the icon set on the item itself is all they show.
    if (!card)
        return;
    // Without a usable icon the card takes the one the row already has, which is why the item's
    // icon is cleared only at the end.
    const QIcon chosen = icon && !icon->isNull() ? *icon : item->icon();
    if (chosen.isNull())
        return;
    const QPixmap pixmap = chosen.pixmap(QSize(CHANNEL_ICON_W, CHANNEL_ICON_H));
    if (pixmap.isNull())
        return;
    _set_sidebar_epg_icon(*card, pixmap);
    set_epg_card(item, *card);
    // The list would paint the row's own icon beneath the card.
    item->setIcon(QIcon());
    item->setData(Qt::DecorationRole, QVariant());
}

void MainWindow::queue_icon(const QString& logo_url, QListWidgetItem* item) {
    if (logo_url.isEmpty() || !item)
        return;
    const auto known = _logos->channel_icons.constFind(logo_url);
    // A logo already in memory is shown at once and the row never enters the queue.
    if (known != _logos->channel_icons.constEnd()) {
        item->setIcon(*known);
        _apply_item_widget_icon(item, *known);
        return;
    }
    // An entry here means the URL is already queued or being fetched. Three rows with one URL thus
    // give one place in the queue, one loader and a list of three items. This method does not
    // start the timer; start_icon_queue has to follow.
    auto waiting = _logos->pending_items.find(logo_url);
    if (waiting != _logos->pending_items.end()) {
        waiting->append(item);
    } else {
        _logos->pending_items.insert(logo_url, {item});
        _logos->icon_queue.push_back(logo_url);
    }
    _logos->_pending_url_of.insert(item, logo_url);
}

void MainWindow::_queue_header_logo(const QString& logo_url) {
    _logos->_header_logo_url = logo_url;
    // Nothing to queue if the logo is known, being fetched or already waiting. In the last two
    // cases its report reaches the header through _header_logo_url, set just above.
    if (logo_url.isEmpty() || _logos->channel_icons.contains(logo_url) ||
        _logos->active_loaders.contains(logo_url) ||
        std::find(_logos->icon_queue.begin(), _logos->icon_queue.end(), logo_url) !=
            _logos->icon_queue.end())
        return;
    // value gives the rows already waiting, or an empty list, so no row is lost. The entry itself
    // keeps queue_icon from queueing the URL a second time.
    _logos->pending_items.insert(logo_url, _logos->pending_items.value(logo_url));
    _logos->icon_queue.push_back(logo_url);
    start_icon_queue();
}

void MainWindow::start_icon_queue() {
    // Running loaders are reason enough to start: the timer stops itself in process_icon_queue
    // once both the queue and the loaders are gone.
    if (!_logos->icon_queue.empty() || !_logos->active_loaders.isEmpty())
        _logos->icon_queue_timer->start();
}

void MainWindow::process_icon_queue() {
    // Read anew at each tick, so loaders started after a change of the active entry use that
    // entry's proxies.
    const IconLoader::Proxies proxies = _entry_proxies(_active_entry());
    while (!_logos->icon_queue.empty() &&
           _logos->active_loaders.size() < _logos->max_concurrent_loaders) {
        const QString url = _logos->icon_queue.front();
        _logos->icon_queue.pop_front();
        const auto known = _logos->channel_icons.constFind(url);
        // The logo may have arrived since the URL was queued; its rows are served from memory
        // without using up a loader.
        if (known != _logos->channel_icons.constEnd()) {
            for (QListWidgetItem* item : _logos->pending_items.take(url)) {
                _logos->_pending_url_of.remove(item);
                item->setIcon(*known);
            }
            continue;
        }
        // The loader already at work on this URL will serve the rows, which stay in pending_items
        // until it reports.
        if (_logos->active_loaders.contains(url))
            continue;
        auto* loader = new IconLoader(url, _logos->icon_cache_dir, proxies);
        // Captured by value in both handlers. If a clear is followed by a new loader for the same
        // URL, the old one's late finish would otherwise remove the new one from active_loaders.
        const quint64 generation = _logos->_generation.value();
        connect(loader, &IconLoader::iconReady, this,
                [this, generation](const QString& logo_url, const QString& path) {
                    if (_logos->_generation.is_current(generation))
                        on_icon_ready(logo_url, path);
                });
        connect(loader, &QThread::finished, this, [this, url, generation] {
            if (_logos->_generation.is_current(generation))
                on_loader_finished(url);
        });
        // Connected and entered before the thread starts, so neither its report nor its end can be
        // missed.
        _logos->active_loaders.insert(url, loader);
        _logos->_abandoned_loaders.start(loader);
    }
    // With six URLs and a limit of five, the sixth waits for a later tick, so the timer must go on
    // while anything is queued or running.
    if (_logos->icon_queue.empty() && _logos->active_loaders.isEmpty())
        _logos->icon_queue_timer->stop();
}

void MainWindow::on_icon_ready(const QString& logo_url, const QString& file_path) {
    std::optional<QIcon> icon;
    if (!file_path.isEmpty())
        icon = _make_channel_icon(file_path);
    // Only a real logo is remembered. After a failure the rows get the default one, and the next
    // queue_icon for this URL tries again.
    if (icon)
        _logos->channel_icons.insert(logo_url, *icon);
    const std::optional<QIcon> shown =
        icon ? icon
             : (_logos->default_icon && !_logos->default_icon->isNull() ? _logos->default_icon
                                                                        : std::nullopt);
    for (QListWidgetItem* item : _logos->pending_items.take(logo_url)) {
        // Done before the test for an icon, so the row stops counting as waiting even when there
        // is nothing to show.
        _logos->_pending_url_of.remove(item);
        if (!shown)
            continue;
        guarded(QStringLiteral("[Icons] Row update failed: "), [&] {
            item->setIcon(*shown);
            _apply_item_widget_icon(item, shown);
        });
    }
    if (logo_url == _logos->_header_logo_url) {
        // Cleared before the call, so that a new header logo asked for inside it is not wiped out.
        // The call is also made after a failure, when channel_icons has no entry for the URL.
        _logos->_header_logo_url.clear();
        _on_epg_header_logo_ready(logo_url);
    }
}

void MainWindow::on_loader_finished(const QString& logo_url) {
    // The place is freed when the thread ends, not when it reports, so the limit counts threads
    // still running. The loader object itself stays with _abandoned_loaders.
    _logos->active_loaders.remove(logo_url);
}

void MainWindow::clear_icon_queue() {
    // The timer is null until _init_logo_state has run.
    if (_logos->icon_queue_timer)
        _logos->icon_queue_timer->stop();
    // The three go together: they describe the same waits, and an item pointer left behind could
    // outlive its row.
    _logos->icon_queue.clear();
    _logos->pending_items.clear();
    _logos->_pending_url_of.clear();
    // Not cancelled: each fetch completes and its cache file is kept for the next time. Their
    // reports, also those already on their way, reach nobody.
    _logos->_generation.supersede();
    for (IconLoader* loader : _logos->active_loaders.values())
        _logos->_abandoned_loaders.retire(loader, this, /*cancel=*/false);
    // Detached loaders no longer count towards the limit, so new ones can start while they finish.
    _logos->active_loaders.clear();
    if (_logos->_abandoned_loaders.size() > 0)
        QTimer::singleShot(100, this, &MainWindow::_cleanup_abandoned_loaders);
    // The header's logo is no row's: it is still wanted.
    if (!_logos->_header_logo_url.isEmpty())
        _queue_header_logo(_logos->_header_logo_url);
}

void MainWindow::_cleanup_abandoned_loaders() {
    // A wait of zero milliseconds, so the window is not held up by a loader still running.
    _logos->_abandoned_loaders.wait(0);
}

void MainWindow::_retire_logo_loaders() {
    clear_icon_queue();
    // The state holds the loaders; those still running free themselves once they end.
    _logos->_abandoned_loaders.wait(0);
}
