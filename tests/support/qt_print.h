#pragma once
// Qt's text as GoogleTest prints it in a failure: the text itself, not its code units.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
