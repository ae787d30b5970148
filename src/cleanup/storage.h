#pragma once
// What the storage cleanup measures and deletes, without widgets: the JSON size of a stored
// list, the size of a folder tree or of one folder level, and the deletion of the media files
// the program made in a folder.

#include <QString>
#include <QStringList>
#include <functional>
#include <nlohmann/json.hpp>

namespace storage {

// Bytes of the value's JSON text written with ", " and ": " separators, members in their own
// order and non-ASCII characters as themselves; 0 when it cannot be written.
qint64 serialized_size(const nlohmann::ordered_json& value);

// Regular files of the whole tree (hidden ones too; links to folders are not entered); 0 for
// no folder. A file that cannot be read is skipped.
qint64 tree_size(const QString& folder);
// Regular files directly inside the folder; sub-folders add nothing; 0 for no folder.
qint64 folder_level_size(const QString& folder);

// Whether a file name is one the program gives its recordings ("<name>_YYYYmmdd_HHMMSS_ffffff.ts")
// or libmpv its screenshots ("mpv-shotNNNN.<image>").
bool is_program_media_file(const QString& file_name);
// Deletes the program's media files directly inside the folder (links to files included, the
// link itself); other files, sub-folders and their content stay. Every failure becomes one line
// for `log`.
void clear_program_media(const QString& folder, const std::function<void(const QString&)>& log);

} // namespace storage
