#include "library/lock_judge.h"

#include "base/json_text.h"
#include "library/parental_rules.h"
#include "playlists/playlist_file.h"
#include "xtream/xtream_api.h"

#include <QUrl>
#include <functional>
#include <string_view>

namespace placement {

namespace {

bool is_network_scheme(const QString& scheme) {
    static const QStringList schemes = {
        QStringLiteral("http"),  QStringLiteral("https"), QStringLiteral("rtmp"),
        QStringLiteral("rtmps"), QStringLiteral("rtmpt"), QStringLiteral("rtmpe"),
        QStringLiteral("rtsp"),  QStringLiteral("rtsps"), QStringLiteral("rtp"),
        QStringLiteral("udp"),   QStringLiteral("srt"),   QStringLiteral("mms"),
        QStringLiteral("mmsh"),  QStringLiteral("mmst")};
    return schemes.contains(scheme);
}

QString decode_once(const QString& text, bool plus_is_blank) {
    QString out = text.contains(u'%') ? QUrl::fromPercentEncoding(text.toUtf8()) : text;
    if (plus_is_blank)
        out.replace(QLatin1Char('+'), QLatin1Char(' '));
    return out;
}

// `text` decoded 0, 1, ... READING_DEPTHS - 1 times; none when it still changes after that.
std::optional<QStringList> depths(const QString& text, bool plus_is_blank) {
    QStringList out{text};
    for (int d = 1; d < READING_DEPTHS; ++d)
        out << decode_once(out.last(), plus_is_blank);
    if (decode_once(out.last(), plus_is_blank) != out.last())
        return std::nullopt;
    return out;
}

QStringList resolved(const QStringList& segments) {
    QStringList out;
    for (const QString& segment : segments) {
        if (segment == QLatin1String(".."))
            out.isEmpty() ? void() : out.removeLast();
        else if (segment != QLatin1String(".") && !segment.isEmpty())
            out << segment;
    }
    return out;
}

QString encoded(const QString& part) {
    return QString::fromLatin1(QUrl::toPercentEncoding(part));
}

QString key_of(const Reading& r) {
    QString key = r.scheme + QStringLiteral("://") + r.host;
    if (r.port >= 0)
        key += QLatin1Char(':') + QString::number(r.port);
    for (const QString& segment : r.segments)
        key += QLatin1Char('/') + encoded(segment);
    for (qsizetype i = 0; i < r.query.size(); ++i)
        key += (i == 0 ? QLatin1Char('?') : QLatin1Char('&')) + encoded(r.query[i].first) +
               QLatin1Char('=') + encoded(r.query[i].second);
    return key;
}

// The readings, and whether they are all one (an address with no escape, dot segment or "+").
std::optional<QList<Reading>> compute_readings(const QString& text, bool* uniform) {
    for (const QChar c : text)
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f || c.isSpace() || c == u'\\' || c == u'#')
            return std::nullopt;
    const qsizetype sep = text.indexOf(QLatin1String("://"));
    if (sep <= 0 || text.indexOf(QLatin1String("://"), sep + 3) >= 0)
        return std::nullopt;
    const QString scheme = text.left(sep).toLower();
    if (!is_network_scheme(scheme))
        return std::nullopt;
    qsizetype end = sep + 3;
    while (end < text.size() && text.at(end) != u'/' && text.at(end) != u'?')
        ++end;
    const QUrl authority(scheme + QStringLiteral("://") + text.mid(sep + 3, end - sep - 3),
                         QUrl::TolerantMode);
    if (!authority.isValid() || authority.host().isEmpty())
        return std::nullopt;
    Reading base;
    base.scheme = scheme;
    base.host = authority.host().toLower();
    base.port = authority.port();
    if ((scheme == QLatin1String("http") && base.port == 80) ||
        (scheme == QLatin1String("https") && base.port == 443))
        base.port = -1;

    const qsizetype mark = text.indexOf(u'?', end);
    const QString path = text.mid(end, mark < 0 ? -1 : mark - end);
    const QString query = mark < 0 ? QString() : text.mid(mark + 1);
    const std::optional<QStringList> whole = depths(path, false);
    if (!whole)
        return std::nullopt;
    const QStringList raw_segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QList<QStringList> segment_depths;
    for (const QString& segment : raw_segments) {
        std::optional<QStringList> d = depths(segment, false);
        if (!d)
            return std::nullopt;
        segment_depths << std::move(*d);
    }
    QList<QPair<QStringList, QStringList>> pair_depths;
    for (const QString& pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        std::optional<QStringList> name = depths(eq < 0 ? pair : pair.left(eq), true);
        std::optional<QStringList> value = depths(eq < 0 ? QString() : pair.mid(eq + 1), true);
        if (!name || !value)
            return std::nullopt;
        pair_depths.append({std::move(*name), std::move(*value)});
    }

    const auto query_at = [&pair_depths](int d) {
        QList<QPair<QString, QString>> pairs;
        for (const auto& [name, value] : pair_depths)
            pairs.append({name.at(d), value.at(d)});
        return pairs;
    };
    QList<Reading> out;
    out.reserve(READING_COUNT);
    for (int d = 0; d < READING_DEPTHS; ++d) {
        Reading r = base;
        r.segments = resolved(whole->at(d).split(QLatin1Char('/'), Qt::SkipEmptyParts));
        r.query = query_at(d);
        r.key = key_of(r);
        out << std::move(r);
    }
    for (int d = 0; d < READING_DEPTHS; ++d) {
        Reading r = base;
        QStringList segments;
        for (const QStringList& segment : segment_depths)
            segments << segment.at(d);
        r.segments = resolved(segments);
        r.query = query_at(d);
        r.key = key_of(r);
        out << std::move(r);
    }
    if (uniform) {
        *uniform = true;
        for (const Reading& r : out)
            *uniform = *uniform && r.key == out.first().key;
    }
    return out;
}

std::uint64_t hash_of(const QString& lead, const QString& key) {
    const QString text = lead + QLatin1Char('\n') + key;
    return std::hash<std::u16string_view>{}(std::u16string_view(
        reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

const QString UNIFORM = QStringLiteral("*");

// ---- Accounts ----

// Whether a part of the address as read names a stored credential: a server that reads it so
// and compares it otherwise refuses it, and serves nothing.
bool names_credential(const QString& read, const QString& stored) {
    if (same_credential(read, stored))
        return true;
    for (const QString& text : {read, QString(read).replace(QLatin1Char('+'), QLatin1Char(' '))})
        for (const QString& decoded : readings(text))
            if (same_credential(decoded, stored))
                return true;
    return false;
}

struct AccountRead {
    Json account;
    QStringList kinds;
    QStringList ids;   // "" for an id a server would not read
    bool clean = true; // no other user name or password named beside the account's
};

std::optional<AccountRead> path_account(const Json& account, const Reading& r, const QString& user,
                                        const QString& password) {
    const QStringList& segments = r.segments;
    for (qsizetype i = 0; i + 1 < segments.size(); ++i) {
        if (!names_credential(segments.at(i), user) ||
            !names_credential(segments.at(i + 1), password))
            continue;
        AccountRead read{account, every_kind(), {QString()}};
        if (i > 0)
            if (const QString kind = kind_of_segment(fully_decoded(segments.at(i - 1)));
                !kind.isEmpty())
                read.kinds = {kind};
        for (qsizetype j = segments.size() - 1; j > i + 1; --j)
            if (const QString id = id_of_segment(segments.at(j)); !id.isEmpty()) {
                read.ids = {id};
                break;
            }
        return read;
    }
    return std::nullopt;
}

std::optional<AccountRead> query_account(const Json& account, const Reading& r, const QString& user,
                                         const QString& password) {
    bool user_named = false;
    bool password_named = false;
    bool other = false;
    QStringList ids;
    for (const auto& [name, value] : r.query) {
        const QString lower = fully_decoded(name).toLower();
        if (lower == QLatin1String("username")) {
            const bool ours = names_credential(value, user);
            user_named = user_named || ours;
            other = other || !ours;
        } else if (lower == QLatin1String("password")) {
            const bool ours = names_credential(value, password);
            password_named = password_named || ours;
            other = other || !ours;
        } else if (lower == QLatin1String("stream")) {
            ids << id_of_segment(value);
        }
    }
    if (!user_named || !password_named)
        return std::nullopt;
    const QString script = r.segments.isEmpty() ? QString() : fully_decoded(r.segments.last());
    if (ids.isEmpty())
        ids << QString();
    return AccountRead{account, kinds_of_script(script), ids, !other};
}

// The saved account a reading names; of two accounts of one user name and password, the one
// whose server it names.
std::optional<AccountRead> account_of(const Json& accounts, const Reading& r) {
    if (!accounts.is_array())
        return std::nullopt;
    std::optional<AccountRead> first;
    for (const Json& account : accounts) {
        if (!account.is_object())
            continue;
        const QString user = json_scalar_text(json_member(account, "username"));
        const QString password = json_scalar_text(json_member(account, "password"));
        if (user.isEmpty() || password.isEmpty())
            continue;
        std::optional<AccountRead> read = path_account(account, r, user, password);
        if (!read)
            read = query_account(account, r, user, password);
        if (!read)
            continue;
        const std::optional<AddressParts> server =
            address_parts(xtream::normalize_server(json_text(account, "server")));
        if (server && server->host == r.host && server->port == r.port)
            return read;
        if (!first)
            first = std::move(read);
    }
    return first;
}

} // namespace

std::optional<QList<Reading>> plain_readings(const QString& text) {
    return compute_readings(text, nullptr);
}

int RowIndex::group_id(const QString& group) {
    const auto it = group_ids_.constFind(group);
    if (it != group_ids_.constEnd())
        return *it;
    const int id = static_cast<int>(groups_.size());
    groups_.push_back(group);
    group_ids_.insert(group, id);
    return id;
}

void RowIndex::insert(std::uint64_t key, int group) {
    const auto [from, to] = rows_.equal_range(key);
    for (auto it = from; it != to; ++it)
        if (it->second == group)
            return;
    rows_.emplace(key, group);
}

void RowIndex::add(const QString& url, const QString& group) {
    bool uniform = false;
    const std::optional<QList<Reading>> readings = compute_readings(url, &uniform);
    if (!readings)
        return;
    const int id = group_id(group);
    if (uniform) {
        insert(hash_of(UNIFORM, readings->first().key), id);
        return;
    }
    for (int at = 0; at < READING_COUNT; ++at)
        insert(hash_of(QString::number(at), readings->at(at).key), id);
}

QList<int> RowIndex::groups_of(const QList<Reading>& readings, int at) const {
    QList<int> out;
    const QString& key = readings.at(at).key;
    for (const std::uint64_t h : {hash_of(UNIFORM, key), hash_of(QString::number(at), key)}) {
        const auto [from, to] = rows_.equal_range(h);
        for (auto it = from; it != to; ++it)
            if (!out.contains(it->second))
                out << it->second;
    }
    return out;
}

RowIndex index_rows(const QStringList& paths) {
    RowIndex index;
    for_each_channel(paths, [&index](const Channel& ch) { index.add(ch.url, ch.category); });
    return index;
}

Verdict judge(const LockSnapshot& lock, const QString& text, const LockRoad& road) {
    Verdict verdict;
    verdict.category = road.group;
    if (!lock.active)
        return verdict;
    const Json& list = lock.protected_list;
    const auto locks = [&](const QString& name) {
        return parental::is_protected(list, name) && !road.unlocked.contains(name);
    };
    const auto protected_by = [&verdict](const QString& category) {
        verdict.answer = LockAnswer::Protected;
        verdict.category = category;
        verdict.kinds.clear();
        verdict.rows = false;
        return verdict;
    };
    if (!road.group.isEmpty() && locks(road.group))
        return protected_by(road.group);
    // The PIN given for a protected category covers what it lists.
    if (!road.group.isEmpty() && road.unlocked.contains(road.group) &&
        parental::is_protected(list, road.group))
        return verdict;
    const std::optional<QList<Reading>> readings = plain_readings(text);
    const auto unplaced_verdict = [] {
        Verdict v;
        v.answer = LockAnswer::Unplaced;
        return v;
    };
    if (!readings)
        return unplaced_verdict();

    // Readings that come to one address are judged once.
    QList<int> distinct;
    QSet<QString> seen;
    for (int at = 0; at < READING_COUNT; ++at)
        if (!seen.contains(readings->at(at).key)) {
            seen.insert(readings->at(at).key);
            distinct << at;
        }

    bool of_account = false;
    bool unplaced = false;
    bool failed = false;
    QString locked;
    QList<int> other;
    for (const int at : distinct) {
        const std::optional<AccountRead> read = account_of(lock.accounts, readings->at(at));
        if (!read) {
            other << at;
            continue;
        }
        of_account = true;
        if (!read->clean)
            unplaced = true;
        for (const QString& id : read->ids) {
            if (id.isEmpty()) {
                unplaced = true; // names no stream a server would read
                continue;
            }
            for (const QString& kind : read->kinds) {
                const QString key = kind_key(read->account, kind);
                if (road.failed.contains(key)) {
                    failed = true;
                    continue;
                }
                const auto known = lock.xtream.constFind(key);
                const std::optional<QStringList> homes = known == lock.xtream.constEnd()
                                                             ? std::nullopt
                                                             : protected_homes(*known, id, list);
                if (!homes) {
                    bool asked = false;
                    for (const PendingKind& p : verdict.kinds)
                        asked = asked || p.key == key;
                    if (!asked)
                        verdict.kinds.append({read->account, kind, key});
                    continue;
                }
                for (const QString& home : *homes)
                    if (locked.isEmpty() && locks(home))
                        locked = home;
            }
        }
    }

    // The other readings are the saved playlists' rows: of a road that lists the address as a
    // saved row of its group, that group decides; otherwise each must be a saved row of open
    // groups only (for an account's address, one that is no row is a misread the server
    // refuses).
    bool saved_row = false;
    QString found;
    if (!other.isEmpty()) {
        if (!lock.rows) {
            verdict.rows = true;
        } else {
            const RowIndex& rows = *lock.rows;
            if (!road.group.isEmpty())
                for (const int id : rows.groups_of(*readings, 0))
                    saved_row = saved_row || rows.group(id) == road.group;
            if (!saved_row)
                for (const int at : other) {
                    const QList<int> groups = rows.groups_of(*readings, at);
                    if (groups.isEmpty() && !of_account && !road.own)
                        unplaced = true;
                    for (const int id : groups) {
                        const QString& group = rows.group(id);
                        if (locks(group)) {
                            if (locked.isEmpty())
                                locked = group;
                        } else if (found.isEmpty()) {
                            found = group;
                        }
                    }
                }
        }
    }
    // What is stored under a protected category stays there for every road but its own row
    // (which the rows, once read, tell).
    if (verdict.rows && !road.group.isEmpty()) {
        verdict.answer = LockAnswer::Pending;
        return verdict;
    }
    if (!saved_row && lock.stored)
        for (const int at : distinct)
            for (const int id : lock.stored->groups_of(*readings, at))
                if (locked.isEmpty() && locks(lock.stored->group(id)))
                    locked = lock.stored->group(id);

    if (!locked.isEmpty())
        return protected_by(locked);
    if (failed)
        return protected_by(QString());
    if (unplaced)
        return unplaced_verdict();
    if (!verdict.kinds.isEmpty() || verdict.rows) {
        verdict.answer = LockAnswer::Pending;
        return verdict;
    }
    // The category the judge found: the saved row's group, else the group that placed it.
    if (!saved_row && !found.isEmpty())
        verdict.category = found;
    return verdict;
}

} // namespace placement
