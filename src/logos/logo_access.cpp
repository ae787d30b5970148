/*
 * Lends other features the logo queue's icons as pointers into LogoState, with null for none, and
 * passes on their requests to clear or wait.
 */
#include "logos/logo_access.h"

#include "logos/logo_state.h"

namespace logos {

const QIcon* default_row_icon(const LogoState& s) {
    if (!s.default_icon || s.default_icon->isNull())
        return nullptr;
    return &*s.default_icon;
}

const QIcon* cached_logo(const LogoState& s, const QString& url) {
    if (url.isEmpty())
        return nullptr;
    const auto it = s.channel_icons.constFind(url);
    // Valid only until channel_icons next changes.
    return it == s.channel_icons.constEnd() ? nullptr : &*it;
}

void forget_cached_logos(LogoState& s) {
    s.channel_icons.clear();
}

void wait_for_loaders(LogoState& s, int msecs_each) {
    s._abandoned_loaders.wait(msecs_each);
}

} // namespace logos
