#pragma once
// The notice of a newer release: a non-modal box over `win` offering to open the download.

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace website_updates {

// Shows the notice unless `notified` is already true, and sets it first, so that even a failure
// while building the box allows no second notice. The download button hands `url` to
// `open_url`; Close does nothing. Returns at once.
void _notify_update(QWidget* win, bool& notified, const QString& version, const QString& url,
                    const QString& running, const std::function<void(const QUrl&)>& open_url);

} // namespace website_updates
