#pragma once
// The stream of one multiview cell, as the grid reports it and the saved state keeps it.

#include <QString>

struct CellStream {
    QString url;
    QString name;
    QString logo;
    // The category the stream came from; empty when none is known.
    QString category = {};
    bool operator==(const CellStream&) const = default;
};
