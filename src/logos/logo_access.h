#pragma once
// What other features read and change of the channel logo queue's state.

class QIcon;
class QString;
struct LogoState;

namespace logos {

// The logo a row shows until its own arrives; null when there is none to show.
const QIcon* default_row_icon(const LogoState& s);
// The logo obtained for `url`; null while it has not arrived.
const QIcon* cached_logo(const LogoState& s, const QString& url);
// The logos obtained so far are forgotten (their cache folder is being emptied).
void forget_cached_logos(LogoState& s);
// At close: waits up to `msecs_each` for each loader still running to end.
void wait_for_loaders(LogoState& s, int msecs_each);

} // namespace logos
