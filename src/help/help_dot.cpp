/*
 * Puts a "?" label beside a group box's title and keeps it there. _add_help_dot builds the label,
 * routes its link to the window's opener, installs a Follow filter on the group box and places the
 * dot once; afterwards Follow calls place again on events that can move the title.
 */
#include "help/help_dot.h"

#include "mainwindow/mainwindow.h"
#include "platform/app_constants.h"
#include "platform/helpers.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QUrl>

#include <algorithm>

namespace help_dot {

namespace {

// QGroupBox::initStyleOption is protected, so the option is filled by hand. An invalid rectangle
// makes place estimate the position instead.
QRect title_rect(QGroupBox* group) {
    try {
        QStyleOptionGroupBox opt;
        opt.initFrom(group);
        opt.text = group->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        opt.textAlignment = Qt::AlignLeft;
        opt.lineWidth = 1;
        return group->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel,
                                              group);
    } catch (...) {
        return QRect();
    }
}

// Floor division: a title rectangle near the top edge gives a negative y before the clamp.
int floor_half(int v) {
    // Plain division rounds towards zero: -3 / 2 is -1, while this gives -2.
    return v >= 0 ? v / 2 : -((-v + 1) / 2);
}

} // namespace

void place(QLabel* dot, QGroupBox* group) {
    if (!dot || !group)
        return;
    const QRect rect = title_rect(group);
    // Right to left the title sits at the right edge and the dot goes before it, on its left.
    const bool mirrored = group->isRightToLeft();
    int x = 0;
    int y = 0;
    if (!rect.isValid() || rect.width() <= 0) {
        const QFontMetrics fm(group->font());
        // Estimate for a title starting 9 pixels in, with the same 6 pixel gap as below. A 60
        // pixel title puts the dot at 75, or at 209 when mirrored in a 300 pixel box with a 16
        // pixel dot.
        const int after_title = 9 + fm.horizontalAdvance(group->title()) + 6;
        x = mirrored ? group->width() - after_title - dot->width() : after_title;
        y = std::max(0, floor_half(fm.height() - dot->height()));
    } else {
        x = mirrored ? rect.left() - 6 - dot->width() : rect.right() + 6;
        y = rect.center().y() - dot->height() / 2;
    }
    dot->move(x, std::max(0, y));
    dot->raise();
}

// The dot is the parent, so the filter is deleted with it; neither pointer is owned here.
Follow::Follow(QLabel* dot, QGroupBox* group) : QObject(dot), dot_(dot), group_(group) {}

bool Follow::eventFilter(QObject* obj, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        // Moves only the dot, never the group box, so this causes no further resize of the watched
        // widget.
        place(dot_, group_);
        break;
    default:
        break;
    }
    Q_UNUSED(obj);
    return false; // the group box gets every event as usual
}

} // namespace help_dot

// Returns the group it was given, null included, so a call can wrap the group box in place.
QGroupBox* MainWindow::_add_help_dot(QGroupBox* group, const QString& anchor) {
    if (!group)
        return group;
    const QString link = site_link(MANUAL_URL + QLatin1Char('#') + anchor, _store_build);
    auto* dot = new QLabel(group);
    dot->setTextFormat(Qt::RichText);
    dot->setText(
        QStringLiteral("<a href=\"%1\" style=\"color:#8a8a8a; text-decoration:none;\">?</a>")
            .arg(link.toHtmlEscaped()));
    // Links go through the window's opener (the system's web browser), which tests replace.
    dot->setOpenExternalLinks(false);
    connect(dot, &QLabel::linkActivated, this,
            [this](const QString& target) { _open_web_link(QUrl(target), tr("Help")); });
    dot->setTextInteractionFlags(Qt::TextBrowserInteraction);
    dot->setToolTip(tr("Open the manual for this setting"));
    dot->setCursor(Qt::PointingHandCursor);
    dot->setAlignment(Qt::AlignCenter);
    // Must come before place, which reads the dot's width and height. The 8 pixel radius below is
    // half of DOT_SIZE and makes the border a circle; change them together.
    dot->setFixedSize(help_dot::DOT_SIZE, help_dot::DOT_SIZE);
    dot->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #8a8a8a; border-radius: 8px; "
                                      "font-weight: bold; font-size: 10px; }"));
    group->installEventFilter(new help_dot::Follow(dot, group));
    help_dot::place(dot, group);
    // A child added to a parent that is already visible stays hidden until it is shown.
    dot->show();
    return group;
}
