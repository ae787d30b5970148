/*
 * Runs one GET through the proxy under test and turns the outcome into a signal: an address, a
 * status number or an error text. The request carries two ways to stop, the worker's own cancel
 * flag and a callback that watches the overall deadline. Exceptions from the request and from
 * reading the reply end in the handlers of run, which report them as failures.
 */
#include "dialogs/proxy_test_worker.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/reply_json.h"
#include "dialogs/proxy_rules.h"
#include "platform/http_client.h"

#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

// The echo reply is a few bytes; anything much larger is not one.
// The echo reply is one small JSON object; a trickle slower than this over the time-out ends.
constexpr std::int64_t REPLY_CAP = 64 * 1024;
constexpr std::int64_t MIN_RATE_BPS = 256;

QString seconds_text(double s) {
    // Six significant digits without trailing zeros: 15.0 gives "15" and 2.5 gives "2.5".
    return QString::number(s, 'g', 6);
}

} // namespace

// The public time-out, deadline and ca_file are read when run executes, so set them before
// starting the worker.
ProxyTestWorker::ProxyTestWorker(const QString& echo_url, const QString& proxy_url)
    : echo_url(echo_url), proxy_url(proxy_url) {}

void ProxyTestWorker::run() {
    using clock = std::chrono::steady_clock;
    // A steady clock keeps the deadline unaffected by changes of the system time. A negative
    // deadline counts as zero, so the first check already finds it expired.
    const auto ends = clock::now() + std::chrono::duration_cast<clock::duration>(
                                         std::chrono::duration<double>(std::max(0.0, deadline)));
    // Set only by the deadline check, so the handler below can tell that cancellation from one
    // caused elsewhere.
    bool expired = false;
    try {
        http::Request req;
        req.url = echo_url;
        req.proxies = std::map<QString, QString>{{QStringLiteral("http"), proxy_url},
                                                 {QStringLiteral("https"), proxy_url}};
        req.timeout = timeout;
        req.ca_file = ca_file;
        // A status such as 407 should come back as a reply, so that the test below can report its
        // number.
        req.fail_on_status = false;
        req.cancel_flag = &_cancelled;
        req.cancelled = [&] {
            if (clock::now() < ends)
                return false;
            expired = true;
            return true;
        };
        // Its own deadline ends the request through `cancelled`, with a message of its own.
        const http::DownloadPolicy policy{REPLY_CAP, MIN_RATE_BPS, timeout, std::nullopt};
        const http::Response reply = http::get(req, policy);
        if (reply.status != 200) {
            _emit(&ProxyTestWorker::statusFailed, static_cast<int>(reply.status));
            return;
        }
        const auto body = read_reply_json(reply.body);
        if (!body.is_object())
            throw std::runtime_error("The reply is not a JSON object");
        _emit(&ProxyTestWorker::succeeded, proxy_rules::echo_ip_text(body));
    } catch (const http::HttpError& e) {
        // A cancellation without `expired` did not come from the deadline and keeps the client's
        // own message.
        if (e.kind() == http::ErrorKind::Cancelled && expired)
            _emit(&ProxyTestWorker::failed,
                  QStringLiteral("Timed out: no answer within %1 s").arg(seconds_text(deadline)));
        else
            _emit(&ProxyTestWorker::failed, e.message());
    } catch (const std::exception& e) {
        _emit(&ProxyTestWorker::failed, redact(error_text(e)));
    } catch (...) {
        _emit(&ProxyTestWorker::failed, QStringLiteral("Unknown error"));
    }
}
