// The widget half of the native module.
#include "platform/native.h"

#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QWidget>

namespace native {

void set_app_icon(QWidget* window, const std::optional<QString>& icons_dir) {
    const QString folder =
        icons_dir ? *icons_dir : paths::get_resource_path(QStringLiteral("icons"));
    const QString path = QDir(folder).filePath(QStringLiteral("app.png"));
    if (window && QFileInfo::exists(path)) // a missing icon is cosmetic
        window->setWindowIcon(QIcon(path));
}

} // namespace native
