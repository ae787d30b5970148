/*
 * Turns saved playlists and accounts into what a guide download needs: a source key, a guide URL,
 * a place in the sweep order and an answer to whether the guide is due. Keys join type and name,
 * and a context is matched with the open source by comparing keys. Where a record gives no guide
 * URL, one can be derived from the source address and its credentials. Timing goes from the policy
 * to an interval, which `epg_due_for_update` weighs against stamps read as local wall-clock
 * seconds. No state is kept between calls; records, clock and callbacks come from the caller.
 */
#include "guide/epg_sources.h"

#include "base/json_text.h"
#include "base/pysem.h"
#include "base/pytime.h"
#include "guide/epg_cache.h"
#include "platform/app_constants.h"
#include "xtream/xtream_api.h"

#include <QByteArray>
#include <QDateTime>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// `epg_source_key` joins with this text and `epg_key_name` cuts at its first occurrence, so a type
// must not contain it, while a name may: "playlist::a::b" gives back "a::b".
const QString SEP = QStringLiteral("::");

// The ASCII test comes first because `isLetter` and `isDigit` also accept characters of other
// scripts.
bool is_scheme_char(QChar c, bool first) {
    if (c.unicode() >= 0x80)
        return false;
    if (c.isLetter())
        return true;
    return !first && (c.isDigit() || c == u'+' || c == u'-' || c == u'.');
}

struct UrlParts {
    QString scheme;
    QString authority;
    QString query;
};

// Splits like a standard URL parser: the scheme lower-cased, the authority as written.
UrlParts split_url(const QString& url) {
    UrlParts parts;
    QString rest = url;
    // A colon counts as the end of a scheme only when valid scheme characters stand before it.
    // "host:8080/x" therefore gets the scheme "host" and no authority, and no guide URL can be
    // derived from it.
    const qsizetype colon = rest.indexOf(u':');
    if (colon > 0) {
        bool ok = true;
        for (qsizetype i = 0; i < colon && ok; ++i)
            ok = is_scheme_char(rest[i], i == 0);
        if (ok) {
            parts.scheme = rest.left(colon).toLower();
            rest = rest.mid(colon + 1);
        }
    }
    if (rest.startsWith(QStringLiteral("//"))) {
        qsizetype end = 2;
        while (end < rest.size() && rest[end] != u'/' && rest[end] != u'?' && rest[end] != u'#')
            ++end;
        parts.authority = rest.mid(2, end - 2);
        rest = rest.mid(end);
    }
    // The fragment is cut before the query is looked for, so a "?" behind "#" is not taken for a
    // query.
    const qsizetype hash = rest.indexOf(u'#');
    if (hash >= 0)
        rest = rest.left(hash);
    const qsizetype q = rest.indexOf(u'?');
    if (q >= 0)
        parts.query = rest.mid(q + 1);
    return parts;
}

// Plus signs become spaces before the percent decoding; in the other order an encoded plus would
// be lost. "a+b%2Bc" gives "a b+c".
QString form_decode(QString text) {
    text.replace(u'+', u' ');
    return py_decode_utf8(QByteArray::fromPercentEncoding(text.toUtf8()), PyDecodeErrors::Replace);
}

// The first non-empty value of `name` in a query ("&"-separated, form-decoded).
QString first_query_value(const QString& query, const QString& name) {
    // Empty values are passed over, not returned: "username=&username=bob" gives "bob". Names are
    // decoded too and compared with case.
    for (const QString& pair : query.split(u'&')) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString value = form_decode(pair.mid(eq + 1));
        if (value.isEmpty())
            continue;
        if (form_decode(pair.left(eq)) == name)
            return value;
    }
    return {};
}

// The `contains` test must come before the indexing, because reading a missing key of a const JSON
// object is undefined.
bool text_nonempty(const EpgJson& record, const char* field) {
    return record.is_object() && record.contains(field) && record[field].is_string() &&
           !record[field].get<std::string>().empty();
}

} // namespace

QString epg_source_key(const QString& type, const QString& name) {
    return type + SEP + name;
}

QString epg_context_key(const EpgJson& context) {
    if (!context.is_object())
        return {};
    return epg_source_key(json_str(context, "type"), json_str(context, "name"));
}

QString epg_key_name(const QString& key) {
    const qsizetype at = key.indexOf(SEP);
    return at < 0 ? QString() : key.mid(at + SEP.size());
}

std::optional<QString> current_epg_key(bool xtream_mode, const EpgJson& xtream_account,
                                       const QString& xtream_current_kind,
                                       const QString& current_playlist_key,
                                       const QString& current_playlist_name) {
    // In Xtream mode the playlist fields are not looked at, so leftover values there cannot name a
    // source. In playlist mode the key wins over the name.
    if (xtream_mode) {
        const bool has_account = xtream_account.is_object() && !xtream_account.empty();
        if (has_account && xtream_current_kind == QStringLiteral("live"))
            return epg_source_key(QStringLiteral("xtream"), json_str(xtream_account, "name"));
        return std::nullopt;
    }
    if (!current_playlist_key.isEmpty())
        return epg_source_key(QStringLiteral("playlist"), current_playlist_key);
    if (!current_playlist_name.isEmpty())
        return epg_source_key(QStringLiteral("playlist"), current_playlist_name);
    return std::nullopt;
}

std::optional<QString> current_epg_key(const EpgOpenSource& open) {
    return current_epg_key(open.xtream_mode, open.xtream_account, open.xtream_current_kind,
                           open.current_playlist_key, open.current_playlist_name);
}

bool epg_context_is_open(const EpgJson& context, const std::optional<QString>& open_key) {
    if (!context.is_object() || !open_key || open_key->isEmpty())
        return false;
    return epg_context_key(context) == *open_key;
}

QString compute_autodetect_epg_url(const QString& source_url,
                                   const std::optional<QString>& username,
                                   const std::optional<QString>& password) {
    if (source_url.isEmpty())
        return {};
    const UrlParts parts = split_url(source_url);
    // Without an authority there is nothing to download from.
    if (parts.authority.isEmpty())
        return {};
    const QString host = parts.scheme + QStringLiteral("://") + parts.authority;
    // Each credential falls back by itself, so a given user name can be paired with a password
    // from the query. Query values arrive decoded and are encoded again below: "a%26b" is read as
    // "a&b" and written as "a%26b".
    const QString user = (username && !username->isEmpty())
                             ? *username
                             : first_query_value(parts.query, QStringLiteral("username"));
    const QString pass = (password && !password->isEmpty())
                             ? *password
                             : first_query_value(parts.query, QStringLiteral("password"));
    if (user.isEmpty() || pass.isEmpty())
        return {};
    // Encoded so that "&", "#" or "=" in a credential cannot change the query.
    return host + QStringLiteral("/xmltv.php?username=") +
           QString::fromLatin1(QUrl::toPercentEncoding(user)) + QStringLiteral("&password=") +
           QString::fromLatin1(QUrl::toPercentEncoding(pass));
}

EpgJson playlist_entry_record(const EpgJson& entry) {
    if (entry.is_string())
        return EpgJson{{"mode", "url"}, {"value", entry}};
    return entry;
}

QString playlist_guide_url(const EpgJson& entry, const std::function<QString()>& header) {
    const PlaylistEpgSettings s = playlist_entry_epg_settings(entry);
    // With automatic off, the stored URL is returned even when empty. With it on, a stored URL
    // still wins, unlike in `account_guide_url`.
    if (!s.auto_detect || !s.url.isEmpty())
        return s.url;
    const QString derived = compute_autodetect_epg_url(playlist_entry_source(entry));
    if (derived.isEmpty() && header)
        return header();
    return derived;
}

QString account_guide_url(const EpgJson& account) {
    QString url = json_str(account, "epg_url");
    // An account without `epg_auto` counts as automatic. The derived address then replaces a
    // stored `epg_url`, even when the derivation gives an empty one.
    const bool automatic =
        account.is_object() && account.contains("epg_auto") ? py_truth(account["epg_auto"]) : true;
    if (automatic || url.isEmpty())
        url = compute_autodetect_epg_url(xtream::normalize_server(json_str(account, "server")),
                                         json_str(account, "username"),
                                         json_str(account, "password"));
    return url;
}

long long account_epg_offset(const EpgJson& account) {
    if (!account.is_object() || !account.contains("epg_offset"))
        return 0;
    // Booleans are not numbers to the JSON library, so `true` ends at the final 0. Floats and
    // texts without a usable whole number also give 0.
    const EpgJson& v = account["epg_offset"];
    if (v.is_number_integer())
        return v.get<long long>();
    if (v.is_number_float())
        return whole_part(v.get<double>()).value_or(0);
    if (v.is_string())
        return py_int(QString::fromStdString(v.get<std::string>())).value_or(0);
    return 0;
}

EpgJson find_account(const EpgJson& accounts, const QString& name) {
    if (!accounts.is_array())
        return nullptr;
    // The match is returned as a copy, so changing it does not change the list.
    for (const EpgJson& acc : accounts) {
        if (acc.is_object() && json_str(acc, "name") == name)
            return acc;
    }
    return nullptr;
}

long long stored_account_index(const EpgJson& stored_accounts, const QString& name) {
    if (!stored_accounts.is_array())
        return -1;
    // The index counts the incomplete entries it skips, so it addresses the stored list directly.
    // If entry 0 has the name but no password and entry 1 has both, the result is 1.
    for (size_t i = 0; i < stored_accounts.size(); ++i) {
        const EpgJson& acc = stored_accounts[i];
        if (!acc.is_object() || !text_nonempty(acc, "server") || !text_nonempty(acc, "username") ||
            !text_nonempty(acc, "password"))
            continue;
        if (json_str(acc, "name") == name)
            return static_cast<long long>(i);
    }
    return -1;
}

QStringList epg_sweep_playlist_order(const EpgJson& saved_playlists, const QString& open_playlist) {
    QStringList names;
    if (!saved_playlists.is_object())
        return names;
    // The ordered JSON type keeps insertion order, which makes this the stored order. With A, B, C
    // saved and C open, the result is C, A, B.
    for (auto it = saved_playlists.begin(); it != saved_playlists.end(); ++it)
        names.append(QString::fromStdString(it.key()));
    if (!open_playlist.isEmpty() && names.contains(open_playlist)) {
        names.removeOne(open_playlist);
        names.prepend(open_playlist);
    }
    return names;
}

QStringList epg_sweep_account_order(const EpgJson& accounts, const QString& open_account) {
    QStringList first, rest;
    if (!accounts.is_array())
        return first;
    for (const EpgJson& acc : accounts) {
        // Repeated names are kept: A, B, C, B with B open gives B, B, A, C.
        const QString name = json_str(acc, "name");
        if (name.isEmpty())
            continue;
        (!open_account.isEmpty() && name == open_account ? first : rest).append(name);
    }
    return first + rest;
}

QString epg_reload_policy(const EpgJson& config) {
    if (config.is_object() && config.contains("epgReloadPolicy") &&
        config["epgReloadPolicy"].is_string()) {
        const QString v = QString::fromStdString(config["epgReloadPolicy"].get<std::string>());
        if (RELOAD_POLICY_KEYS.contains(v))
            return v;
    }
    return DEFAULT_RELOAD_POLICY;
}

// "startup" has no repeat interval here, while `epg_policy_interval_seconds` gives it the age
// limit of a day. The 6h, 12h and 24h values must agree in both: 21600000 ms is 21600 s.
std::optional<int> epg_reload_interval_ms(const QString& policy) {
    if (policy == QStringLiteral("6h"))
        return 21600000;
    if (policy == QStringLiteral("12h"))
        return 43200000;
    if (policy == QStringLiteral("24h"))
        return 86400000;
    return std::nullopt;
}

std::optional<int> epg_policy_interval_seconds(const QString& policy) {
    if (policy == QStringLiteral("6h"))
        return 21600;
    if (policy == QStringLiteral("12h"))
        return 43200;
    if (policy == QStringLiteral("24h") || policy == QStringLiteral("startup"))
        return 86400;
    return std::nullopt;
}

bool epg_policy_requires_startup(const QString& policy) {
    return policy == QStringLiteral("startup") || policy == QStringLiteral("6h") ||
           policy == QStringLiteral("12h") || policy == QStringLiteral("24h");
}

// Only differences between two such values matter: 10:00:00 and 16:00:00 on one date are 21600
// apart.
static double naive_seconds(int y, int mo, int d, int h, int mi, int s) {
    return static_cast<double>(days_from_civil(y, mo, d)) * 86400.0 + h * 3600.0 + mi * 60.0 + s;
}

double epg_naive_local_seconds(double epoch_seconds) {
    // Rounding down, not towards zero, keeps the fraction added back below between 0 and 1 for
    // times before 1970 too.
    const double whole = std::floor(epoch_seconds);
    const QDateTime local = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(whole)).toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    return naive_seconds(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()) +
           (epoch_seconds - whole);
}

std::optional<double> parse_epg_last_update(const EpgJson& last_update) {
    if (!last_update.is_string())
        return std::nullopt;
    const QString text = QString::fromStdString(last_update.get<std::string>());
    if (text.isEmpty())
        return std::nullopt;
    // The pattern must stay in step with the one in `format_epg_stamp`, or written stamps could
    // not be read back.
    const auto r = py_strptime(text, u"%Y-%m-%d %H:%M:%S");
    if (!r)
        return std::nullopt;
    return naive_seconds(r->year, r->month, r->day, r->hour, r->minute, r->second);
}

QString format_epg_stamp(double epoch_seconds) {
    // A time with no whole-second value gives an empty stamp, which `parse_epg_last_update` treats
    // as no stamp.
    const auto seconds = whole_part(std::floor(epoch_seconds));
    return seconds ? QDateTime::fromSecsSinceEpoch(*seconds).toLocalTime().toString(
                         QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                   : QString();
}

bool epg_due_for_update(const EpgJson& last_update, const QString& policy, const QString& epg_url,
                        double now_epoch, const std::function<bool(const QString&)>& cache_present,
                        const std::function<void(const QString&)>& note,
                        const EpgJson& last_failure) {
    const auto interval = epg_policy_interval_seconds(policy);
    if (!interval)
        return false;
    // This test comes before the one for a missing cache; otherwise a source whose downloads fail,
    // and which so has no cached file, would be due at every check.
    if (const auto failed = parse_epg_last_update(last_failure)) {
        const double since = epg_naive_local_seconds(now_epoch) - *failed;
        // A negative age means the failure stamp lies ahead of the local clock, as after the clock
        // was set back; it is then ignored.
        if (since >= 0 && since < EPG_FAILURE_BACKOFF_SECONDS) {
            if (note)
                note(QStringLiteral("[EPG] Not due: the last try failed %1 s ago")
                         .arg(static_cast<long long>(since)));
            return false;
        }
    }
    // Without a `cache_present` callback, a non-empty URL counts as not cached and the guide is
    // due. An empty URL skips this test and leaves the decision to the stamp.
    if (!epg_url.isEmpty() && !(cache_present && cache_present(epg_url))) {
        if (note)
            note(QStringLiteral("[EPG] Due: cached guide is missing regardless of timestamp"));
        return true;
    }
    const auto last = parse_epg_last_update(last_update);
    if (!last)
        return true;
    // The limit itself counts as due. Under "6h", a stamp of 10:00:00 is not due at 15:59:59
    // (21599 s) but is at 16:00:00 (21600 s).
    return epg_naive_local_seconds(now_epoch) - *last >= *interval;
}

bool epg_cache_file_present(const QString& config_dir, const QString& epg_url) {
    try {
        const QFileInfo info(epg_cache_xml_path(config_dir, epg_url));
        // A file of exactly 1024 bytes still counts as absent, as does a folder with that name.
        return info.isFile() && info.size() > 1024;
    } catch (...) {
        return false;
    }
}
