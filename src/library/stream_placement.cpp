#include "library/stream_placement.h"

#include "base/json_text.h"
#include "library/parental_rules.h"
#include "playlists/playlist_file.h"

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <functional>
#include <stdexcept>

namespace placement {

namespace {

// Whether an item of a category's answer is listed in that category: a server that ignores the
// category filter answers with every item, each naming its own.
bool in_category(const Json& item, const QString& category_id) {
    const Json& ids = json_member(item, "category_ids");
    if (ids.is_array() && !ids.empty()) {
        for (const Json& id : ids)
            if (xtream::id_text(id) == category_id)
                return true;
        return false;
    }
    const QString own = xtream::id_text(json_member(item, "category_id"));
    return own.isEmpty() || own == category_id;
}

void add_episode_ids(const Json& episodes, QSet<QString>& out) {
    const auto add_list = [&out](const Json& list) {
        if (!list.is_array())
            return;
        for (const Json& episode : list) {
            const QString id = xtream::id_text(json_member(episode, "id"));
            if (!id.isEmpty())
                out.insert(id);
        }
    };
    if (episodes.is_object())
        for (const auto& [season, list] : episodes.items())
            add_list(list);
    else if (episodes.is_array())
        for (const Json& list : episodes)
            add_list(list);
}

} // namespace

QString stream_id_key(const QString& id) {
    if (id.isEmpty())
        return id;
    for (const QChar c : id)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return id;
    qsizetype zeros = 0;
    while (zeros < id.size() - 1 && id.at(zeros) == QLatin1Char('0'))
        ++zeros;
    return id.mid(zeros);
}

const std::string* record_url(const Json& record) {
    if (!record.is_object())
        return nullptr;
    const auto url = record.find("url");
    return url != record.end() && url->is_string() ? &url->get_ref<const std::string&>() : nullptr;
}

QString kind_key(const Json& account, const QString& kind) {
    return xtream::normalize_server(json_scalar_text(json_member(account, "server"))) +
           QLatin1Char('\n') + json_scalar_text(json_member(account, "username")) +
           QLatin1Char('\n') + kind;
}

std::optional<QStringList> protected_homes(const KindPlacement& known, const QString& id,
                                           const Json& protected_list) {
    if (!known.categories_known)
        return std::nullopt;
    QStringList homes;
    for (auto it = known.names.constBegin(); it != known.names.constEnd(); ++it) {
        if (!parental::is_protected(protected_list, it.value()))
            continue;
        const auto members = known.members.constFind(it.key());
        if (members == known.members.constEnd())
            return std::nullopt;
        if (members->contains(id) && !homes.contains(it.value()))
            homes << it.value();
    }
    return homes;
}

Json lookup_xtream(const XtreamLookup& lookup) {
    QElapsedTimer clock;
    clock.start();
    // Each request is given what is left of the lookup's bound as its own deadline, so that a
    // reply that keeps coming ends with the bound too.
    const auto ask = [&clock, &lookup](const QString& action, const Json& extra, double timeout) {
        const double left = lookup.deadline - static_cast<double>(clock.elapsed()) / 1000;
        if (left <= 0)
            throw std::runtime_error("the category lists took too long to come");
        xtream::RequestSnapshot snap = lookup.snap;
        snap.download.deadline = std::min(snap.download.deadline.value_or(left), left);
        return xtream::request(snap, action, extra, std::min(timeout, left));
    };
    const Json categories = xtream::normalize_categories(
        ask(xtream::categories_action(lookup.kind), Json(), lookup.categories_timeout));
    Json members = Json::object();
    const bool series = lookup.kind == QLatin1String("series");
    for (const Json& category : categories) {
        const QString id = json_text(category, "id");
        if (lookup.known_ids.contains(id) ||
            !lookup.protected_names.contains(json_text(category, "name")))
            continue;
        const Json answer = ask(xtream::items_action(lookup.kind),
                                Json{{"category_id", id.toStdString()}}, lookup.items_timeout);
        QSet<QString> ids;
        for (const Json& item : xtream::expect_list(answer)) {
            if (!item.is_object() || !in_category(item, id))
                continue;
            const QString item_id =
                xtream::id_text(json_member(item, series ? "series_id" : "stream_id"));
            if (item_id.isEmpty())
                continue;
            if (!series) {
                ids.insert(item_id);
                continue;
            }
            // An episode's address names the episode alone: its series says where it belongs.
            const Json info = ask(QStringLiteral("get_series_info"),
                                  Json{{"series_id", item_id.toStdString()}}, lookup.items_timeout);
            add_episode_ids(json_member(info, "episodes"), ids);
        }
        Json list = Json::array();
        for (const QString& stream : ids)
            list.push_back(stream.toStdString());
        members[id.toStdString()] = std::move(list);
    }
    return Json{{"categories", categories}, {"members", std::move(members)}};
}

void merge(KindPlacement& known, const Json& answer) {
    const Json& categories = json_member(answer, "categories");
    if (categories.is_array()) {
        known.categories_known = true;
        known.names.clear();
        for (const Json& category : categories)
            known.names.insert(json_text(category, "id"), json_text(category, "name"));
    }
    const Json& members = json_member(answer, "members");
    if (members.is_object())
        for (const auto& [id, list] : members.items()) {
            QSet<QString>& ids = known.members[QString::fromStdString(id)];
            for (const Json& stream : list)
                ids.insert(stream_id_key(json_scalar_text(stream)));
        }
}

void for_each_channel(const QStringList& paths, const std::function<void(const Channel&)>& f) {
    const std::atomic<bool> never{false};
    for (const QString& path : paths) {
        QString error;
        const std::optional<QList<Channel>> channels = read_playlist_channels(
            path, never, [] {}, &error);
        if (channels)
            for (const Channel& ch : *channels)
                f(ch);
    }
}

} // namespace placement
