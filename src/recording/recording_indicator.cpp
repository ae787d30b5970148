/*
 * Builds a small label that shows a dot from an image file, or one it paints itself, and cuts the
 * widget to the dot's shape.
 */
#include "recording/recording_indicator.h"

#include "platform/app_paths.h"

#include <QBitmap>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>

RecordingIndicator::RecordingIndicator(QWidget* parent) : QLabel(parent) {
    setFixedSize(20, 20);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("background: transparent; border: none; padding: 0; margin: 0;"));
    setScaledContents(true);

    const QString path = get_resource_path(QStringLiteral("red_dot.png"));
    QPixmap pixmap = QFileInfo::exists(path) ? QPixmap(path) : QPixmap();
    // A missing file and one that cannot be decoded both end here. The transparent fill matters:
    // the alpha mask below is taken from this image, so the corners outside the circle are cut
    // away.
    if (pixmap.isNull()) {
        pixmap = QPixmap(20, 20);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 0, 0));
        painter.drawEllipse(0, 0, 20, 20);
        painter.end();
    }
    setPixmap(pixmap.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The mask comes from the unscaled image, which is made at the widget's size.
    setMask(QBitmap::fromImage(pixmap.toImage().createAlphaMask()));
}
