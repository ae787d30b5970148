/*
 * Accepts short names from a table of letter advances filled once per font, and shapes only those
 * the table cannot settle.
 */
#include "browser/name_fit.h"

#include <algorithm>

NameFit::NameFit(const QFontMetrics& metrics, int room)
    : _metrics(metrics), _room(room), _slack(std::max(2, metrics.height() / 4)) {
    for (int c = 0; c < static_cast<int>(_ascii.size()); ++c)
        _ascii[static_cast<size_t>(c)] = metrics.horizontalAdvance(QChar(0x20 + c));
}

bool NameFit::fits(const QString& name) const {
    long long bound = 0;
    bool plain = true;
    for (const QChar ch : name) {
        const char16_t u = ch.unicode();
        if (u < 0x20 || u > 0x7E) {
            plain = false;
            break;
        }
        // At font height 16 the slack is 4, so ten letters of advance 7 count as 110.
        bound += _ascii[u - 0x20] + _slack;
        if (bound > _room)
            break;
    }
    if (plain && bound <= _room)
        return true;
    // A bound above the room doesn't refuse a name; only the shaped advance does.
    return _metrics.horizontalAdvance(name) <= _room;
}
