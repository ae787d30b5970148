#pragma once
// Sandbox and permission facts: which packaging sandbox the program runs in, whether folders
// can be written, and a folder chooser for places outside the sandbox.

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

class QWidget;

namespace permissions {

// "snap", "flatpak" or "none"; Snap wins when both are present.
QString get_sandbox_type();
bool is_sandboxed();

// Creates a missing folder, then writes and deletes the probe file ".write_test" in it.
// False on any file-system failure; a probe that could not be deleted is left in place.
bool check_directory_writable(const QString& path);
// Creates the folder with its parents and answers whether it is writable.
bool ensure_directory(const QString& path);

// The folder the user chose in the folder chooser, nullopt when cancelled.
std::optional<QString>
request_file_access(QWidget* parent = nullptr,
                    const QString& purpose = QStringLiteral("Select a folder"));

// sandbox_type, then whether each of config_dir, cache_dir, recordings_dir, screenshots_dir and
// log_dir is writable (a missing folder is created by the check).
nlohmann::ordered_json get_permission_status();

// No bookmarks outside macOS sandboxes: both answer nullopt.
std::optional<QByteArray> save_security_bookmark(const QString& path);
std::optional<QString> restore_security_bookmark(const QByteArray& bookmark_data);

} // namespace permissions
