// The widget half of the permission module.
#include "platform/permissions.h"

#include "base/prompter.h"

#include <QDir>

namespace permissions {

std::optional<QString> request_file_access(QWidget* parent, const QString& purpose) {
    // The standard chooser shows folders only.
    const QString chosen = prompter().get_existing_directory(parent, purpose, QDir::homePath());
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

} // namespace permissions
