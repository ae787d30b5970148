// Where a stream belongs when its road does not say: a play whose stream is not placed yet waits
// for one lookup on a worker (the account's category lists, or the saved playlists' copies),
// then runs again; what was learnt is kept for the run. The lock itself is judged in
// mainwindow_parental.cpp.
#include "base/debug.h"
#include "base/guarded.h"
#include "base/json_text.h"
#include "library/placement_state.h"
#include "library/profile_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "playlists/playlist_cache.h"
#include "xtream/xtream_request_thread.h"

#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <utility>

namespace {

using json = nlohmann::ordered_json;

const QString PLAYLIST_KEY_LEAD = QStringLiteral("playlist\n");

// The lookup's notice on the status line, while no error has the line: an error keeps its time
// there, and the notice comes back once it is over.
void show_lookup_notice(MainWindow& w, const QString& text) {
    if (!w.statusLabel || w.statusHideTimer->isActive())
        return;
    w.statusLabel->setText(text);
    w.statusLabel->setVisible(true);
}

} // namespace

std::optional<PlacementLookup> MainWindow::_placement_lookup_for(const QString& url) const {
    if (url.isEmpty() || _get_protected_categories().empty())
        return std::nullopt;
    PlacementState& s = _profile->_placement;
    const json list = _get_protected_categories();
    if (const auto address = placement::xtream_address(_get_xtream_accounts(), url)) {
        const QString key = placement::kind_key(address->account, address->kind);
        if (s.failed.contains(key) ||
            placement::protected_homes(s.xtream.value(key), address->id, list))
            return std::nullopt;
        PlacementLookup lookup;
        lookup.key = key;
        placement::XtreamLookup& x = lookup.xtream;
        x.snap = _xtream_request_snapshot(address->account);
        x.kind = address->kind;
        for (const json& name : list)
            if (name.is_string())
                x.protected_names << QString::fromStdString(name.get<std::string>());
        const placement::KindPlacement& known = s.xtream.value(key);
        for (auto it = known.members.constBegin(); it != known.members.constEnd(); ++it)
            x.known_ids.insert(it.key());
        return lookup;
    }
    const QString key = PLAYLIST_KEY_LEAD + url;
    if (s.playlist_groups.contains(url) || s.failed.contains(key) || _is_local_file(url))
        return std::nullopt;
    PlacementLookup lookup;
    lookup.key = key;
    lookup.url = url;
    const QString cache_dir = playlist_cache_dir(get_config_dir());
    const json playlists = _get_config_dict("savedPlaylists");
    for (const auto& [name, entry] : playlists.items()) {
        const QString source =
            entry.is_object() ? _playlist_entry_source(entry) : json_scalar_text(entry);
        if (source.isEmpty())
            continue;
        if (_is_local_file(source))
            lookup.paths << source;
        else if (const std::optional<QString> copy = playlist_cached_copy(cache_dir, source))
            lookup.paths << *copy;
    }
    if (lookup.paths.isEmpty()) {
        s.playlist_groups.insert(url, {});
        return std::nullopt;
    }
    return lookup;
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
                                  std::function<void()> retry) {
    if (!category.isEmpty())
        return false;
    return _placement_defer(QStringList{url}, std::move(retry));
}

void MainWindow::_start_placement_lookup(PlacementLookup lookup, std::function<void()> retry) {
    PlacementState& s = _profile->_placement;
    s.waiting = std::move(retry);
    const QString notice = tr("Checking the stream's category...");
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
                        st.playlist_groups.insert(url, groups);
                    }
                });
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
    if (statusLabel && statusLabel->text() == tr("Checking the stream's category..."))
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
    s.waiting = nullptr;
    s.retirer.retire(s.worker, this);
    s.worker = nullptr;
    s.worker_key.clear();
    s.retirer.wait(100);
}

QStringList MainWindow::_placed_categories(const QString& url, bool* unplaceable) const {
    const PlacementState& s = _profile->_placement;
    const json list = _get_protected_categories();
    if (const auto address = placement::xtream_address(_get_xtream_accounts(), url)) {
        const QString key = placement::kind_key(address->account, address->kind);
        const placement::KindPlacement known = s.xtream.value(key);
        if (!s.failed.contains(key))
            if (const std::optional<QStringList> homes =
                    placement::protected_homes(known, address->id, list))
                return *homes;
        // Not placed (the server did not answer, or no lookup was made): it may be protected.
        if (unplaceable)
            *unplaceable = placement::has_protected(known, list);
        return {};
    }
    return s.playlist_groups.value(url);
}
