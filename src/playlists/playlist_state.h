#pragma once
// The playlist loader's state: its workers and their generations, the result last handed on as
// the open playlist, the refresh rate timer, and the playlist header strip's state.

#include "playlists/m3u_parser.h"
#include "playlists/playlist_fetch_thread.h"
#include "playlists/startup_playlist_read.h"
#include "workers/worker_retirer.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

class PlaylistPrepareThread;
class QTimer;

struct PlaylistState {
    // Parses a playlist text when the loader brings no channel list.
    std::function<QList<Channel>(QStringView)> _playlist_parser = parse_m3u;
    // Every started worker, foreground and background, until its thread has ended.
    std::set<PlaylistFetchThread*> _playlist_workers;
    // Frees each worker once its thread has ended.
    WorkerRetirer _playlist_retirer;
    // Foreground loads are numbered; only the latest one may replace the open playlist.
    quint64 _playlist_load_generation = 0;
    std::map<const PlaylistFetchThread*, quint64> _playlist_worker_generation;
    // The threads making a worker's list into the browser's model, until theirs has ended (the
    // playlist retirer frees them).
    std::set<PlaylistPrepareThread*> _prepare_workers;
    // The read the program's entry began for the start-up action's playlist, once adopted: its
    // reports come through it. Its load's number (0 once the action has gone on with it), and a
    // failure that came before the action, held for it to report where it reports its own load's.
    std::unique_ptr<StartupPlaylistRead> _startup_read;
    quint64 _startup_read_generation = 0;
    std::optional<WorkerError> _startup_read_error;
    // The result last handed on as the open playlist (what the channel browser would load).
    std::optional<PlaylistFetchResult> _last_loaded_playlist;
    // The background download cap while something plays.
    QTimer* _refresh_rate_timer = nullptr;

    // Header strip. "reload" or "stop": the icon last drawn; unset before the first switch.
    std::optional<QString> _reload_icon_state;
    // The colour of the last theming; unset before the first one.
    std::optional<QString> _reload_icon_colour;
    QString _playlist_full_name;
    QTimer* _playlist_header_msg_timer = nullptr;
    QTimer* _playlist_age_timer = nullptr;
};
