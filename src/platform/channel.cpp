/*
 * Works out through which channel the running program was distributed and which update policy
 * follows from that. current gathers the facts (system, environment, package identity, build
 * marker, sandbox state), decide turns them into a channel without asking the system, and
 * policy_for maps the channel to a feed and a revert hint. update_policy chains these steps. The
 * package and sandbox answers are cached on first request, so later calls reuse them whatever is
 * passed as ask.
 */
#include "platform/channel.h"

#include "platform/_build_channel.h"
#include "platform/_darwin.h"
#include "platform/_win32.h"
#include "platform/appcast.h"
#include "platform/relaunch.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace distribution {

namespace {

// Serves both directions of the conversion, so texts must stay unique. A channel without a row
// here becomes an empty text and can't be parsed back.
const std::vector<std::pair<Channel, QString>>& channel_texts() {
    static const std::vector<std::pair<Channel, QString>> texts = {
        {Channel::SOURCE, QStringLiteral("source")},
        {Channel::SNAP, QStringLiteral("snap")},
        {Channel::APPIMAGE, QStringLiteral("appimage")},
        {Channel::FLATPAK, QStringLiteral("flatpak")},
        {Channel::MSIX, QStringLiteral("msix")},
        {Channel::WIN_INSTALLER, QStringLiteral("win-installer")},
        {Channel::MAC_WEBSITE, QStringLiteral("mac-website")},
        {Channel::MAC_APPSTORE, QStringLiteral("mac-appstore")},
        {Channel::MAC_MISMATCH, QStringLiteral("mac-mismatch")},
    };
    return texts;
}

// A variable that is set but empty counts as missing.
bool env_has(const Environment& env, const char* name) {
    return !env.value(QLatin1String(name)).isEmpty();
}

} // namespace

QString channel_text(Channel channel) {
    for (const auto& [c, text] : channel_texts())
        if (c == channel)
            return text;
    return QString();
}

// The match is exact: "snap" gives SNAP, while "Snap" throws.
Channel channel_from_text(const QString& text) {
    for (const auto& [c, t] : channel_texts())
        if (t == text)
            return c;
    throw std::invalid_argument("'" + text.toStdString() + "' is not a valid Channel");
}

QString revert_text(RevertHint hint) {
    switch (hint) {
    case RevertHint::SNAP_REVERT:
        return QStringLiteral("snap-revert");
    case RevertHint::LINUX_PREVIOUS_BUILD:
        return QStringLiteral("linux-previous-build");
    case RevertHint::WINDOWS_PREVIOUS_INSTALLER:
        return QStringLiteral("windows-previous-installer");
    case RevertHint::MAC_PREVIOUS_DMG:
        return QStringLiteral("mac-previous-dmg");
    case RevertHint::STORE:
        return QStringLiteral("store");
    case RevertHint::NONE:
        return QStringLiteral("none");
    }
    return QString();
}

// On macOS the build marker and the sandbox state must agree. A website marker with sandboxed true
// gives MAC_MISMATCH, and so does an unknown state, since an empty optional equals neither true
// nor false.
Channel decide(const QString& os_name, const Environment& env, bool standalone, bool packaged,
               const std::optional<QString>& build_channel, std::optional<bool> sandboxed) {
    if (os_name == QLatin1String("darwin")) {
        if (!standalone)
            return Channel::SOURCE;
        if (build_channel == BUILD_MAC_APPSTORE && sandboxed == true)
            return Channel::MAC_APPSTORE;
        if (build_channel == BUILD_MAC_WEBSITE && sandboxed == false)
            return Channel::MAC_WEBSITE;
        return Channel::MAC_MISMATCH;
    }
    if (os_name == QLatin1String("win32")) {
        // Asked before standalone, because a packaged program may be standalone too and would
        // otherwise pass for WIN_INSTALLER.
        if (packaged)
            return Channel::MSIX;
        if (standalone)
            return Channel::WIN_INSTALLER;
        return Channel::SOURCE;
    }
    // Any system name other than the two above ends up here. The first variable found wins: with
    // both SNAP and APPIMAGE set the answer is SNAP. standalone plays no part.
    if (env_has(env, "SNAP"))
        return Channel::SNAP;
    if (env_has(env, "APPIMAGE"))
        return Channel::APPIMAGE;
    if (env_has(env, "FLATPAK_ID"))
        return Channel::FLATPAK;
    return Channel::SOURCE;
}

// A policy without a URL has no feed to ask, yet its kind, prefix and suffix are still filled in,
// so callers must test the URL itself.
UpdatePolicy policy_for(Channel channel, const QString& os_name) {
    using namespace appcast;
    if (os_name == QLatin1String("darwin")) {
        const auto row = [&](std::optional<QString> url, RevertHint revert) {
            return UpdatePolicy{std::move(url), MACOS_APPCAST_KIND, DOWNLOAD_URL_PREFIX,
                                MACOS_URL_SUFFIX, revert};
        };
        if (channel == Channel::MAC_WEBSITE)
            return row(MACOS_APPCAST_URL, RevertHint::MAC_PREVIOUS_DMG);
        if (channel == Channel::MAC_APPSTORE)
            return row(std::nullopt, RevertHint::STORE);
        // SOURCE and MAC_MISMATCH land here: no feed and nothing to revert to.
        return row(std::nullopt, RevertHint::NONE);
    }
    if (os_name == QLatin1String("win32")) {
        const auto row = [&](std::optional<QString> url, RevertHint revert) {
            return UpdatePolicy{std::move(url), WINDOWS_APPCAST_KIND, DOWNLOAD_URL_PREFIX,
                                WINDOWS_URL_SUFFIX, revert};
        };
        if (channel == Channel::WIN_INSTALLER)
            return row(WINDOWS_APPCAST_URL, RevertHint::WINDOWS_PREVIOUS_INSTALLER);
        if (channel == Channel::MSIX)
            return row(std::nullopt, RevertHint::STORE);
        return row(std::nullopt, RevertHint::NONE);
    }
    if (channel == Channel::SNAP)
        return UpdatePolicy{std::nullopt, LINUX_APPCAST_KIND, DOWNLOAD_URL_PREFIX, QString(),
                            RevertHint::SNAP_REVERT};
    // Every channel but SNAP gets the Linux feed here, SOURCE and FLATPAK included. The suffix is
    // empty.
    return UpdatePolicy{LINUX_APPCAST_URL, LINUX_APPCAST_KIND, DOWNLOAD_URL_PREFIX, QString(),
                        RevertHint::LINUX_PREVIOUS_BUILD};
}

UpdatePolicy policy_for(const QString& channel, const QString& os_name) {
    return policy_for(channel_from_text(channel), os_name);
}

Channel current(const OsName& os_name, const std::optional<Environment>& env,
                std::optional<bool> packaged, const std::optional<QString>& build_channel,
                std::optional<bool> sandboxed) {
    const QString name = platform::_platform(os_name);
    const Environment environment = env ? *env : runtime::process_environment();
    // Package identity is looked up only on Windows, and only when the caller gave no answer.
    const bool is_packaged =
        packaged ? *packaged : (name == QLatin1String("win32") ? _is_packaged() : false);
    const bool standalone = runtime::is_standalone();
    if (name == QLatin1String("darwin")) {
        // Before :: only namespaces, types and templates are considered, so build_channel means
        // the namespace there despite the parameter of the same name.
        const QString marker = build_channel ? *build_channel : build_channel::CHANNEL;
        std::optional<bool> in_sandbox = sandboxed;
        // The entitlement is read only for a standalone program, since decide answers SOURCE for
        // others without looking at it.
        if (!in_sandbox && standalone)
            in_sandbox = _is_sandboxed();
        return decide(name, environment, standalone, is_packaged, marker, in_sandbox);
    }
    return decide(name, environment, standalone, is_packaged);
}

UpdatePolicy update_policy(const OsName& os_name, const std::optional<Environment>& env,
                           std::optional<bool> packaged) {
    // Resolved once and passed to both steps, so the channel and its policy are chosen for the
    // same system.
    const QString name = platform::_platform(os_name);
    return policy_for(current(name, env, packaged), name);
}

// The system is checked first, so no channel is worked out elsewhere. A failure counts as not
// being the App Store build.
bool is_mac_appstore() {
    if (platform::running_system() != QLatin1String("darwin"))
        return false;
    try {
        return current() == Channel::MAC_APPSTORE;
    } catch (...) {
        return false;
    }
}

bool _is_packaged(const std::function<bool()>& ask) {
    if (!_packaged_cache) {
        try {
            _packaged_cache = ask ? ask() : win32::has_package_identity();
        } catch (...) {
            // A failed lookup counts as packaged and is cached like a real answer. On Windows that
            // leads to MSIX, whose policy carries no feed URL.
            _packaged_cache = true;
        }
    }
    return *_packaged_cache;
}

std::optional<bool> _is_sandboxed(const std::function<bool()>& ask) {
    if (!_sandboxed_cache) {
        try {
            _sandboxed_cache.emplace(ask ? ask()
                                         : darwin::own_entitlement(darwin::SANDBOX_ENTITLEMENT));
        } catch (...) {
            // Fills the cache with an unknown answer. Assigning std::nullopt would empty the cache
            // itself, and the question would be asked again on each call. For a standalone macOS
            // program decide turns unknown into MAC_MISMATCH.
            _sandboxed_cache.emplace(std::nullopt);
        }
    }
    return *_sandboxed_cache;
}

} // namespace distribution
