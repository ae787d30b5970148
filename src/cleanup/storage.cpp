/*
 * Measures stored values and folders, and deletes the media files whose names fit the program's
 * patterns. A value is measured by writing its JSON text in memory and counting the bytes; folders
 * are measured by adding up file sizes, over the tree or over one level. The measuring functions
 * give 0 where there is nothing to measure, while deletion reports failures through the caller's
 * log and goes on with the next file.
 */
#include "cleanup/storage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace storage {

namespace {

using Json = nlohmann::ordered_json;

// Recurses itself because dump() either leaves out the spaces or breaks lines. For an object with
// a holding 1 and 2, this gives {"a": [1, 2]}, 13 bytes, where the compact form has 11.
void write_json(const Json& v, std::string& out) {
    switch (v.type()) {
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (const auto& [k, item] : v.items()) {
            if (!first)
                out += ", ";
            first = false;
            // Writing the key as a JSON value adds its quotes and escapes. Strict handling throws
            // on invalid UTF-8, which serialized_size turns into 0.
            out += Json(k).dump(-1, ' ', false, Json::error_handler_t::strict);
            out += ": ";
            write_json(item, out);
        }
        out += '}';
        return;
    }
    case Json::value_t::array: {
        out += '[';
        bool first = true;
        for (const Json& item : v) {
            if (!first)
                out += ", ";
            first = false;
            write_json(item, out);
        }
        out += ']';
        return;
    }
    default:
        // Texts with only the escapes JSON requires, numbers in their shortest form (1.0).
        out += v.dump(-1, ' ', false, Json::error_handler_t::strict);
    }
}

} // namespace

qint64 serialized_size(const nlohmann::ordered_json& value) {
    try {
        std::string out;
        write_json(value, out);
        return static_cast<qint64>(out.size());
    } catch (...) {
        return 0;
    }
}

qint64 tree_size(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return 0;
    qint64 total = 0;
    // Hidden and system entries must be asked for by name, or their bytes would be missing from
    // the total.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isFile()) // a link counts with its target's size
            total += info.size();
    }
    return total;
}

qint64 folder_level_size(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return 0;
    qint64 total = 0;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                             QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : entries) {
        if (info.isFile()) // a link counts with its target's size
            total += info.size();
    }
    return total;
}

bool is_program_media_file(const QString& file_name) {
    // Recordings need some text before the three groups of 8, 6 and 6 digits, and match case
    // exactly. Screenshots match in either case: mpv-shot0001.JPG fits, while mpv-shot.jpg has no
    // digit and does not.
    static const QRegularExpression recording(QStringLiteral("^.+_\\d{8}_\\d{6}_\\d{6}\\.ts$"));
    static const QRegularExpression shot(
        QStringLiteral("^mpv-shot\\d+\\.(jpg|jpeg|png|webp|jxl|avif)$"),
        QRegularExpression::CaseInsensitiveOption);
    return recording.match(file_name).hasMatch() || shot.match(file_name).hasMatch();
}

void clear_program_media(const QString& folder, const std::function<void(const QString&)>& log) {
    const QFileInfo dir(folder);
    if (folder.isEmpty() || !dir.isDir())
        return;
    QDir d(folder);
    // An unreadable folder would list as empty and look like one with nothing to delete, so it is
    // reported instead.
    if (!d.isReadable()) {
        log(QStringLiteral("[Cleanup] Media cleanup failed: cannot list ") + folder);
        return;
    }
    for (const QFileInfo& info :
         d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // Both tests guard the deletion below: a name that fits neither pattern keeps its file.
        if (!info.isFile() || !is_program_media_file(info.fileName()))
            continue;
        QFile f(info.filePath()); // a link is removed itself, never its target
        if (!f.remove())
            log(QStringLiteral("[Cleanup] Could not delete ") + info.fileName() +
                QStringLiteral(": ") + f.errorString());
    }
}

} // namespace storage
