#include "adverts/update_notice.h"

#include "base/prompter.h"
#include "platform/app_constants.h"

#include <QCoreApplication>

namespace website_updates {

void _notify_update(QWidget* win, bool& notified, const QString& version, const QString& url,
                    const QString& running, const std::function<void(const QUrl&)>& open_url) {
    if (notified)
        return;
    notified = true;
    // Looked up in the window's translation context; the placeholders are filled afterwards,
    // so a translation keeps them.
    QString text = QCoreApplication::translate(
        "MainWindow", "A new version is available: {v}. You are running {c}.");
    text.replace(QStringLiteral("{v}"), version);
    text.replace(QStringLiteral("{c}"), running);
    prompter().notice(win, PLAYER_NAME, text, QCoreApplication::translate("MainWindow", "Download"),
                      [open_url, url] {
                          if (open_url)
                              open_url(QUrl(url));
                      });
}

} // namespace website_updates
