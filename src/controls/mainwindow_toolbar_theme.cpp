// The toolbar's and the buffer bar's look for the current theme: style sheets, rounded masks,
// icons tinted in the theme's text colour, and the record button's two looks.
#include "controls/overlay_rules.h"
#include "controls/toolbar_state.h"
#include "mainwindow/mainwindow.h"
#include "recording/recording_access.h"

#include <QGraphicsDropShadowEffect>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRegion>
#include <QStyle>

namespace {

// The widget's rectangle, one pixel narrower and lower, with rounded corners, as a region.
QRegion rounded_region(const QRect& rect, int radius) {
    // A 200 by 40 widget gives a path 199 wide and 39 high, so the rounded right and bottom edges
    // fall inside the widget instead of on its border.
    QPainterPath path;
    path.addRoundedRect(QRectF(rect.adjusted(0, 0, -1, -1)), radius, radius);
    // QRegion takes whole-pixel points, so the curves are flattened to a polygon and rounded
    // first. A mask is one-bit: a pixel is either shown or cut, with no soft edge.
    return QRegion(path.toFillPolygon().toPolygon());
}

} // namespace

void MainWindow::_apply_toolbar_theme(const QMap<QString, QString>& palette) {
    // Kept even while there is no toolbar, because _update_record_button_icon reads the palette
    // from here and not from an argument.
    _toolbar->_toolbar_palette = palette;
    if (!floatingToolbar)
        return;
    const QString icon_color = overlay_rules::toolbar_icon_color(palette);
    const QSize icon_size = _toolbar->toolbar_icon_size;
    // The style sheet's radius and the mask set next both come from _toolbar_radius, so the
    // painted corners and the cut corners agree. Give both the same radius if either changes.
    floatingToolbar->setStyleSheet(overlay_rules::toolbar_style_sheet(palette, _toolbar_radius()));
    _update_toolbar_mask();
    if (toolbar_volume_label)
        toolbar_volume_label->setStyleSheet(QStringLiteral("color: ") + icon_color +
                                            QStringLiteral("; padding-left: 4px;"));
    // The picture-in-picture and multiview buttons keep the size they were built with.
    for (QPushButton* btn :
         {toolbar_play_btn, toolbar_stop_btn, toolbar_fullscreen_btn, toolbar_record_btn,
          toolbar_folder_btn, toolbar_audio_btn, toolbar_subtitle_btn, toolbar_mute_btn,
          toolbar_screenshot_btn, toolbar_shots_folder_btn, toolbar_streaminfo_btn,
          toolbar_prev_btn, toolbar_next_btn})
        if (btn)
            btn->setIconSize(icon_size);

    // Finds the base icon by name; the first match wins, and an unknown name or a null base gives
    // an empty icon. Tinting starts from _toolbar_base_icons, which this method never alters, so
    // repeated theme changes do not tint an already tinted picture.
    const auto themed_icon = [&](const QString& key) {
        for (const auto& [name, icon] : _toolbar->_toolbar_base_icons)
            if (name == key)
                return icon.isNull() ? QIcon() : _tint_icon(icon, icon_color, icon_size);
        return QIcon();
    };
    // Both pictures are stored before _update_play_button_icon runs, which leaves the choice
    // between them to that method.
    if (toolbar_play_btn) {
        _toolbar->toolbar_play_icon = themed_icon(QStringLiteral("play"));
        _toolbar->toolbar_pause_icon = themed_icon(QStringLiteral("pause"));
        _update_play_button_icon();
    }
    // The record button shows this same stop icon while recording, so it has to be stored before
    // _update_record_button_icon runs at the end.
    if (toolbar_stop_btn) {
        _toolbar->toolbar_stop_icon = themed_icon(QStringLiteral("stop"));
        toolbar_stop_btn->setIcon(_toolbar->toolbar_stop_icon);
    }
    const auto tint_onto = [&](QPushButton* btn, const QString& key) {
        if (btn)
            btn->setIcon(themed_icon(key));
    };
    tint_onto(toolbar_fullscreen_btn, QStringLiteral("fullscreen"));
    tint_onto(toolbar_folder_btn, QStringLiteral("folder"));
    tint_onto(toolbar_audio_btn, QStringLiteral("audio"));
    tint_onto(toolbar_subtitle_btn, QStringLiteral("subtitle"));
    // The base icon named "volume" is stored under the key "normal". The button's checked state
    // stands for muted and picks which of the two is shown now.
    if (toolbar_mute_btn) {
        _toolbar->toolbar_mute_icons = {
            {QStringLiteral("muted"), themed_icon(QStringLiteral("muted"))},
            {QStringLiteral("normal"), themed_icon(QStringLiteral("volume"))}};
        toolbar_mute_btn->setIcon(_toolbar->toolbar_mute_icons.value(
            toolbar_mute_btn->isChecked() ? QStringLiteral("muted") : QStringLiteral("normal")));
    }
    tint_onto(toolbar_screenshot_btn, QStringLiteral("camera"));
    tint_onto(toolbar_shots_folder_btn, QStringLiteral("shots_folder"));
    tint_onto(toolbar_streaminfo_btn, QStringLiteral("info"));
    tint_onto(toolbar_prev_btn, QStringLiteral("prev"));
    tint_onto(toolbar_next_btn, QStringLiteral("next"));
    tint_onto(toolbar_pip_btn, QStringLiteral("pip"));
    tint_onto(toolbar_multiview_btn, QStringLiteral("multiview"));
    // Comes last because it reads the palette and the stop icon stored above.
    _update_record_button_icon();
}

// Returns a one-colour copy of the icon in its own shape. A null icon, an empty rendering or an
// exception gives back the icon that came in, so a button never loses its picture through a failed
// tint.
QIcon MainWindow::_tint_icon(const QIcon& icon, const QString& color, const QSize& size) const {
    if (icon.isNull())
        return icon;
    try {
        // Qt may render the icon smaller than asked, so everything below uses the size of `base`
        // and not `size`.
        const QPixmap base = icon.pixmap(size, QIcon::Normal, QIcon::Off);
        if (base.isNull())
            return icon;
        // Same device pixels and ratio as the rendered icon, so it stays sharp on dense screens.
        QPixmap tinted(base.size());
        tinted.setDevicePixelRatio(base.devicePixelRatio());
        tinted.fill(Qt::transparent);
        QPainter painter(&tinted);
        // Source copies the pixels with their alpha unchanged, which the colouring step then
        // relies on.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(0, 0, base);
        // Keeps each pixel's alpha and replaces its colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        // Painter units are logical while base.size() counts device pixels. At ratio 2 a 24-unit
        // icon has 48 pixels, so this rectangle is 48 units wide, twice what is needed; the
        // surplus is clipped at the pixmap's edge.
        painter.fillRect(QRect(QPoint(0, 0), base.size()), QColor(color));
        // Painting ends before the pixmap is copied into the icon, since copies of a QPixmap share
        // their data.
        painter.end();
        return QIcon(tinted);
    } catch (...) {
        return icon;
    }
}

std::array<int, 3> MainWindow::_hex_to_rgb(const QString& color) {
    return overlay_rules::hex_to_rgb(color);
}

// Follows the toolbar's height at the moment of the call; without a toolbar it answers 4.
int MainWindow::_toolbar_radius() const {
    if (!floatingToolbar)
        return 4;
    return overlay_rules::toolbar_radius(floatingToolbar->height());
}

// A mask is a fixed shape in the widget's own coordinates. After a change of size it has to be
// computed again, or the toolbar stays cut to its former outline.
void MainWindow::_update_toolbar_mask() {
    if (!floatingToolbar)
        return;
    const QRect rect = floatingToolbar->rect();
    // isNull holds only when width and height are both 0, so a toolbar without a size keeps the
    // mask it has.
    if (rect.isNull())
        return;
    floatingToolbar->setMask(rounded_region(rect, _toolbar_radius()));
}

void MainWindow::_apply_buffer_bar_theme(const QString& theme,
                                         const QMap<QString, QString>& palette) {
    if (!buffer_bar)
        return;
    // One call yields all three style sheets from the same bar height. The bar is required, while
    // each of the two fills may be absent.
    const auto styles = overlay_rules::buffer_bar_styles(theme, palette, buffer_bar->height());
    buffer_bar->setStyleSheet(styles.bar);
    if (buffer_progress_fill)
        buffer_progress_fill->setStyleSheet(styles.progress);
    if (buffer_fill)
        buffer_fill->setStyleSheet(styles.cache);
    _update_buffer_bar_mask();
}

void MainWindow::_apply_buffer_label_theme(const QString& theme) {
    const QList<QLabel*> labels = {buffer_time_left, buffer_cache_label, buffer_time_right};
    if (!buffer_time_left && !buffer_cache_label && !buffer_time_right)
        return;
    // One shadow colour serves all the labels: black, with only its alpha depending on the theme.
    const QColor shadow(0, 0, 0, overlay_rules::buffer_label_shadow_alpha(theme));
    for (QLabel* label : labels) {
        if (!label)
            continue;
        // The radius is worked out for each label, as their heights can differ;
        // _update_buffer_label_masks asks for it in the same way.
        label->setStyleSheet(overlay_rules::buffer_label_style(theme, _buffer_label_radius(label)));
        // Another kind of effect is left as it is.
        if (auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(label->graphicsEffect())) {
            // Only a shadow that is already attached gets adjusted. A label without an effect
            // gives a null cast and receives none here.
            effect->setColor(shadow);
            effect->setBlurRadius(10);
            effect->setOffset(QPointF(0, 2));
        }
    }
    _update_buffer_label_masks();
}

// Like the toolbar's mask, this has to run again whenever the bar's size changes; the radius is
// derived from the same rectangle that is cut.
void MainWindow::_update_buffer_bar_mask() {
    if (!buffer_bar)
        return;
    const QRect rect = buffer_bar->rect();
    if (rect.isNull())
        return;
    buffer_bar->setMask(rounded_region(rect, overlay_rules::buffer_bar_radius(rect.height())));
}

void MainWindow::_update_buffer_label_masks() {
    for (QLabel* label : {buffer_time_left, buffer_cache_label, buffer_time_right}) {
        if (!label || label->rect().isNull())
            continue;
        label->setMask(rounded_region(label->rect(), _buffer_label_radius(label)));
    }
}

// A label that has no height yet is measured by its size hint, and by 18 if the hint is invalid.
// With height 0 and a hint of 60 by 16, the rule is asked about 16. A null label gives 4.
int MainWindow::_buffer_label_radius(QLabel* lbl) const {
    if (!lbl)
        return 4;
    int h = lbl->height();
    if (h <= 0) {
        const QSize hint = lbl->sizeHint();
        h = hint.isValid() ? hint.height() : 18;
    }
    return overlay_rules::buffer_label_radius(h);
}

void MainWindow::_update_record_button_icon() {
    if (!toolbar_record_btn)
        return;
    const bool active = recording::is_recording(*_recording);
    // The recorder decides, not the button: a click that did not lead to a running recording loses
    // its checked state here.
    toolbar_record_btn->setChecked(active);
    toolbar_record_btn->setStyleSheet(
        overlay_rules::record_button_style(_toolbar->_toolbar_palette, active));
    // The style's standard stop symbol stands in until a themed stop icon has been stored. The
    // idle icon is used as stored, since _apply_toolbar_theme does not tint it; the palette
    // reaches the button through the style sheet above.
    if (active)
        toolbar_record_btn->setIcon(_toolbar->toolbar_stop_icon.isNull()
                                        ? style()->standardIcon(QStyle::SP_MediaStop)
                                        : _toolbar->toolbar_stop_icon);
    else
        toolbar_record_btn->setIcon(
            _toolbar->toolbar_record_icon.isNull() ? QIcon() : _toolbar->toolbar_record_icon);
}
