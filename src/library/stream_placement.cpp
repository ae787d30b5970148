#include "library/stream_placement.h"

#include "base/json_text.h"
#include "library/parental_rules.h"
#include "playlists/playlist_file.h"

#include <QElapsedTimer>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <functional>
#include <stdexcept>

namespace placement {

// The kind a path segment names, as the account's stream addresses spell it.
QString kind_of_segment(const QString& segment) {
    for (const QLatin1String live : {QLatin1String("live"), QLatin1String("timeshift")})
        if (segment.compare(live, Qt::CaseInsensitive) == 0)
            return QStringLiteral("live");
    for (const QLatin1String film :
         {QLatin1String("movie"), QLatin1String("movies"), QLatin1String("vod")})
        if (segment.compare(film, Qt::CaseInsensitive) == 0)
            return QStringLiteral("vod");
    if (segment.compare(QLatin1String("series"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("series");
    return QString();
}

const QStringList& every_kind() {
    static const QStringList kinds = {QStringLiteral("live"), QStringLiteral("vod"),
                                      QStringLiteral("series")};
    return kinds;
}

// The kind a query form's script names ("timeshift.php", "clients_live.php"); every kind when
// it names none.
QStringList kinds_of_script(const QString& script) {
    const QString name = script.toLower();
    if (name.contains(QLatin1String("live")) || name.contains(QLatin1String("timeshift")))
        return {QStringLiteral("live")};
    if (name.contains(QLatin1String("movie")) || name.contains(QLatin1String("vod")))
        return {QStringLiteral("vod")};
    if (name.contains(QLatin1String("series")))
        return {QStringLiteral("series")};
    return every_kind();
}

// An escaped text as servers may read it: decoded once, then again while that changes (a
// doubly escaped letter is read by servers that decode twice).
QStringList readings(const QString& escaped) {
    QStringList out;
    QString text = escaped;
    for (int i = 0; i < 8; ++i) {
        const QString next =
            text.contains(QLatin1Char('%')) ? QUrl::fromPercentEncoding(text.toUtf8()) : text;
        if (!out.isEmpty() && next == out.last())
            break;
        out << next;
        text = next;
    }
    return out;
}

QString fully_decoded(const QString& escaped) {
    return readings(escaped).last();
}

bool is_dot_segment(const QString& segment) {
    return segment == QLatin1String(".") || segment == QLatin1String("..");
}

// Dot segments resolved as RFC 3986 does; `final` gives the text a segment is judged by.
template <typename T, typename F> QList<T> without_dot_segments(const QList<T>& in, F final) {
    QList<T> out;
    for (const T& segment : in) {
        const QString text = final(segment);
        if (text == QLatin1String(".."))
            out.isEmpty() ? void() : out.removeLast();
        else if (text != QLatin1String("."))
            out << segment;
    }
    return out;
}

// A user name or password as such servers compare them: many look them up without regard to
// case or to trailing blanks.
bool same_credential(const QString& read, const QString& stored) {
    const auto trimmed = [](QString s) {
        while (!s.isEmpty() && s.back().isSpace())
            s.chop(1);
        return s;
    };
    return !stored.isEmpty() && trimmed(read).compare(trimmed(stored), Qt::CaseInsensitive) == 0;
}

bool any_reading_is(const QStringList& read, const QString& stored) {
    for (const QString& text : read)
        if (same_credential(text, stored))
            return true;
    return false;
}

// The id a server reads from a segment: its leading digits as a number.
QString id_of_segment(const QString& segment) {
    qsizetype digits = 0;
    while (digits < segment.size() && segment.at(digits) >= QLatin1Char('0') &&
           segment.at(digits) <= QLatin1Char('9'))
        ++digits;
    return digits == 0 ? QString() : stream_id_key(segment.left(digits));
}

namespace {

// The account's user name followed by its password among `segments` (each with its readings).
std::optional<XtreamAddress> path_stream(const Json& account, const QList<QStringList>& segments,
                                         const QString& user, const QString& password) {
    const qsizetype n = segments.size();
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (!any_reading_is(segments.at(i), user) || !any_reading_is(segments.at(i + 1), password))
            continue;
        XtreamAddress address{account, every_kind(), QString()};
        if (i > 0)
            if (const QString kind = kind_of_segment(segments.at(i - 1).last()); !kind.isEmpty())
                address.kinds = {kind};
        for (qsizetype j = n - 1; j > i + 1 && address.id.isEmpty(); --j)
            address.id = id_of_segment(segments.at(j).last());
        return address;
    }
    return std::nullopt;
}

// The query's pairs: each name (decoded, in lower case) with its value's readings, a "+" read
// as a blank too.
QList<QPair<QString, QStringList>> query_pairs(const QString& raw_query) {
    QList<QPair<QString, QStringList>> pairs;
    for (const QString& pair : raw_query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        QStringList values = readings(pair.mid(eq + 1));
        const QStringList spaced = readings(pair.mid(eq + 1).replace(QLatin1Char('+'), u' '));
        for (const QString& v : spaced)
            if (!values.contains(v))
                values << v;
        pairs.append({fully_decoded(pair.left(eq)).toLower(), values});
    }
    return pairs;
}

std::optional<XtreamAddress> query_stream(const Json& account, const AddressParts& parts,
                                          const QString& user, const QString& password) {
    bool user_named = false;
    bool password_named = false;
    QString id;
    for (const auto& [name, values] : query_pairs(parts.raw_query)) {
        if (name == QLatin1String("username"))
            user_named = user_named || any_reading_is(values, user);
        else if (name == QLatin1String("password"))
            password_named = password_named || any_reading_is(values, password);
        else if (name == QLatin1String("stream") && id.isEmpty())
            id = id_of_segment(values.last());
    }
    if (!user_named || !password_named)
        return std::nullopt;
    const QString script =
        parts.decoded_segments.isEmpty() ? QString() : parts.decoded_segments.last();
    return XtreamAddress{account, kinds_of_script(script), id};
}

std::optional<XtreamAddress> account_stream(const Json& account, const AddressParts& parts) {
    const QString user = json_scalar_text(json_member(account, "username"));
    const QString password = json_scalar_text(json_member(account, "password"));
    if (user.isEmpty() || password.isEmpty())
        return std::nullopt;
    if (auto address = path_stream(account, parts.segments, user, password))
        return address;
    QList<QStringList> whole;
    for (const QString& segment : parts.decoded_segments)
        whole << QStringList{segment};
    if (auto address = path_stream(account, whole, user, password))
        return address;
    return query_stream(account, parts, user, password);
}

// One address as a server reads it; none without a host.
std::optional<AddressParts> parse_address(const QString& text) {
    const QUrl parsed(text.trimmed(), QUrl::TolerantMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return std::nullopt;
    AddressParts parts;
    parts.scheme = parsed.scheme().toLower();
    parts.host = parsed.host().toLower();
    parts.port = parsed.port();
    if ((parts.scheme == QLatin1String("http") && parts.port == 80) ||
        (parts.scheme == QLatin1String("https") && parts.port == 443))
        parts.port = -1;
    const QString path = parsed.path(QUrl::FullyEncoded);
    QList<QStringList> segments;
    for (const QString& segment : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        segments << readings(segment);
    parts.segments = without_dot_segments(segments, [](const QStringList& r) { return r.last(); });
    parts.decoded_segments =
        without_dot_segments(fully_decoded(path).split(QLatin1Char('/'), Qt::SkipEmptyParts),
                             [](const QString& s) { return s; });
    parts.raw_query = parsed.query(QUrl::FullyEncoded);
    parts.query = parsed.query(QUrl::FullyDecoded);
    return parts;
}

// Where each embedded address starts: at its scheme, before a "://".
QList<qsizetype> address_starts(const QString& url) {
    QList<qsizetype> starts;
    for (qsizetype at = url.indexOf(QLatin1String("://")); at > 0;
         at = url.indexOf(QLatin1String("://"), at + 3)) {
        qsizetype start = at;
        while (start > 0) {
            const QChar c = url.at(start - 1);
            if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'+' && c != u'.' && c != u'-')
                break;
            --start;
        }
        // A scheme starts with a letter: "hls+http" is one, "0@http" is not.
        while (start < at && !(url.at(start).isLetter() && url.at(start).unicode() < 128))
            ++start;
        if (start < at)
            starts << start;
    }
    return starts;
}

bool is_web(const AddressParts& parts) {
    return parts.scheme == QLatin1String("http") || parts.scheme == QLatin1String("https") ||
           parts.scheme.endsWith(QLatin1String("+http")) ||
           parts.scheme.endsWith(QLatin1String("+https"));
}

QString key_of(const AddressParts& parts, bool with_query) {
    QString scheme = parts.scheme;
    // "hls+http" asks for the same address as "http".
    if (const qsizetype plus = scheme.lastIndexOf(QLatin1Char('+')); plus >= 0)
        scheme = scheme.mid(plus + 1);
    QString key = scheme + QStringLiteral("://") + parts.host;
    if (parts.port >= 0 && parts.port != (scheme == QLatin1String("http") ? 80 : 443))
        key += QLatin1Char(':') + QString::number(parts.port);
    for (const QString& segment : parts.decoded_segments)
        key += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(segment));
    if (with_query && !parts.query.isEmpty())
        key += QLatin1Char('?') + parts.query;
    return key;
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

QList<AddressParts> embedded_addresses(const QString& url) {
    QList<AddressParts> found;
    const QList<qsizetype> starts = address_starts(url);
    for (qsizetype i = starts.size() - 1; i >= 0; --i) {
        const qsizetype end = i + 1 < starts.size() ? starts.at(i + 1) : url.size();
        QString text = url.mid(starts.at(i), end - starts.at(i));
        // The separators of a list of addresses ("|" of concat:, ";" and "," of edl://).
        while (!text.isEmpty() && (text.back().isSpace() || text.back() == u'|' ||
                                   text.back() == u';' || text.back() == u','))
            text.chop(1);
        if (std::optional<AddressParts> parts = parse_address(text))
            found << std::move(*parts);
    }
    return found;
}

std::optional<AddressParts> address_parts(const QString& url) {
    for (AddressParts& parts : embedded_addresses(url))
        if (is_web(parts))
            return std::move(parts);
    return std::nullopt;
}

QString address_key(const QString& url) {
    const std::optional<AddressParts> parts = address_parts(url);
    return parts ? key_of(*parts, true) : url;
}

QString address_path_key(const QString& url) {
    const std::optional<AddressParts> parts = address_parts(url);
    if (parts)
        return key_of(*parts, false);
    qsizetype end = url.indexOf(QLatin1Char('?'));
    if (const qsizetype fragment = url.indexOf(QLatin1Char('#'));
        fragment >= 0 && (end < 0 || fragment < end))
        end = fragment;
    return end < 0 ? url : url.left(end);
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
    : url_(url), key_(address_key(url)), path_key_(address_path_key(url)) {
    const std::optional<AddressParts> parts = address_parts(url);
    last_ = parts && !parts->decoded_segments.isEmpty() ? parts->decoded_segments.last()
                                                        : decoded(last_segment(url));
    url_utf8_ = url_.toStdString();
    last_utf8_ = last_.toStdString();
}

bool SameAddress::operator()(const QString& other) const {
    if (other == url_)
        return true;
    // Most addresses differ in their last segment: only those that share it are parsed (and
    // those whose last segment a server reads otherwise: an escape, a dot segment).
    const QStringView last = last_segment(other);
    if (!last.contains(u'%') && !is_dot_segment(last.toString()) && !last.isEmpty() &&
        last != last_)
        return false;
    const QString key = address_key(other);
    return key == key_ || key == path_key_;
}

std::optional<std::string_view> plain_last_segment(std::string_view url) {
    std::string_view::size_type end = std::min(url.find('?'), url.size());
    end = std::min(url.substr(0, end).find('#'), end);
    while (end > 0 && url[end - 1] == '/')
        --end;
    const std::string_view::size_type slash = url.substr(0, end).rfind('/');
    const std::string_view::size_type start = slash == std::string_view::npos ? 0 : slash + 1;
    const std::string_view last = url.substr(start, end - start);
    if (last.empty() || last.find('%') != std::string_view::npos || last == "." || last == "..")
        return std::nullopt;
    return last;
}

bool SameAddress::operator()(std::string_view other) const {
    if (other == url_utf8_)
        return true;
    // The quick test of operator() on the bytes.
    if (const std::optional<std::string_view> last = plain_last_segment(other);
        last && *last != last_utf8_)
        return false;
    return (*this)(QString::fromUtf8(other.data(), static_cast<qsizetype>(other.size())));
}

const std::string* record_url(const Json& record) {
    if (!record.is_object())
        return nullptr;
    const auto url = record.find("url");
    return url != record.end() && url->is_string() ? &url->get_ref<const std::string&>() : nullptr;
}

bool SameAddress::same_record(const Json& record) const {
    const std::string* url = record_url(record);
    return url && (*this)(std::string_view(*url));
}

QList<XtreamAddress> xtream_addresses(const Json& accounts, const QString& url) {
    QList<XtreamAddress> found;
    if (!accounts.is_array() || accounts.empty())
        return found;
    for (const AddressParts& parts : embedded_addresses(url)) {
        std::optional<XtreamAddress> first;
        for (const Json& account : accounts) {
            if (!account.is_object())
                continue;
            std::optional<XtreamAddress> address = account_stream(account, parts);
            if (!address)
                continue;
            // Two accounts of one user name and password: the one whose server it names.
            const std::optional<AddressParts> server =
                address_parts(xtream::normalize_server(json_text(account, "server")));
            if (server && server->host == parts.host && server->port == parts.port) {
                first = std::move(address);
                break;
            }
            if (!first)
                first = std::move(address);
        }
        if (first)
            found << std::move(*first);
    }
    return found;
}

std::optional<XtreamAddress> xtream_address(const Json& accounts, const QString& url) {
    QList<XtreamAddress> found = xtream_addresses(accounts, url);
    if (found.isEmpty())
        return std::nullopt;
    return std::move(found.first());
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
