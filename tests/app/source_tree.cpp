/*
 * Walks a folder tree and loads its sources into memory, unsorted, in the order the directory
 * iterator yields them.
 */
#include "source_tree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

std::vector<SourceText> read_sources(const QString& dir) {
    std::vector<SourceText> out;
    QDirIterator it(dir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // A file that cannot be opened is left out, and a missing folder gives an empty list.
        if (f.open(QIODevice::ReadOnly))
            out.push_back({QDir(dir).relativeFilePath(path), QString::fromUtf8(f.readAll())});
    }
    return out;
}
