#include "base/key_names.h"

#include <QKeySequence>
#include <QStringList>

namespace key_names {

QString native(const QString& portable) {
    const QString separator = QStringLiteral(" / ");
    QStringList shown;
    for (const QString& part : portable.split(separator)) {
        const QKeySequence keys = QKeySequence::fromString(part, QKeySequence::PortableText);
        // "#" alone parses as a key, an unknown name as nothing.
        shown << (keys.isEmpty() ? part : keys.toString(QKeySequence::NativeText));
    }
    return shown.join(separator);
}

} // namespace key_names
