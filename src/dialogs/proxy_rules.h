#pragma once
// The decisions of the Network tab that need no widget: reading the port field for OK, for a
// saved proxy and for the connection test, the stored forms of the global and the saved
// proxies, what counts as a change of the global proxy, the order of the saved proxies, and
// how the connection test reads its reply and words a failure.

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

namespace proxy_rules {

using Json = nlohmann::ordered_json;

inline constexpr long long DEFAULT_PORT = 8080;
inline constexpr long long MIN_PORT = 1;
inline constexpr long long MAX_PORT = 65535;

// The address the connection test asks for the caller's address; the configuration key
// `proxyTestUrl` names another one (tests point it at 127.0.0.1).
inline constexpr const char* ECHO_URL_CONFIG_KEY = "proxyTestUrl";
inline const QString DEFAULT_ECHO_URL = QStringLiteral("https://httpbin.org/ip");
// Seconds to connect and for each wait for data, and for the whole exchange.
inline constexpr double TEST_TIMEOUT_S = 10.0;
inline constexpr double TEST_DEADLINE_S = 15.0;
// A failure text longer than this is cut and followed by "...".
inline constexpr int FAILURE_TEXT_MAX = 40;

// The port field as a whole decimal number (blanks around it and a sign allowed); 8080 when
// it is empty; none when it is no number. A number too large for the integer range keeps its
// sign at the extreme of that range.
std::optional<long long> read_port(const QString& text);
// OK's port: a number limited to 1..65535, else 8080.
long long port_for_apply(const QString& text);
// A saved proxy's port: none ("Invalid port.") when it is no number or outside 1..65535.
std::optional<long long> port_for_save(const QString& text);

// The global proxy as OK stores it: enabled, type "http", host and user name trimmed, the
// port of port_for_apply, the password as typed.
Json global_record(bool enabled, const QString& host, const QString& port_text,
                   const QString& username, const QString& password);
// A saved proxy as Save stores it (no `enabled`).
Json saved_record(const QString& host, long long port, const QString& username,
                  const QString& password);
// True when enabled, host, port, username or password differ between the new record and the
// stored one (types count; a key missing from the stored record differs); `type` is not
// compared.
bool proxy_changed(const Json& fresh, const Json& stored);

// What the fields show of a stored record: a text member as it is (anything else empty), the
// port as its decimal digits or as stored text, "8080" when it is absent or of another kind.
QString field_text(const Json& record, const char* key);
QString port_field_text(const Json& record);

// The names of the saved proxies in code-point order; none when the library is no object.
QStringList saved_proxy_names(const Json& library);

// The echo address to test with: the configured http(s) address, else the default one.
QString echo_url(const Json& configured);
// The address in an echo reply: its member "origin" (text as it is, anything else in JSON
// form), "OK" when it has none.
QString echo_ip_text(const Json& reply);

enum class FailureReason { TimedOut, Refused, Other };
// "timed out" first, then "refused", found in any case.
FailureReason classify_failure(const QString& error);
// The text whole when it is at most FAILURE_TEXT_MAX characters long, else cut there with "...".
QString shorten_failure(const QString& error);

} // namespace proxy_rules
