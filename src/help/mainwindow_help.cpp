// The Help menu's windows and links. Each window is built anew on every opening, fitted to its
// screen, and deleted when it closes; nothing of it stays on the window.
#include "base/debug.h"
#include "base/guarded.h"
#include "base/key_names.h"
#include "base/prompter.h"
#include "help/help_state.h"
#include "help/reference_pages.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/menu_state.h"
#include "mainwindow/overlay_state.h"
#include "platform/app_constants.h"
#include "platform/app_paths.h"
#include "platform/helpers.h"
#include "screen_fit/screen_fit.h"
#include "theme/theme.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A dialog that goes when it closes, with a vertical layout.
QDialog* new_dialog(QWidget* parent, const QString& title, const QSize& minimum) {
    // The dialog deletes itself on closing, so callers must not touch the pointer after exec()
    // returns or once a shown dialog may have closed.
    auto* dialog = new QDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    dialog->setMinimumSize(minimum);
    // Constructing the layout with the dialog installs it; page_browser and the callers then reach
    // it through dialog->layout().
    new QVBoxLayout(dialog);
    return dialog;
}

// A read-only page that follows no link itself.
QTextBrowser* page_browser(QDialog* dialog) {
    auto* browser = new QTextBrowser(dialog);
    browser->setOpenExternalLinks(false);
    dialog->layout()->addWidget(browser);
    return browser;
}

// accept() ends in QDialog::done, which also deletes a dialog that has WA_DeleteOnClose set. The
// caller must still add the button to a layout.
QPushButton* close_button(QDialog* dialog, const QString& text) {
    auto* button = new QPushButton(text, dialog);
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    return button;
}

QFrame* separator_line(QWidget* parent, const QString& style) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(style);
    return line;
}

} // namespace

// ---- Keyboard Shortcuts and Help ----

void MainWindow::show_keyboard_shortcuts() {
    // Shown without blocking, so the list can stay open while the player is used. The other
    // windows here run with exec().
    QDialog* dialog = new_dialog(this, tr("Keyboard Shortcuts"), QSize(500, 500));
    page_browser(dialog)->setHtml(reference_pages::shortcuts_page(key_names::native));
    dialog->layout()->addWidget(close_button(dialog, tr("Close")));
    screen_fit::fit_window(dialog);
    dialog->show();
}

void MainWindow::show_help() {
    QDialog* dialog = new_dialog(this, tr("Help"), QSize(750, 650));
    // The page is built on each opening, with key_names::native turning the portable key names
    // into the text shown to the user.
    page_browser(dialog)->setHtml(reference_pages::help_page(key_names::native));
    dialog->layout()->addWidget(close_button(dialog, tr("Close")));
    screen_fit::fit_window(dialog);
    // Runs a nested event loop until the dialog closes. It must stay the last use of `dialog`,
    // which is deleted on closing.
    dialog->exec();
}

// ---- About ----

void MainWindow::show_about() {
    // Colours are read on every opening, so a change of theme shows the next time the window is
    // opened.
    const EpgThemeColors colours = _get_epg_theme_colors();
    // Qt style sheets cascade from parent widgets to their children, so the labels state outright
    // that they have no border and no background.
    const QString plain = QStringLiteral("border: none; background: transparent;");
    const QString muted = QStringLiteral("color: ") + colours.value(QStringLiteral("subtext")) +
                          QStringLiteral("; border: none; background: transparent;");
    const QString line = QStringLiteral("background-color: ") +
                         colours.value(QStringLiteral("panel_border")) +
                         QStringLiteral("; max-height: 1px; border: none;");
    const QString accent = _menus->_palette.value(QStringLiteral("accent"));
    const QString years = reference_pages::about_years(QDate::currentDate().year());

    // Set up by hand rather than with new_dialog, because only the width has a minimum here and
    // the layout needs its own spacing and margins.
    auto* dialog = new QDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("About %1").arg(PLAYER_NAME));
    dialog->setMinimumWidth(400);
    dialog->setModal(true);
    auto* layout = new QVBoxLayout(dialog);
    layout->setSpacing(15);
    layout->setContentsMargins(20, 20, 20, 20);

    auto* header_layout = new QHBoxLayout();
    auto* app_icon_label = new QLabel(dialog);
    const QString icon_path = get_icon_path(QStringLiteral("app.png"));
    // Without an icon file the label stays empty and the rest of the header is unchanged. The
    // image is fitted into 64 by 64 pixels with its proportions kept.
    if (!icon_path.isEmpty() && QFileInfo::exists(icon_path))
        app_icon_label->setPixmap(
            QPixmap(icon_path).scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    app_icon_label->setStyleSheet(plain);
    header_layout->addWidget(app_icon_label);
    auto* title_layout = new QVBoxLayout();
    auto* title_label =
        new QLabel(QStringLiteral("<h2>") + PLAYER_NAME + QStringLiteral("</h2>"), dialog);
    title_label->setStyleSheet(plain);
    title_layout->addWidget(title_label);
    auto* version_label = new QLabel(tr("Version") + QLatin1Char(' ') + VERSION, dialog);
    version_label->setStyleSheet(muted);
    title_layout->addWidget(version_label);
    // The two stretches take up the spare room, so the name and version stay at the top and next
    // to the icon.
    title_layout->addStretch();
    header_layout->addLayout(title_layout);
    header_layout->addStretch();
    layout->addLayout(header_layout);

    layout->addWidget(separator_line(dialog, line));

    auto* desc_label = new QLabel(tr("A feature-rich IPTV player for live TV streaming."), dialog);
    desc_label->setStyleSheet(plain);
    desc_label->setWordWrap(true);
    desc_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(desc_label);

    auto* disclaimer = new QLabel(
        tr("%1 is a media player. It does not provide, host or include any channels or content.")
            .arg(PLAYER_NAME),
        dialog);
    disclaimer->setWordWrap(true);
    disclaimer->setAlignment(Qt::AlignCenter);
    disclaimer->setStyleSheet(muted);
    layout->addWidget(disclaimer);

    // The address can come from the config, which is why it is escaped before it enters the markup
    // below.
    const QString site = _site_url();
    auto* website_label = new QLabel(dialog);
    website_label->setTextFormat(Qt::RichText);
    // The three values go in with a single arg() call, which replaces all markers in one pass.
    // Chained calls would take a percent sequence inside the address, such as "%20", for another
    // marker.
    website_label->setText(
        QStringLiteral("<a href=\"%1\" style=\"color:%2\">%3</a>")
            .arg(reference_pages::html_escape(site), accent,
                 reference_pages::html_escape(reference_pages::site_host(site))));
    website_label->setStyleSheet(plain);
    website_label->setAlignment(Qt::AlignCenter);
    // Through the window's opener, which says so when no browser opens the site.
    website_label->setOpenExternalLinks(false);
    connect(website_label, &QLabel::linkActivated, this, [this](const QString& target) {
        // site_link is applied only at the click, so the label itself carries the plain site
        // address.
        _open_web_link(QUrl(site_link(target, _store_build)), tr("About"));
    });
    layout->addWidget(website_label);

    layout->addWidget(separator_line(dialog, line));

    auto* footer = new QLabel(tr("\u00a9 %1 The %2 developers").arg(years, PLAYER_NAME), dialog);
    footer->setStyleSheet(muted);
    footer->setAlignment(Qt::AlignCenter);
    layout->addWidget(footer);

    auto* buttons = new QHBoxLayout();
    auto* licenses_btn = new QPushButton(tr("Third-Party Licenses"), dialog);
    // The dialog is the connection's context, so the lambda cannot run after it is gone. It is
    // also passed on as the parent, which keeps the licence window above this one.
    connect(licenses_btn, &QPushButton::clicked, dialog,
            [this, dialog] { _show_third_party_licenses(dialog); });
    buttons->addWidget(licenses_btn);
    auto* close_btn = new QPushButton(tr("Close"), dialog);
    connect(close_btn, &QPushButton::clicked, dialog, &QDialog::accept);
    buttons->addWidget(close_btn);
    layout->addLayout(buttons);

    screen_fit::fit_dialog(dialog, buttons);
    dialog->exec();
}

// ---- Open-source notices and licence texts ----

void MainWindow::_show_third_party_licenses(QWidget* parent) {
    const QString muted = _get_epg_theme_colors().value(QStringLiteral("subtext"));
    const QString link_colour = _menus->_palette.value(QStringLiteral("accent"));

    QDialog* dialog = new_dialog(parent, tr("Third-Party Licenses"), QSize(640, 560));
    QTextBrowser* browser = page_browser(dialog);
    // Otherwise the browser would try to load a clicked address as its own document. Now a click
    // only emits anchorClicked, which open_link handles.
    browser->setOpenLinks(false);
    // Must precede setHtml: a default style sheet applies only to HTML inserted after it was set.
    browser->document()->setDefaultStyleSheet(reference_pages::notices_link_sheet(link_colour));
    browser->setHtml(reference_pages::notices_page(third_party_components(), muted));
    // Two kinds of link occur on the page. "license:GPL-2.0" has the scheme "license" and the path
    // "GPL-2.0", which is the key of a bundled text; other links go to the web opener.
    auto open_link = [this, dialog](const QUrl& url) {
        if (url.scheme() == QLatin1String("license"))
            _show_license_text(dialog, url.path());
        else
            _open_web_link(url, tr("Third-Party Licenses"));
    };
    connect(browser, &QTextBrowser::anchorClicked, dialog, open_link);
    dialog->layout()->addWidget(close_button(dialog, tr("Close")));
    screen_fit::fit_window(dialog);
    dialog->exec();
}

// An unknown key does nothing at all. A known one such as "GPL-2.0" leads to
// "licenses/GPL-2.0.txt".
void MainWindow::_show_license_text(QWidget* parent, const QString& key) {
    // Only the table's keys ever name a file, whatever else the link holds.
    if (!reference_pages::names_licence_key(third_party_components(), key))
        return;
    const QString filename = QStringLiteral("licenses/") + key + QStringLiteral(".txt");
    // The replacement lookup is tested first because calling an empty std::function throws.
    const QString path =
        _help->_resource_path ? _help->_resource_path(filename) : get_resource_path(filename);
    QFile file(path);
    QString text;
    // The isFile test rejects a missing path or a directory before any attempt to open it.
    bool read = QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
    if (read) {
        text = QString::fromUtf8(file.readAll());
        // readAll has no way to report a failure, so the error state is checked afterwards. A read
        // that broke off then ends in the warning and not in a shortened licence.
        read = file.error() == QFileDevice::NoError;
    }
    if (!read) {
        prompter().warning(parent, tr("Third-Party Licenses"),
                           tr("The license text could not be found."));
        return;
    }
    QDialog* viewer = new_dialog(parent, key, QSize(640, 560));
    // A plain text widget shows the text without interpreting markup, and the fixed-width font
    // keeps columns and indents aligned.
    auto* edit = new QPlainTextEdit(viewer);
    edit->setReadOnly(true);
    edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edit->setPlainText(text);
    viewer->layout()->addWidget(edit);
    viewer->layout()->addWidget(close_button(viewer, tr("Close")));
    screen_fit::fit_window(viewer);
    viewer->exec();
}

// ---- The maker's pages ----

QString MainWindow::_site_url() const {
    // Worked out from the config on each call and never stored, so a changed setting applies to
    // the next link.
    return reference_pages::site_url(config);
}

// False means that nothing was opened and sends _open_or_copy to its fallback. A replacement
// opener, when set, decides the result alone.
bool MainWindow::_open_in_browser(const QUrl& url) {
    if (_overlays->_open_external_url)
        return _overlays->_open_external_url(url);
    return QDesktopServices::openUrl(url);
}

// `shown` is what lands on the clipboard and in the debug output, while `failed_text` is the
// complete message. The callers build that message around the same text, so the user reads exactly
// what was copied.
void MainWindow::_open_or_copy(const QUrl& url, const QString& shown, const QString& title,
                               const QString& failed_text) {
    if (_open_in_browser(url))
        return;
    guarded(QStringLiteral("[open] could not open or copy: "), [&] {
        debug_print(QStringLiteral("[open] nothing opened ") + shown);
        // Copied before the message appears, because the message says that the text is already on
        // the clipboard.
        QApplication::clipboard()->setText(shown);
        prompter().information(this, title, failed_text);
    });
}

void MainWindow::_open_web_link(const QUrl& url, const QString& title) {
    const QString address = url.toString();
    _open_or_copy(url, address, title, reference_pages::browser_fallback_text(address));
}

// Two forms of one folder: the file URL is made from the path as given, while the shown and copied
// text uses native separators, so "C:/Rec" reads as "C:\Rec" on Windows.
void MainWindow::_open_folder(const QString& folder, const QString& title) {
    const QString path = QDir::toNativeSeparators(folder);
    _open_or_copy(QUrl::fromLocalFile(folder), path, title,
                  reference_pages::folder_fallback_text(path));
}

void MainWindow::open_privacy_policy() {
    _open_site_page(reference_pages::PRIVACY_PATH, tr("Privacy Policy"));
}

void MainWindow::open_feedback_page() {
    _open_site_page(reference_pages::CONTACT_PATH, tr("Send Feedback"));
}

// A configured site address comes back from _site_url without trailing slashes, so a path that
// begins with one joins on with a single slash. site_link gets the joined address, and its result
// is both opened and copied.
void MainWindow::_open_site_page(const QString& path, const QString& title) {
    const QString address = site_link(_site_url() + path, _store_build);
    _open_or_copy(QUrl(address), address, title, reference_pages::browser_fallback_text(address));
}
