/*
 * Starts the fetch of the update feed and decides whether a fetched feed offers a newer release.
 * The reply goes to the caller's callback, and newer_release hands it to the verifier before
 * reading any claim from it. Nothing is kept here: the policy is passed by value and the running
 * worker is held in the caller's pointer. Failures to start or verify end as debug lines, not as
 * exceptions.
 */
#include "adverts/website_updates.h"

#include "adverts/signed_documents.h"
#include "base/guarded.h"

#include <QRegularExpression>
#include <exception>

namespace website_updates {

distribution::UpdatePolicy with_feed_setting(distribution::UpdatePolicy policy,
                                             const Json& setting) {
    // The type test must come before get_ref, which throws on a value that is not text. Null, a
    // number or an empty text leaves the built-in address.
    if (policy.appcast_url && setting.is_string() && !setting.get_ref<const std::string&>().empty())
        policy.appcast_url = QString::fromStdString(setting.get<std::string>());
    return policy;
}

std::shared_ptr<JsonObjectFetcher> make_json_object_fetcher(const QString& url, double timeout) {
    return DaemonWorker::create<JsonObjectFetcher>(url, timeout);
}

void start_check(QObject* win, const QString& url, const FetcherFactory& fetcher_class,
                 std::shared_ptr<JsonObjectFetcher>& appcast_fetcher,
                 const std::function<void(const Json& block)>& on_fetched,
                 const DebugWriter& debug_print) {
    try {
        std::shared_ptr<JsonObjectFetcher> worker = fetcher_class(url, APPCAST_FETCH_TIMEOUT);
        if (!worker) {
            debug_print(QStringLiteral("[UPDATE] could not start check: no worker"));
            return;
        }
        // Wired before the start, so the result cannot be missed.
        QObject::connect(worker.get(), &JsonObjectFetcher::resultReady, win, on_fetched);
        // The pointer changes only after creation and wiring have succeeded, so an exception
        // before this point leaves the earlier worker in place.
        appcast_fetcher = worker;
        worker->start();
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("[UPDATE] could not start check: ") + error_text(e));
    } catch (...) {
        debug_print(QStringLiteral("[UPDATE] could not start check: unknown error"));
    }
}

bool is_release_version(const QString& version) {
    // The class [0-9] keeps digits of other scripts out. "1.2.3" matches, with or without a final
    // line break; "1.2", "v1.2.3" and "1.2.3-beta" do not.
    static const QRegularExpression pattern(QStringLiteral("\\A[0-9]+\\.[0-9]+\\.[0-9]+\\n?\\z"));
    return pattern.match(version).hasMatch();
}

std::optional<OfferedRelease> newer_release(const Json& block,
                                            const distribution::UpdatePolicy& policy,
                                            const Verifier& verify_manifest, const QString& running,
                                            const VersionTuple& version_tuple,
                                            const DebugWriter& debug_print) {
    Json claims;
    try {
        claims = verify_manifest(block, policy.appcast_kind);
    } catch (const signed_documents::NetworkError& e) {
        debug_print(QStringLiteral("[UPDATE] appcast rejected: ") +
                    QString::fromUtf8(e.kind_name()));
        return std::nullopt;
    } catch (const std::exception& e) {
        debug_print(QStringLiteral("[UPDATE] appcast rejected: ") + error_text(e));
        return std::nullopt;
    } catch (...) {
        debug_print(QStringLiteral("[UPDATE] appcast rejected: unknown error"));
        return std::nullopt;
    }
    // A missing claim and one of the wrong type both read as empty text, so a feed without a
    // usable version stops at the pattern check below.
    const auto text = [&](const char* name) {
        const auto it = claims.find(name);
        return it != claims.end() && it->is_string()
                   ? QString::fromStdString(it->get<std::string>())
                   : QString();
    };
    const QString latest = text("version");
    const QString url = text("url");
    // Checked before the comparison, so version_tuple gets the feed's version only in the
    // three-number form.
    if (!is_release_version(latest))
        return std::nullopt;
    if (!url.startsWith(policy.url_prefix) || !url.endsWith(policy.url_suffix))
        return std::nullopt;
    // The tuples compare number by number: with 1.9.2 running, 1.10.0 is newer because 10 > 9,
    // where a text comparison would say the opposite. An equal version is no offer.
    if (!(version_tuple(running) < version_tuple(latest)))
        return std::nullopt;
    debug_print(QStringLiteral("[UPDATE] newer version ") + latest +
                QStringLiteral(" available (running ") + running + QStringLiteral(")"));
    return OfferedRelease{latest, url};
}

} // namespace website_updates
