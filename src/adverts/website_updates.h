#pragma once
// The update check's logic: starting the feed fetch and judging the fetched feed. The main
// window hands in every collaborator (the worker factory, the verifier, the running version,
// the version reader, the debug writer), so all of it runs without a window.

#include "platform/channel.h"
#include "workers/json_fetchers.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace website_updates {

using Json = nlohmann::ordered_json;

inline constexpr int UPDATE_CHECK_DELAY_MS = 3000;
inline constexpr double APPCAST_FETCH_TIMEOUT = 5.0;

// The configuration key whose non-empty text replaces the built-in feed address.
inline constexpr const char* FEED_URL_CONFIG_KEY = "updateFeedUrl";

// The policy with the configured feed address in place of the built-in one. A copy whose
// channel never checks keeps no address.
distribution::UpdatePolicy with_feed_setting(distribution::UpdatePolicy policy,
                                             const Json& setting);

struct OfferedRelease {
    QString version; // as the feed writes it
    QString url;     // unchanged
    bool operator==(const OfferedRelease&) const = default;
};

using DebugWriter = std::function<void(const QString& line)>;
using Verifier = std::function<Json(const Json& block, const QString& kind)>;
using VersionTuple = std::function<std::vector<long long>(const QString& version)>;
using FetcherFactory =
    std::function<std::shared_ptr<JsonObjectFetcher>(const QString& url, double timeout)>;

// The real factory: a JsonObjectFetcher daemon worker.
std::shared_ptr<JsonObjectFetcher> make_json_object_fetcher(const QString& url, double timeout);

// Creates the worker, delivers its `resultReady` to `on_fetched` on `win`'s thread, keeps it in
// `appcast_fetcher` and starts it. The worker's `error` is not listened to. Never throws: a
// failure is one debug line, and a worker already kept stays kept.
void start_check(QObject* win, const QString& url, const FetcherFactory& fetcher_class,
                 std::shared_ptr<JsonObjectFetcher>& appcast_fetcher,
                 const std::function<void(const Json& block)>& on_fetched,
                 const DebugWriter& debug_print);

// Three runs of ASCII digits joined by dots, with at most one line break after them.
bool is_release_version(const QString& version);

// The release the feed offers: it must verify as the policy's kind, name a release version
// newer than `running` and a download address inside the policy's prefix and suffix. A refused
// feed is one debug line; the other refusals are silent.
std::optional<OfferedRelease> newer_release(const Json& block,
                                            const distribution::UpdatePolicy& policy,
                                            const Verifier& verify_manifest, const QString& running,
                                            const VersionTuple& version_tuple,
                                            const DebugWriter& debug_print);

} // namespace website_updates
