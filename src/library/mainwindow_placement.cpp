// Where a stream belongs: what the lock's judge waits for (an account kind's category lists,
// the saved playlists' rows) is learnt on a worker, then the play runs again; what was learnt is
// kept for the run and written into the entries stored without a category. The copy of it all
// that every road and every player judges by is taken here.
#include "base/debug.h"
#include "base/guarded.h"
#include "base/handover.h"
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
#include "playback/resume_rules.h"
#include "playlists/playlist_cache.h"
#include "xtream/xtream_request_thread.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <algorithm>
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

// What the run knows of an account's kind, read where it is.
const placement::KindPlacement& known_kind(const PlacementState& s, const QString& key) {
    static const placement::KindPlacement none;
    const auto it = s.xtream.constFind(key);
    return it == s.xtream.constEnd() ? none : *it;
}

} // namespace

void MainWindow::_start_lock_lookup(const placement::Verdict& verdict, const QString& place,
                                    std::function<void()> retry) {
    PlacementState& s = _profile->_placement;
    // A newer wait of the same place replaces its older one; every other place keeps its own.
    std::erase_if(s.waiting, [&place](const auto& wait) { return wait.first == place; });
    s.waiting.emplace_back(place, std::move(retry));
    show_lookup_notice(*this, lookup_notice());
    if (verdict.kinds.isEmpty()) {
        // The saved playlists' rows are being read: the play runs once they are in.
        if (!s.rows_worker)
            _sync_load_gate();
        return;
    }
    const placement::PendingKind& pending = verdict.kinds.first();
    // The same lookup already running answers this play too.
    if (s.lookups.contains(pending.key))
        return;
    // The kind's list is asked once per run; a series an episode names, once it is named.
    const QString kind = placement::kind_key(pending.account, pending.kind);
    placement::XtreamLookup lookup;
    lookup.snap = _xtream_request_snapshot(pending.account);
    lookup.kind = pending.kind;
    lookup.list = !known_kind(s, kind).categories_known;
    if (!pending.series.isEmpty())
        lookup.series << pending.series;
    _start_placement_lookup(pending.key, std::move(lookup), kind);
}

void MainWindow::_start_placement_lookup(const QString& key, placement::XtreamLookup lookup,
                                         const QString& kind) {
    PlacementState& s = _profile->_placement;
    const quint64 number = s.serial.next();
    debug_print(QStringLiteral("[PIN] Looking up where the stream belongs before it plays"));
    // What the answer places is made on the worker (a list of many streams is costly to take
    // in) and taken whole once the answer is in.
    auto made = std::make_shared<Handover<placement::KindPlacement>>();
    auto* worker = new XtreamRequestThread(
        [x = std::move(lookup), made](const QString&, const json&) {
            placement::KindPlacement learnt;
            placement::merge(learnt, placement::lookup_xtream(x));
            made->put(std::move(learnt));
            return json::object();
        },
        QString());
    const auto current = [this, number, key] {
        const auto it = _profile->_placement.lookups.constFind(key);
        return it != _profile->_placement.lookups.constEnd() && it->number == number;
    };
    connect(worker, &XtreamRequestThread::resultReady, this,
            [this, current, key, kind, made](const XtreamAnswer&) {
                PlacementState& st = _profile->_placement;
                if (!current())
                    return;
                guarded(QStringLiteral("[PIN] Placement answer failed: "), [&] {
                    if (std::optional<placement::KindPlacement> learnt = made->take())
                        placement::merge(st.xtream[kind], std::move(*learnt));
                });
                ++st.learnt;
                guarded(QStringLiteral("[PIN] Keeping the learnt categories failed: "),
                        [this] { _keep_learnt_categories(); });
                _end_placement_lookup(key, false);
            });
    connect(worker, &XtreamRequestThread::error, this,
            [this, current, key](const WorkerError& err) {
                if (!current())
                    return;
                debug_print(QStringLiteral("[PIN] Could not learn where the stream belongs: ") +
                            redact(err.text()));
                _end_placement_lookup(key, true);
            });
    connect(worker, &QThread::finished, this, [this, current, key] {
        if (current())
            _profile->_placement.lookups.remove(key);
    });
    const QString notice = lookup_notice();
    connect(statusHideTimer, &QTimer::timeout, worker, [this, notice] {
        if (!_profile->_placement.lookups.isEmpty())
            show_lookup_notice(*this, notice);
    });
    s.lookups.insert(key, {worker, number});
    s.retirer.start(worker);
}

void MainWindow::_end_placement_lookup(const QString& key, bool failed) {
    PlacementState& s = _profile->_placement;
    s.lookups.remove(key);
    // Every waiting play is tried again: those that still wait (on another lookup, or on this
    // one's failure) wait again in their own place.
    std::vector<std::pair<QString, std::function<void()>>> retries = std::exchange(s.waiting, {});
    // Only the lookup's own notice goes: an error shown meanwhile keeps its time.
    if (s.lookups.isEmpty() && statusLabel && statusLabel->text() == lookup_notice())
        clear_status();
    // A failure counts for the plays that waited on it alone: the next one asks the server
    // again.
    if (failed)
        s.failed.insert(key);
    for (auto& [place, retry] : retries)
        if (retry)
            guarded(QStringLiteral("[PIN] Waiting play failed: "), retry);
    if (failed)
        s.failed.remove(key);
}

void MainWindow::_retire_placement_lookup() {
    PlacementState& s = _profile->_placement;
    s.serial.supersede();
    s.rows_serial.supersede();
    s.waiting.clear();
    for (const PlacementState::Lookup& lookup : std::as_const(s.lookups))
        s.retirer.retire(lookup.worker, this);
    s.lookups.clear();
    s.retirer.retire(s.rows_worker, this);
    s.rows_worker = nullptr;
    s.retirer.wait(100);
}

namespace {

// Hands `take` the address and the record of every stored record that has one (favourites,
// films kept for later, recents, the last channel and the saved grid's cells), until it answers
// true.
template <typename Take> void each_stored_record(const MainWindow& w, Take&& take) {
    bool done = false;
    const auto add = [&](const json& entry) {
        if (!done)
            if (const std::string* url = placement::record_url(entry))
                done = take(*url, entry);
    };
    const auto add_all = [&](const json& entries) {
        if (entries.is_array())
            for (const json& entry : entries)
                add(entry);
    };
    add_all(w._library->favorites);
    add_all(w._library->watch_later);
    add_all(w._library->recent_channels);
    add(json_member(w.config, "lastChannel"));
    add_all(json_member(json_member(w.config, "lastMultiView"), "streams"));
}

// The series a stored record of an episode names: its own `series_id`, else the one of its
// resume key ("...|series|<series>|ep|<episode>").
std::string record_series(const json& entry) {
    const QString own = xtream::id_text(json_member(entry, "series_id"));
    if (!own.isEmpty())
        return own.toStdString();
    return resume::series_of_episode_key(json_text(entry, "resume_key")).toStdString();
}

// What the lock reads of the stored records, in one walk.
struct StoredPlaces {
    // The records stored under a protected category, as (address, category).
    std::vector<std::pair<std::string, std::string>> under_protected;
    // Every (address, series) the records of episodes carry, then those noted this run.
    std::vector<std::pair<std::string, std::string>> episodes;
};

StoredPlaces stored_places(const MainWindow& w, const json& list, const PlacementState& s) {
    StoredPlaces out;
    each_stored_record(w, [&](const std::string& url, const json& entry) {
        const json& category = json_member(entry, "category");
        if (category.is_string() &&
            parental::is_protected(list, QString::fromStdString(category.get<std::string>())))
            out.under_protected.emplace_back(url, category.get<std::string>());
        if (std::string series = record_series(entry); !series.empty())
            out.episodes.emplace_back(url, std::move(series));
        return false;
    });
    out.episodes.insert(out.episodes.end(), s.noted_series.begin(), s.noted_series.end());
    return out;
}

} // namespace

QString MainWindow::_known_episode_series(const QString& url) const {
    const std::string address = url.toStdString();
    std::string found = _profile->_placement.noted_series_of(address);
    // The address is compared first: a zap records its stream against every favourite.
    if (found.empty())
        each_stored_record(*this, [&](const std::string& stored, const json& entry) {
            if (stored == address)
                found = record_series(entry);
            return !found.empty();
        });
    return QString::fromStdString(found);
}

void MainWindow::_note_episode_series(const QString& url, const QString& series_id) {
    PlacementState& s = _profile->_placement;
    if (url.isEmpty() || series_id.isEmpty())
        return;
    std::pair<std::string, std::string> note{url.toStdString(), series_id.toStdString()};
    if (std::find(s.noted_series.begin(), s.noted_series.end(), note) == s.noted_series.end())
        s.noted_series.push_back(std::move(note));
}

void MainWindow::_sync_load_gate(bool fresh) {
    PlacementState& s = _profile->_placement;
    const json& list = _protected_list();
    // What the PIN was given for stays so while the PIN, the names and the accounts are the
    // same (a saved playlist's status written again changes none of them).
    if (fresh) {
        std::string inputs = json_member(config, "parentalPin").dump() + '\n' + list.dump() + '\n' +
                             _stored_xtream_accounts().dump();
        fresh = inputs != s.gate_inputs;
        s.gate_inputs = std::move(inputs);
        if (fresh)
            for (const std::shared_ptr<placement::PlayUnlock>& unlock : s.unlocks)
                unlock->clear();
    }
    if (!parental::lock_in_force(json_member(config, "parentalPin"), list)) {
        if (fresh || s.gate_active)
            s.gate->set(std::make_shared<const placement::LockSnapshot>());
        s.gate_active = false;
        return;
    }
    bool changed = fresh || !s.gate_active || s.gate_learnt != s.learnt;
    const PlaylistCopies copies = playlist_copies(*this);
    if (s.rows_for != copies.name) {
        s.rows_for = copies.name;
        s.rows.reset();
        changed = true;
        _read_saved_rows(copies.paths);
    }
    StoredPlaces places = stored_places(*this, list, s);
    std::vector<std::pair<std::string, std::string>>& stored = places.under_protected;
    if (stored != s.stored_records || !s.stored) {
        auto index = std::make_shared<placement::RowIndex>();
        for (const auto& [url, category] : stored)
            index->add(QString::fromStdString(url), QString::fromStdString(category));
        s.stored = std::move(index);
        s.stored_records = std::move(stored);
        changed = true;
    }
    std::vector<std::pair<std::string, std::string>>& episodes = places.episodes;
    if (episodes != s.episode_records || !s.episode_series) {
        auto index = std::make_shared<QHash<QString, QStringList>>();
        for (const auto& [url, series] : episodes) {
            QStringList& ids = (*index)[placement::listed_form(QString::fromStdString(url))];
            const QString id = placement::stream_id_key(QString::fromStdString(series));
            if (!ids.contains(id))
                ids << id;
        }
        s.episode_series = std::move(index);
        s.episode_records = std::move(episodes);
        changed = true;
    }
    if (!changed)
        return;
    auto snapshot = std::make_shared<placement::LockSnapshot>();
    snapshot->active = true;
    snapshot->protected_list = list;
    snapshot->accounts = _stored_xtream_accounts();
    snapshot->xtream = s.xtream;
    snapshot->rows = s.rows;
    snapshot->stored = s.stored;
    snapshot->episode_series = s.episode_series;
    s.gate->set(std::move(snapshot));
    s.gate_active = true;
    s.gate_learnt = s.learnt;
}

void MainWindow::_read_saved_rows(const QStringList& paths) {
    PlacementState& s = _profile->_placement;
    s.retirer.retire(s.rows_worker, this);
    s.rows_worker = nullptr;
    const quint64 number = s.rows_serial.next();
    if (paths.isEmpty()) {
        s.rows = std::make_shared<const placement::RowIndex>();
        return;
    }
    // The index is made on the worker and taken once its answer is in.
    auto made = std::make_shared<Handover<std::shared_ptr<const placement::RowIndex>>>();
    auto* worker = new XtreamRequestThread(
        [paths, made](const QString&, const json&) {
            made->put(std::make_shared<const placement::RowIndex>(placement::index_rows(paths)));
            return json::object();
        },
        QString());
    const auto rows_in = [this, number,
                          rows_for = s.rows_for](std::shared_ptr<const placement::RowIndex> rows) {
        PlacementState& st = _profile->_placement;
        if (!st.rows_serial.is_current(number) || st.rows_for != rows_for)
            return;
        st.rows = std::move(rows);
        ++st.learnt;
        // The keeping takes the new copy first.
        guarded(QStringLiteral("[PIN] Keeping the learnt categories failed: "),
                [this] { _keep_learnt_categories(); });
        // The plays that waited run now (those that also wait on a lookup wait again).
        if (!st.waiting.empty())
            _end_placement_lookup(QString(), false);
    };
    connect(worker, &XtreamRequestThread::resultReady, this, [rows_in, made](const XtreamAnswer&) {
        std::optional<std::shared_ptr<const placement::RowIndex>> rows = made->take();
        rows_in(rows ? std::move(*rows) : std::make_shared<const placement::RowIndex>());
    });
    connect(worker, &XtreamRequestThread::error, this, [rows_in](const WorkerError& err) {
        // Unread, the rows place nothing: every address they would place asks.
        debug_print(QStringLiteral("[PIN] Could not read the saved playlists' rows: ") +
                    redact(err.text()));
        rows_in(std::make_shared<const placement::RowIndex>());
    });
    connect(worker, &QThread::finished, this,
            [this, guard = QPointer<XtreamRequestThread>(worker)] {
                if (guard && _profile->_placement.rows_worker == guard.data())
                    _profile->_placement.rows_worker = nullptr;
            });
    s.rows_worker = worker;
    s.retirer.start(worker);
}

void MainWindow::_keep_learnt_categories() {
    PlacementState& s = _profile->_placement;
    const json& list = _protected_list();
    const json& accounts = _stored_xtream_accounts();
    _sync_load_gate();
    // The category a lookup found: a protected home first, else the first named one.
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
    // What the lock finds for the address on no road of its own: the category that locks it,
    // or the saved row's group that places it.
    const std::shared_ptr<const placement::LockSnapshot> lock = s.gate->snapshot();
    const auto learnt = [&](const QString& url) {
        if (url.isEmpty())
            return QString();
        const placement::Verdict verdict = placement::judge(*lock, url);
        const bool found = verdict.answer == placement::LockAnswer::Protected ||
                           verdict.answer == placement::LockAnswer::Open;
        return found ? verdict.category : QString();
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
