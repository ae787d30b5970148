#pragma once
// Small file helpers: atomic replacement, tree removal and Windows-safe file names.

#include "platform/platform.h"

#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

namespace fsutil {

// A failed file operation; `winerror` is set only for errors that carry a Windows error code.
class OsError : public std::runtime_error {
public:
    explicit OsError(const QString& message, int errno_value = 0, std::optional<int> winerror = {})
        : std::runtime_error(message.toStdString()), errno_value(errno_value), winerror(winerror) {}
    int errno_value;
    std::optional<int> winerror;
};

inline const std::vector<double> REPLACE_RETRY_DELAYS = {0.025, 0.05, 0.1, 0.2, 0.4,
                                                         0.4,   0.4,  0.4, 0.4};
inline const std::vector<int> RETRY_WINERRORS = {5, 32, 33};
const QStringList& DOS_DEVICE_NAMES();

using ReplaceFn = std::function<void(const QString& src, const QString& dst)>;
using SleepFn = std::function<void(double seconds)>;

// Renames `src` over `dst`. Throws OsError when the rename fails (on Windows after retrying
// sharing violations with the given delays).
void atomic_replace(const QString& src, const QString& dst, const OsName& os_name = std::nullopt,
                    const ReplaceFn& replace = {}, const SleepFn& sleep = {},
                    const std::vector<double>& delays = REPLACE_RETRY_DELAYS);

bool is_sharing_violation(const std::exception& exc);

// Removal hook: called with the path of an entry that could not be removed.
using OnError = std::function<void(const QString& failed_path)>;
using RmtreeFn = std::function<void(const QString& path, const OnError& onerror)>;

// Deletes the tree at `path`; answers the paths left because they could not be deleted.
QStringList remove_tree(const QString& path, const OsName& os_name = std::nullopt,
                        const RmtreeFn& rmtree = {});

QString safe_filename(const QString& name, const OsName& os_name = std::nullopt);

// Writes `data` to a temporary file beside `dst` (flushed and synced) and moves it into place.
// On failure the temporary file is removed, `dst` keeps its old content and OsError is thrown.
// Unsynced, a write made on the GUI thread costs no disk wait; a power cut may then leave the
// old content or an empty file, never a part of the new one mixed with the old.
enum class Sync { Yes, No };
void write_file_atomic(const QString& dst, const QByteArray& data, Sync sync = Sync::Yes);

// The same for content too large to hold in memory: `write` streams it into the temporary file
// and throws to abandon the write.
void write_file_atomic(const QString& dst, const std::function<void(QIODevice& out)>& write,
                       Sync sync = Sync::Yes);

// Caches hold stream URLs with credentials: their folders are the owner's alone (0700), made
// with any missing parents, and their files are created readable by the owner alone (0600).
// False when the folder cannot be made.
bool make_private_dir(const QString& path);
// Opens `file` for writing (truncated), creating it 0600 when it is new.
bool open_private(QFile& file);

} // namespace fsutil
