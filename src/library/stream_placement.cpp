#include "library/stream_placement.h"

#include "base/json_text.h"
#include "library/parental_rules.h"
#include "playlists/playlist_file.h"

#include <QElapsedTimer>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace placement {

namespace {

// The kind a path segment names, as the account's stream addresses spell it.
QString kind_of_segment(const QString& segment) {
    if (segment.compare(QLatin1String("live"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("live");
    if (segment.compare(QLatin1String("movie"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("vod");
    if (segment.compare(QLatin1String("series"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("series");
    return QString();
}

// A user name or password as such servers compare them: many look them up without regard to
// case or to trailing blanks.
bool same_credential(const QString& segment, const QString& stored) {
    const auto trimmed = [](QString s) {
        while (!s.isEmpty() && s.back().isSpace())
            s.chop(1);
        return s;
    };
    return !stored.isEmpty() && trimmed(segment).compare(trimmed(stored), Qt::CaseInsensitive) == 0;
}

// The id a server reads from the last segment: its leading digits as a number.
QString id_of_segment(const QString& segment) {
    qsizetype digits = 0;
    while (digits < segment.size() && segment.at(digits) >= QLatin1Char('0') &&
           segment.at(digits) <= QLatin1Char('9'))
        ++digits;
    return digits == 0 ? QString() : stream_id_key(segment.left(digits));
}

std::optional<XtreamAddress> account_stream(const Json& account, const QStringList& segments) {
    const QString user = json_scalar_text(json_member(account, "username"));
    const QString password = json_scalar_text(json_member(account, "password"));
    const qsizetype n = segments.size();
    if (n >= 4) {
        const QString kind = kind_of_segment(segments.at(n - 4));
        if (!kind.isEmpty() && same_credential(segments.at(n - 3), user) &&
            same_credential(segments.at(n - 2), password))
            return XtreamAddress{account, {kind}, id_of_segment(segments.at(n - 1))};
    }
    if (n >= 3 && same_credential(segments.at(n - 3), user) &&
        same_credential(segments.at(n - 2), password))
        return XtreamAddress{
            account,
            {QStringLiteral("live"), QStringLiteral("vod"), QStringLiteral("series")},
            id_of_segment(segments.at(n - 1))};
    return std::nullopt;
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

// The text after an address's last slash, less its query and fragment.
QStringView last_segment(QStringView url) {
    qsizetype end = url.size();
    if (const qsizetype query = url.indexOf(u'?'); query >= 0)
        end = query;
    if (const qsizetype fragment = url.left(end).indexOf(u'#'); fragment >= 0)
        end = fragment;
    while (end > 0 && url.at(end - 1) == u'/')
        --end;
    const qsizetype start = url.left(end).lastIndexOf(u'/') + 1;
    return url.mid(start, end - start);
}

QString decoded(QStringView segment) {
    return segment.contains(u'%') ? QUrl::fromPercentEncoding(segment.toUtf8())
                                  : segment.toString();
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

std::optional<AddressParts> address_parts(const QString& url) {
    QString text = url.trimmed();
    // The player hands an address behind these straight to its demuxer library.
    for (const QLatin1String wrapper : {QLatin1String("lavf://"), QLatin1String("ffmpeg://")})
        while (text.startsWith(wrapper, Qt::CaseInsensitive))
            text.remove(0, wrapper.size());
    const QUrl parsed(text, QUrl::TolerantMode);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    AddressParts parts;
    parts.scheme = scheme;
    parts.host = parsed.host().toLower();
    parts.port = parsed.port();
    if (parts.port == (scheme == QLatin1String("http") ? 80 : 443))
        parts.port = -1;
    const QString path = parsed.path(QUrl::FullyEncoded);
    for (const QString& segment : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        parts.segments << QUrl::fromPercentEncoding(segment.toUtf8());
    parts.decoded_segments =
        QUrl::fromPercentEncoding(path.toUtf8()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    parts.query = parsed.query(QUrl::FullyDecoded);
    return parts;
}

QString address_key(const QString& url) {
    const std::optional<AddressParts> parts = address_parts(url);
    if (!parts)
        return url;
    QString key = parts->scheme + QStringLiteral("://") + parts->host;
    if (parts->port >= 0)
        key += QLatin1Char(':') + QString::number(parts->port);
    for (const QString& segment : parts->segments)
        key += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(segment));
    if (!parts->query.isEmpty())
        key += QLatin1Char('?') + parts->query;
    return key;
}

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

SameAddress::SameAddress(const QString& url)
    : url_(url), key_(address_key(url)), last_(decoded(last_segment(url))) {}

bool SameAddress::operator()(const QString& other) const {
    if (other == url_)
        return true;
    // Most addresses differ in their last segment: only those that share it are parsed.
    const QStringView last = last_segment(other);
    if (last.contains(u'%') ? decoded(last) != last_ : last != last_)
        return false;
    return address_key(other) == key_;
}

std::optional<XtreamAddress> xtream_address(const Json& accounts, const QString& url) {
    if (!accounts.is_array())
        return std::nullopt;
    const std::optional<AddressParts> parts = address_parts(url);
    if (!parts)
        return std::nullopt;
    std::optional<XtreamAddress> found;
    for (const Json& account : accounts) {
        if (!account.is_object())
            continue;
        for (const QStringList* segments : {&parts->segments, &parts->decoded_segments}) {
            std::optional<XtreamAddress> address = account_stream(account, *segments);
            if (!address)
                continue;
            // Two accounts of one user name and password: the one whose server it names.
            const std::optional<AddressParts> server =
                address_parts(xtream::normalize_server(json_text(account, "server")));
            if (server && server->host == parts->host && server->port == parts->port)
                return address;
            if (!found)
                found = std::move(address);
            break;
        }
    }
    return found;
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
                ids.insert(stream_id_key(json_scalar_text(stream)));
        }
}

QStringList playlist_groups(const QStringList& paths, const QString& url) {
    QStringList groups;
    const SameAddress same(url);
    const std::atomic<bool> never{false};
    for (const QString& path : paths) {
        QString error;
        const std::optional<QList<Channel>> channels = read_playlist_channels(
            path, never, [] {}, &error);
        if (!channels)
            continue;
        for (const Channel& ch : *channels)
            if (same(ch.url) && !groups.contains(ch.category))
                groups << ch.category;
    }
    return groups;
}

} // namespace placement
