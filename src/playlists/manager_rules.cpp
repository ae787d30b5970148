#include "playlists/manager_rules.h"

#include "base/json_text.h"
#include "base/pysem.h"
#include "xtream/xtream_api.h"

#include <QDateTime>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace manager {

namespace {

const QString SEP = QStringLiteral(" \u2022 ");

double number_of(const Json& record, const char* key) {
    if (!record.is_object())
        return 0.0;
    const auto it = record.find(key);
    return it != record.end() && it->is_number() && !it->is_boolean() ? it->get<double>() : 0.0;
}

QString joined(const QString& head, const QString& tail, const QString& sep) {
    return head.isEmpty() ? tail : head + sep + tail;
}

} // namespace

QString human_size(double num_bytes) {
    if (num_bytes <= 2)
        return QStringLiteral("0 B");
    if (num_bytes < 1024)
        return QString::number(static_cast<long long>(num_bytes)) + QStringLiteral(" B");
    static const char* const units[] = {"KB", "MB", "GB"};
    double v = num_bytes;
    for (const char* unit : units) {
        v /= 1024.0;
        if (v < 1024.0)
            return py_fixed(v, 1) + u' ' + QLatin1String(unit);
    }
    return py_fixed(v / 1024.0, 1) + QStringLiteral(" TB");
}

QString guide_line(const Json& entry, const StatusTexts& texts) {
    QString line;
    const QString last = json_text(entry, "epg_last_update");
    if (!last.isEmpty()) {
        line = texts.last_update + u' ' + last;
        const double size = number_of(entry, "epg_size");
        if (size != 0)
            line += SEP + human_size(size);
    }
    const QString error = json_text(entry, "epg_last_error");
    if (!error.isEmpty())
        line = joined(line, texts.error + u' ' + error, SEP);
    return line;
}

QString playlist_status_text(const Json* entry, bool inflight, const CacheState& cache,
                             const StatusTexts& texts) {
    QString text;
    if (entry) {
        if (inflight)
            return texts.updating;
        const Json record = playlist_entry_record(*entry);
        text = guide_line(record, texts);
        if (cache.age_text) {
            QString cache_line = *cache.age_text;
            const double size = number_of(record, "cache_size");
            if (size != 0)
                cache_line += SEP + human_size(size);
            const QString error = json_text(record, "cache_last_error");
            if (!error.isEmpty())
                cache_line += SEP + texts.error + u' ' + error;
            text = joined(text, texts.playlist + u' ' + cache_line, QStringLiteral("\n"));
        } else if (cache.source_is_address) {
            text = joined(text, texts.playlist + u' ' + texts.not_cached, QStringLiteral("\n"));
        }
    }
    return text.isEmpty() ? texts.not_updated : text;
}

QString account_status_text(const Json* account, bool inflight, const StatusTexts& texts) {
    QString text;
    if (account) {
        if (inflight)
            return texts.updating;
        text = guide_line(*account, texts);
    }
    return text.isEmpty() ? texts.not_updated : text;
}

QStringList sorted_playlist_names(const Json& saved_playlists) {
    if (!saved_playlists.is_object())
        return {};
    // UTF-8 byte order is code-point order.
    std::vector<std::string> keys;
    for (const auto& item : saved_playlists.items())
        keys.push_back(item.key());
    std::sort(keys.begin(), keys.end());
    QStringList out;
    for (const std::string& k : keys)
        out << QString::fromStdString(k);
    return out;
}

Json playlist_entry(const QString& mode, const QString& value, const Json& epg_url,
                    const Json& epg_auto, const Json& epg_offset, const Json& user_agent,
                    const Json& proxy) {
    return Json{
        {"mode", mode.toStdString()},
        {"value", value.toStdString()},
        {"epg_url", epg_url.is_null() ? Json("") : epg_url},
        {"epg_auto", epg_auto.is_null() ? Json(true) : epg_auto},
        {"epg_offset", epg_offset.is_null() ? Json(0) : epg_offset},
        {"userAgent", user_agent.is_null() ? Json{{"enabled", false}, {"value", ""}} : user_agent},
        {"proxy", proxy.is_null() ? Json{{"enabled", false}, {"name", ""}} : proxy}};
}

Json playlist_entry_record(const Json& stored) {
    if (stored.is_string())
        return Json{{"mode", "url"}, {"value", stored}};
    return stored;
}

AccountFormProblem account_form_problem(const QString& username, const QString& password,
                                        const QString& server) {
    const QString s = server.trimmed();
    if (username.trimmed().isEmpty() || password.trimmed().isEmpty() || s.isEmpty())
        return AccountFormProblem::MissingField;
    const bool has_scheme = s.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
                            s.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    // Read as every request reads it.
    const QUrl url(xtream::normalize_server(s), QUrl::StrictMode);
    // Another scheme, a port that is no number ("18072http:"), blanks or a missing host.
    if ((!has_scheme && s.contains(QLatin1String("://"))) || !url.isValid() || url.host().isEmpty())
        return AccountFormProblem::BadServer;
    return AccountFormProblem::None;
}

Json account_record(const XtreamAccountFields& f) {
    // The account keeps the name it was given (its server as typed when it has none); the
    // server is stored in the form every request reads it in.
    const QString name = f.name.isEmpty() ? f.server : f.name;
    const QString server = xtream::normalize_server(f.server);
    const auto part = [&](const char* key, Json absent) {
        const auto it = f.ua_proxy.is_object() ? f.ua_proxy.find(key) : f.ua_proxy.end();
        return f.ua_proxy.is_object() && it != f.ua_proxy.end() ? *it : absent;
    };
    return Json{{"name", name.toStdString()},
                {"username", f.username.toStdString()},
                {"password", f.password.toStdString()},
                {"server", server.toStdString()},
                {"epg_url", f.epg_url.toStdString()},
                {"epg_auto", f.epg_auto},
                {"epg_offset", f.epg_offset},
                {"userAgent", part("userAgent", Json{{"enabled", false}, {"value", ""}})},
                {"proxy", part("proxy", Json{{"enabled", false}, {"name", ""}})}};
}

int clamp_offset(const Json& value) {
    double v = 0.0;
    if (value.is_number() && !value.is_boolean()) {
        v = value.get<double>();
    } else if (value.is_string()) {
        bool ok = false;
        v = QString::fromStdString(value.get<std::string>()).trimmed().toDouble(&ok);
        if (!ok)
            v = 0.0;
    }
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(v), -24.0, 24.0));
}

bool is_listed_account(const Json& stored) {
    if (!stored.is_object())
        return false;
    for (const char* key : {"server", "username", "password"}) {
        const auto it = stored.find(key);
        if (it == stored.end() || !py_truth(*it))
            return false;
    }
    return true;
}

QString account_key(const Json& account) {
    const QString name = json_text(account, "name");
    return name.isEmpty() ? json_text(account, "server") : name;
}

QString account_row_text(const Json& account, const QString& fallback) {
    const QString key = account_key(account);
    return key.isEmpty() ? fallback : key;
}

Json find_account(const Json& accounts, const QString& key) {
    if (!accounts.is_array())
        return nullptr;
    for (const Json& account : accounts)
        if (account.is_object() && account_key(account) == key)
            return account;
    return nullptr;
}

Json replace_accounts(const Json& stored, const QString& drop_key, const Json& append) {
    Json out = Json::array();
    if (stored.is_array())
        for (const Json& entry : stored)
            if (!(is_listed_account(entry) && account_key(entry) == drop_key))
                out.push_back(entry);
    if (!append.is_null())
        out.push_back(append);
    return out;
}

bool removes_open_playlist(const QString& name, const QString& source,
                           const std::optional<QString>& current_key,
                           const QString& last_playlist_url, bool xtream_mode) {
    if (xtream_mode)
        return false;
    if (current_key && !current_key->isEmpty())
        return *current_key == name;
    return !source.isEmpty() && last_playlist_url == source;
}

namespace {

const Json* field(const Json& record, const char* key) {
    if (!record.is_object())
        return nullptr;
    auto it = record.find(key);
    return it == record.end() || it->is_null() ? nullptr : &*it;
}

QString plain_value(const Json* v, const InfoTexts& t) {
    if (!v)
        return t.unknown;
    if (v->is_string())
        return QString::fromStdString(v->get<std::string>());
    if (v->is_boolean())
        return v->get<bool>() ? t.yes : t.no;
    if (v->is_number_integer())
        return QString::number(v->get<long long>());
    if (v->is_number())
        return QString::number(v->get<double>(), 'g', 15);
    if (v->is_array()) {
        QStringList parts;
        for (const Json& item : *v)
            parts << plain_value(&item, t);
        return parts.join(QStringLiteral(", "));
    }
    return QString::fromStdString(v->dump());
}

// 1/"1"/true read as yes, 0/"0"/false as no; anything else as the server wrote it.
QString flag_value(const Json* v, const InfoTexts& t) {
    if (v && (v->is_boolean() || v->is_number() || v->is_string())) {
        const QString text = plain_value(v, t).trimmed();
        if (text == QLatin1String("1") || text == t.yes)
            return t.yes;
        if (text == QLatin1String("0") || text == t.no)
            return t.no;
    }
    return plain_value(v, t);
}

// A Unix time as local date and time; `none` for no time or zero (an account that never
// expires); the server's text when it is no number.
QString time_value(const Json* v, const InfoTexts& t, const QString& none) {
    const QString text = v ? plain_value(v, t).trimmed() : QString();
    if (text.isEmpty())
        return none;
    bool ok = false;
    const qint64 secs = text.toLongLong(&ok);
    if (!ok)
        return text;
    if (secs <= 0)
        return none;
    return QDateTime::fromSecsSinceEpoch(secs).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString label(const QStringList& labels, int i) {
    return i < labels.size() ? labels[i] : QString();
}

} // namespace

QString info_row(const QString& label, const QString& value) {
    return QStringLiteral("<b>") + label.toHtmlEscaped() + QStringLiteral("</b> ") +
           value.toHtmlEscaped();
}

QString account_info_html(const QString& account_name, const Json& reply, const InfoTexts& t) {
    const Json* user = field(reply, "user_info");
    if (!user || !user->is_object())
        throw std::runtime_error("The server's answer holds no account information.");
    static const Json no_server = Json::object();
    const Json* srv = field(reply, "server_info");
    const Json& server = srv && srv->is_object() ? *srv : no_server;
    const QStringList& a = t.account_labels;
    const QStringList& s = t.server_labels;
    QStringList lines = {
        info_row(label(a, 0), account_name),
        info_row(label(a, 1), plain_value(field(*user, "username"), t)),
        info_row(label(a, 2), plain_value(field(*user, "status"), t)),
        info_row(label(a, 3), time_value(field(*user, "exp_date"), t, t.never)),
        info_row(label(a, 4), flag_value(field(*user, "is_trial"), t)),
        info_row(label(a, 5), plain_value(field(*user, "active_cons"), t)),
        info_row(label(a, 6), plain_value(field(*user, "max_connections"), t)),
        info_row(label(a, 7), time_value(field(*user, "created_at"), t, t.unknown)),
        info_row(label(a, 8), plain_value(field(*user, "allowed_output_formats"), t)),
        info_row(label(a, 9), flag_value(field(*user, "auth"), t)),
        info_row(label(a, 10), plain_value(field(*user, "message"), t)),
        QStringLiteral("<hr>"),
        info_row(label(s, 0), plain_value(field(server, "url"), t)),
        info_row(label(s, 1), plain_value(field(server, "port"), t)),
        info_row(label(s, 2), plain_value(field(server, "https_port"), t)),
        info_row(label(s, 3), plain_value(field(server, "server_protocol"), t)),
        info_row(label(s, 4), plain_value(field(server, "timezone"), t)),
        info_row(label(s, 5), plain_value(field(server, "time_now"), t)),
    };
    return lines.join(QStringLiteral("<br>"));
}

} // namespace manager
