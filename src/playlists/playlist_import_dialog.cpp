/*
 * Builds a dialog with a playlist tab and, when asked for and given its rows, an Xtream tab, and
 * turns the current tab's fields into one JSON request. The constructor creates the tab widget
 * first, since each tab builder creates its fields and then adds its page to it. Check boxes
 * switch fields on and off or swap the URL and file rows through their toggled signals. OK runs
 * `_handle_accept`, which checks the current tab, fills `result` and passes it to
 * `_accept_if_checked`, where the owner's callback has the last word. The caller reads `result`
 * after the dialog closes.
 */
#include "playlists/playlist_import_dialog.h"

#include "base/prompter.h"
#include "base/window_text.h"
#include "platform/paths.h"
#include "playlists/disabled_field_guard.h"
#include "playlists/playlist_cache.h"
#include "screen_fit/screen_fit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

using json = nlohmann::ordered_json;

namespace {

// The dialog speaks through the main window's translations.
QSpinBox* offset_spin(long long value) {
    // The value is clamped while still 64 bits wide, before the cast to int: 4294967297 becomes
    // 24, where a cast first could wrap it to 1. The box has no parent here; the form layout it is
    // added to gives it one.
    auto* spin = new QSpinBox;
    spin->setRange(-24, 24);
    spin->setSuffix(QStringLiteral(" h"));
    // Out-of-range defaults show as the nearest bound.
    spin->setValue(static_cast<int>(std::clamp<long long>(value, -24, 24)));
    return spin;
}

// The JSON library expects its strings in UTF-8, which is what toStdString produces.
std::string utf8(const QString& s) {
    return s.toStdString();
}

// A key already in `into` gets the new value and keeps its place; a new key goes to the end,
// because ordered_json keeps insertion order. `from` must be an object for its keys to carry over.
void merge(json& into, const json& from) {
    for (const auto& [key, value] : from.items())
        into[key] = value;
}

} // namespace

// The playlist tab is built first and so has index 0, the Xtream tab index 1. The focus handler
// and `_handle_accept` both rely on these positions, so a tab inserted before them would break
// both.
PlaylistImportDialog::PlaylistImportDialog(QWidget* parent, bool include_xtream_,
                                           long long default_epg_offset,
                                           const UaProxyRows& playlist_rows,
                                           const std::optional<UaProxyRows>& xtream_rows)
    : QDialog(parent), include_xtream(include_xtream_) {
    setWindowTitle(include_xtream ? tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Import Playlist"))
                                  : tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Add Playlist")));
    setMinimumSize(520, 280);
    tabs = new QTabWidget;
    _build_playlist_tab(default_epg_offset, playlist_rows);
    // Without rows the tab is left out even if `include_xtream` is set. Its pointers then stay
    // null, which is why later code tests them as well as the flag.
    if (include_xtream && xtream_rows)
        _build_xtream_tab(default_epg_offset, *xtream_rows);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    result = json::object();
    // OK does not go straight to QDialog::accept, so a failed check can leave the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &PlaylistImportDialog::_handle_accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Typing goes to the first field of the page shown, not to the tab bar.
    playlist_name_input->setFocus();
    // Connected after the tabs are added, because adding the first tab already changes the current
    // index and would emit this signal.
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 0)
            playlist_name_input->setFocus();
        else if (xtream_name_input)
            xtream_name_input->setFocus();
    });
}

void PlaylistImportDialog::_build_playlist_tab(long long default_epg_offset,
                                               const UaProxyRows& rows) {
    auto* playlist_tab = new QWidget;
    playlist_form = new QFormLayout(playlist_tab);

    playlist_name_input = new QLineEdit;
    playlist_form->addRow(tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Playlist Name:")),
                          playlist_name_input);

    // The URL field sits in a wrapper widget, so that the whole row can be hidden as one and its
    // label found through it. The zero margins keep the field in line with the plain fields of the
    // form.
    url_row = new QWidget;
    auto* url_row_layout = new QHBoxLayout(url_row);
    url_row_layout->setContentsMargins(0, 0, 0, 0);
    playlist_url_input = new QLineEdit;
    playlist_url_input->setPlaceholderText(QStringLiteral("http://example.com/list.m3u"));
    url_row_layout->addWidget(playlist_url_input);
    playlist_form->addRow(tr_mw(QT_TRANSLATE_NOOP("MainWindow", "M3U URL:")), url_row);

    import_file_checkbox =
        new QCheckBox(tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Import from file")));
    playlist_form->addRow(QString(), import_file_checkbox);

    file_row = new QWidget;
    auto* file_row_layout = new QHBoxLayout(file_row);
    file_row_layout->setContentsMargins(0, 0, 0, 0);
    playlist_file_input = new QLineEdit;
    playlist_file_input->setReadOnly(true);
    browse_file_btn = new QPushButton(tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Browse...")));
    file_row_layout->addWidget(playlist_file_input);
    file_row_layout->addWidget(browse_file_btn);
    playlist_form->addRow(tr_mw(QT_TRANSLATE_NOOP("MainWindow", "File:")), file_row);
    // The check box starts unticked and emits nothing until it changes, so the matching state,
    // with the file row hidden, is set by hand. The label is a separate widget of the form and has
    // to be hidden along with the row.
    file_row->hide();
    file_row_label = qobject_cast<QLabel*>(playlist_form->labelForField(file_row));
    if (file_row_label)
        file_row_label->hide();

    epg_url_input = new QLineEdit;
    epg_url_input->setPlaceholderText(
        QStringLiteral("http://server/xmltv.php?username=...&password=..."));
    epg_auto_checkbox =
        new QCheckBox(tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Auto-detect TV Guide URL")));
    epg_offset_spin = offset_spin(default_epg_offset);
    // Connected before the box is ticked below: setChecked(true) changes the state, so it emits
    // toggled and runs `_toggle_epg_auto`, which leaves the URL field disabled.
    connect(epg_auto_checkbox, &QCheckBox::toggled, this, &PlaylistImportDialog::_toggle_epg_auto);
    epg_url_input->setEnabled(false);
    guard_disabled_field(epg_url_input);
    epg_auto_checkbox->setChecked(true);
    playlist_form->addRow(tr_mw(QT_TRANSLATE_NOOP("MainWindow", "TV Guide URL:")), epg_url_input);
    playlist_form->addRow(QString(), epg_auto_checkbox);
    playlist_form->addRow(tr_mw(QT_TRANSLATE_NOOP("MainWindow", "TV Guide Offset:")),
                          epg_offset_spin);

    // The getter is kept even when there is no container to show, and is called on OK whenever it
    // is set.
    pl_ua_proxy_container = rows.container;
    pl_ua_proxy_getter = rows.getter;
    if (pl_ua_proxy_container)
        playlist_form->addRow(pl_ua_proxy_container);

    connect(import_file_checkbox, &QCheckBox::toggled, this,
            &PlaylistImportDialog::_toggle_import_mode);
    connect(browse_file_btn, &QPushButton::clicked, this, &PlaylistImportDialog::_choose_file);
    tabs->addTab(screen_fit::scroll_page(playlist_tab),
                 tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Playlist")));
}

void PlaylistImportDialog::_build_xtream_tab(long long default_epg_offset,
                                             const UaProxyRows& rows) {
    auto* xtream_tab = new QWidget;
    xtream_form = new QFormLayout(xtream_tab);
    xtream_name_input = new QLineEdit;
    xtream_user_input = new QLineEdit;
    xtream_pass_input = new QLineEdit;
    // Masks the display only; text() still returns what was typed.
    xtream_pass_input->setEchoMode(QLineEdit::Password);
    xtream_server_input = new QLineEdit;
    xtream_form->addRow(tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Name:")), xtream_name_input);
    xtream_form->addRow(tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Username:")), xtream_user_input);
    xtream_form->addRow(tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Password:")), xtream_pass_input);
    xtream_form->addRow(tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Server (with port):")),
                        xtream_server_input);

    xtream_epg_url_input = new QLineEdit;
    xtream_epg_url_input->setPlaceholderText(
        tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Leave empty to auto-detect")));
    xtream_epg_auto_checkbox =
        new QCheckBox(tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Auto-detect TV Guide URL")));
    xtream_epg_offset_spin = offset_spin(default_epg_offset);
    connect(xtream_epg_auto_checkbox, &QCheckBox::toggled, this,
            &PlaylistImportDialog::_toggle_xt_epg_auto);
    xtream_epg_auto_checkbox->setChecked(true);
    xtream_epg_url_input->setEnabled(false);
    xtream_form->addRow(tr_mw(QT_TRANSLATE_NOOP("MainWindow", "TV Guide URL:")),
                        xtream_epg_url_input);
    xtream_form->addRow(QString(), xtream_epg_auto_checkbox);
    xtream_form->addRow(tr_mw(QT_TRANSLATE_NOOP("MainWindow", "TV Guide Offset:")),
                        xtream_epg_offset_spin);

    xt_ua_proxy_container = rows.container;
    xt_ua_proxy_getter = rows.getter;
    if (xt_ua_proxy_container)
        xtream_form->addRow(xt_ua_proxy_container);
    tabs->addTab(screen_fit::scroll_page(xtream_tab),
                 tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Xtream API")));
}

// Changes the enabled state and not the text: `_handle_accept` copies whatever the field holds
// into `epg_url`, ticked or not, and sends `epg_auto` beside it.
void PlaylistImportDialog::_toggle_epg_auto(bool checked) {
    epg_url_input->setEnabled(!checked);
}

void PlaylistImportDialog::_toggle_xt_epg_auto(bool checked) {
    xtream_epg_url_input->setEnabled(!checked);
}

// Only visibility changes, so a typed URL and a chosen path both survive switching back and forth.
// On OK the check box decides which of the two is read.
void PlaylistImportDialog::_toggle_import_mode(bool checked) {
    url_row->setVisible(!checked);
    if (QWidget* label = playlist_form->labelForField(url_row))
        label->setVisible(!checked);
    file_row->setVisible(checked);
    if (file_row_label)
        file_row_label->setVisible(checked);
}

void PlaylistImportDialog::_choose_file() {
    const QString path = prompter().get_open_file_name(
        this, tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Select Playlist File")),
        paths::get_user_home(),
        tr_mw(QT_TRANSLATE_NOOP("MainWindow", "M3U Files (*.m3u *.m3u8);;All Files (*)")));
    // An empty path means the file dialog was cancelled; the earlier choice stays.
    if (path.isEmpty())
        return;
    playlist_file_input->setText(path);
    // The file's stem fills a blank name only. After a first file has filled it, choosing a second
    // one changes the path but keeps the name.
    if (playlist_name_input->text().trimmed().isEmpty())
        playlist_name_input->setText(file_stem(QFileInfo(path).fileName()));
}

// Each tab's checks come before the first write to `result`, so an early return leaves it empty
// and the dialog open.
void PlaylistImportDialog::_handle_accept() {
    const int current_tab = tabs->currentIndex();
    // `xtream_form` is null when the tab was not built.
    if (include_xtream && xtream_form && current_tab == 1) {
        const QString name = xtream_name_input->text().trimmed();
        const QString username = xtream_user_input->text().trimmed();
        const QString password = xtream_pass_input->text().trimmed();
        const QString server = xtream_server_input->text().trimmed();
        // The name is not among the required fields, so an Xtream request can carry an empty one.
        if (username.isEmpty() || password.isEmpty() || server.isEmpty()) {
            prompter().warning(this, tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Xtream API")),
                               tr_mw(QT_TRANSLATE_NOOP(
                                   "MainWindow", "Username, password, and server are required.")));
            return;
        }
        result["mode"] = "xtream";
        result["name"] = utf8(name);
        result["username"] = utf8(username);
        result["password"] = utf8(password);
        result["server"] = utf8(server);
        result["epg_url"] = utf8(xtream_epg_url_input->text().trimmed());
        result["epg_auto"] = xtream_epg_auto_checkbox->isChecked();
        result["epg_offset"] = static_cast<long long>(xtream_epg_offset_spin->value());
        // Merged last, so the getter's keys follow `epg_offset` and would replace an earlier key
        // of the same name. Calling an empty std::function throws, hence the test.
        if (xt_ua_proxy_getter)
            merge(result, xt_ua_proxy_getter());
        _accept_if_checked();
        return;
    }
    const QString name = playlist_name_input->text().trimmed();
    if (name.isEmpty()) {
        prompter().warning(this, tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Playlist")),
                           tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Please enter a playlist name.")));
        return;
    }
    // `value` holds a file path or a URL, and `mode` tells the reader of the request which.
    QString mode, value;
    if (import_file_checkbox->isChecked()) {
        value = playlist_file_input->text().trimmed();
        if (value.isEmpty()) {
            prompter().warning(
                this, tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Playlist")),
                tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Please choose a playlist file.")));
            return;
        }
        mode = QStringLiteral("file");
    } else {
        value = playlist_url_input->text().trimmed();
        if (value.isEmpty()) {
            prompter().warning(this, tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Playlist")),
                               tr_mw(QT_TRANSLATE_NOOP("MainWindow", "Please enter an M3U URL.")));
            return;
        }
        mode = QStringLiteral("url");
    }
    result["mode"] = utf8(mode);
    result["name"] = utf8(name);
    result["value"] = utf8(value);
    result["epg_url"] = utf8(epg_url_input->text().trimmed());
    result["epg_auto"] = epg_auto_checkbox->isChecked();
    result["epg_offset"] = static_cast<long long>(epg_offset_spin->value());
    if (pl_ua_proxy_getter)
        merge(result, pl_ua_proxy_getter());
    _accept_if_checked();
}

// With no `accept_check` set, the request is accepted as it is. After a refusal `result` is
// emptied, because the next OK may come from the other tab: otherwise the `username` and
// `password` of a refused Xtream request would remain in a playlist request. The input widgets are
// not touched, so the user can try again.
void PlaylistImportDialog::_accept_if_checked() {
    if (accept_check && !accept_check(result)) {
        result = PlaylistImportRequest::object();
        return;
    }
    accept();
}
