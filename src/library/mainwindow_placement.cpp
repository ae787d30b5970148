// Where a stream belongs: a play whose stream is not placed yet (an account's address on every
// road, another address when its road does not say) waits for one lookup on a worker (the
// account's category lists, or the saved playlists' copies), then runs again. What was learnt is
// kept for the run (the copies' part while they are unchanged) and written into the entries
// stored without a category. The lock itself is judged in mainwindow_parental.cpp.
#include "base/debug.h"
#include "base/guarded.h"
#include "base/json_text.h"
#include "browser/browser_access.h"
#include "library/library_access.h"
#include "library/library_lists.h"
#include "library/library_state.h"
#include "library/library_views.h"
#include "library/parental_rules.h"
#include "library/placement_state.h"
#include "library/profile_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "playlists/playlist_cache.h"
#include "xtream/xtream_request_thread.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <string>
#include <utility>

namespace {

using json = nlohmann::ordered_json;

const QString PLAYLIST_KEY_LEAD = QStringLiteral("playlist\n");

// What the status line says while a play waits on a lookup.
QString lookup_notice() {
    return MainWindow::tr("Checking the stream's category...");
}

// The lookup's notice on the status line, while no error has the line: an error keeps its time
// there, and the notice comes back once it is over.
void show_lookup_notice(MainWindow& w, const QString& text) {
    if (!w.statusLabel || w.statusHideTimer->isActive())
        return;
    w._mark_status_notice(true);
    w.statusLabel->setText(text);
    w.statusLabel->setVisible(true);
}

// The copies of the saved playlists a lookup reads, and a name for them as they are now: each
// saved playlist's source with its copy's size and time.
struct PlaylistCopies {
    QStringList paths;
    QString name;
};

PlaylistCopies playlist_copies(const MainWindow& w) {
    PlaylistCopies copies;
    const QString cache_dir = playlist_cache_dir(get_config_dir());
    const json& playlists = json_member(w.config, "savedPlaylists");
    if (!playlists.is_object())
        return copies;
    for (const auto& [name, entry] : playlists.items()) {
        const QString source =
            entry.is_object() ? w._playlist_entry_source(entry) : json_scalar_text(entry);
        if (source.isEmpty())
            continue;
        std::optional<QString> path;
        if (w._is_local_file(source))
            path = source;
        else
            path = playlist_cached_copy(cache_dir, source);
        copies.name += source + QLatin1Char('\n');
        if (!path)
            continue;
        const QFileInfo info(*path);
        copies.name += *path + QLatin1Char('\n') + QString::number(info.size()) +
                       QLatin1Char('\n') +
                       QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('\n');
        if (info.exists())
            copies.paths << *path;
    }
    return copies;
}

// What the saved playlists' copies as they are now say of the address: none when they were not
// asked yet. What was learnt from other copies is dropped first.
std::optional<QStringList> copy_groups(PlacementState& s, const PlaylistCopies& copies,
                                       const QString& url) {
    if (s.playlist_copies != copies.name) {
        s.playlist_groups.clear();
        s.playlist_copies = copies.name;
    }
    const auto it = s.playlist_groups.constFind(placement::address_key(url));
    if (it == s.playlist_groups.constEnd())
        return std::nullopt;
    return *it;
}

// What the run knows of an account's kind, read where it is.
const placement::KindPlacement& known_kind(const PlacementState& s, const QString& key) {
    static const placement::KindPlacement none;
    const auto it = s.xtream.constFind(key);
    return it == s.xtream.constEnd() ? none : *it;
}

} // namespace

std::optional<PlacementLookup> MainWindow::_placement_lookup_for(const QString& url) const {
    const json& list = _protected_list();
    if (url.isEmpty() || list.empty())
        return std::nullopt;
    PlacementState& s = _profile->_placement;
    const QList<placement::XtreamAddress> addresses =
        placement::xtream_addresses(_stored_xtream_accounts(), url);
    for (const placement::XtreamAddress& address : addresses) {
        // An address that names no id a server reads is not placed: it asks the PIN.
        if (address.id.isEmpty())
            continue;
        // The short form may be any kind: each is asked in turn.
        for (const QString& kind : address.kinds) {
            const QString key = placement::kind_key(address.account, kind);
            const placement::KindPlacement& known = known_kind(s, key);
            if (s.failed.contains(key) || placement::protected_homes(known, address.id, list))
                continue;
            PlacementLookup lookup;
            lookup.key = key;
            placement::XtreamLookup& x = lookup.xtream;
            x.snap = _xtream_request_snapshot(address.account);
            x.kind = kind;
            for (const json& name : list)
                if (name.is_string())
                    x.protected_names << QString::fromStdString(name.get<std::string>());
            for (auto it = known.members.constBegin(); it != known.members.constEnd(); ++it)
                x.known_ids.insert(it.key());
            return lookup;
        }
    }
    if (!addresses.isEmpty())
        return std::nullopt;
    // Any other address, a local file's too, is placed by the saved playlists' copies.
    const PlaylistCopies copies = playlist_copies(*this);
    const QString address = placement::address_key(url);
    const QString key = PLAYLIST_KEY_LEAD + address;
    if (copy_groups(s, copies, url) || s.failed.contains(key))
        return std::nullopt;
    if (copies.paths.isEmpty()) {
        s.playlist_groups.insert(address, {});
        return std::nullopt;
    }
    PlacementLookup lookup;
    lookup.key = key;
    lookup.url = url;
    lookup.paths = copies.paths;
    s.asked_copies.insert(key, copies.name);
    return lookup;
}

void MainWindow::_learn_playlist_groups(const QString& key, const QString& url,
                                        const QStringList& groups) {
    PlacementState& s = _profile->_placement;
    // Copies that changed meanwhile are asked again by the play.
    if (s.asked_copies.take(key) == s.playlist_copies)
        s.playlist_groups.insert(placement::address_key(url), groups);
}

bool MainWindow::_placement_wanted(const QString& url, const QString& category,
                                   bool category_unlocked) const {
    if (category.isEmpty())
        return true;
    // A road's category places a stream of a playlist; an account's address is its account's,
    // whatever list it came by, unless the road's own category asks the PIN anyway.
    return placement::xtream_address(_stored_xtream_accounts(), url) &&
           !parental::locking_category(_protected_list(), {category},
                                       _unlocked_categories(category, category_unlocked));
}

bool MainWindow::_placement_defer(const QStringList& urls, std::function<void()> retry) {
    for (const QString& url : urls) {
        std::optional<PlacementLookup> lookup = _placement_lookup_for(url);
        if (!lookup)
            continue;
        _start_placement_lookup(std::move(*lookup), std::move(retry));
        return true;
    }
    return false;
}

bool MainWindow::_placement_defer(const QString& url, const QString& category,
                                  std::function<void()> retry, bool category_unlocked) {
    if (!_placement_wanted(url, category, category_unlocked))
        return false;
    return _placement_defer(QStringList{url}, std::move(retry));
}

void MainWindow::_start_placement_lookup(PlacementLookup lookup, std::function<void()> retry) {
    PlacementState& s = _profile->_placement;
    s.waiting = std::move(retry);
    const QString notice = lookup_notice();
    show_lookup_notice(*this, notice);
    // The same lookup already running answers this play too.
    if (s.worker && s.worker_key == lookup.key)
        return;
    s.retirer.retire(s.worker, this);
    s.worker = nullptr;
    const quint64 number = s.serial.next();
    const QString key = lookup.key;
    debug_print(QStringLiteral("[PIN] Looking up where the stream belongs before it plays"));
    XtreamRequestThread::RequestFn fn;
    if (lookup.url.isEmpty())
        fn = [x = lookup.xtream](const QString&, const json&) {
            return placement::lookup_xtream(x);
        };
    else
        fn = [paths = lookup.paths, url = lookup.url](const QString&, const json&) {
            json groups = json::array();
            for (const QString& group : placement::playlist_groups(paths, url))
                groups.push_back(group.toStdString());
            return json{{"groups", std::move(groups)}};
        };
    auto* worker = new XtreamRequestThread(fn, QString());
    connect(worker, &XtreamRequestThread::resultReady, this,
            [this, number, key, url = lookup.url](const XtreamAnswer& answer) {
                PlacementState& st = _profile->_placement;
                if (!st.serial.is_current(number))
                    return;
                guarded(QStringLiteral("[PIN] Placement answer failed: "), [&] {
                    static const json none;
                    const json& data = answer.data ? *answer.data : none;
                    if (url.isEmpty()) {
                        placement::merge(st.xtream[key], data);
                    } else {
                        QStringList groups;
                        for (const json& g : json_member(data, "groups"))
                            groups << json_scalar_text(g);
                        _learn_playlist_groups(key, url, groups);
                    }
                    _keep_learnt_categories();
                });
                ++st.learnt;
                _sync_load_gate();
                _end_placement_lookup(key, false);
            });
    connect(worker, &XtreamRequestThread::error, this, [this, number, key](const WorkerError& err) {
        if (!_profile->_placement.serial.is_current(number))
            return;
        debug_print(QStringLiteral("[PIN] Could not learn where the stream belongs: ") +
                    redact(err.text()));
        _end_placement_lookup(key, true);
    });
    connect(worker, &QThread::finished, this,
            [this, guard = QPointer<XtreamRequestThread>(worker)] {
                if (guard && _profile->_placement.worker == guard.data())
                    _profile->_placement.worker = nullptr;
            });
    connect(statusHideTimer, &QTimer::timeout, worker, [this, notice] {
        if (_profile->_placement.worker)
            show_lookup_notice(*this, notice);
    });
    s.worker = worker;
    s.worker_key = key;
    s.retirer.start(worker);
}

void MainWindow::_end_placement_lookup(const QString& key, bool failed) {
    PlacementState& s = _profile->_placement;
    s.worker = nullptr;
    s.worker_key.clear();
    std::function<void()> retry = std::exchange(s.waiting, nullptr);
    // Only the lookup's own notice goes: an error shown meanwhile keeps its time.
    if (statusLabel && statusLabel->text() == lookup_notice())
        clear_status();
    // A failure counts for this play alone: the next one asks the server again.
    if (failed)
        s.failed.insert(key);
    if (retry)
        guarded(QStringLiteral("[PIN] Waiting play failed: "), retry);
    if (failed)
        s.failed.remove(key);
}

void MainWindow::_retire_placement_lookup() {
    PlacementState& s = _profile->_placement;
    s.serial.supersede();
    s.rows_serial.supersede();
    s.waiting = nullptr;
    s.retirer.retire(s.worker, this);
    s.retirer.retire(s.rows_worker, this);
    s.worker = nullptr;
    s.rows_worker = nullptr;
    s.worker_key.clear();
    s.retirer.wait(100);
}

void MainWindow::_sync_load_gate(bool fresh) {
    PlacementState& s = _profile->_placement;
    const json& list = _protected_list();
    // What was let open stays so while the PIN, the names and the accounts are the same (a
    // saved playlist's status written again changes none of them).
    if (fresh) {
        std::string inputs = json_member(config, "parentalPin").dump() + '\n' + list.dump() + '\n' +
                             _stored_xtream_accounts().dump();
        fresh = inputs != s.gate_inputs;
        s.gate_inputs = std::move(inputs);
    }
    if (!parental::pin_is_set(json_member(config, "parentalPin")) || list.empty()) {
        if (fresh || s.gate_active)
            s.gate->set(std::make_shared<const placement::LockSnapshot>(), fresh);
        s.gate_active = false;
        return;
    }
    bool changed = fresh || !s.gate_active || s.gate_learnt != s.learnt;
    const PlaylistCopies copies = playlist_copies(*this);
    const QString rows_for = copies.name + QLatin1Char('\n') + QString::fromStdString(list.dump());
    if (s.rows_for != rows_for) {
        s.rows_for = rows_for;
        s.rows.reset();
        changed = true;
        _read_protected_rows(copies.paths);
    }
    if (!changed)
        return;
    auto snapshot = std::make_shared<placement::LockSnapshot>();
    snapshot->active = true;
    snapshot->protected_list = list;
    snapshot->accounts = _stored_xtream_accounts();
    snapshot->xtream = s.xtream;
    snapshot->protected_rows = s.rows;
    s.gate->set(std::move(snapshot), fresh);
    s.gate_active = true;
    s.gate_learnt = s.learnt;
}

void MainWindow::_read_protected_rows(const QStringList& paths) {
    PlacementState& s = _profile->_placement;
    s.retirer.retire(s.rows_worker, this);
    s.rows_worker = nullptr;
    const quint64 number = s.rows_serial.next();
    if (paths.isEmpty()) {
        s.rows = QSet<QString>();
        return;
    }
    auto* worker = new XtreamRequestThread(
        [paths, list = _protected_list()](const QString&, const json&) {
            json rows = json::array();
            for (const QString& row : placement::protected_rows(paths, list))
                rows.push_back(row.toStdString());
            return json{{"rows", std::move(rows)}};
        },
        QString());
    connect(worker, &XtreamRequestThread::resultReady, this,
            [this, number, rows_for = s.rows_for](const XtreamAnswer& answer) {
                PlacementState& st = _profile->_placement;
                if (!st.rows_serial.is_current(number) || st.rows_for != rows_for)
                    return;
                QSet<QString> rows;
                if (answer.data)
                    for (const json& row : json_member(*answer.data, "rows"))
                        rows.insert(json_scalar_text(row));
                st.rows = std::move(rows);
                ++st.learnt;
                _sync_load_gate();
            });
    connect(worker, &XtreamRequestThread::error, this, [](const WorkerError& err) {
        // Unread, the rows refuse every entry the players expand until the next try.
        debug_print(QStringLiteral("[PIN] Could not read the saved playlists' protected rows: ") +
                    redact(err.text()));
    });
    connect(worker, &QThread::finished, this,
            [this, guard = QPointer<XtreamRequestThread>(worker)] {
                if (guard && _profile->_placement.rows_worker == guard.data())
                    _profile->_placement.rows_worker = nullptr;
            });
    s.rows_worker = worker;
    s.retirer.start(worker);
}

QStringList MainWindow::_placed_categories(const QString& url, bool* unplaceable) const {
    PlacementState& s = _profile->_placement;
    const json& list = _protected_list();
    const QList<placement::XtreamAddress> addresses =
        placement::xtream_addresses(_stored_xtream_accounts(), url);
    if (addresses.isEmpty())
        return copy_groups(s, playlist_copies(*this), url).value_or(QStringList());
    QStringList homes;
    for (const placement::XtreamAddress& address : addresses)
        for (const QString& kind : address.kinds) {
            const QString key = placement::kind_key(address.account, kind);
            const placement::KindPlacement& known = known_kind(s, key);
            if (!address.id.isEmpty() && !s.failed.contains(key))
                if (const std::optional<QStringList> found =
                        placement::protected_homes(known, address.id, list)) {
                    for (const QString& home : *found)
                        if (!homes.contains(home))
                            homes << home;
                    continue;
                }
            // Not placed (the server did not answer, no lookup was made, or the address names
            // no id): it may be protected.
            if (unplaceable && placement::has_protected(known, list))
                *unplaceable = true;
        }
    return homes;
}

bool MainWindow::_stream_placed(const QString& url) const {
    if (!_stream_categories(url).isEmpty() ||
        !copy_groups(_profile->_placement, playlist_copies(*this), url)
             .value_or(QStringList())
             .isEmpty())
        return true;
    // A channel of the open playlist without a group is placed there.
    const placement::SameAddress same(url);
    for (const Channel& ch : browser::open_channels(*_browser))
        if (same(ch.url))
            return true;
    return false;
}

void MainWindow::_keep_learnt_categories() {
    PlacementState& s = _profile->_placement;
    const json& list = _protected_list();
    const json& accounts = _stored_xtream_accounts();
    const PlaylistCopies copies = playlist_copies(*this);
    // The category a lookup found: a protected home first, else the first named group.
    const auto pick = [&list](const QStringList& found) {
        for (const QString& category : found)
            if (parental::is_protected(list, category))
                return category;
        for (const QString& category : found)
            if (!category.isEmpty())
                return category;
        return QString();
    };
    const auto xtream_home = [&](const json& account, const QString& kind, const QString& id) {
        if (id.isEmpty())
            return QString();
        const std::optional<QStringList> homes =
            placement::protected_homes(known_kind(s, placement::kind_key(account, kind)), id, list);
        return homes ? pick(*homes) : QString();
    };
    const auto learnt = [&](const QString& url) {
        if (url.isEmpty())
            return QString();
        const QList<placement::XtreamAddress> addresses =
            placement::xtream_addresses(accounts, url);
        for (const placement::XtreamAddress& address : addresses)
            for (const QString& kind : address.kinds)
                if (const QString home = xtream_home(address.account, kind, address.id);
                    !home.isEmpty())
                    return home;
        if (!addresses.isEmpty())
            return QString();
        return pick(copy_groups(s, copies, url).value_or(QStringList()));
    };
    // Fills the category of each entry stored without one; true when any was filled.
    const auto fill = [&](json& entry, const QString& url) {
        if (!entry.is_object() || !json_text(entry, "category").isEmpty())
            return false;
        const QString category = learnt(url);
        if (category.isEmpty())
            return false;
        entry["category"] = category.toStdString();
        return true;
    };
    const auto fill_list = [&](json& entries) {
        bool changed = false;
        if (entries.is_array())
            for (json& entry : entries)
                changed = fill(entry, json_text(entry, "url")) || changed;
        return changed;
    };

    if (fill_list(_library->favorites))
        save_favorites();
    if (fill_list(_library->recent_channels))
        save_recent_channels();
    json last = json_member(config, "lastChannel");
    if (fill(last, json_text(last, "url")))
        _update_config_value("lastChannel", std::move(last));
    json grid = json_member(config, "lastMultiView");
    if (grid.is_object() && grid.contains("streams") && fill_list(grid["streams"]))
        _update_config_value("lastMultiView", std::move(grid));
    // A film kept for later names its account and id, not its address.
    bool films = false;
    json& later = _library->watch_later;
    if (later.is_array())
        for (json& entry : later) {
            if (!entry.is_object() || json_text(entry, "type") != QLatin1String("movie") ||
                !json_text(entry, "category").isEmpty())
                continue;
            // The saved account the entry's replay would load.
            const library::EntryAccountPlan plan =
                library::plan_entry_account(json_member(entry, "account"), json(), accounts);
            if (plan.step != library::EntryAccountStep::Load)
                continue;
            const json& account = plan.account;
            const QString home =
                xtream_home(account, QStringLiteral("vod"),
                            placement::stream_id_key(library::watch_later_entry_id(entry)));
            if (home.isEmpty())
                continue;
            entry["category"] = home.toStdString();
            films = true;
        }
    if (films)
        _save_watch_later();
}
