#pragma once
// Key names as the user sees them: Qt's native text of each key, translated with Qt's own texts
// ("Strg+S", "Leertaste" in German), never a name written by hand.

#include <QString>

namespace key_names {

// `portable`: keys in Qt's portable form, several that do the same joined by " / "
// ("F / F11 / Esc"). Each is shown in its native text, joined the same way; a part that names
// no key is kept as written.
QString native(const QString& portable);

} // namespace key_names
