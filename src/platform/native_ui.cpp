// The widget half of the native module.
#include "platform/native.h"

#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QWidget>

namespace native {

void set_app_icon(QWidget* window, const std::optional<QString>& icons_dir) {
    try {
        const QString folder =
            icons_dir ? *icons_dir : paths::get_resource_path(QStringLiteral("icons"));
        const QString path = QDir(folder).filePath(QStringLiteral("app.png"));
        if (window && QFileInfo::exists(path))
            window->setWindowIcon(QIcon(path));
    } catch (...) {
        // A missing icon is cosmetic.
    }
}

} // namespace native
