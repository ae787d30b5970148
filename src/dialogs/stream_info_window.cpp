/*
 * Builds the Stream Information window and fills its browser with the HTML that the caller's
 * render function returns. render_first lets an error out to the caller, while refresh, run by the
 * timer or by a colour change, logs through guarded and leaves the old text in place. The frame's
 * style sheet and the report both read the stored `colours`, so a theme change updates that field
 * before either is redone. The copy button works on what the browser currently holds, not on a new
 * report.
 */
#include "dialogs/stream_info_window.h"

#include "base/debug.h"
#include "base/guarded.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

StreamInfoWindow::StreamInfoWindow(Render render, const stream_report::Colours& colours_,
                                   QWidget* anchor)
    : QDialog(nullptr), colours(colours_), render_(std::move(render)) {
    // The window has no parent to own it, so closing it is what deletes it. A pointer to it held
    // elsewhere must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowModality(Qt::NonModal);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Stream Information"));
    setMinimumSize(360, 760);

    QScreen* screen = anchor ? anchor->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // An available area of 1280 by 900 asks for 384 by 720; the minimum size then raises the
    // height to 760.
    if (screen) {
        const QRect avail = screen->availableGeometry();
        resize(static_cast<int>(avail.width() * 0.3), static_cast<int>(avail.height() * 0.8));
    }

    auto* layout = new QVBoxLayout(this);
    browser = new QTextBrowser(this);
    browser->setReadOnly(true);
    // The report shows the stream's own words: a link in them is never followed.
    browser->setOpenExternalLinks(false);
    // Without this, a click would still make the browser load the link's target in place of the
    // report, even with external opening off.
    browser->setOpenLinks(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so the box reports it as rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    layout->addWidget(browser);
    copy_btn = new QPushButton(tr("Copy"), this);
    copied_label = new QLabel(tr("Copied to clipboard"), this);
    copied_label->setAlignment(Qt::AlignCenter);
    copied_label->hide();
    copy_hide_timer = new QTimer(this);
    copy_hide_timer->setSingleShot(true);
    connect(copy_hide_timer, &QTimer::timeout, copied_label, &QWidget::hide);
    connect(copy_btn, &QPushButton::clicked, this, &StreamInfoWindow::copy_all);
    auto* row = new QHBoxLayout();
    row->addWidget(copy_btn);
    row->addWidget(copied_label);
    row->addStretch(1);
    row->addWidget(buttons);
    layout->addLayout(row);

    _apply_browser_sheet();
}

void StreamInfoWindow::_apply_browser_sheet() {
    const ThemePalette& pal = colours.pal;
    // One arg call with all four values fills the markers in a single pass, so a percent sign
    // inside a value is not taken for a marker. The literals serve a palette that lacks the key.
    browser->setStyleSheet(
        QStringLiteral("QTextBrowser { background: %1; color: %2; border: 1px solid %3; "
                       "padding: 10px; } code { font-family: monospace; } a { color: %4; }")
            .arg(pal.value(QStringLiteral("panel"), QStringLiteral("#fff")),
                 pal.value(QStringLiteral("text"), QStringLiteral("#111")),
                 pal.value(QStringLiteral("border"), QStringLiteral("#ccc")),
                 colours.heading_color));
    copied_label->setStyleSheet(
        QStringLiteral("color: %1; font-weight: 600;").arg(colours.copied_color));
}

void StreamInfoWindow::set_colours(const stream_report::Colours& c) {
    colours = c;
    _apply_browser_sheet();
    refresh();
}

void StreamInfoWindow::render_first() {
    // Deliberately outside guarded: the caller learns here that no report can be built.
    browser->setHtml(render_(colours));
}

void StreamInfoWindow::start_refresh() {
    // Call this once per window, since each call creates and starts another timer.
    timer = new QTimer(this);
    timer->setInterval(REFRESH_MS);
    connect(timer, &QTimer::timeout, this, &StreamInfoWindow::refresh);
    timer->start();
}

void StreamInfoWindow::copy_all() {
    guarded(QStringLiteral("Copy stream info failed: "), [this] {
        QApplication::clipboard()->setText(browser->toPlainText());
        copied_label->show();
        // Starting a running timer restarts it, so a second copy shows the label for a full three
        // seconds again.
        copy_hide_timer->start(COPIED_SHOWN_MS);
        debug_print(QStringLiteral("Stream info copied to clipboard"));
    });
}

void StreamInfoWindow::refresh() {
    // A tick whose report cannot be built keeps the previous one; the next tick tries again.
    guarded(QStringLiteral("Stream info refresh failed: "), [this] {
        QPointer<QScrollBar> bar = browser->verticalScrollBar();
        const int value = bar->value();
        // The report is built completely before the browser is touched; if this throws, the old
        // text remains.
        const QString html = render_(colours);
        browser->setHtml(html);
        // setHtml replaces the document and loses the scroll position, so it is restored on the
        // next pass of the event loop. A shorter report limits it: position 500 with a new maximum
        // of 420 gives 420. The guarded pointer covers a scroll bar destroyed in the meantime.
        QTimer::singleShot(0, this, [bar, value] {
            if (bar)
                bar->setValue(std::min(value, bar->maximum()));
        });
    });
}
