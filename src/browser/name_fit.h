#pragma once
// Whether a channel name fits on one line of a given width, as the font's shaped advance says.
// Shaping a name is the dear part of adding a row; a short plain-ASCII name whose widest reading
// of its letters still fits is known to fit without it.

#include <QFontMetrics>
#include <QString>

#include <array>

class NameFit {
public:
    NameFit(const QFontMetrics& metrics, int room);

    // horizontalAdvance(name) <= room.
    bool fits(const QString& name) const;

private:
    QFontMetrics _metrics;
    int _room;
    // Advances of the printable ASCII letters, each alone.
    std::array<int, 95> _ascii{};
    // Added for each letter: kerning, ligatures and rounding move a shaped advance by less.
    int _slack;
};
