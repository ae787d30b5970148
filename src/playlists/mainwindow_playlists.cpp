// The main window's side of playlists: the cache folder, the bookkeeping in saved entries, the
// fetch workers it starts and their reports, cache-first opening with background refreshes,
// and the background download cap while something plays.
#include "browser/browser_access.h"
#include "browser/playlist_prepare.h"
#include "config/config_store.h"
#include "guide/guide_access.h"
#include "mainwindow/mainwindow.h"
#include "playlists/playlist_entry.h"
#include "playlists/playlist_state.h"
#include "xtream/xtream_access.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/prompter.h"
#include "base/pysem.h"
#include "library/startup_rules.h"
#include "platform/app_constants.h"
#include "platform/fsutil.h"
#include "playlists/playlist_cache.h"
#include "playlists/startup_playlist_read.h"
#include "workers/pool_dispose.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <vector>

using json = nlohmann::ordered_json;

namespace {

// The result handed on as the open playlist; the one it replaces is freed off this thread.
void keep_as_loaded(PlaylistState& state, const PlaylistFetchResult& result) {
    // The new result is stored before the old one is handed to the pool, so the state holds a
    // valid result throughout. On the first load there is nothing to dispose of and a plain
    // assignment is enough.
    if (state._last_loaded_playlist)
        dispose_on_pool(*std::exchange(state._last_loaded_playlist, result));
    else
        state._last_loaded_playlist = result;
}

// Wall-clock time since the epoch in seconds with a millisecond fraction: 1500 ms becomes 1.5.
// Cache ages are worked out against it, so they follow changes to the system clock.
double now_seconds() {
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

// A missing name and an empty one both fall back to the address. The result only labels log lines
// here and is not used as a key.
QString name_or_url(const std::optional<QString>& name, const QString& url) {
    return name && !name->isEmpty() ? *name : url;
}

// The first `n` characters (code points) of `s`.
QString first_code_points(const QString& s, qsizetype n) {
    // Here `i` counts UTF-16 units and `count` counts code points, so a surrogate pair is never
    // cut in half. For "a", one emoji and "b" with n = 2, `i` goes 0, 1, 3 and three units are
    // returned. An unpaired surrogate counts as one character, and a string shorter than `n` comes
    // back whole.
    qsizetype i = 0;
    for (qsizetype count = 0; i < s.size() && count < n; ++count)
        i += (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ? 2 : 1;
    return s.first(i);
}

// Loops run over this copy so that the set may change while a worker is being handled. Only the
// pointers are copied; the copy does not keep a worker alive.
template <typename W> std::vector<W*> snapshot(const std::set<W*>& workers) {
    return {workers.begin(), workers.end()};
}

// The pruning of one cache folder against the saved playlists' sources, off the GUI thread.
void prune_playlist_cache_folder(const QString& folder, const QStringList& sources) {
    if (!QFileInfo(folder).isDir())
        return;
    try {
        // The saved sources are turned into the keys whose cache files still belong to a playlist.
        // The folder listing is then judged against these keys and one fixed time, so all entries
        // of a run are measured from the same moment.
        const QSet<QString> owned = playlist_cache_owned_keys(sources, is_local_file);
        const double now = now_seconds();
        prune_playlist_cache_entries(
            list_cache_folder(folder), owned, now, [](const CacheFolderEntry& e) {
                // The result tells the pruning whether the file really went. The function is
                // static, so no window is needed on the thread that runs this.
                return MainWindow::_delete_cache_file(e.path, QStringLiteral("playlist"));
            });
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("[CACHE] Playlist cache prune failed: ") + error_text(e));
    }
}

} // namespace

// ---- Saved playlist entries ----

QString MainWindow::_playlist_entry_source(const json& entry) const {
    return playlist_entry_source(entry);
}

PlaylistEpgSettings MainWindow::_playlist_entry_epg_settings(const json& entry) const {
    return playlist_entry_epg_settings(entry);
}

// ---- Cache folder ----

QString MainWindow::_playlist_cache_dir() const {
    return playlist_cache_dir(config_dir);
}

std::optional<QString> MainWindow::_playlist_cache_path(const QString& url) const {
    return playlist_cache_path(_playlist_cache_dir(), url);
}

std::optional<double> MainWindow::_playlist_cache_age(const QString& url) const {
    const auto path = _playlist_cache_path(url);
    // An address without a cache path has no age, which callers treat like a copy that does not
    // exist.
    if (!path)
        return std::nullopt;
    return playlist_cache_age(*path, now_seconds());
}

bool MainWindow::_playlist_cache_is_fresh(const QString& url) const {
    // The reload policy may have no interval. That case is passed on as an empty value and not as
    // 0, so the freshness rule can tell "no interval" from "an interval of zero seconds".
    const std::optional<int> interval =
        _reload_policy_interval_seconds(_get_playlist_reload_policy());
    return playlist_cache_is_fresh(_playlist_cache_age(url),
                                   interval ? std::optional<double>(*interval) : std::nullopt);
}

qint64 MainWindow::_playlist_cache_size() const {
    return playlist_cache_folder_size(_playlist_cache_dir());
}

void MainWindow::clear_playlist_cache() {
    clear_playlist_cache_folder(_playlist_cache_dir());
}

std::function<void()> MainWindow::_playlist_cache_prune_job() const {
    // The saved playlists may change on the GUI thread while the pruning runs: it works on
    // this copy of their sources.
    QStringList sources;
    // The object needs a name of its own: items() only refers to the JSON it is called on, which
    // must live until the loop has ended.
    const json saved = _get_config_dict("savedPlaylists");
    for (const auto& [name, entry] : saved.items())
        sources << playlist_entry_source(entry);
    const QString folder = _playlist_cache_dir();
    // The job captures the folder and the sources by value and nothing of the window, so it can
    // run on another thread and at a later time. Keep `this` out of the capture list.
    return [folder, sources] { prune_playlist_cache_folder(folder, sources); };
}

void MainWindow::_prune_playlist_cache() {
    // Builds the job and runs it at once on the calling thread, so the caller waits for the whole
    // folder to be gone through.
    _playlist_cache_prune_job()();
}

bool MainWindow::_delete_cache_file(const QString& path, const QString& kind) {
    const QFileInfo info(path);
    QFile file(path);
    // The type is tested first, so a directory or a missing path is refused without a removal
    // being tried. Both that and a failed removal are logged and reported as false.
    if (!info.isFile() || !file.remove()) {
        const QString why = info.exists() ? file.errorString() : QStringLiteral("No such file");
        debug_print(QStringLiteral("[CACHE] Could not remove %1: %2").arg(path, why));
        return false;
    }
    debug_print(QStringLiteral("[CACHE] Removed %1 cache %2 (%3)")
                    .arg(kind, info.fileName(), _human_size(static_cast<double>(info.size()))));
    return true;
}

// ---- Bookkeeping in the saved entry ----

void MainWindow::_record_playlist_cache_meta(const std::optional<QString>& name, const QString& url,
                                             const std::optional<QList<Channel>>& channels) {
    // A load without a name has no saved entry to keep its figures in.
    if (!name || name->isEmpty())
        return;
    try {
        // The edits below are made in a local copy; they reach the configuration only through
        // _update_config_value, so an early return or an exception leaves the saved entries as
        // they were.
        json saved = _get_config_dict("savedPlaylists");
        const std::string key = name->toStdString();
        const auto it = saved.find(key);
        // The name may have been removed or renamed while the worker ran; no entry is created for
        // it. An entry that is not a JSON object has no place for these keys and is left alone.
        if (it == saved.end() || !it->is_object())
            return;
        // The figures describe the file in the cache, so nothing is recorded when there is no copy
        // of this address.
        const std::optional<QString> path = playlist_cached_copy(_playlist_cache_dir(), url);
        if (!path)
            return;
        json& entry = *it;
        entry["cache_size"] = QFileInfo(*path).size();
        entry["cache_channels"] = channels ? channels->size() : 0;
        entry["cache_last_update"] = QDateTime::currentDateTime()
                                         .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                         .toStdString();
        // A successful read clears the error that _note_playlist_cache_error may have left from an
        // earlier attempt.
        entry["cache_last_error"] = "";
        _update_config_value("savedPlaylists", std::move(saved));
        // An open manager only has its playlist status line redrawn; the account line is not
        // affected by this change.
        _refresh_playlist_manager(true, false);
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("[PLAYLIST] Could not record cache metadata: ") + error_text(e));
    }
}

void MainWindow::_note_playlist_cache_error(const std::optional<QString>& name,
                                            const QString& error) {
    if (!name || name->isEmpty())
        return;
    try {
        // Only the error text is written, cut to 300 code points. Size, channel count and time of
        // the last good copy stay, since a failed refresh does not make them untrue.
        json saved = _get_config_dict("savedPlaylists");
        const auto it = saved.find(name->toStdString());
        if (it == saved.end() || !it->is_object())
            return;
        (*it)["cache_last_error"] = first_code_points(error, 300).toStdString();
        _update_config_value("savedPlaylists", std::move(saved));
        _refresh_playlist_manager(true, false);
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("[PLAYLIST] Could not record cache error: ") + error_text(e));
    }
}

// Picks a short header text by looking for fragments in the error. The first match wins, so the
// order of the tests matters: "Connection timed out" holds both "timed out" and "connection" and
// is reported as a server that did not respond, because the timeout test comes first.
QString MainWindow::_playlist_error_summary(const QString& error) const {
    const QString& text = error;
    const QString low = text.toLower();
    // Status numbers are searched in the text as it came and words in the lower-cased copy, so
    // "Forbidden" and "FORBIDDEN" match alike.
    auto has = [&](const char* s) { return text.contains(QLatin1String(s)); };
    auto low_has = [&](const char* s) { return low.contains(QLatin1String(s)); };
    if (has("404") || low_has("not found"))
        return tr("Playlist not found on the server");
    if (has("401") || has("403") || low_has("forbidden") || low_has("unauthorized"))
        return tr("The server rejected these credentials");
    if (low_has("timeout") || low_has("timed out"))
        return tr("The server did not respond");
    if (low_has("connection") || low_has("resolve") || low_has("name or service"))
        return tr("Could not reach the server");
    if (low_has("did not return a playlist"))
        return tr("The server did not return a playlist");
    // For any other error the summary stays general; _on_playlist_error passes the full text along
    // as the header's tooltip.
    return tr("Could not refresh");
}

// ---- Workers and their reports ----

PlaylistFetchThread* MainWindow::_start_playlist_worker(const QString& url,
                                                        const std::optional<QString>& name) {
    return _start_playlist_worker(url, name, PlaylistWorkerOptions{});
}

PlaylistFetchThread* MainWindow::_start_playlist_worker(const QString& url,
                                                        const std::optional<QString>& name,
                                                        const PlaylistWorkerOptions& options) {
    // The worker gets copies of the entry's headers and proxies, resolved here on the GUI thread.
    nlohmann::ordered_json entry = nullptr;
    // The entry stays null when the load has no name or the name is not saved. The proxies are
    // then the default ones, and the headers are built from the null entry.
    if (name && !name->isEmpty()) {
        const auto saved = _get_config_dict("savedPlaylists");
        const auto it = saved.find(name->toStdString());
        if (it != saved.end())
            entry = *it;
    }
    const PlaylistFetchThread::Proxies proxies =
        entry.is_object() ? _entry_proxies(entry) : PlaylistFetchThread::Proxies();
    auto* w = new PlaylistFetchThread(url, name, {}, _build_playlist_headers(entry), proxies,
                                      options.local_path, options.cache_path, options.background);
    // A foreground load is never throttled, whatever its options say: the flag takes effect only
    // together with `background`.
    w->throttled = options.background && options.throttled;
    if (w->throttled) {
        // The cap is set before the thread starts, so the download is held to it from its first
        // bytes. The timer then adjusts it as playback starts or stops.
        w->rate_limit_bps = _playlist_refresh_rate_limit();
        _ensure_refresh_rate_timer();
    }
    if (!options.background) {
        // Each foreground load gets the next number and remembers it. If worker A got 4 and B is
        // started after it, the counter stands at 5 and A's 4 no longer matches, so A's result is
        // dropped. Background refreshes get no number and do not disturb a foreground load.
        _playlists->_playlist_worker_generation[w] = ++_playlists->_playlist_load_generation;
        // An account's list still on its way would show over the playlist asked for after it.
        _supersede_xtream_list_request();
    }
    if (!options.overlay.isEmpty())
        show_loading_overlay(options.overlay);
    // The reports are queued to the window's thread, since the worker emits them from its own. The
    // lambda carries the worker along because its flags and its generation decide what becomes of
    // the result.
    connect(
        w, &PlaylistFetchThread::resultReady, this,
        [this, w](const PlaylistFetchResult& r) { _on_playlist_ready(r, w); },
        Qt::QueuedConnection);
    connect(
        w, &PlaylistFetchThread::error, this,
        [this, w](const WorkerError& e) { _on_playlist_error(e, w); }, Qt::QueuedConnection);
    // The end of the thread is delivered later through the event loop, when the worker may already
    // be deleted. The guarded pointer is then null and the report is ignored.
    connect(
        w, &QThread::finished, this,
        [this, guard = QPointer<PlaylistFetchThread>(w)] {
            if (guard)
                _on_playlist_worker_finished(guard.data());
        },
        Qt::QueuedConnection);
    // Connections and registration come before the start: a signal emitted before its connection
    // is made would be lost, and _start_playlist_refresh relies on the registry to spot a refresh
    // already under way.
    _playlists->_playlist_workers.insert(w);
    _playlists->_playlist_retirer.start(w);
    return w;
}

namespace {
// A foreground worker whose load was followed by a newer one.
bool superseded(const std::map<const PlaylistFetchThread*, quint64>& generations,
                const PlaylistFetchThread* w, quint64 latest) {
    // Without a known worker there is no number to compare, so the load counts as current.
    if (!w)
        return false;
    // A worker without an entry, such as a background refresh, is not superseded. An entry is
    // outdated as soon as it differs from the latest number.
    const auto it = generations.find(w);
    return it != generations.end() && it->second != latest;
}

// A foreground worker has not reported yet, or a list is being made into the browser's model.
bool loads_in_flight(const PlaylistState& s) {
    // The two sets cover a load from start to end. The result report puts a prepare worker in its
    // set before the fetch worker's end removes the generation entry, so there is no gap between
    // the two stages in which a load would seem finished.
    return !s._playlist_worker_generation.empty() || !s._prepare_workers.empty();
}
} // namespace

// A foreground result replaces what is open, unless a newer load was started; a background result
// is shown only if its playlist is still the open one. Both record their cache figures first.
// `prepared` is set when the start-up read has already built the model; otherwise the model is
// made on another thread and the rest runs in a callback.
void MainWindow::_on_playlist_ready(const PlaylistFetchResult& result, PlaylistFetchThread* worker,
                                    std::shared_ptr<browser::PreparedChannels> prepared) {
    guarded(QStringLiteral("[PLAYLIST] Could not apply playlist result: "), [&] {
        // sender() is meaningful only while a signal is being delivered to this object, so the
        // worker must be settled here and not in the callbacks below, which run later.
        if (!worker)
            worker = qobject_cast<PlaylistFetchThread*>(sender());
        const QString label = name_or_url(result.name, result.url);
        if (!result.background) {
            if (superseded(_playlists->_playlist_worker_generation, worker,
                           _playlists->_playlist_load_generation)) {
                // The user opened another playlist meanwhile; this older load must not
                // replace it.
                debug_print(
                    QStringLiteral("[PLAYLIST] load of '%1' superseded by a later one").arg(label));
                // The older load is kept off the screen only. Its cached copy is still there, so
                // the saved entry gets its size and channel count.
                _record_playlist_cache_meta(result.name, result.url, result.channels);
                return;
            }
            // What the worker read is recorded now, in the order the workers report (a refresh
            // may follow at once). The model is made off this thread; a load started meanwhile
            // wins over this one.
            _record_playlist_cache_meta(result.name, result.url, result.channels);
            // The number is captured by value and compared again once the model is ready. If it
            // was 7 and the user opened another playlist meanwhile, the counter is 8 and the
            // finished model is thrown away.
            const quint64 generation = _playlists->_playlist_load_generation;
            auto apply = [this, result, label,
                          generation](std::shared_ptr<browser::PreparedChannels> model) {
                if (generation != _playlists->_playlist_load_generation) {
                    debug_print(QStringLiteral("[PLAYLIST] load of '%1' superseded by a later one")
                                    .arg(label));
                    dispose_on_pool(std::move(model));
                    return;
                }
                // A superseded load above leaves the overlay to the latest one.
                hide_loading_overlay();
                // When the list cannot be shown, the failure is signalled and the function stops
                // before the result is kept, so `_last_loaded_playlist` still names the last one
                // that was really applied.
                if (!_load_playlist_data(QString(), result.url, result.name, result.channels,
                                         std::move(model))) {
                    Q_EMIT playlistLoadFailed(WorkerError{QStringLiteral("LoadError"),
                                                          tr("The playlist could not be shown.")},
                                              false);
                    return;
                }
                // Kept before the signal goes out, so receivers of playlistDataLoaded find the
                // state already up to date.
                keep_as_loaded(*_playlists, result);
                Q_EMIT playlistDataLoaded(result, false);
            };
            // With a model at hand the result is applied at once, within this call. Otherwise
            // `apply` runs from the event loop when the prepare thread has ended.
            if (prepared)
                apply(std::move(prepared));
            else
                _prepare_playlist(result.channels, std::move(apply));
            return;
        }
        _set_playlist_header_busy(false);
        _record_playlist_cache_meta(result.name, result.url, result.channels);
        // The refresh has done its work in the cache already. If the user has moved on, replacing
        // the visible list would take them away from what they opened, so only the header is
        // redrawn.
        if (!_is_open_playlist_source(result.url)) {
            debug_print(QStringLiteral("[PLAYLIST] refresh cached only; '%1' is no longer open")
                            .arg(label));
            _refresh_playlist_header();
            return;
        }
        _prepare_playlist(result.channels, [this, result, label](
                                               std::shared_ptr<browser::PreparedChannels> model) {
            // Another playlist may have been opened while the model was made.
            if (!_is_open_playlist_source(result.url)) {
                debug_print(QStringLiteral("[PLAYLIST] refresh cached only; '%1' is no longer open")
                                .arg(label));
                dispose_on_pool(std::move(model));
                _refresh_playlist_header();
                return;
            }
            debug_print(
                QStringLiteral("[PLAYLIST] background refresh applied for '%1'").arg(label));
            // The refreshed list goes through the variant that brings back the category and scroll
            // position, since the user did not ask for a change of view.
            _apply_refresh_keeping_place(QString(), result.url, result.name, result.channels,
                                         std::move(model));
        });
    });
}

bool MainWindow::_is_open_playlist_source(const QString& url) const {
    // The address alone does not settle it: while the window is in an account's catalogue, a
    // playlist result must not take its place, even if the address still matches.
    return url == current_playlist_source && !xtream::in_catalogue(*_xtream);
}

void MainWindow::_prepare_playlist(
    const QList<Channel>& channels,
    std::function<void(std::shared_ptr<browser::PreparedChannels>)> then) {
    // Builds the browser's model from the channels on a thread of its own and calls `then` with it
    // on the window's thread. The caller has to check in `then` whether the result is still
    // wanted, as other loads may start in between.
    auto* w = new PlaylistPrepareThread(channels);
    connect(
        w, &QThread::finished, this,
        [this, guard = QPointer<PlaylistPrepareThread>(w), then = std::move(then)]() mutable {
            if (!guard)
                return;
            // Taken out of the set before `then` runs, so that loads_in_flight no longer counts
            // this preparation while its model is being applied.
            _playlists->_prepare_workers.erase(guard.data());
            std::shared_ptr<browser::PreparedChannels> model = guard->take_result();
            guarded(QStringLiteral("[PLAYLIST] Could not apply playlist result: "),
                    [&] { then(std::move(model)); });
            // What `then` holds may be the last copy of a result that was dropped (a later load
            // won): freed off this thread.
            dispose_on_pool(std::exchange(then, {}));
        },
        Qt::QueuedConnection);
    // Listed while it runs so that loads_in_flight sees it and _retire_playlist_workers can reach
    // it.
    _playlists->_prepare_workers.insert(w);
    _playlists->_playlist_retirer.start(w);
}

void MainWindow::_on_playlist_error(const WorkerError& error, PlaylistFetchThread* worker) {
    guarded(QStringLiteral("[PLAYLIST] Could not report playlist error: "), [&] {
        if (!worker)
            worker = qobject_cast<PlaylistFetchThread*>(sender());
        // A report without a known worker is treated as a foreground failure, so the user gets to
        // see it.
        const bool background = worker ? worker->background : false;
        const std::optional<QString> name = worker ? worker->name : std::nullopt;
        if (background) {
            debug_print(QStringLiteral("[PLAYLIST] background refresh failed for '%1': %2")
                            .arg(name.value_or(QString()), error.text()));
            _set_playlist_header_busy(false);
            // The error is noted under the name the worker was started with, which need not be the
            // playlist open now.
            _note_playlist_cache_error(name, error.text());
            // Only the open playlist's header tells of its refresh failing.
            if (worker && worker->url == current_playlist_source && !xtream::in_catalogue(*_xtream))
                _show_playlist_header_message(_playlist_error_summary(error.text()), 8000,
                                              error.text());
            Q_EMIT playlistLoadFailed(error, true);
            return;
        }
        // Noted before the check for a later load: the saved entry should show the failure even
        // when nothing is said on screen.
        _note_playlist_cache_error(name, error.text());
        if (superseded(_playlists->_playlist_worker_generation, worker,
                       _playlists->_playlist_load_generation)) {
            debug_print(QStringLiteral("[PLAYLIST] superseded load failed: ") + error.text());
            return;
        }
        // The name is left out on purpose, because the error has just been noted above and would
        // be written a second time. Whether the worker had a local path decides between the
        // wording for opening a file and for a download.
        _report_playlist_load_failure(error, std::nullopt, worker && worker->local_path);
    });
}

void MainWindow::_report_playlist_load_failure(const WorkerError& error,
                                               const std::optional<QString>& name,
                                               bool local_file) {
    // A name is passed only by callers that have not noted the error themselves, as when a held
    // start-up failure is reported.
    if (name)
        _note_playlist_cache_error(name, error.text());
    // The overlay goes before the warning appears, so it does not stay up behind the message. The
    // signal follows once the prompt has returned.
    hide_loading_overlay();
    prompter().warning(this, QStringLiteral("Error"),
                       (local_file ? tr("Failed to open the playlist file:")
                                   : tr("Failed to download playlist:")) +
                           u'\n' + error.text());
    Q_EMIT playlistLoadFailed(error, false);
}

void MainWindow::_on_playlist_worker_finished(PlaylistFetchThread* worker) {
    // The pointer serves only as a key here. Removing the generation entry also ends this worker's
    // share in loads_in_flight.
    _playlists->_playlist_workers.erase(worker);
    _playlists->_playlist_worker_generation.erase(worker); // the retirer frees it
    // The result report can arrive while the thread is still winding down, when the header may
    // still count it as running. This redraw comes after the removal and brings back the reload
    // button.
    _refresh_playlist_header();
}

void MainWindow::_apply_refresh_keeping_place(const QString& data, const QString& url,
                                              const std::optional<QString>& name,
                                              const QList<Channel>& channels,
                                              std::shared_ptr<browser::PreparedChannels> prepared) {
    // Category and scroll position are read before the load, which replaces the list they belong
    // to. Without category rows on show there is no category to return to, and the scroll position
    // is then not used either.
    const std::optional<QString> prev_category = browser::showing_category_rows(*_browser)
                                                     ? browser::current_category(*_browser)
                                                     : std::optional<QString>();
    const int prev_scroll = sidebar ? sidebar->verticalScrollBar()->value() : 0;
    if (!_load_playlist_data(data, url, name, channels, std::move(prepared)))
        return;
    // The result is put together anew because only its parts were passed in. It is marked as a
    // background one that did not come from the cache, matching the `true` sent with the signal.
    PlaylistFetchResult applied;
    applied.channels = channels;
    applied.url = url;
    applied.name = name;
    applied.from_cache = false;
    applied.background = true;
    keep_as_loaded(*_playlists, applied);
    // The refreshed playlist may no longer have the category; the view then stays as the load left
    // it.
    if (prev_category && !prev_category->isEmpty() &&
        browser::has_category(*_browser, *prev_category)) {
        guarded(QStringLiteral("[PLAYLIST] could not restore the open category: "), [&] {
            show_channels_for(*prev_category);
            // After the fill has started: starting it forgets a queued position.
            _queue_scroll_restore(prev_scroll);
        });
    }
    Q_EMIT playlistDataLoaded(applied, true);
}

void MainWindow::_retire_playlist_workers() {
    // Its reports go with it.
    _playlists->_startup_read.reset();
    _playlists->_startup_read_error.reset();
    // Fetch and prepare workers are both handed to the retirer and then dropped from their sets,
    // so no later check finds them running. The generation entries go too, after which
    // loads_in_flight is false.
    for (PlaylistFetchThread* w : snapshot(_playlists->_playlist_workers))
        _playlists->_playlist_retirer.retire(w, this);
    _playlists->_playlist_workers.clear();
    for (PlaylistPrepareThread* w : snapshot(_playlists->_prepare_workers))
        _playlists->_playlist_retirer.retire(w, this);
    _playlists->_prepare_workers.clear();
    _playlists->_playlist_worker_generation.clear();
    _playlists->_playlist_retirer.wait(100);
}

// Makes pending foreground loads outdated without stopping their threads: raising the counter from
// 5 to 6 leaves workers and callbacks holding 5, and their results are dropped on arrival.
// Background refreshes are not touched.
void MainWindow::_supersede_playlist_loads() {
    // The overlay is shared with other loads, so it is hidden only if a playlist load was under
    // way that could have put it up.
    const bool loading = loads_in_flight(*_playlists);
    ++_playlists->_playlist_load_generation;
    if (loading)
        hide_loading_overlay();
}

// ---- The start-up playlist's early read ----

namespace {
// Address, name and path must all agree. The same file under another name counts as a different
// read, because the name decides which saved entry the result is recorded in.
bool same_read(const StartupPlaylistRead& begun, const startup::PlaylistRead& wanted) {
    return begun.url == wanted.url && begun.name == wanted.name &&
           begun.local_path == wanted.local_path;
}
} // namespace

void MainWindow::_adopt_startup_playlist_read(std::unique_ptr<StartupPlaylistRead> read) {
    if (!read)
        return;
    PlaylistState& s = *_playlists;
    // What should be opened is worked out again from the window's own configuration, as the read
    // was begun separately and may rest on other settings.
    const std::optional<startup::PlaylistRead> wanted =
        _startup_playlist_read(_startup_plan(), config_dir);
    if (!wanted || !same_read(*read, *wanted)) {
        // The record the window holds opens something else: nothing of that read is shown.
        s._playlist_retirer.retire(read->take());
        return;
    }
    // From here the worker is treated like one from _start_playlist_worker: the retirer watches
    // it, it gets a generation, and it joins the registry. A playlist opened by the user therefore
    // supersedes it in the usual way.
    PlaylistFetchThread* w = read->take();
    s._playlist_retirer.adopt(w);
    s._playlist_worker_generation[w] = ++s._playlist_load_generation;
    // A value other than 0 means that the start-up action has not yet taken up this read. The
    // counter is raised before it is used, so a real generation starts at 1 and cannot be mistaken
    // for that 0.
    s._startup_read_generation = s._playlist_load_generation;
    s._playlist_workers.insert(w);
    // The reports come through the read object, which delivers the list together with its finished
    // model. Resetting `_startup_read` destroys the sender and so ends these connections.
    connect(read.get(), &StartupPlaylistRead::resultReady, this,
            [this, w](const PlaylistFetchResult& r, std::shared_ptr<browser::PreparedChannels> m) {
                _on_playlist_ready(r, w, std::move(m));
            });
    connect(read.get(), &StartupPlaylistRead::error, this,
            [this, w](const WorkerError& e) { _on_startup_playlist_read_error(e, w); });
    connect(read.get(), &StartupPlaylistRead::finished, this,
            [this, guard = QPointer<PlaylistFetchThread>(w)] {
                if (!guard)
                    return;
                _on_playlist_worker_finished(guard.data());
                // Its thread may have ended before the retirer watched it.
                _playlists->_playlist_retirer.retire(guard.data(), this, false);
            });
    // Ownership passes to the state last, after the connections are made.
    s._startup_read = std::move(read);
}

void MainWindow::_on_startup_playlist_read_error(const WorkerError& error,
                                                 PlaylistFetchThread* worker) {
    guarded(QStringLiteral("[PLAYLIST] Could not report playlist error: "), [&] {
        // Held for the start-up action to report, as it would its own load's, until it has run;
        // once it has gone on with this load (or another one won), reported as any load's.
        const bool action_waits = _playlists->_startup_read_generation != 0;
        if (!action_waits || superseded(_playlists->_playlist_worker_generation, worker,
                                        _playlists->_playlist_load_generation)) {
            _on_playlist_error(error, worker);
            return;
        }
        // Only one outcome is held back: the action has yet to run and no later load has won.
        // _continue_startup_playlist_read picks the error up from here.
        _playlists->_startup_read_error = error;
    });
}

bool MainWindow::_continue_startup_playlist_read(const startup::Plan& plan) {
    PlaylistState& s = *_playlists;
    // The held error is taken out in the same step as it is read, so it cannot be reported twice.
    const std::optional<WorkerError> failure = std::exchange(s._startup_read_error, std::nullopt);
    // Once only: a later load of the same playlist reads it again.
    const bool current = s._startup_read && std::exchange(s._startup_read_generation, 0) ==
                                                s._playlist_load_generation;
    // False leaves the loading to the caller. That is the answer when there was no early read,
    // when it was already taken up, or when another load came after it: a read with generation 1
    // no longer matches a counter at 2.
    if (!current)
        return false;
    const std::optional<startup::PlaylistRead> wanted = _startup_playlist_read(plan, config_dir);
    if (!wanted || !same_read(*s._startup_read, *wanted)) {
        // The action opens something else now: the read's load ends unseen.
        _supersede_playlist_loads();
        return false;
    }
    const startup::PlaylistRead& read = *wanted;
    const std::optional<QString> name = read.name;
    // Shown from where the action's own load would show it, unless the list is there already:
    // the read has answered and no model is still being made from it (its worker's end may not
    // have been reported yet).
    const bool list_coming =
        !s._prepare_workers.empty() || (!s._startup_read->answered() && loads_in_flight(s));
    // After a failure the overlay would only flash up before the warning, so it is left out.
    if (!failure && list_coming)
        show_loading_overlay(tr("Loading playlist..."));
    // The copy has been read already, hence no path is passed: _open_cached_copy then only checks
    // its age and starts a refresh if it is stale.
    if (read.cached_copy) {
        debug_print(
            QStringLiteral("[PLAYLIST] load_playlist_from_url called with url='%1' name='%2'")
                .arg(read.url, read.name));
        _open_cached_copy(read.url, name, std::nullopt);
    }
    // The name is given this time, since a held error has not been noted in the saved entry. The
    // wording is the one for files, as the early read works from a local path.
    if (failure)
        _report_playlist_load_failure(*failure, name, true);
    return true;
}

// ---- Opening and refreshing ----

void MainWindow::load_playlist_from_url(const QString& url, const std::optional<QString>& name) {
    debug_print(QStringLiteral("[PLAYLIST] load_playlist_from_url called with url='%1' name='%2'")
                    .arg(url, name.value_or(QString())));
    // A history entry may be a playlist file: it is read as a file, not downloaded. A path
    // whose file is gone is never tried as an address either.
    if (is_local_file(url) || names_file_path(url)) {
        load_playlist_from_file(url, name);
        return;
    }
    // A cached copy is opened whatever its age, so the list appears without waiting for the
    // server. _open_cached_copy takes care of a stale one.
    if (const std::optional<QString> copy = playlist_cached_copy(_playlist_cache_dir(), url)) {
        _open_cached_copy(url, name, copy);
        return;
    }
    // With no copy at hand the user has to wait for the download, so it runs in the foreground
    // with an overlay and without the throttle meant for refreshes.
    PlaylistWorkerOptions download;
    download.cache_path = _playlist_cache_path(url);
    download.overlay = tr("Loading playlist...");
    _start_playlist_worker(url, name, download);
}

void MainWindow::_open_cached_copy(const QString& url, const std::optional<QString>& name,
                                   const std::optional<QString>& read_path) {
    const bool fresh = _playlist_cache_is_fresh(url);
    debug_print(
        QStringLiteral("[PLAYLIST] cache hit for '%1' fresh=%2")
            .arg(name_or_url(name, url), fresh ? QStringLiteral("True") : QStringLiteral("False")));
    if (read_path) {
        // The worker reads the local copy but keeps the playlist's own address, so the result
        // counts as that playlist and later reloads go to the server.
        PlaylistWorkerOptions read_copy;
        read_copy.local_path = read_path;
        read_copy.overlay = tr("Loading playlist...");
        _start_playlist_worker(url, name, read_copy);
    }
    // Started after the read of the copy. Being a background worker it takes no generation, so it
    // does not supersede the read that is to show the list first.
    if (!fresh)
        _start_playlist_refresh(url, name, true);
}

void MainWindow::load_playlist_from_file(const QString& path, const std::optional<QString>& name) {
    const QFileInfo info(path);
    // A missing file ends the call before any worker starts, so the playlist that is open stays as
    // it is.
    if (!info.exists()) {
        const PlaylistFileGoneNotice notice = playlist_file_gone_notice(path);
        prompter().warning(this, notice.title, notice.text);
        return;
    }
    // The name given wins, then the file name's stem, and the full file name serves when the stem
    // is empty.
    QString file_name;
    if (name && !name->isEmpty())
        file_name = *name;
    else if (!file_stem(info.fileName()).isEmpty())
        file_name = file_stem(info.fileName());
    else
        file_name = info.fileName();
    PlaylistWorkerOptions read_file;
    read_file.local_path = path;
    read_file.overlay = tr("Loading playlist...");
    _start_playlist_worker(path, file_name, read_file);
}

PlaylistFetchThread* MainWindow::_start_playlist_refresh(const QString& url,
                                                         const std::optional<QString>& name,
                                                         bool silent, bool user_initiated) {
    // A refresh exists to renew the cached copy; without a place to write it there is nothing to
    // start.
    const std::optional<QString> cache_path = _playlist_cache_path(url);
    if (!cache_path)
        return nullptr;
    // At most one live refresh runs per address. A cancelled worker may still be in the registry
    // until its thread ends, and it is passed over so that a reload right after a stop works.
    for (PlaylistFetchThread* w : snapshot(_playlists->_playlist_workers)) {
        if (w->background && w->url == url && !w->_cancelled.load()) {
            debug_print(QStringLiteral("[PLAYLIST] refresh already running for '%1'")
                            .arg(name_or_url(name, url)));
            return nullptr;
        }
    }
    PlaylistWorkerOptions refresh;
    refresh.cache_path = cache_path;
    refresh.background = true;
    // Only refreshes the program starts by itself are held back during playback; one the user
    // asked for runs at full speed.
    refresh.throttled = !user_initiated;
    PlaylistFetchThread* w = _start_playlist_worker(url, name, refresh);
    // A silent refresh skips this call, so a message showing in the header is not cut short. The
    // worker is in the registry either way, and the next redraw shows it as running.
    if (!silent)
        _set_playlist_header_busy(true);
    return w;
}

void MainWindow::reload_current_playlist() {
    const QString url = current_playlist_source;
    // A local file has no server copy to fetch, and an account's catalogue is not a playlist that
    // could be reloaded this way.
    if (xtream::in_catalogue(*_xtream) || url.isEmpty() || is_local_file(url))
        return;
    std::optional<QString> name = current_playlist_key;
    if (name && !_get_config_dict("savedPlaylists").contains(name->toStdString()))
        name.reset(); // renamed or removed meanwhile: default network settings, no bookkeeping
    _start_playlist_refresh(url, name, false, true);
}

void MainWindow::cancel_playlist_refresh() {
    int stopped = 0;
    for (PlaylistFetchThread* w : snapshot(_playlists->_playlist_workers)) {
        if (w->background && w->url == current_playlist_source) {
            // Cancelled workers stay registered until their end is reported. Only refreshes of the
            // open playlist are stopped; those of other playlists go on.
            w->cancel();
            ++stopped;
        }
    }
    debug_print(QStringLiteral("[PLAYLIST] refresh cancelled (%1 worker(s))").arg(stopped));
    // The message is set before the redraw below: its timer is then active, and the redraw leaves
    // the text alone instead of writing the cache age over it.
    if (stopped != 0)
        _show_playlist_header_message(tr("Refresh stopped"));
    _refresh_playlist_header();
}

// ---- Background download cap ----

qint64 MainWindow::_background_rate_limit() const {
    const json value = config::lookup(config, "backgroundRateBps");
    // The saved value counts only if it can be read as a number and is one of the offered choices.
    // Anything else, such as a rate edited in by hand that is not in the list, gives the default.
    const std::optional<long long> n = value.is_null() ? std::nullopt : py_int_of(value);
    if (!n)
        return PLAYLIST_BACKGROUND_RATE_BPS;
    for (const auto& [bps, label] : BACKGROUND_RATE_CHOICES)
        if (bps == *n)
            return bps;
    return PLAYLIST_BACKGROUND_RATE_BPS;
}

qint64 MainWindow::_playlist_refresh_rate_limit() const {
    // The result is 0 while nothing plays, which stands for no cap.
    return _is_playback_active() ? _background_rate_limit() : 0;
}

void MainWindow::_update_playlist_refresh_rate_limits() {
    guarded(QStringLiteral("[PLAYLIST] Could not update refresh rate limit: "), [&] {
        std::vector<PlaylistFetchThread*> background;
        for (PlaylistFetchThread* w : snapshot(_playlists->_playlist_workers))
            if (w->background)
                background.push_back(w);
        // With nothing left to cap the timer stops itself; _ensure_refresh_rate_timer starts it
        // again for the next throttled refresh.
        if (background.empty() && !guide::has_capped_downloads(*_guide)) {
            if (_playlists->_refresh_rate_timer)
                _playlists->_refresh_rate_timer->stop();
            return;
        }
        // The cap is worked out anew on every tick and written to running workers, so a download
        // slows down when playback begins and speeds up again when it ends, without a restart.
        const qint64 cap = _playlist_refresh_rate_limit();
        for (PlaylistFetchThread* w : background)
            if (w->throttled)
                w->rate_limit_bps = cap;
        // Every guide download is capped, also one the user started.
        guide::cap_download_rates(*_guide, cap);
    });
}

void MainWindow::_ensure_refresh_rate_timer() {
    // Created on first use and kept afterwards. The window is its parent and deletes it.
    if (!_playlists->_refresh_rate_timer) {
        _playlists->_refresh_rate_timer = new QTimer(this);
        _playlists->_refresh_rate_timer->setInterval(REFRESH_RATE_INTERVAL_MS);
        connect(_playlists->_refresh_rate_timer, &QTimer::timeout, this,
                &MainWindow::_update_playlist_refresh_rate_limits);
    }
    // Calling start() on a running timer would begin its interval again, so a quick series of new
    // refreshes could keep putting off the next tick.
    if (!_playlists->_refresh_rate_timer->isActive())
        _playlists->_refresh_rate_timer->start();
}
