#pragma once
// How the running copy was distributed (its distribution channel) and what follows from that for
// updates: whether it looks for newer releases, at which feed, which feed kind it accepts, which
// download addresses it may offer and how its user goes back to an earlier release.
//
// `decide` and `policy_for` are pure and take every fact as an argument, so each system's rules
// run on any system; `current` and `update_policy` gather the facts from the running process.
// Only the two platform probes remember their answers. GUI thread only (the probe caches are not
// locked).

#include "platform/platform.h"

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

namespace distribution {

// Unrelated to the playlist's Channel record.
enum class Channel {
    SOURCE,
    SNAP,
    APPIMAGE,
    FLATPAK,
    MSIX,
    WIN_INSTALLER,
    MAC_WEBSITE,
    MAC_APPSTORE,
    MAC_MISMATCH,
};

enum class RevertHint {
    SNAP_REVERT,
    LINUX_PREVIOUS_BUILD,
    WINDOWS_PREVIOUS_INSTALLER,
    MAC_PREVIOUS_DMG,
    STORE,
    NONE,
};

// A channel's text ("source", "snap", ..., "mac-mismatch") and back; a text that names no
// channel throws std::invalid_argument.
QString channel_text(Channel channel);
Channel channel_from_text(const QString& text);
QString revert_text(RevertHint hint);

// The build markers of the two macOS distributions; any other marker names neither.
inline const QString BUILD_MAC_WEBSITE = QStringLiteral("mac-website");
inline const QString BUILD_MAC_APPSTORE = QStringLiteral("mac-appstore");

struct UpdatePolicy {
    std::optional<QString> appcast_url; // none: this channel never checks
    QString appcast_kind;               // the kind the signed feed must declare
    QString url_prefix;                 // an offered download must begin with it
    QString url_suffix;                 // ... and end with it (empty on Linux: any ending)
    RevertHint revert;
    bool operator==(const UpdatePolicy&) const = default;
};

using Environment = QHash<QString, QString>;

// `sandboxed` absent means no answer.
Channel decide(const QString& os_name, const Environment& env, bool standalone, bool packaged,
               const std::optional<QString>& build_channel = std::nullopt,
               std::optional<bool> sandboxed = std::nullopt);

UpdatePolicy policy_for(Channel channel, const QString& os_name);
// Throws std::invalid_argument for a text that names no channel.
UpdatePolicy policy_for(const QString& channel, const QString& os_name);

// Each absent argument is gathered from the running process; a given one is used unchanged.
Channel current(const OsName& os_name = std::nullopt,
                const std::optional<Environment>& env = std::nullopt,
                std::optional<bool> packaged = std::nullopt,
                const std::optional<QString>& build_channel = std::nullopt,
                std::optional<bool> sandboxed = std::nullopt);
UpdatePolicy update_policy(const OsName& os_name = std::nullopt,
                           const std::optional<Environment>& env = std::nullopt,
                           std::optional<bool> packaged = std::nullopt);

// Whether this copy is the Mac App Store distribution; false on every other system. Never fails.
bool is_mac_appstore();

// Probe answers, filled on a probe's first call and kept for the process.
inline std::optional<bool> _packaged_cache;
inline std::optional<std::optional<bool>> _sandboxed_cache;

// Windows: whether the copy runs with a package identity. A failing probe counts as packaged,
// so a copy whose packaging is unknown never checks. `ask` replaces the system call.
bool _is_packaged(const std::function<bool()>& ask = {});
// macOS: whether the copy runs in the App Sandbox; no answer when the probe fails.
std::optional<bool> _is_sandboxed(const std::function<bool()>& ask = {});

} // namespace distribution
