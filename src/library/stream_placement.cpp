#include "library/stream_placement.h"

#include "base/json_text.h"
#include "library/parental_rules.h"
#include "playlists/playlist_file.h"

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace placement {

namespace {

const char* const KINDS[] = {"live", "vod", "series"};

// The address of the account's stream "" of a kind, less its "." and extension.
QString kind_prefix(const Json& account, const QString& kind) {
    QString prefix = xtream::build_stream_url(json_scalar_text(json_member(account, "server")),
                                              json_scalar_text(json_member(account, "username")),
                                              json_scalar_text(json_member(account, "password")),
                                              kind, Json(""), QStringLiteral("x"), QString());
    prefix.chop(2);
    return prefix;
}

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

std::optional<XtreamAddress> xtream_address(const Json& accounts, const QString& url) {
    const Json account = xtream::account_for_stream_url(accounts, url);
    if (account.is_null())
        return std::nullopt;
    for (const char* kind : KINDS) {
        const QString prefix = kind_prefix(account, QString::fromLatin1(kind));
        if (!url.startsWith(prefix))
            continue;
        QString file = url.mid(prefix.size());
        file = file.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('#'), 0, 0);
        if (file.isEmpty() || file.contains(QLatin1Char('/')))
            return std::nullopt;
        const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
        const QString id = dot > 0 ? file.left(dot) : file;
        return XtreamAddress{account, QString::fromLatin1(kind), id};
    }
    return std::nullopt;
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

bool has_protected(const KindPlacement& known, const Json& protected_list) {
    if (!known.categories_known)
        return true;
    for (const QString& name : known.names)
        if (parental::is_protected(protected_list, name))
            return true;
    return false;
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
                ids.insert(json_scalar_text(stream));
        }
}

QStringList playlist_groups(const QStringList& paths, const QString& url) {
    QStringList groups;
    const std::atomic<bool> never{false};
    for (const QString& path : paths) {
        QString error;
        const std::optional<QList<Channel>> channels = read_playlist_channels(
            path, never, [] {}, &error);
        if (!channels)
            continue;
        for (const Channel& ch : *channels)
            if (ch.url == url && !groups.contains(ch.category))
                groups << ch.category;
    }
    return groups;
}

} // namespace placement
