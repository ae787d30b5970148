// The guide's part of the dialogs' hosts: the indices held in memory and the guide work under
// way, as the TV guide window and the playlist manager see them, and the source opened last.
#include "base/json_text.h"
#include "guide/epg_index_thread.h"
#include "guide/epg_memory_cache.h"
#include "guide/epg_sources.h"
#include "guide/guide_state.h"
#include "mainwindow/mainwindow.h"

#include <exception>

const EpgIndex* MainWindow::_epg_index_for(const QString& key) const {
    const auto& indices = _guide->_epg_indices;
    const auto it = indices.constFind(key);
    return it == indices.constEnd() || it->empty() ? nullptr : &*it;
}

EpgChannelNames MainWindow::_epg_channel_names(const QString& key) const {
    return _guide->_epg_memory.channel_names.value(key);
}

EpgChannelLogos MainWindow::_epg_channel_logos(const QString& key) const {
    return _guide->_epg_memory.channel_logos.value(key);
}

bool MainWindow::_epg_download_running(const QString& type, const QString& name) const {
    return _guide->_epg_inflight.count({type, name}) > 0;
}

bool MainWindow::_epg_index_pending_for(const QString& type, const QString& name) const {
    return _epg_index_pending(epg_source_key(type, name));
}

bool MainWindow::_epg_update_running(const QString& type, const QString& name) const {
    if (_epg_download_running(type, name))
        return true;
    const QString key = epg_source_key(type, name);
    const GuideState& g = *_guide;
    try {
        // Index builds count while they wait in the queue too, and so do reads of the index
        // file after a restart: the index is on its way in every such case.
        if (_epg_index_pending(key))
            return true;
        for (QThread* w : g._epg_workers) {
            const auto* build = qobject_cast<EPGIndexThread*>(w);
            const auto* load = qobject_cast<EpgIndexCacheLoader*>(w);
            const bool has_key = (build && build->key == key) || (load && load->key == key);
            if (has_key && w->isRunning())
                return true;
        }
    } catch (const std::exception&) {
        return false;
    }
    return false;
}

void MainWindow::_drop_epg_index(const QString& key) {
    if (_guide->_epg_indices.contains(key))
        dispose_epg_index(_guide->_epg_indices.take(key));
}

bool MainWindow::_last_opened_was_xtream() const {
    return json_text(config, "lastPlaylistType") == QLatin1String("xtream");
}

QString MainWindow::_last_xtream_account_name() const {
    const auto it = config.find("lastXtreamAccount");
    return it != config.end() && it->is_object() ? json_text(*it, "name") : QString();
}

QString MainWindow::_last_playlist_url() const {
    return json_text(config, "lastPlaylistURL");
}
