/*
 * Converts between the proxy fields of the Network tab and their JSON records, and interprets the
 * target, reply and failure text of the connection test. Typed ports pass through read_port, after
 * which port_for_apply limits the number while port_for_save refuses one out of range.
 * global_record builds its port from the typed text, whereas saved_record takes a number already
 * checked by its caller. Nothing is kept between calls.
 */
#include "dialogs/proxy_rules.h"

#include "base/json_text.h"
#include "base/pysem.h"
#include "platform/http_client.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace proxy_rules {

namespace {

// Null stands both for a record that is no object and for a missing key, so callers need one test.
// The pointer refers into `record` and is valid only while that record lives unchanged.
const Json* member(const Json& record, const char* key) {
    if (!record.is_object())
        return nullptr;
    const auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
}

} // namespace

// Empty text is a valid answer here, 8080, and differs from unreadable text, which gives none.
// "99999999999999999999" fits no long long but matches the digit pattern, so it becomes the
// largest long long: port_for_apply then yields 65535 and port_for_save yields none.
std::optional<long long> read_port(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return DEFAULT_PORT;
    if (const auto value = py_int(t))
        return value;
    // Digits beyond the integer range are still a number: keep them at its edge.
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+(_[0-9]+)*$"));
    if (digits.match(t).hasMatch())
        return t.startsWith(QLatin1Char('-')) ? std::numeric_limits<long long>::min()
                                              : std::numeric_limits<long long>::max();
    return std::nullopt;
}

long long port_for_apply(const QString& text) {
    const auto port = read_port(text);
    // "70000" becomes 65535, "0" becomes 1, and "abc" becomes 8080.
    return port ? std::clamp(*port, MIN_PORT, MAX_PORT) : DEFAULT_PORT;
}

std::optional<long long> port_for_save(const QString& text) {
    const auto port = read_port(text);
    // Out-of-range numbers are refused here rather than limited: "70000" gives none. An empty
    // field still passes as 8080.
    if (!port || *port < MIN_PORT || *port > MAX_PORT)
        return std::nullopt;
    return port;
}

Json global_record(bool enabled, const QString& host, const QString& port_text,
                   const QString& username, const QString& password) {
    Json r = Json::object();
    r["enabled"] = enabled;
    r["type"] = "http";
    r["host"] = host.trimmed().toStdString();
    r["port"] = port_for_apply(port_text);
    r["username"] = username.trimmed().toStdString();
    r["password"] = password.toStdString();
    return r;
}

Json saved_record(const QString& host, long long port, const QString& username,
                  const QString& password) {
    Json r = Json::object();
    r["type"] = "http";
    r["host"] = host.trimmed().toStdString();
    r["port"] = port;
    r["username"] = username.trimmed().toStdString();
    r["password"] = password.toStdString();
    return r;
}

bool proxy_changed(const Json& fresh, const Json& stored) {
    for (const char* key : {"enabled", "host", "port", "username", "password"}) {
        const Json* a = member(fresh, key);
        const Json* b = member(stored, key);
        if (!a || !b)
            return true;
        // JSON equality counts 8080 and 8080.0 equal; a stored real is another type.
        if (a->type() != b->type() || *a != *b)
            return true;
    }
    return false;
}

QString field_text(const Json& record, const char* key) {
    return json_text(record, key);
}

QString port_field_text(const Json& record) {
    const Json* port = member(record, "port");
    if (!port)
        return QString::number(DEFAULT_PORT);
    if (port->is_string())
        return QString::fromStdString(port->get<std::string>());
    if (port->is_number_integer())
        return QString::number(port->get<long long>());
    if (port->is_number_float()) {
        const double v = port->get<double>();
        // Only a whole value is shown: 9000.0 gives "9000", while 9000.5 falls through to the
        // default. The finite test and the 1e15 bound keep the cast inside the range of long long.
        if (std::isfinite(v) && v == std::trunc(v) && std::abs(v) < 1e15)
            return QString::number(static_cast<long long>(v));
    }
    return QString::number(DEFAULT_PORT);
}

QStringList saved_proxy_names(const Json& library) {
    QStringList names;
    if (!library.is_object())
        return names;
    for (const auto& item : library.items())
        names << QString::fromStdString(item.key());
    // An ordered_json object iterates in insertion order, so the names need sorting here.
    std::sort(names.begin(), names.end(), py_less);
    return names;
}

QString echo_url(const Json& configured) {
    const QString url = json_text(configured).trimmed();
    const QString scheme = http::url_scheme(url);
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return url;
    return DEFAULT_ECHO_URL;
}

QString echo_ip_text(const Json& reply) {
    const Json* origin = member(reply, "origin");
    if (!origin)
        return QStringLiteral("OK");
    if (origin->is_string())
        return QString::fromStdString(origin->get<std::string>());
    // An array or object is shown in its JSON spelling; a text took the branch above, which leaves
    // off the quotes dump would add.
    return QString::fromStdString(origin->dump());
}

FailureReason classify_failure(const QString& error) {
    const QString lower = py_lower(error);
    if (lower.contains(QLatin1String("timed out")))
        return FailureReason::TimedOut;
    if (lower.contains(QLatin1String("refused")))
        return FailureReason::Refused;
    return FailureReason::Other;
}

QString shorten_failure(const QString& error) {
    // Exactly 40 characters stay whole; 41 become the first 40 plus three dots.
    if (error.size() <= FAILURE_TEXT_MAX)
        return error;
    return error.left(FAILURE_TEXT_MAX) + QStringLiteral("...");
}

} // namespace proxy_rules
