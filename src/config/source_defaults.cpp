/*
 * Turns the loosely typed settings record into values for callers: account copies, texts, a number
 * and a policy key. The readers take the record as const and answer a missing or unusable entry
 * with a default, or with an empty array for the accounts. The key that playlist_reload_policy
 * returns is of the kind reload_option_label and reload_policy_interval_seconds take. No state is
 * kept between calls.
 */
#include "config/source_defaults.h"

#include "base/pysem.h"
#include "config/config_store.h"
#include "platform/app_constants.h"

#include <QCoreApplication>

namespace config {

nlohmann::ordered_json xtream_accounts(const nlohmann::ordered_json& record) {
    using Json = nlohmann::ordered_json;
    Json out = Json::array();
    const Json stored = lookup(record, "xtreamAccounts");
    if (!stored.is_array())
        return out;
    for (const Json& acc : stored) {
        if (!acc.is_object())
            continue;
        // Tests truth, not type: a username stored as a number passes if py_truth accepts it, and
        // is copied as a number.
        const auto filled = [&](const char* field) {
            const auto it = acc.find(field);
            return it != acc.end() && py_truth(*it);
        };
        if (!filled("server") || !filled("username") || !filled("password"))
            continue;
        // The default stands in only for an absent field. One stored as null or with another type
        // is copied as it is, so epg_offset can still be null in the copy.
        const auto field = [&](const char* name, const Json& absent) {
            const auto it = acc.find(name);
            return it != acc.end() ? *it : absent;
        };
        Json copy = Json::object();
        copy["name"] = field("name", "");
        // These three need no default: the filled() test above proves that they exist, which
        // operator[] on a const object requires.
        copy["username"] = acc["username"];
        copy["password"] = acc["password"];
        copy["server"] = acc["server"];
        copy["epg_url"] = field("epg_url", "");
        copy["epg_auto"] = field("epg_auto", true);
        copy["epg_offset"] = field("epg_offset", 0);
        copy["epg_path"] = field("epg_path", "");
        copy["epg_size"] = field("epg_size", 0);
        copy["epg_channels"] = field("epg_channels", 0);
        copy["epg_programmes"] = field("epg_programmes", 0);
        copy["epg_last_update"] = field("epg_last_update", "");
        copy["epg_last_error"] = field("epg_last_error", "");
        copy["epg_last_failure"] = field("epg_last_failure", "");
        // No default here: the key stays absent from the copy, so an account without its own value
        // can be told from one with an empty value.
        if (acc.contains("userAgent"))
            copy["userAgent"] = acc["userAgent"];
        if (acc.contains("proxy"))
            copy["proxy"] = acc["proxy"];
        out.push_back(std::move(copy));
    }
    return out;
}

QString default_playlist_user_agent(const nlohmann::ordered_json& record) {
    const auto it = record.is_object() ? record.find("defaultPlaylistUserAgent") : record.end();
    // Reading a JSON value of another type as a string throws, so the type is tested first.
    if (!record.is_object() || it == record.end() || !it->is_string())
        return DEFAULT_PLAYLIST_USER_AGENT;
    const QString trimmed = QString::fromStdString(it->get<std::string>()).trimmed();
    return trimmed.isEmpty() ? DEFAULT_PLAYLIST_USER_AGENT : trimmed;
}

long long default_epg_offset(const nlohmann::ordered_json& record) {
    return py_int_of(lookup(record, "defaultEpgOffset")).value_or(0);
}

QString reload_option_label(const QString& key) {
    if (key == QLatin1String("startup"))
        return QCoreApplication::translate("MainWindow", "On Startup");
    if (key == QLatin1String("6h"))
        return QCoreApplication::translate("MainWindow", "Every 6 Hours");
    if (key == QLatin1String("12h"))
        return QCoreApplication::translate("MainWindow", "Every 12 Hours");
    if (key == QLatin1String("24h"))
        return QCoreApplication::translate("MainWindow", "Every 24 Hours");
    if (key == QLatin1String("manual"))
        return QCoreApplication::translate("MainWindow", "Manual Only");
    return key;
}

QString playlist_reload_policy(const nlohmann::ordered_json& record) {
    const nlohmann::ordered_json v = lookup(record, "playlistReloadPolicy");
    if (v.is_string()) {
        // Compared as stored, without trimming or case folding.
        const QString s = QString::fromStdString(v.get<std::string>());
        if (RELOAD_POLICY_KEYS.contains(s))
            return s;
    }
    return DEFAULT_RELOAD_POLICY;
}

std::optional<int> reload_policy_interval_seconds(const QString& key) {
    // 24 * 3600 = 86400. The startup policy shares the one-day age; manual and unknown keys fall
    // through to nullopt.
    if (key == QLatin1String("startup") || key == QLatin1String("24h"))
        return 86400;
    if (key == QLatin1String("6h"))
        return 21600;
    if (key == QLatin1String("12h"))
        return 43200;
    return std::nullopt;
}

} // namespace config
