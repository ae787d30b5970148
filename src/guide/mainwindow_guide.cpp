// The main window's programme guide group: source keys, reload policy and sweep, update
// triggers, download and index queues, their results, the in-memory indexes with their sidecars,
// and the cache prune.

#include "guide/epg_index_thread.h"
#include "guide/guide_state.h"
#include "mainwindow/mainwindow.h"
#include "xtream/xtream_access.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/json_text.h"
#include "base/prompter.h"
#include "guide/epg_cache.h"
#include "guide/epg_index.h"
#include "guide/epg_prune.h"
#include "guide/epg_sources.h"
#include "platform/fsutil.h"
#include "playlists/m3u_parser.h"
#include "playlists/playlist_entry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <exception>

using Json = nlohmann::ordered_json;

namespace {

// Builds the identity under which a source is tracked in _epg_inflight and _epg_manual_pending.
// Only type and name count, so a context that also carries an offset or credentials still matches
// the pair inserted by the triggers, for example ("playlist", "News").
std::pair<QString, QString> inflight_pair(const Json& ctx) {
    return {json_str(ctx, "type"), json_str(ctx, "name")};
}

// A context as a map literal for the log, credentials masked.
QString context_repr(const Json& ctx) {
    // A context that is not an object has no keys to mask and is dumped whole.
    if (!ctx.is_object())
        return QString::fromStdString(ctx.dump());
    QStringList items;
    for (auto it = ctx.begin(); it != ctx.end(); ++it) {
        QString value;
        // The key is tested before the value's type, so these two fields are masked even when they
        // hold a number or null. Strings get single quotes and other values their JSON text: type
        // "playlist" and offset 2 give {'type': 'playlist', 'offset': 2}.
        if (it.key() == "username" || it.key() == "password")
            value = QStringLiteral("'***'");
        else if (it.value().is_string())
            value = QStringLiteral("'") + json_text(it.value()) + QStringLiteral("'");
        else
            value = QString::fromStdString(it.value().dump());
        items.append(QStringLiteral("'") + QString::fromStdString(it.key()) +
                     QStringLiteral("': ") + value);
    }
    return QStringLiteral("{") + items.join(QStringLiteral(", ")) + QStringLiteral("}");
}

// Clamps a negative count to zero, so -1 is stored as 0 and 250 stays 250.
qint64 count_of(qint64 v) {
    return v > 0 ? v : 0;
}

// Treats null, an empty string, an empty object and an empty array alike as no entry. A non-empty
// string does count as an entry, which is why callers that need fields pass it on to the
// playlist_entry helpers instead of indexing it directly.
bool entry_missing(const Json& entry) {
    return entry.is_null() || (entry.is_string() && entry.get<std::string>().empty()) ||
           ((entry.is_object() || entry.is_array()) && entry.empty());
}

} // namespace

// ---- Set-up and shutdown ----

void MainWindow::_init_epg_guide() {
    // The timer must exist before the policy is applied, because _configure_epg_auto_reload skips
    // a null timer. Passing true also arms the startup sweep if the policy asks for one.
    _guide->_epg_auto_timer = new QTimer(this);
    connect(_guide->_epg_auto_timer, &QTimer::timeout, this, &MainWindow::_on_epg_auto_timer);
    _configure_epg_auto_reload(true);
}

void MainWindow::_shutdown_epg_workers() {
    // The set is copied and then cleared before any worker is retired. The loop therefore walks a
    // list of its own, and a finished handler that still runs finds nothing left to remove.
    const QSet<QThread*> workers = _guide->_epg_workers;
    _guide->_epg_workers.clear();
    _guide->_epg_rate_workers.clear();
    for (QThread* w : workers) {
        // Each worker is cast back to its concrete class so that retire receives that type rather
        // than a plain QThread. The last branch takes a worker of any other class, so none in the
        // set is passed over.
        if (auto* fetch = qobject_cast<EPGXmlFetchThread*>(w))
            _guide->_epg_retirer.retire(fetch, this);
        else if (auto* index = qobject_cast<EPGIndexThread*>(w))
            _guide->_epg_retirer.retire(index, this);
        else if (auto* load = qobject_cast<EpgIndexCacheLoader*>(w))
            _guide->_epg_retirer.retire(load, this);
        else
            _guide->_epg_retirer.retire(w, this);
    }
    _guide->_epg_retirer.wait(100);
}

// Gives the time in seconds with a fraction, so 1500 ms becomes 1.5. An installed _epg_clock takes
// the place of the system clock, for the due checks and for the stamps written after a download.
double MainWindow::_epg_now() const {
    if (_guide->_epg_clock)
        return _guide->_epg_clock();
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

// ---- Source keys ----

std::optional<QString> MainWindow::_current_epg_key() const {
    // Missing optionals are passed as empty strings, and the catalogue state goes along with the
    // playlist names so that one helper decides which source is open. The result can be empty, so
    // callers test it before use.
    return current_epg_key(xtream::in_catalogue(*_xtream), xtream::account(*_xtream),
                           xtream::kind_on_view(*_xtream).value_or(QString()),
                           current_playlist_key.value_or(QString()), current_playlist_name);
}

bool MainWindow::_is_open_source(const Json& context) const {
    return epg_context_is_open(context, _current_epg_key());
}

// Finds the configuration entry a context refers to by its type and name only. It returns null for
// a context that is no object, a missing name, an unknown source or a playlist entry that is not
// an object; _launch_epg_xml_fetch then goes on without proxies from an entry.
Json MainWindow::_entry_for_context(const Json& context) const {
    if (!context.is_object())
        return nullptr;
    const QString name = json_str(context, "name");
    if (name.isEmpty())
        return nullptr;
    if (json_str(context, "type") == QStringLiteral("xtream"))
        return find_account(_get_xtream_accounts(), name);
    const Json saved = _get_config_dict("savedPlaylists");
    const std::string k = name.toStdString();
    if (saved.contains(k) && saved[k].is_object())
        return saved[k];
    return nullptr;
}

// ---- Cache folder ----

QString MainWindow::_epg_cache_dir() const {
    return epg_cache_dir(config_dir);
}

std::optional<QString> MainWindow::_epg_cached_path_for_url(const QString& epg_url) const {
    return epg_cached_path_for_url(config_dir, epg_url);
}

// ---- Reload policy ----

QString MainWindow::_get_epg_reload_policy() const {
    return epg_reload_policy(config);
}

std::optional<int> MainWindow::_epg_reload_interval_ms(const QString& policy) const {
    return epg_reload_interval_ms(policy);
}

std::optional<int> MainWindow::_epg_policy_interval_seconds(const QString& policy) const {
    return _reload_policy_interval_seconds(policy);
}

std::optional<double> MainWindow::_parse_epg_last_update(const Json& last_update) const {
    return parse_epg_last_update(last_update);
}

bool MainWindow::_epg_cache_file_present(const QString& epg_url) const {
    return epg_cache_file_present(config_dir, epg_url);
}

// Supplies the policy helper with what it cannot reach itself: the clock, a test for the cached
// guide file and the log. The failure stamp is passed apart from the update stamp, as the two are
// stored in separate fields.
bool MainWindow::_epg_due_for_update(const Json& last_update, const Json& last_failure,
                                     const QString& policy, const QString& epg_url) const {
    return epg_due_for_update(
        last_update, policy, epg_url, _epg_now(),
        [this](const QString& url) { return _epg_cache_file_present(url); },
        [](const QString& line) { debug_print(line); }, last_failure);
}

bool MainWindow::_epg_policy_requires_startup(const QString& policy) const {
    return epg_policy_requires_startup(policy);
}

// Applies the current policy to the repeating timer. With reset_startup false the pending startup
// flag keeps its value, so a change of policy can restart the timer without arming or cancelling
// the startup sweep.
void MainWindow::_configure_epg_auto_reload(bool reset_startup) {
    const QString policy = _get_epg_reload_policy();
    const auto interval = _epg_reload_interval_ms(policy);
    if (_guide->_epg_auto_timer) {
        // The timer is stopped first in every case, so a policy without an interval leaves it
        // stopped and one with an interval starts a full new period.
        _guide->_epg_auto_timer->stop();
        if (interval) {
            _guide->_epg_auto_timer->setInterval(*interval);
            _guide->_epg_auto_timer->start();
        }
    }
    if (reset_startup)
        _guide->_epg_startup_reload_pending = _epg_policy_requires_startup(policy);
}

// ---- Sweep ----

void MainWindow::_schedule_startup_epg_reload() {
    QTimer::singleShot(_guide->_epg_startup_sweep_delay_ms, this,
                       &MainWindow::_maybe_run_startup_epg_reload);
}

void MainWindow::_maybe_run_startup_epg_reload() {
    if (!_guide->_epg_startup_reload_pending)
        return;
    // Cleared before the sweep runs, so that a sweep that throws, or a second call, does not start
    // it again. Only _configure_epg_auto_reload sets it anew here.
    _guide->_epg_startup_reload_pending = false;
    guarded(QStringLiteral("[EPG] Auto update failed: "),
            [&] { _auto_update_due_epg(QStringLiteral("startup")); });
}

void MainWindow::_on_epg_auto_timer() {
    guarded(QStringLiteral("[EPG] Auto update failed: "),
            [&] { _auto_update_due_epg(QStringLiteral("timer")); });
}

// Goes through every source the order helpers return, playlists before accounts, and lets the
// per-source methods decide whether anything is due. The policy is read once, so one sweep applies
// the same rule to all sources. The manager is refreshed once at the end rather than for each
// source.
void MainWindow::_auto_update_due_epg(const QString& reason) {
    const QString policy = _get_epg_reload_policy();
    if (policy == QStringLiteral("manual"))
        return;
    QString open_playlist, open_account;
    // At most one of the two names is filled: an open account leaves the playlist name empty.
    // Without an account, the playlist key is preferred and the playlist name stands in when the
    // key is missing or empty.
    if (xtream::has_open_account(*_xtream))
        open_account = json_str(xtream::account(*_xtream), "name");
    else
        open_playlist = current_playlist_key.value_or(QString()).isEmpty() ? current_playlist_name
                                                                           : *current_playlist_key;
    for (const QString& name :
         epg_sweep_playlist_order(_get_config_dict("savedPlaylists"), open_playlist))
        _auto_update_playlist_epg(name, policy, reason);
    for (const QString& name : epg_sweep_account_order(_get_xtream_accounts(), open_account))
        _auto_update_xtream_epg(name, policy, reason);
    _refresh_playlist_manager(true, true);
}

// Requests a download only if the playlist exists, is not already updating, has a guide URL and is
// due under the policy. The result says whether a request was made, which _schedule_epg_retry uses
// to decide on a refresh; the request may still be waiting in the queue.
bool MainWindow::_auto_update_playlist_epg(const QString& playlist_name, const QString& policy,
                                           const QString& reason) {
    const Json saved = _get_config_dict("savedPlaylists");
    const std::string k = playlist_name.toStdString();
    if (!saved.contains(k) || entry_missing(saved[k]))
        return false;
    const Json entry = playlist_entry_record(saved[k]);
    // Tested before the URL and the due check. The stored stamps change only when a download ends,
    // so without this test a later sweep would find a source that is still downloading due again.
    if (_guide->_epg_inflight.count({QStringLiteral("playlist"), playlist_name}))
        return false;
    const PlaylistEpgSettings s = playlist_entry_epg_settings(entry);
    const QString url = _playlist_epg_url(entry);
    if (url.isEmpty()) {
        debug_print(QStringLiteral("[EPG] Auto update skipped for playlist '") + playlist_name +
                    QStringLiteral("': missing URL"));
        return false;
    }
    // A missing stamp is passed as an empty string, the same value _on_epg_xml_ready writes to
    // clear a failure, so a field never written and a cleared one look alike to the due check.
    const Json last = entry.contains("epg_last_update") ? entry["epg_last_update"] : Json("");
    const Json failed = entry.contains("epg_last_failure") ? entry["epg_last_failure"] : Json("");
    if (!_epg_due_for_update(last, failed, policy, url))
        return false;
    debug_print(QStringLiteral("[EPG] Auto update (") + reason +
                QStringLiteral(") for playlist '") + playlist_name + QStringLiteral("'"));
    _start_epg_xml_fetch(
        url,
        Json{{"type", "playlist"}, {"name", playlist_name.toStdString()}, {"offset", s.offset}});
    // Marked only after the fetch call returns, so a launch that throws leaves no mark behind. The
    // worker's signals are queued to the window's thread, so no result can be handled before this
    // line has run.
    _guide->_epg_inflight.insert({QStringLiteral("playlist"), playlist_name});
    return true;
}

// The account counterpart of _auto_update_playlist_epg, with the same order of checks and the same
// meaning of the result. Its context carries just type, name and offset, which is enough for the
// entry lookup, the status write and the index key.
bool MainWindow::_auto_update_xtream_epg(const QString& account_name, const QString& policy,
                                         const QString& reason) {
    const Json acc = find_account(_get_xtream_accounts(), account_name);
    if (acc.is_null())
        return false;
    if (_guide->_epg_inflight.count({QStringLiteral("xtream"), account_name}))
        return false;
    const QString url = account_guide_url(acc);
    const long long offset = account_epg_offset(acc);
    if (url.isEmpty()) {
        debug_print(QStringLiteral("[EPG] Auto update skipped for Xtream '") + account_name +
                    QStringLiteral("': missing URL"));
        return false;
    }
    const Json last = acc.contains("epg_last_update") ? acc["epg_last_update"] : Json("");
    const Json failed = acc.contains("epg_last_failure") ? acc["epg_last_failure"] : Json("");
    if (!_epg_due_for_update(last, failed, policy, url))
        return false;
    debug_print(QStringLiteral("[EPG] Auto update (") + reason + QStringLiteral(") for Xtream '") +
                account_name + QStringLiteral("'"));
    _start_epg_xml_fetch(
        url, Json{{"type", "xtream"}, {"name", account_name.toStdString()}, {"offset", offset}});
    _guide->_epg_inflight.insert({QStringLiteral("xtream"), account_name});
    return true;
}

// ---- Update triggers ----

void MainWindow::trigger_playlist_epg_update(const QString& playlist_name) {
    const Json saved = _get_config_dict("savedPlaylists");
    const std::string k = playlist_name.toStdString();
    if (!saved.contains(k) || entry_missing(saved[k])) {
        prompter().warning(this, tr("TV Guide"), tr("Playlist not found."));
        return;
    }
    const Json entry = saved[k];
    const PlaylistEpgSettings s = playlist_entry_epg_settings(entry);
    const QString url = _playlist_epg_url(entry);
    if (url.isEmpty()) {
        prompter().information(this, tr("TV Guide"),
                               tr("No TV guide URL configured for this playlist."));
        return;
    }
    debug_print(QStringLiteral("[EPG] Manual update for playlist '") + playlist_name +
                QStringLiteral("' url=") + url + QStringLiteral(" (offset local=") +
                QString::number(s.offset) + QStringLiteral("h)"));
    _start_epg_xml_fetch(url, Json{{"type", "playlist"}, {"name", k}, {"offset", s.offset}});
    _guide->_epg_inflight.insert({QStringLiteral("playlist"), playlist_name});
    // Marks the update as one the user is waiting for. _on_epg_xml_error shows a dialog only for
    // sources in this set, while failures of background and timed updates just go to the log and
    // the stored status.
    _guide->_epg_manual_pending.insert({QStringLiteral("playlist"), playlist_name});
    _refresh_playlist_manager(true, false);
}

// Does the same as the manual trigger but without dialogs, manager refresh or manual mark, so a
// missing playlist or URL ends it silently and a failed download is not shown in a dialog.
void MainWindow::_trigger_playlist_epg_background(const QString& playlist_name) {
    const Json saved = _get_config_dict("savedPlaylists");
    const std::string k = playlist_name.toStdString();
    if (!saved.contains(k) || entry_missing(saved[k]))
        return;
    const Json entry = saved[k];
    const PlaylistEpgSettings s = playlist_entry_epg_settings(entry);
    const QString url = _playlist_epg_url(entry);
    if (url.isEmpty())
        return;
    debug_print(QStringLiteral("[EPG] Background update for playlist '") + playlist_name +
                QStringLiteral("' url=") + url);
    _start_epg_xml_fetch(url, Json{{"type", "playlist"}, {"name", k}, {"offset", s.offset}});
    _guide->_epg_inflight.insert({QStringLiteral("playlist"), playlist_name});
}

static Json xtream_context(const Json& acc, const QString& name) {
    // The offset is copied as stored, whatever its JSON type, and is 0 when the account has none.
    // The password and username are part of this context, so log it only through context_repr,
    // which masks both.
    return Json{{"type", "xtream"},
                {"name", name.toStdString()},
                {"offset", acc.contains("epg_offset") ? acc["epg_offset"] : Json(0)},
                {"username", json_str(acc, "username").toStdString()},
                {"password", json_str(acc, "password").toStdString()},
                {"server", json_str(acc, "server").toStdString()}};
}

// The account counterpart of trigger_playlist_epg_update: no policy check, dialogs for a missing
// account or URL, and a manual mark so that a failure is shown. Only the account side of the
// manager is refreshed.
void MainWindow::trigger_xtream_epg_update(const QString& account_name) {
    const Json acc = find_account(_get_xtream_accounts(), account_name);
    if (acc.is_null()) {
        prompter().warning(this, tr("TV Guide"), tr("Account not found."));
        return;
    }
    const QString url = account_guide_url(acc);
    if (url.isEmpty()) {
        prompter().information(this, tr("TV Guide"),
                               tr("No TV guide URL configured for this account."));
        return;
    }
    debug_print(QStringLiteral("[EPG] Manual update for Xtream '") + account_name +
                QStringLiteral("' url=") + url + QStringLiteral(" (offset local=") +
                json_str(acc, "epg_offset", QStringLiteral("0")) + QStringLiteral("h)"));
    _start_epg_xml_fetch(url, xtream_context(acc, account_name));
    _guide->_epg_inflight.insert({QStringLiteral("xtream"), account_name});
    _guide->_epg_manual_pending.insert({QStringLiteral("xtream"), account_name});
    _refresh_playlist_manager(false, true);
}

void MainWindow::_trigger_xtream_epg_background(const QString& account_name) {
    const Json acc = find_account(_get_xtream_accounts(), account_name);
    if (acc.is_null())
        return;
    const QString url = account_guide_url(acc);
    if (url.isEmpty())
        return;
    debug_print(QStringLiteral("[EPG] Background update for Xtream '") + account_name +
                QStringLiteral("' url=") + url);
    _start_epg_xml_fetch(url, xtream_context(acc, account_name));
    _guide->_epg_inflight.insert({QStringLiteral("xtream"), account_name});
}

QString MainWindow::_compute_autodetect_epg_url(const QString& source_url,
                                                const std::optional<QString>& username,
                                                const std::optional<QString>& password) const {
    return compute_autodetect_epg_url(source_url, username, password);
}

// Turns the source into its guide URL, since progress is stored by URL and not by source. Two
// sources with the same URL therefore show the same received and total bytes. Nothing is returned
// for an unknown source, one without a URL, or a download that has not yet reported progress.
std::optional<std::pair<qint64, qint64>>
MainWindow::_epg_download_progress(const QString& type, const QString& name) const {
    QString url;
    if (type == QStringLiteral("playlist")) {
        const Json saved = _get_config_dict("savedPlaylists");
        const std::string k = name.toStdString();
        // Any type other than playlist is looked up as an account, so callers pass one of the two
        // known types.
        if (saved.contains(k))
            url = _playlist_epg_url(saved[k]);
    } else {
        const Json acc = find_account(_get_xtream_accounts(), name);
        if (!acc.is_null())
            url = account_guide_url(acc);
    }
    const auto it = _guide->_epg_progress.constFind(url);
    if (url.isEmpty() || it == _guide->_epg_progress.constEnd())
        return std::nullopt;
    return *it;
}

// Reports a key whose index is being built or is waiting for its turn. A sidecar load runs outside
// this queue and is not counted.
bool MainWindow::_epg_index_pending(const QString& key) const {
    const EpgIndexQueue& queue = _guide->_epg_index_queue;
    if (queue.is_running(key))
        return true;
    for (const EpgIndexRequest& r : queue.waiting_list())
        if (r.key == key)
            return true;
    return false;
}

QString MainWindow::_playlist_header_epg_url(const Json& entry) const {
    const QString source = playlist_entry_source(entry);
    // A local playlist is read in place, a remote one through its cached copy. Nothing is
    // downloaded here, so a remote playlist without a readable copy yields an empty URL.
    const std::optional<QString> path =
        is_local_file(source) ? std::optional<QString>(source) : _playlist_cache_path(source);
    if (!path)
        return {};
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The header is the first line; a longer one is no header worth reading.
    return m3u_header_guide_url(QString::fromUtf8(file.readLine(64 * 1024)));
}

QString MainWindow::_playlist_epg_url(const Json& entry) const {
    // The header lookup is passed as a callback, so the playlist file is opened only if
    // playlist_guide_url calls for it. Calling that helper without the callback, as
    // _fetch_first_header_guide does, shows whether the entry alone gives a URL.
    return playlist_guide_url(entry, [&] { return _playlist_header_epg_url(entry); });
}

// Starts the first guide download for a playlist whose guide is named only in its header. It ends
// without a message if the playlist is unknown, was fetched or tried before, has a URL in its
// entry, or is already updating.
void MainWindow::_fetch_first_header_guide(const QString& playlist_name) {
    const Json saved = _get_config_dict("savedPlaylists");
    const std::string k = playlist_name.toStdString();
    if (!saved.contains(k) || !saved[k].is_object())
        return;
    const Json& entry = saved[k];
    // Only a guide never fetched: later updates follow the reload policy.
    for (const char* field : {"epg_path", "epg_last_update", "epg_last_failure"})
        if (!json_str(entry, field).isEmpty())
            return;
    // Both tests are needed: the first leaves out entries that give a URL by themselves, the
    // second those whose header gives none either. The cheaper one comes first, so the file is
    // read only when it matters.
    if (!playlist_guide_url(entry).isEmpty() || _playlist_epg_url(entry).isEmpty())
        return;
    if (_guide->_epg_inflight.count({QStringLiteral("playlist"), playlist_name}))
        return;
    _trigger_playlist_epg_background(playlist_name);
}

// Tries the playlist key before the name and returns the first that is non-empty and present in
// the saved playlists. The result can thus be used directly as a key of that record.
std::optional<QString> MainWindow::_find_current_playlist_entry_name() const {
    const Json saved = _get_config_dict("savedPlaylists");
    for (const QString& name : {current_playlist_key.value_or(QString()), current_playlist_name}) {
        if (!name.isEmpty() && saved.contains(name.toStdString()))
            return name;
    }
    return std::nullopt;
}

// ---- Download queue ----

void MainWindow::_start_epg_xml_fetch(const QString& epg_url, const Json& context) {
    using A = EpgDownloadQueue::Admission;
    // Read before the request is made, so the log gives the downloads that were already running,
    // while the waiting count is read afterwards and includes this request.
    const int running = _guide->_epg_download_queue.running();
    switch (_guide->_epg_download_queue.request(epg_url, context, _is_open_source(context))) {
    case A::Ignored:
        return;
    case A::Launch:
        try {
            _launch_epg_xml_fetch(epg_url, context);
        } catch (...) {
            // The queue has already admitted this URL as running. Without the release here a
            // failed launch would keep its place for good, since no worker exists whose finished
            // signal could free it. The exception still goes to the caller, which then skips its
            // in-flight mark.
            _guide->_epg_download_queue.finish(epg_url);
            throw;
        }
        return;
    case A::Joined:
    case A::JoinedWaiting:
        debug_print(QStringLiteral("[EPG] Joined the download of ") + epg_url);
        return;
    case A::QueuedFirst:
        debug_print(QStringLiteral("[EPG] Queued ") + epg_url +
                    QStringLiteral(" FIRST (open source)"));
        return;
    case A::Queued:
        debug_print(QStringLiteral("[EPG] Queued %1 (%2 waiting, %3 running)")
                        .arg(epg_url)
                        .arg(_guide->_epg_download_queue.waiting())
                        .arg(running));
        return;
    }
}

void MainWindow::_pump_epg_download_queue() {
    // Declared outside the try block so that the handler can tell which request was being launched
    // when the exception came.
    std::optional<EpgDownloadRequest> req;
    try {
        // Launches until the queue hands out nothing more, as there may be room for several at
        // once. An exception ends the loop; requests still waiting stay in the queue until the
        // next download finishes and pumps again.
        while ((req = _guide->_epg_download_queue.next())) {
            _launch_epg_xml_fetch(req->url, req->context);
            // Emptied after each successful launch. If next() then threw, the handler would
            // otherwise finish a URL whose worker is running.
            req.reset();
        }
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("[EPG] Queue pump failed: ") + error_text(e));
        // The request is lost; its sources no longer count as updating.
        if (req)
            for (const Json& ctx : _guide->_epg_download_queue.finish(req->url))
                _guide->_epg_inflight.erase(inflight_pair(ctx));
    }
}

// Gathers all the worker needs on the window's thread, then creates, connects and starts it. It
// throws if the cache folder cannot be made, and both callers answer by releasing the URL in the
// queue. Every connection is made before the start, so no signal is missed.
void MainWindow::_launch_epg_xml_fetch(const QString& epg_url, const Json& context) {
    if (epg_url.isEmpty())
        return;
    // The worker gets copies of the source's user agent and proxy, resolved here.
    const Json entry = _entry_for_context(context);
    EPGXmlFetchThread::Headers headers;
    for (const auto& [name, value] : _build_playlist_headers(entry))
        headers.emplace_back(name, value);
    const EPGXmlFetchThread::Proxies proxies =
        entry.is_object() ? _entry_proxies(entry) : EPGXmlFetchThread::Proxies();
    // Picked out for the log line only; the worker gets the full header list. If the header occurs
    // more than once, the last value is logged.
    QString user_agent;
    for (const auto& [name, value] : headers)
        if (name == QLatin1String("User-Agent"))
            user_agent = value;
    debug_print(QStringLiteral("[EPG] Fetch XMLTV url=") + epg_url +
                QStringLiteral(" user_agent=") + user_agent + QStringLiteral(" proxied=") +
                (proxies && !proxies->empty() ? QStringLiteral("True") : QStringLiteral("False")));
    const QString folder = _epg_cache_dir();
    // Checked before the worker is created, so a failure here leaves no thread object or set entry
    // to clean up.
    if (!fsutil::make_private_dir(folder))
        throw fsutil::OsError(QStringLiteral("Cannot create folder ") + folder);
    // The path depends on the folder and the URL alone, so sources that share a URL share one file
    // and a new download of that URL goes to the same place.
    const QString target = epg_cache_xml_path(config_dir, epg_url);
    auto* worker = new EPGXmlFetchThread(epg_url, target, context, 20, headers, proxies);
    // The limit is set before the start so that it holds from the first bytes. The worker then
    // joins the set of rate-limited workers, and the timer is ensured after that, when the set
    // already contains it.
    worker->rate_limit_bps.store(_playlist_refresh_rate_limit());
    _guide->_epg_rate_workers.insert(worker);
    connect(worker, &QThread::finished, this,
            [this, worker] { _guide->_epg_rate_workers.remove(worker); });
    _ensure_refresh_rate_timer();
    connect(worker, &EPGXmlFetchThread::resultReady, this,
            [this, epg_url](const EpgDownloadResult& info) {
                // Settling returns every context that joined this download, so one file can update
                // several sources. If the queue knows none, the worker's own context is used and
                // the result is not lost.
                std::vector<Json> contexts = _guide->_epg_download_queue.settle(epg_url);
                if (contexts.empty())
                    contexts.push_back(info.context);
                for (const Json& ctx : contexts) {
                    EpgDownloadResult copy = info;
                    copy.context = ctx;
                    // Each context has its own try block, so a failure while storing one source
                    // does not keep the others from their result. The mark is erased here because
                    // _on_epg_xml_ready may have thrown before it got that far.
                    try {
                        _on_epg_xml_ready(copy);
                    } catch (const std::exception& e) {
                        debug_print(QStringLiteral("[EPG] Result handling failed: ") +
                                    error_text(e));
                        _guide->_epg_inflight.erase(inflight_pair(ctx));
                    }
                }
            });
    connect(
        worker, &EPGXmlFetchThread::error, this, [this, epg_url, context](const WorkerError& err) {
            // Works as for a result: all joined sources hear of the failure, with the launching
            // context as the fallback, and each is handled apart from the others.
            std::vector<Json> contexts = _guide->_epg_download_queue.settle(epg_url);
            if (contexts.empty())
                contexts.push_back(context);
            for (const Json& ctx : contexts) {
                try {
                    _on_epg_xml_error(err, ctx);
                } catch (const std::exception& e) {
                    debug_print(QStringLiteral("[EPG] Error handling failed: ") + error_text(e));
                    _guide->_epg_inflight.erase(inflight_pair(ctx));
                }
            }
        });
    connect(worker, &EPGXmlFetchThread::progress, this,
            [this, epg_url](qint64 received, qint64 total) {
                // Stored by URL, replacing the previous values, for _epg_download_progress to
                // read. The entry goes away in _on_epg_download_finished.
                _guide->_epg_progress.insert(epg_url, {received, total});
                _refresh_playlist_manager(true, true);
            });
    // The guard turns null if the worker is deleted before this handler runs, in which case the
    // queue is left alone.
    connect(worker, &QThread::finished, this, [this, guard = QPointer<EPGXmlFetchThread>(worker)] {
        if (guard)
            _on_epg_download_finished(guard.data());
    });
    _guide->_epg_workers.insert(worker);
    _guide->_epg_retirer.start(worker);
}

void MainWindow::_on_epg_download_finished(EPGXmlFetchThread* worker) {
    // Everything the worker held is given back before the queue is pumped. Pumping first would
    // find this download still counted as running and could leave a waiting one without a start.
    _guide->_epg_workers.remove(worker);
    _guide->_epg_progress.remove(worker->url);
    // Sources that heard no outcome (a cancelled download) stop counting as updating.
    for (const Json& ctx : _guide->_epg_download_queue.finish(worker->url))
        _guide->_epg_inflight.erase(inflight_pair(ctx));
    _pump_epg_download_queue(); // the retirer frees the worker
}

// ---- Index queue ----

void MainWindow::_start_epg_index(const QString& path, const QString& key) {
    using A = EpgIndexQueue::Admission;
    const int running = _guide->_epg_index_queue.running();
    const auto open = _current_epg_key();
    // Without an open source the comparison is skipped and the request is an ordinary one.
    switch (_guide->_epg_index_queue.request(path, key, open && *open == key)) {
    case A::Ignored:
    case A::Dropped:
        return;
    case A::Launch:
        try {
            _launch_epg_index(path, key);
        } catch (...) {
            _guide->_epg_index_queue.finish(key);
            throw;
        }
        return;
    case A::QueuedFirst:
        debug_print(QStringLiteral("[EPG] Index queued FIRST for ") + key +
                    QStringLiteral(" (open source)"));
        return;
    case A::Queued:
        debug_print(QStringLiteral("[EPG] Index queued for %1 (%2 waiting, %3 running)")
                        .arg(key)
                        .arg(_guide->_epg_index_queue.waiting())
                        .arg(running));
        return;
    }
}

void MainWindow::_pump_epg_index_queue() {
    guarded(QStringLiteral("[EPG] Index queue pump failed: "), [&] {
        while (auto req = _guide->_epg_index_queue.next()) {
            try {
                _launch_epg_index(req->path, req->key);
            } catch (...) {
                // The place is released before the exception is passed on to the outer guard,
                // which ends the loop. Keys still waiting are taken up when the next build
                // finishes.
                _guide->_epg_index_queue.finish(req->key);
                throw;
            }
        }
    });
}

void MainWindow::_launch_epg_index(const QString& path, const QString& key) {
    auto* worker = new EPGIndexThread(path, key);
    connect(worker, &EPGIndexThread::resultReady, this, &MainWindow::_on_epg_index_ready);
    // Only logs. The place in the queue is freed by the finished handler below, which follows both
    // a success and an error, so freeing it here too would do it twice.
    connect(worker, &EPGIndexThread::error, this, [key](const QString& message) {
        debug_print(QStringLiteral("[EPG] Index error ") + key + QStringLiteral(": ") + message);
    });
    connect(worker, &QThread::finished, this,
            [this, guard = QPointer<EPGIndexThread>(worker), key] {
                if (!guard)
                    return; // let go at the window's close
                _guide->_epg_workers.remove(guard.data());
                // Finishing the key comes before the pump, so that the freed place can be used at
                // once. The manager is refreshed last and shows the state after the next build has
                // started.
                _guide->_epg_index_queue.finish(key);
                _pump_epg_index_queue();
                _refresh_playlist_manager(true, true);
            });
    _guide->_epg_workers.insert(worker);
    _guide->_epg_retirer.start(worker);
    debug_print(QStringLiteral("[EPG] Indexing ") + key + QStringLiteral(" from ") + path);
}

// ---- Results ----

void MainWindow::_write_epg_status(const Json& ctx, const Json& fields) {
    const QString type = json_str(ctx, "type");
    const QString name = json_str(ctx, "name");
    if (type == QStringLiteral("playlist")) {
        Json saved = _get_config_dict("savedPlaylists");
        const std::string k = name.toStdString();
        if (!saved.contains(k))
            return;
        // The entry is first turned into a record and, if that gives no object, replaced by an
        // empty one, since the fields below need an object to go into.
        Json entry = playlist_entry_record(saved[k]);
        if (!entry.is_object())
            entry = Json::object();
        for (auto it = fields.begin(); it != fields.end(); ++it)
            entry[it.key()] = it.value();
        saved[k] = entry;
        _update_config_value("savedPlaylists", saved);
    } else if (type == QStringLiteral("xtream")) {
        // Works on the stored list itself, with an index looked up in that same list, because the
        // whole list is written back. An index below zero means there is no such account.
        Json stored = _get_config_list("xtreamAccounts");
        const long long idx = stored_account_index(stored, name);
        if (idx < 0)
            return;
        for (auto it = fields.begin(); it != fields.end(); ++it)
            stored[static_cast<size_t>(idx)][it.key()] = it.value();
        _update_config_value("xtreamAccounts", stored);
    }
}

// Records a finished download for one source and hands the file to the index queue. The status
// goes first so that the path and stamp are stored even if indexing fails later. It runs once for
// each joined context, so each source gets its own status and its own index key.
void MainWindow::_on_epg_xml_ready(const EpgDownloadResult& info) {
    const Json ctx = info.context.is_object() ? info.context : Json::object();
    const qint64 channels = count_of(info.channels);
    const qint64 programmes = count_of(info.programmes);
    // Clearing the error and the failure stamp along with the new update stamp ends the failed
    // state. Without it the due check would still be given an old failure after a good download.
    _write_epg_status(ctx, Json{{"epg_path", info.path.toStdString()},
                                {"epg_size", count_of(info.size)},
                                {"epg_channels", channels},
                                {"epg_programmes", programmes},
                                {"epg_last_update", format_epg_stamp(_epg_now()).toStdString()},
                                {"epg_last_error", ""},
                                {"epg_last_failure", ""}});
    if (debug_enabled())
        debug_print(QStringLiteral("[EPG] Parsed %1 channels / %2 programmes from %3")
                        .arg(channels)
                        .arg(programmes)
                        .arg(info.path));
    _start_epg_index(info.path, epg_context_key(ctx));
    // Both marks are dropped, so a later background failure of this source is not taken for the
    // user's own request.
    _guide->_epg_inflight.erase(inflight_pair(ctx));
    _guide->_epg_manual_pending.erase(inflight_pair(ctx));
    _refresh_playlist_manager(true, true, true);
}

// Handles a failed download for one source: stores it, drops the in-flight mark, plans a retry and
// tells the user if they asked for the update. The text goes through redact once and that version
// is used for the record, the log and the dialog.
void MainWindow::_on_epg_xml_error(const WorkerError& err, const Json& ctx) {
    const QString message = redact(err.text());
    // The last good update stays what it was: the failure has a stamp of its own.
    _write_epg_status(ctx, Json{{"epg_last_error", message.toStdString()},
                                {"epg_last_failure", format_epg_stamp(_epg_now()).toStdString()}});
    debug_print(QStringLiteral("[EPG] Failed to fetch ") + context_repr(ctx) +
                QStringLiteral(": ") + message);
    _guide->_epg_inflight.erase(inflight_pair(ctx));
    _refresh_playlist_manager(true, true);
    _schedule_epg_retry(ctx);
    // erase returns how many marks it removed, so it both tests for a manual request and clears
    // it; a failed retry then shows no second dialog. The dialog comes last, when the stored state
    // and the retry are already settled.
    if (_guide->_epg_manual_pending.erase(inflight_pair(ctx)))
        prompter().warning(this, tr("TV Guide"),
                           tr("The TV guide update failed:") + QStringLiteral("<br>") +
                               message.toHtmlEscaped());
}

// Plans one new attempt after the retry delay. The source is kept by type and name, not by its
// record, so the attempt uses the URL and settings valid at that time, and ends quietly if the
// source is gone.
void MainWindow::_schedule_epg_retry(const Json& ctx) {
    const QString type = json_str(ctx, "type");
    const QString name = json_str(ctx, "name");
    QTimer::singleShot(_guide->_epg_retry_delay_ms, this, [this, type, name] {
        guarded(QStringLiteral("[EPG] Retry failed: "), [&] {
            // The policy is read when the timer fires. A switch to manual during the delay
            // therefore cancels the retry, and any other policy still has to find the source due.
            const QString policy = _get_epg_reload_policy();
            if (policy == QStringLiteral("manual"))
                return;
            const bool started =
                type == QStringLiteral("playlist")
                    ? _auto_update_playlist_epg(name, policy, QStringLiteral("retry"))
                    : _auto_update_xtream_epg(name, policy, QStringLiteral("retry"));
            if (started)
                _refresh_playlist_manager(true, true);
        });
    });
}

// Installs a freshly built index and tells the views that can show it. A payload without a key
// belongs to no source and is dropped.
void MainWindow::_on_epg_index_ready(const EpgIndexResult& payload) {
    if (payload.key.isEmpty())
        return;
    _guide->_epg_memory.install(payload.key, payload.index, payload.channel_names,
                                payload.channel_logos);
    // The source file is noted after the index is installed and before the bookkeeping, the same
    // order as for an index read from a sidecar. The views are refreshed last, so they find the
    // new index in place.
    _note_epg_index_source(payload.key, payload.path);
    _remember_epg_index(payload.key);
    debug_print(QStringLiteral("[EPG] Index ready for %1: %2 channel keys")
                    .arg(payload.key)
                    .arg(payload.index.size()));
    _refresh_visible_epg();
    _refresh_epg_panel_for_index(payload.key);
    _notify_tv_guide_index(payload.key);
}

// ---- In-memory indexes, availability and lookup ----

void MainWindow::_remember_epg_index(const QString& key) {
    guarded(QStringLiteral("[EPG] Index cache bookkeeping failed: "), [&] {
        _guide->_epg_memory.remember(key, _current_epg_key(),
                                     [](const QString& l) { debug_print(l); });
    });
}

void MainWindow::_note_epg_index_source(const QString& key, const QString& xml_path) {
    _guide->_epg_memory.note_source(key, xml_path);
}

bool MainWindow::_epg_index_is_stale(const QString& key) {
    return _guide->_epg_memory.is_stale(key, [](const QString& l) { debug_print(l); });
}

// Makes sure an index for the key is in memory or on its way, and returns without waiting. It
// checks memory, then running workers, then looks up the guide file and either loads its sidecar
// or queues a new build. Callers must expect the index to be absent right after the call.
void MainWindow::_ensure_epg_index_loaded(const std::optional<QString>& key_arg) {
    if (!key_arg || key_arg->isEmpty())
        return;
    const QString key = *key_arg;
    try {
        // An index in memory is enough only while it is not stale. A stale one stays in place and
        // remains usable while a new one is read or built below.
        if (_guide->_epg_indices.contains(key) && !_epg_index_is_stale(key)) {
            _remember_epg_index(key);
            return;
        }
        // Walks a copy of the set. If a build or a sidecar load for this key is under way, its
        // result will be installed by its own handler, and a second one would repeat the work.
        for (QThread* w : QSet<QThread*>(_guide->_epg_workers)) {
            const auto* build = qobject_cast<EPGIndexThread*>(w);
            const auto* load = qobject_cast<EpgIndexCacheLoader*>(w);
            if ((build && build->key == key) || (load && load->key == key))
                return;
        }
    } catch (const std::exception&) {
        // Go on as if nothing were in memory or running.
    }
    const QString name = epg_key_name(key);
    QString guide_path;
    if (key.startsWith(QStringLiteral("xtream::"))) {
        Json acc = find_account(_get_xtream_accounts(), name);
        if (acc.is_null())
            return;
        // An account without a stored path may still have a guide in the cache folder under its
        // URL. That file is adopted: the path is written to the stored list for next time and into
        // the local copy, which is read just below.
        if (json_str(acc, "epg_path").isEmpty()) {
            if (const auto found = _epg_cached_path_for_url(account_guide_url(acc))) {
                Json stored = _get_config_list("xtreamAccounts");
                const long long idx = stored_account_index(stored, name);
                if (idx >= 0) {
                    stored[static_cast<size_t>(idx)]["epg_path"] = found->toStdString();
                    _update_config_value("xtreamAccounts", stored);
                }
                acc["epg_path"] = found->toStdString();
            }
        }
        guide_path = json_str(acc, "epg_path");
    } else if (key.startsWith(QStringLiteral("playlist::"))) {
        Json saved = _get_config_dict("savedPlaylists");
        const std::string k = name.toStdString();
        if (!saved.contains(k) || !saved[k].is_object())
            return;
        // A reference into the local copy of the record, so a path set through it reaches the
        // configuration only when the whole copy is written back.
        Json& entry = saved[k];
        if (json_str(entry, "epg_path").isEmpty()) {
            if (const auto found = _epg_cached_path_for_url(_playlist_epg_url(entry))) {
                entry["epg_path"] = found->toStdString();
                _update_config_value("savedPlaylists", saved);
            }
        }
        guide_path = json_str(entry, "epg_path");
    } else {
        // A key with neither prefix names no known kind of source and is ignored.
        return;
    }
    // A stored path can outlive its file, so the file is checked before any worker is started for
    // it.
    if (guide_path.isEmpty() || !QFileInfo::exists(guide_path))
        return;
    // A large index file takes seconds to read: it is read on a worker and installed when
    // it arrives; a damaged one is rebuilt from the guide.
    if (_epg_index_cache_usable(guide_path)) {
        _start_epg_index_cache_load(guide_path, key);
        return;
    }
    _start_epg_index(guide_path, key);
}

// Reads the sidecar on a worker of its own, outside the index queue and its count of running
// builds. The loader is put into _epg_workers so that a second request for the same key is
// recognised and shutdown can retire it.
void MainWindow::_start_epg_index_cache_load(const QString& guide_path, const QString& key) {
    auto* loader = new EpgIndexCacheLoader(guide_path, key);
    connect(loader, &EpgIndexCacheLoader::loaded, this,
            [this](const EpgIndexResult& r, bool ok) { _on_epg_index_cache_loaded(r, ok); });
    connect(loader, &QThread::finished, this,
            [this, guard = QPointer<EpgIndexCacheLoader>(loader)] {
                if (guard)
                    _guide->_epg_workers.remove(guard.data());
            });
    _guide->_epg_workers.insert(loader);
    _guide->_epg_retirer.start(loader);
}

void MainWindow::_on_epg_index_cache_loaded(const EpgIndexResult& result, bool ok) {
    const QString sidecar = QFileInfo(epg_index_cache_path(result.path)).fileName();
    if (!ok) {
        debug_print(QStringLiteral("[EPG] Failed to load cached index: ") + sidecar +
                    QStringLiteral(" is damaged or holds an empty index"));
        // The sidecar passed the time check but could not be used, so the index is built from the
        // guide itself through the queue. Path and key come from the result, which carries them on
        // failure too.
        _start_epg_index(result.path, result.key);
        return;
    }
    debug_print(QStringLiteral("[EPG] Loaded cached index from ") + sidecar);
    EpgIndexResult r = result;
    // Counted before the moves below, since the index may be empty once it has been moved from.
    // The copy above is needed because the result arrives as a const reference.
    const qsizetype count = r.index.size();
    _guide->_epg_memory.install(r.key, std::move(r.index), std::move(r.channel_names),
                                std::move(r.channel_logos));
    _note_epg_index_source(r.key, r.path);
    _remember_epg_index(r.key);
    debug_print(QStringLiteral("[EPG] Index ready for %1: %2 channel keys (from cache)")
                    .arg(r.key)
                    .arg(count));
    // Views asked before the file was read show it now.
    _refresh_visible_epg();
    _notify_tv_guide_index(r.key);
}

// Finds the programmes of a channel in the open source's index, or returns null. It never waits
// for an index: if none is in memory it asks for one, and the views are refreshed when that
// arrives. An index already in memory is used without a staleness check.
EpgProgrammeListPtr MainWindow::_match_epg_programmes(const std::optional<QString>& channel_name,
                                                      const std::optional<QString>& tvg_id,
                                                      const std::optional<QString>& tvg_name) {
    const auto key = _current_epg_key();
    if (!key || key->isEmpty())
        return nullptr;
    if (!_guide->_epg_indices.contains(*key))
        _ensure_epg_index_loaded(key);
    const auto it = _guide->_epg_indices.constFind(*key);
    if (it == _guide->_epg_indices.constEnd())
        return nullptr;
    // The guide id is tried first, then the guide name, then the channel's own name. A match with
    // no programmes does not end the search: if the id finds an empty list and the name finds one
    // with 12 programmes, the second is returned.
    for (const auto* candidate : {&tvg_id, &tvg_name, &channel_name}) {
        if (!*candidate || (*candidate)->isEmpty())
            continue;
        const EpgProgrammeListPtr* found = it->lookup(**candidate);
        if (found && *found && !(*found)->empty())
            return *found;
    }
    return nullptr;
}

// Requests the index of every source that has a guide file on disk, adopting cached files for
// sources without a stored path. It only starts work; the indexes arrive later through the result
// handlers.
void MainWindow::_warm_epg_indices() {
    Json saved = _get_config_dict("savedPlaylists");
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        if (!it.value().is_object())
            continue;
        QString path = json_str(it.value(), "epg_path");
        if (path.isEmpty()) {
            if (const auto found = _epg_cached_path_for_url(_playlist_epg_url(it.value()))) {
                it.value()["epg_path"] = found->toStdString();
                // Written at once because _ensure_epg_index_loaded reads the configuration again
                // and takes the path from there. Changing a field inside an entry does not disturb
                // the loop over the entries.
                _update_config_value("savedPlaylists", saved);
                path = *found;
            }
        }
        if (!path.isEmpty() && QFileInfo::exists(path))
            _ensure_epg_index_loaded(
                epg_source_key(QStringLiteral("playlist"), QString::fromStdString(it.key())));
    }
    for (const Json& acc : _get_xtream_accounts()) {
        const QString name = json_str(acc, "name");
        QString path = json_str(acc, "epg_path");
        if (path.isEmpty()) {
            if (const auto found = _epg_cached_path_for_url(account_guide_url(acc))) {
                // The loop's own account is read-only, so the path is written to the stored list
                // at the index found by name. If the account is not in that list, the path is used
                // for this check but not saved.
                Json stored = _get_config_list("xtreamAccounts");
                const long long idx = stored_account_index(stored, name);
                if (idx >= 0) {
                    stored[static_cast<size_t>(idx)]["epg_path"] = found->toStdString();
                    _update_config_value("xtreamAccounts", stored);
                }
                path = *found;
            }
        }
        if (!path.isEmpty() && QFileInfo::exists(path))
            _ensure_epg_index_loaded(epg_source_key(QStringLiteral("xtream"), name));
    }
}

// ---- Sidecars ----

bool MainWindow::_epg_index_cache_usable(const QString& xml_path) const {
    const QString sidecar = epg_index_cache_path(xml_path);
    if (!QFileInfo::exists(sidecar))
        return false;
    const auto sidecar_time = file_mtime_seconds(sidecar);
    const auto guide_time = file_mtime_seconds(xml_path);
    if (!sidecar_time || !guide_time) {
        // If the guide's time could be read, the sidecar is the file that failed; otherwise the
        // guide is named, also when both failed.
        debug_print(QStringLiteral("[EPG] Failed to load cached index: cannot read the times of ") +
                    (guide_time ? sidecar : xml_path));
        return false;
    }
    // Equal times count as up to date: with a guide at 1000 s, a sidecar at 1000 s is used and one
    // at 999 s is not.
    if (*sidecar_time < *guide_time) {
        debug_print(QStringLiteral("[EPG] Cached index outdated, will reparse"));
        return false;
    }
    return true;
}

// Reads the sidecar on the calling thread and returns the data, unlike
// _start_epg_index_cache_load, which uses a worker. A missing, outdated, damaged or empty sidecar
// gives no value, and the caller has to get the index another way.
std::optional<EpgIndexData> MainWindow::_load_epg_index_cache(const QString& xml_path) const {
    const QString sidecar = epg_index_cache_path(xml_path);
    if (!_epg_index_cache_usable(xml_path))
        return std::nullopt;
    auto data = read_index_cache_file(xml_path);
    if (!data) {
        debug_print(QStringLiteral("[EPG] Failed to load cached index: ") +
                    QFileInfo(sidecar).fileName() +
                    QStringLiteral(" is damaged or holds an empty index"));
        return std::nullopt;
    }
    debug_print(QStringLiteral("[EPG] Loaded cached index from ") + QFileInfo(sidecar).fileName());
    return data;
}

// Writes the sidecar that belongs to the guide file. A failure is reported through the guard and
// not passed on, since the index can be built from the guide again.
void MainWindow::_save_epg_index_cache(const QString& xml_path, const EpgIndexData& data) const {
    guarded(QStringLiteral("[EPG] Failed to cache index: "), [&] {
        write_index_cache_file(xml_path, data);
        debug_print(QStringLiteral("[EPG] Cached index to ") +
                    QFileInfo(epg_index_cache_path(xml_path)).fileName());
    });
}

// ---- Cache pruning ----

QSet<QString> MainWindow::_epg_cache_live_keys() const {
    return epg_cache_live_keys(_with_header_epg_urls(_get_config_dict("savedPlaylists")),
                               _get_xtream_accounts());
}

// Takes the record by value and changes only that copy, so a URL found in a header is never
// written to the configuration. It may open a playlist file for each entry without a URL of its
// own, which is why it runs before the prune thread starts.
Json MainWindow::_with_header_epg_urls(Json saved) const {
    // The prune thread reads no playlist file: a guide named only by a playlist's header is
    // written into the copy as the entry's own URL.
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        if (!it.value().is_object() || !playlist_guide_url(it.value()).isEmpty())
            continue;
        const QString url = _playlist_epg_url(it.value());
        if (!url.isEmpty())
            it.value()["epg_url"] = url.toStdString();
    }
    return saved;
}

void MainWindow::_prune_caches_background() {
    // Copies made here: the thread never reads the window or its configuration record.
    std::function<void()> playlists = _playlist_cache_prune_job();
    std::function<void(const std::atomic<bool>*)> guides = _epg_cache_prune_job();
    cache_prune::start([playlists, guides](const std::atomic<bool>& stop) {
        guarded(QStringLiteral("[CACHE] Prune thread failed: "), [&] {
            playlists();
            // The flag is looked at between the two jobs, so a stop during the first skips the
            // second. The second also gets its address and can look at it while it works.
            if (!stop.load())
                guides(&stop);
        });
    });
}

std::function<void(const std::atomic<bool>*)> MainWindow::_epg_cache_prune_job() const {
    // Everything the returned job needs is read here and captured by value, so the job can run on
    // another thread, and later, without touching the window. The clock is captured as a function
    // and asked only when the job runs, so the time is that of the prune itself.
    const Json saved = _with_header_epg_urls(_get_config_dict("savedPlaylists"));
    const Json accounts = _get_xtream_accounts();
    const QString folder = _epg_cache_dir();
    std::function<double()> clock = _guide->_epg_clock;
    return [saved, accounts, folder, clock](const std::atomic<bool>* stop) {
        const double now =
            clock ? clock() : static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
        prune_epg_cache(
            folder, saved, accounts, now, [](const QString& line) { debug_print(line); }, stop);
    };
}

void MainWindow::_prune_epg_cache() {
    // Builds the job and runs it at once on the calling thread. No stop flag is passed, so nothing
    // here can end it early.
    _epg_cache_prune_job()(nullptr);
}
