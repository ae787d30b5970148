/*
 * Decides whether a text may be opened without the PIN, is protected, has to wait for data, or has
 * no known place. Addresses are first brought to one written form, so that different spellings of
 * the same scheme, host and port compare equal. RowIndex maps these forms to the groups that list
 * them, and account_streams recognises addresses built from a saved account. judge combines both
 * with the snapshot: once its early exits are passed, a locked place outweighs a lookup still to
 * be made, and that outweighs an open place.
 */
#include "library/lock_judge.h"

#include "base/json_text.h"
#include "library/parental_rules.h"
#include "playlists/playlist_file.h"
#include "xtream/xtream_api.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string_view>

namespace placement {

namespace {

bool is_ascii_letter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool is_ascii_digit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool is_ascii_alnum(QChar c) {
    return is_ascii_letter(c) || is_ascii_digit(c);
}

// Only ASCII letters: a KELVIN SIGN or a dotted capital I is no letter of a host's name here.
QString ascii_lower(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return out;
}

// Expects the scheme in lower case, as written_parts gives it, because the comparison is
// case-sensitive.
bool is_network_scheme(const QString& scheme) {
    static const QStringList schemes = {
        QStringLiteral("http"),  QStringLiteral("https"), QStringLiteral("rtmp"),
        QStringLiteral("rtmps"), QStringLiteral("rtmpt"), QStringLiteral("rtmpe"),
        QStringLiteral("rtsp"),  QStringLiteral("rtsps"), QStringLiteral("rtp"),
        QStringLiteral("udp"),   QStringLiteral("srt"),   QStringLiteral("mms"),
        QStringLiteral("mmsh"),  QStringLiteral("mmst")};
    return schemes.contains(scheme);
}

// An empty result means no standard port is known for the scheme, and listed_form then keeps
// whatever port is written.
QLatin1String default_port(const QString& scheme) {
    if (scheme == QLatin1String("http"))
        return QLatin1String("80");
    if (scheme == QLatin1String("https"))
        return QLatin1String("443");
    if (scheme == QLatin1String("rtsp"))
        return QLatin1String("554");
    if (scheme == QLatin1String("rtmp"))
        return QLatin1String("1935");
    return QLatin1String();
}

// An address's parts as written: "scheme://userinfo@host:port" and the rest (path, query,
// fragment, "|" options) after it.
struct Written {
    QString scheme; // in lower case
    QString userinfo;
    QString host;
    QString port; // with its ":", "" when none is written
    QString rest;
};

std::optional<Written> written_parts(const QString& text) {
    const qsizetype sep = text.indexOf(QLatin1String("://"));
    // A position of 0 is an empty scheme and -1 is no separator at all. Rejecting both first means
    // that at(0) is read only when a character exists.
    if (sep <= 0 || !is_ascii_letter(text.at(0)))
        return std::nullopt;
    for (qsizetype i = 1; i < sep; ++i) {
        const QChar c = text.at(i);
        if (!is_ascii_alnum(c) && c != u'+' && c != u'-' && c != u'.')
            return std::nullopt;
    }
    Written w;
    w.scheme = ascii_lower(text.left(sep));
    const qsizetype start = sep + 3;
    // The authority ends at the first of these four characters, so an "@" or ":" further on, in a
    // path or query, is not mistaken for user information or a port.
    qsizetype end = start;
    while (end < text.size() && text.at(end) != u'/' && text.at(end) != u'?' &&
           text.at(end) != u'#' && text.at(end) != u'|')
        ++end;
    const QString authority = text.mid(start, end - start);
    // The last "@" separates, since a password may hold one itself: "a@b@host" splits into "a@b@"
    // and "host". Without any, the index is -1, so the user information is empty and the host part
    // is the whole authority.
    const qsizetype at = authority.lastIndexOf(u'@');
    w.userinfo = authority.left(at + 1);
    const QString host_port = authority.mid(at + 1);
    qsizetype colon = -1;
    // The colons inside a bracketed IPv6 host are not port separators. "[::1]:8080" gives the host
    // "[::1]" and the port ":8080", while "[::1]" alone has no port.
    if (host_port.startsWith(u'[')) {
        const qsizetype close = host_port.indexOf(u']');
        if (close >= 0 && close + 1 < host_port.size() && host_port.at(close + 1) == u':')
            colon = close + 1;
    } else {
        colon = host_port.lastIndexOf(u':');
    }
    w.host = colon >= 0 ? host_port.left(colon) : host_port;
    w.port = colon >= 0 ? host_port.mid(colon) : QString();
    w.rest = text.mid(end);
    return w;
}

// Equal hashes do not prove equal texts, so the index also compares the stored text of each
// candidate.
std::uint64_t hash_of(std::string_view text) {
    return std::hash<std::string_view>{}(text);
}

const QStringList& stream_kinds() {
    static const QStringList kinds = {QStringLiteral("live"), QStringLiteral("vod"),
                                      QStringLiteral("series")};
    return kinds;
}

// "<number>.<letters and digits>": the file name the program builds for a stream.
bool split_stream_file(const QString& file, QString* id, QString* extension) {
    // The first dot splits, so "12.tar.gz" fails on the second one, and "6." and ".ts" fail for an
    // empty side. "0.ts" passes, because only a longer number may not begin with 0. The outputs
    // are written only when every check has passed.
    const qsizetype dot = file.indexOf(u'.');
    if (dot <= 0 || dot + 1 >= file.size())
        return false;
    for (qsizetype i = 0; i < dot; ++i)
        if (!is_ascii_digit(file.at(i)))
            return false;
    // An id is written as its number: "06" is another spelling of 6.
    if (dot > 1 && file.at(0) == u'0')
        return false;
    for (qsizetype i = dot + 1; i < file.size(); ++i)
        if (!is_ascii_alnum(file.at(i)))
            return false;
    *id = file.left(dot);
    *extension = file.mid(dot + 1);
    return true;
}

} // namespace

// The scheme "HTTP", host "Host", port ":80" and rest "/A" come out as "http", "host", no port and
// "/A". User information and the rest keep their case, since there it can tell two addresses
// apart. A text that is no network address is returned unchanged.
QString listed_form(const QString& text) {
    const std::optional<Written> w = written_parts(text);
    if (!w || !is_network_scheme(w->scheme))
        return text;
    QString port = w->port;
    // Without the isEmpty test a bare ":" would pass as the standard port of a scheme that has
    // none.
    if (const QLatin1String standard = default_port(w->scheme);
        !standard.isEmpty() && port.size() == standard.size() + 1 && port.mid(1) == standard)
        port.clear();
    return w->scheme + QStringLiteral("://") + w->userinfo + ascii_lower(w->host) + port + w->rest;
}

// Form and rest are worked out once, so matches() can turn a text away by its ending alone,
// without parsing it. For a text that is no network address rest_ stays empty and the forms are
// compared directly.
ListedText::ListedText(const QString& text) : text_(text), form_(listed_form(text)) {
    if (const std::optional<Written> w = written_parts(text); w && is_network_scheme(w->scheme))
        rest_ = w->rest;
}

bool ListedText::matches(const QString& other) const {
    if (other == text_)
        return true;
    // Only the scheme, host and port may be written otherwise.
    if (!rest_.isEmpty() && !other.endsWith(rest_))
        return false;
    return listed_form(other) == form_;
}

// written_parts accepts an address whose host is empty, so the host is checked here.
bool is_network_address(const QString& text) {
    const std::optional<Written> w = written_parts(text);
    return w && is_network_scheme(w->scheme) && !w->host.isEmpty();
}

// An id is the group's position in groups_, given in order of first use. This only ever appends,
// so ids already held by rows stay valid.
int RowIndex::group_id(const QString& group) {
    const auto it = group_ids_.constFind(group);
    if (it != group_ids_.constEnd())
        return *it;
    const int id = static_cast<int>(groups_.size());
    groups_.push_back(group);
    group_ids_.insert(group, id);
    return id;
}

void RowIndex::add(const QString& url, const QString& group) {
    // Only a network address can open without the PIN: any other row opens nothing.
    if (!is_network_address(url))
        return;
    const QByteArray form = listed_form(url).toUtf8();
    const std::string_view text(form.constData(), static_cast<std::size_t>(form.size()));
    // Offsets and lengths are stored in 32 bits, so a text that would take the buffer past that
    // range is not added. Each row adds at least one byte, so row numbers fit the same range.
    if (texts_.size() + text.size() > std::numeric_limits<std::uint32_t>::max())
        return;
    const int id = group_id(group);
    const std::uint64_t hash = hash_of(text);
    const auto [from, to] = by_hash_.equal_range(hash);
    // One text may have a row in several groups but only one in each: listed under "News" and
    // "Sport" it gets two rows, and a second "News" adds none.
    for (auto it = from; it != to; ++it) {
        const Row& row = rows_[it->second];
        if (row.group == id && std::string_view(texts_).substr(row.offset, row.length) == text)
            return;
    }
    // The offset is the buffer's size before the text goes in, so the row has to be made before
    // the append.
    rows_.push_back(
        {static_cast<std::uint32_t>(texts_.size()), static_cast<std::uint32_t>(text.size()), id});
    texts_.append(text);
    by_hash_.emplace(hash, static_cast<std::uint32_t>(rows_.size() - 1));
}

QList<int> RowIndex::groups_of(const QString& text) const {
    QList<int> out;
    const QByteArray form = listed_form(text).toUtf8();
    const std::string_view wanted(form.constData(), static_cast<std::size_t>(form.size()));
    const auto [from, to] = by_hash_.equal_range(hash_of(wanted));
    // Rows were added in order: the earliest first.
    std::vector<std::uint32_t> found;
    for (auto it = from; it != to; ++it)
        found.push_back(it->second);
    // judge reports the first locked or open group it meets, so this order decides which category
    // is named.
    std::sort(found.begin(), found.end());
    for (const std::uint32_t at : found) {
        const Row& row = rows_[at];
        if (std::string_view(texts_).substr(row.offset, row.length) == wanted &&
            !out.contains(row.group))
            out << row.group;
    }
    return out;
}

RowIndex index_rows(const QStringList& paths) {
    RowIndex index;
    for_each_channel(paths, [&index](const Channel& ch) { index.add(ch.url, ch.category); });
    return index;
}

QList<AccountStream> account_streams(const Json& accounts, const QString& text) {
    QList<AccountStream> out;
    if (!accounts.is_array() || !is_network_address(text))
        return out;
    const QString form = listed_form(text);
    for (const Json& account : accounts) {
        if (!account.is_object())
            continue;
        const QString server = json_scalar_text(json_member(account, "server"));
        const QString user = json_scalar_text(json_member(account, "username"));
        const QString password = json_scalar_text(json_member(account, "password"));
        if (server.isEmpty() || user.isEmpty() || password.isEmpty())
            continue;
        for (const QString& kind : stream_kinds()) {
            // The address of stream "" with extension "x" ends in "/.x": before it, the
            // account's own path for the kind.
            QString lead = xtream::build_stream_url(server, user, password, kind, Json(""),
                                                    QStringLiteral("x"), QString());
            lead.chop(2);
            // The lead is brought to the same form as the text, or a capital letter in the saved
            // server would make the prefix test fail.
            lead = listed_form(lead);
            if (lead.isEmpty() || !form.startsWith(lead))
                continue;
            QString id;
            QString extension;
            if (!split_stream_file(form.mid(lead.size()), &id, &extension))
                continue;
            // What the program builds for that stream, compared whole.
            const QString built = xtream::build_stream_url(
                server, user, password, kind, Json(id.toStdString()), extension, QString());
            // Two saved records of the same login both match, and each is returned, so judge looks
            // at the listings of both.
            if (listed_form(built) == form)
                out.append({account, kind, stream_id_key(id), extension});
        }
    }
    return out;
}

// The same key names a lookup to be made and one that has failed, so both sides have to build it
// here for judge to recognise a failure.
QString lookup_key(const QString& kind_key, const QString& series) {
    return series.isEmpty() ? kind_key : kind_key + QStringLiteral("\nseries ") + series;
}

Verdict judge(const LockSnapshot& lock, const QString& text, const LockRoad& road) {
    Verdict verdict;
    verdict.category = road.group;
    // With the lock off nothing is looked up, and the verdict names only the group the text came
    // from.
    if (!lock.active)
        return verdict;
    const Json& list = lock.protected_list;
    // A category locks when it is protected and this road has not unlocked it. The tests for a
    // locked place below go through here, so an unlocked category counts as an open one.
    const auto locks = [&](const QString& name) {
        return parental::is_protected(list, name) && !road.unlocked.contains(name);
    };
    const auto protected_by = [](const QString& category) {
        Verdict v;
        v.answer = LockAnswer::Protected;
        v.category = category;
        return v;
    };
    const auto unplaced = [] {
        Verdict v;
        v.answer = LockAnswer::Unplaced;
        return v;
    };
    // The group the text is opened from is tested before the text itself, so it locks even what is
    // no network address.
    if (!road.group.isEmpty() && locks(road.group))
        return protected_by(road.group);
    // A row of a protected category opened with the PIN: the PIN covers what it lists.
    if (road.row && !road.group.isEmpty() && road.unlocked.contains(road.group) &&
        parental::is_protected(list, road.group))
        return verdict;
    if (!is_network_address(text))
        return unplaced();

    // Without an index the list is empty too, so the code below tests lock.rows separately: "not
    // read yet" must wait, while "listed nowhere" must not.
    QList<int> row_groups;
    if (lock.rows)
        row_groups = lock.rows->groups_of(text);
    // A saved copy's row, played as that row: its own group decides.
    if (road.row && !road.group.isEmpty()) {
        if (!lock.rows) {
            verdict.answer = LockAnswer::Pending;
            verdict.rows = true;
            return verdict;
        }
        // When the index does not list the text under the road's group, the claim is not taken as
        // it stands and the checks below decide.
        for (const int id : row_groups)
            if (lock.rows->group(id) == road.group)
                return verdict;
    }

    // Every other road: each saved source that lists the text must list it in an open
    // category, and what is stored under a protected one, or shown under one, stays there.
    for (const QString& group : road.on_view)
        if (locks(group))
            return protected_by(group);
    // The loop does not stop at the first hit, because a later group may still lock. With "News"
    // open and "Sport" protected, found is "News", locked is "Sport", and the answer is Protected
    // with "Sport".
    QString locked;
    QString found;
    for (const int id : row_groups) {
        const QString& group = lock.rows->group(id);
        if (locks(group)) {
            if (locked.isEmpty())
                locked = group;
        } else if (found.isEmpty()) {
            found = group;
        }
    }
    // Stored entries can only lock: an open category here does not set found, so it opens nothing
    // by itself.
    if (lock.stored)
        for (const int id : lock.stored->groups_of(text))
            if (locked.isEmpty() && locks(lock.stored->group(id)))
                locked = lock.stored->group(id);
    const QList<AccountStream> streams = account_streams(lock.accounts, text);
    bool failed = false;
    bool listed_open = false;
    // A lookup that has already failed is noted instead of being asked for again, and one key is
    // listed once even when several streams need it.
    const auto wait_for = [&](const AccountStream& stream, const QString& kind,
                              const QString& series) {
        const QString key = lookup_key(kind, series);
        if (road.failed.contains(key)) {
            failed = true;
            return;
        }
        for (const PendingKind& p : verdict.kinds)
            if (p.key == key)
                return;
        verdict.kinds.append({stream.account, stream.kind, key, series});
    };
    for (const AccountStream& stream : streams) {
        const QString kind = kind_key(stream.account, stream.kind);
        const auto known = lock.xtream.constFind(kind);
        // The series an episode's address was stored or played with, not yet read.
        QString unread;
        const bool series = stream.kind == QLatin1String("series");
        // A hinted series is worth reading only while the episode is unknown and that series has
        // not been read. The first such hint is taken, so further ones get their turn in later
        // calls.
        if (series && lock.episode_series) {
            const auto hints = lock.episode_series->constFind(listed_form(text));
            if (hints != lock.episode_series->constEnd())
                for (const QString& id : *hints)
                    if (unread.isEmpty() &&
                        (known == lock.xtream.constEnd() || (!known->episodes.contains(stream.id) &&
                                                             !known->series_read.contains(id))))
                        unread = id;
        }
        // An episode of no series read waits for the one it is known with, else asks.
        if (series && (known == lock.xtream.constEnd() || !known->episodes.contains(stream.id))) {
            if (!unread.isEmpty())
                wait_for(stream, kind, unread);
            // With no hinted series left to read, the stream adds neither a lock nor an open
            // place; on its own it ends as Unplaced.
            continue;
        }
        if (known == lock.xtream.constEnd() || !known->categories_known) {
            wait_for(stream, kind, QString());
            continue;
        }
        // Categories belong to the series, not to the episode. Episode 901 of series 7 is
        // therefore looked up as stream 7, while the extension to compare is the episode's own.
        QString id = stream.id;
        QString own;
        if (series) {
            const EpisodeListing& episode = *known->episodes.constFind(stream.id);
            id = episode.series;
            own = episode.extension;
        }
        const auto listing = known->streams.constFind(id);
        if (listing == known->streams.constEnd())
            continue;
        if (!series)
            own = listing->extension;
        // An extension the program would not build for this stream cannot open it, but a protected
        // category still locks it whatever the extension.
        const bool built = built_extensions(stream.kind, own).contains(stream.extension);
        for (const QString& home : category_names(*known, *listing)) {
            if (locks(home)) {
                if (locked.isEmpty())
                    locked = home;
            } else if (built) {
                listed_open = true;
            }
        }
    }
    // A lock comes first because no further lookup could lift it, so there is no point in waiting.
    if (!locked.isEmpty())
        return protected_by(locked);
    // A failed lookup might have shown a protected category, so the answer stays closed, with no
    // category to name.
    if (failed)
        return protected_by(QString());
    // Even with an open place found, the missing data may still reveal a locked one. kinds lists
    // the account lookups to make, and rows tells that the index is needed as well.
    if (!verdict.kinds.isEmpty() || !lock.rows) {
        verdict.answer = LockAnswer::Pending;
        verdict.rows = !lock.rows;
        return verdict;
    }
    // Only a saved row of an open group, or a stream the account lists in an open category,
    // opens.
    if (found.isEmpty() && !listed_open)
        return unplaced();
    // A stream opened by its account's listing alone keeps the road's group as its category.
    if (!found.isEmpty())
        verdict.category = found;
    return verdict;
}

} // namespace placement
