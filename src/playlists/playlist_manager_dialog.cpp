/*
 * Runs a two-tab dialog where saved playlists and Xtream accounts are added, edited, opened,
 * refreshed and removed. The rows hold nothing but text, and that text is the key: an action takes
 * it from the selection, reads the configuration through the host, changes its copy, hands the
 * whole value back and refills the list. Entry building, name order and status wording come from
 * the manager functions, while downloads and opening belong to the host. Status lines are worked
 * out afresh on a new selection or a refill. The account info request runs on a worker, and
 * `_info_worker` marks it as running until its thread finishes.
 */
#include "playlists/playlist_manager_dialog.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/json_text.h"
#include "base/prompter.h"
#include "base/pysem.h"
#include "base/window_text.h"
#include "platform/app_constants.h"
#include "platform/app_paths.h"
#include "playlists/disabled_field_guard.h"
#include "playlists/manager_rules.h"
#include "playlists/playlist_entry.h"
#include "playlists/playlist_manager_host.h"
#include "screen_fit/screen_fit.h"
#include "theme/theme.h"
#include "workers/worker.h"
#include "xtream/xtream_api.h"
#include "xtream/xtream_request_thread.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

using Json = nlohmann::ordered_json;

namespace {

// The guide URL field follows the auto-detect box: editable only while detection is off.
void tie_guide_field(QCheckBox* auto_box, QLineEdit* url_input) {
    guard_disabled_field(url_input);
    // The first state is applied by hand because `toggled` reports changes only, and the callers
    // tick the box before they call this function.
    url_input->setEnabled(!auto_box->isChecked());
    // The field is also the context object of the connection, so the connection goes when the
    // field does and the lambda is not run with a dead pointer.
    QObject::connect(auto_box, &QCheckBox::toggled, url_input,
                     [url_input](bool checked) { url_input->setEnabled(!checked); });
}

// A status line with room for its longest text (two lines) from the start: a selection that
// adds the second line moves nothing around it.
QLabel* status_line() {
    // The two-line sample is there to be measured. The property is set before `ensurePolished()`
    // so that styling which depends on it already counts in the size hint; the height is then
    // pinned as a minimum, and only after that is the sample cleared. Clearing sooner would
    // reserve the height of an empty label.
    auto* label = new QLabel(QStringLiteral("X\nX"));
    label->setProperty(theme::HINT_PROPERTY, true);
    label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    label->ensurePolished();
    label->setMinimumHeight(label->sizeHint().height());
    label->clear();
    return label;
}

// A saved playlist whose file is gone (a configuration brought from another machine keeps the
// paths it had there) is named, never tried as an address; the manager stays open for the
// entry to be mended. Whether it was gone.
bool warn_if_file_gone(QWidget* parent, const Json& entry) {
    if (!playlist_file_gone(entry))
        return false;
    const PlaylistFileGoneNotice notice = playlist_file_gone_notice(playlist_entry_source(entry));
    prompter().warning(parent, notice.title, notice.text);
    return true;
}

} // namespace

// Builds both tabs first and fills the lists last, because each load ends by writing its tab's
// status line and so needs the label to exist. Handlers go through `guarded`, the double clicks as
// well as the buttons, so an exception from a host call does not escape into the event loop.
PlaylistManagerDialog::PlaylistManagerDialog(PlaylistManagerHost& manager_host, QWidget* parent)
    : QDialog(parent), host(manager_host) {
    setWindowTitle(tr("Manage Playlists"));
    setMinimumSize(500, 400);

    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    layout->addWidget(tabs);

    // One button of a tab's row, clicked into `slot`. A failure of the window's call (a guide
    // cache folder that cannot be made, ...) ends that action; the dialog stays usable.
    const auto button = [this](QHBoxLayout* row, const QString& text,
                               void (PlaylistManagerDialog::*slot)()) {
        // The button has no parent yet. It gets one when its finished row is added to the tab's
        // layout, which already belongs to a widget; a row that is never added would leave its
        // buttons without an owner.
        auto* b = new QPushButton(text);
        connect(b, &QPushButton::clicked, this, [this, slot] {
            guarded(QStringLiteral("[Manager] Action failed: "), [&] { (this->*slot)(); });
        });
        row->addWidget(b);
        return b;
    };
    auto* playlist_tab = new QWidget;
    auto* playlist_layout = new QVBoxLayout(playlist_tab);
    playlist_list = new QListWidget;
    connect(playlist_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        guarded(QStringLiteral("[Manager] Opening the playlist failed: "),
                [&] { load_selected_playlist(item); });
    });
    // The signal's two items are ignored: the update method asks the list for its current item
    // itself, so it can also be called where no selection has changed.
    connect(playlist_list, &QListWidget::currentItemChanged, this,
            [this] { _update_playlist_epg_status_label(); });
    playlist_layout->addWidget(new QLabel(tr("Saved Playlists:")));
    playlist_layout->addWidget(playlist_list);
    auto* playlist_buttons = new QHBoxLayout;
    add_button = button(playlist_buttons, tr("Add"), &PlaylistManagerDialog::add_playlist);
    edit_button = button(playlist_buttons, tr("Edit"), &PlaylistManagerDialog::edit_playlist);
    reload_button = button(playlist_buttons, tr("Reload Playlist"),
                           &PlaylistManagerDialog::reload_selected_playlist);
    reload_button->setToolTip(tr("Download this playlist again, ignoring the cache"));
    update_epg_button = button(playlist_buttons, tr("Update TV Guide"),
                               &PlaylistManagerDialog::update_playlist_epg);
    remove_button = button(playlist_buttons, tr("Remove"), &PlaylistManagerDialog::remove_playlist);
    playlist_layout->addLayout(playlist_buttons);
    playlist_epg_status = status_line();
    playlist_layout->addWidget(playlist_epg_status);
    tabs->addTab(playlist_tab, tr("Playlists"));

    auto* xtream_tab = new QWidget;
    auto* xtream_layout = new QVBoxLayout(xtream_tab);
    xtream_list = new QListWidget;
    connect(xtream_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        guarded(QStringLiteral("[Manager] Opening the account failed: "),
                [&] { load_selected_xtream(item); });
    });
    connect(xtream_list, &QListWidget::currentItemChanged, this,
            [this] { _update_xtream_epg_status_label(); });
    xtream_layout->addWidget(new QLabel(tr("Xtream API Accounts:")));
    xtream_layout->addWidget(xtream_list);
    auto* xtream_buttons = new QHBoxLayout;
    add_xtream_button =
        button(xtream_buttons, tr("Add"), &PlaylistManagerDialog::add_xtream_account);
    edit_xtream_button =
        button(xtream_buttons, tr("Edit"), &PlaylistManagerDialog::edit_xtream_account);
    update_xtream_epg_button =
        button(xtream_buttons, tr("Update TV Guide"), &PlaylistManagerDialog::update_xtream_epg);
    info_xtream_button =
        button(xtream_buttons, tr("Info"), &PlaylistManagerDialog::show_xtream_info);
    remove_xtream_button =
        button(xtream_buttons, tr("Remove"), &PlaylistManagerDialog::remove_xtream_account);
    xtream_layout->addLayout(xtream_buttons);
    xtream_epg_status = status_line();
    xtream_layout->addWidget(xtream_epg_status);
    tabs->addTab(xtream_tab, tr("Xtream API"));

    auto* dialog_buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Close has the reject role in a button box, so it arrives as `rejected`; there is no accepted
    // button here, and the dialog is accepted when a playlist or account is opened.
    connect(dialog_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(dialog_buttons);

    load_playlists();
    load_xtream_accounts();
    screen_fit::fit_window(this);
}

// Gives nothing when no row is current, which is not the same as a current row whose text is
// empty. A null list counts as having no selection.
std::optional<QString> PlaylistManagerDialog::current_text(QListWidget* list) {
    QListWidgetItem* item = list ? list->currentItem() : nullptr;
    if (!item)
        return std::nullopt;
    return item->text();
}

// Puts the check and its message in one place: on an empty result the user has already been told,
// so the callers just return.
std::optional<QString> PlaylistManagerDialog::selected_or_warn(QListWidget* list,
                                                               const QString& warning) {
    std::optional<QString> text = current_text(list);
    if (!text)
        prompter().warning(this, tr("No Selection"), warning);
    return text;
}

// No is the default button, and any answer other than Yes counts as a refusal, so a saved entry is
// replaced on an explicit Yes alone.
bool PlaylistManagerDialog::confirm_replace(const QString& text) {
    return prompter().question(this, tr("Confirm Replace"), text,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

// Returns a fresh set on each call. `_guide_step` writes progress into the `updating` text of the
// set it is given, and with a shared set that progress would pile up from one refresh to the next.
manager::StatusTexts PlaylistManagerDialog::status_texts() const {
    manager::StatusTexts t;
    t.updating = tr("Updating TV guide...");
    t.last_update = tr("Last TV guide update:");
    t.error = tr("Error:");
    t.playlist = tr("Playlist:");
    t.not_cached = tr("Not cached");
    t.not_updated = tr("TV guide not updated");
    return t;
}

// ---- Saved playlists ----

void PlaylistManagerDialog::load_playlists() {
    // The selection is kept as text because `clear()` deletes the items, and a pointer to the old
    // row would dangle. A name that is no longer in the list, after a removal or a rename, leaves
    // nothing selected.
    const std::optional<QString> remembered = current_text(playlist_list);
    playlist_list->clear();
    for (const QString& name :
         manager::sorted_playlist_names(host._get_config_dict("savedPlaylists")))
        playlist_list->addItem(name);
    if (remembered) {
        const auto found = playlist_list->findItems(*remembered, Qt::MatchExactly);
        if (!found.isEmpty())
            playlist_list->setCurrentItem(found.first());
    }
    // Called outright, since the line depends on the configuration as well as on the selection: an
    // entry can change under an unchanged name, and a list left without a selection may send no
    // signal here.
    _update_playlist_epg_status_label();
}

void PlaylistManagerDialog::add_current_playlist() {
    add_playlist();
}

// Works in a fixed order: ask for the source, check it, settle a name clash, store a file, save
// the entry, open it, refill the list and start the guide. Each early return comes before the
// configuration is written, so a cancelled import leaves the saved playlists as they were.
void PlaylistManagerDialog::add_playlist() {
    const std::optional<Json> request = host._prompt_playlist_import(this, false);
    // No value, a value that is not an object and an empty object are all treated as a cancelled
    // prompt.
    if (!request || !request->is_object() || request->empty())
        return;
    const Json& r = *request;
    const QString mode = json_text(r, "mode");
    const QString name = json_text(r, "name").trimmed();
    QString value = json_text(r, "value").trimmed();
    if (name.isEmpty() || value.isEmpty())
        return;
    if (mode != QLatin1String("file") && mode != QLatin1String("url"))
        return;
    const std::string key = name.toStdString();
    // The name was trimmed before it became the key, so " News " clashes with a saved "News". The
    // question comes before the file is stored, so a No here stores nothing.
    if (host._get_config_dict("savedPlaylists").contains(key) &&
        !confirm_replace(tr("A playlist named \"%1\" is already saved.\nReplace it?").arg(name)))
        return;
    if (mode == QLatin1String("file")) {
        const std::optional<QString> stored = host._store_playlist_file(value, name);
        if (!stored)
            return; // already warned
        // From here on the path is the one the host returned, not the one picked in the prompt;
        // both the saved entry and the opening below use it.
        value = *stored;
    }
    // Read again instead of reusing the look-up above, because the replace question and the
    // storing of the file lie in between. The whole dictionary is written back, so an older copy
    // would undo changes made in that time.
    Json playlists = host._get_config_dict("savedPlaylists");
    playlists[key] = manager::playlist_entry(
        mode, value, json_member(r, "epg_url"), json_member(r, "epg_auto"),
        json_member(r, "epg_offset"), json_member(r, "userAgent"), json_member(r, "proxy"));
    // Saved before opening, so the playlist stays saved even when opening fails.
    host._update_config_value("savedPlaylists", std::move(playlists));
    if (mode == QLatin1String("file"))
        host.load_playlist_from_file(value, name);
    else
        host.load_playlist_from_url(value, name);
    load_playlists();
    // The host is given the name alone, so this has to come after the entry has been saved under
    // it.
    host._trigger_playlist_epg_background(name);
}

// Shows the entry in a modal form and, once that is accepted, replaces it under the new or
// unchanged name. The form lives on the stack until the method returns, which is why its fields
// can still be read after `exec()` has ended and why the lambdas may capture by reference.
void PlaylistManagerDialog::edit_playlist() {
    const std::optional<QString> old_name =
        selected_or_warn(playlist_list, tr("Please select a playlist to edit."));
    if (!old_name)
        return;
    const std::string old_key = old_name->toStdString();
    const Json saved = host._get_config_dict("savedPlaylists");
    // `saved` is const, and the const `operator[]` of the JSON library requires the key to exist;
    // without this test the look-up below would be undefined for an entry that has gone from the
    // configuration.
    if (!saved.contains(old_key))
        return;
    const Json entry = manager::playlist_entry_record(saved[old_key]);
    const QString source = host._playlist_entry_source(entry);
    const PlaylistEpgSettings epg = host._playlist_entry_epg_settings(entry);

    QDialog form(this);
    form.setWindowTitle(tr("Edit Playlist"));
    form.setMinimumSize(500, 150);
    auto* rows = new QFormLayout(&form);
    auto* name_input = new QLineEdit(*old_name);
    auto* url_input = new QLineEdit(source);
    auto* epg_url_input = new QLineEdit(epg.url);
    auto* epg_auto_checkbox = new QCheckBox(tr("Auto-detect TV Guide URL"));
    epg_auto_checkbox->setChecked(epg.auto_detect);
    tie_guide_field(epg_auto_checkbox, epg_url_input);
    auto* epg_offset_spin = new QSpinBox;
    epg_offset_spin->setRange(-24, 24);
    epg_offset_spin->setValue(manager::clamp_offset(Json(epg.offset)));
    epg_offset_spin->setSuffix(QStringLiteral(" h"));
    rows->addRow(tr("Playlist Name:"), name_input);
    // A file playlist shows its path as a file's, also one whose file is gone.
    const bool file_playlist = is_file_playlist(entry);
    rows->addRow(file_playlist ? tr_mw(QT_TRANSLATE_NOOP("MainWindow", "File:")) : tr("M3U URL:"),
                 url_input);
    rows->addRow(tr("TV Guide URL:"), epg_url_input);
    rows->addRow(QString(), epg_auto_checkbox);
    rows->addRow(tr("TV Guide Offset:"), epg_offset_spin);
    // The container goes into the form, while the getter is kept and called later, so it yields
    // what its widgets hold at the moment an entry is made and not what they held at the start.
    const auto [ua_proxy_container, ua_proxy_getter] = host._build_ua_proxy_widgets(entry);
    rows->addRow(ua_proxy_container);
    // The entry the form's fields make.
    const auto written_entry = [&] {
        // Reads the fields at the time of the call. It runs once on OK, for the question about a
        // changed source, and again after the form has closed, for the entry that is saved; nobody
        // can type in between, so both describe the same input.
        const QString value = url_input->text().trimmed();
        const Json ua_proxy = ua_proxy_getter();
        // Stored as what the form showed it as, unless the text typed is an address now.
        const QString mode = is_local_file(value) || names_file_path(value, file_playlist)
                                 ? QStringLiteral("file")
                                 : QStringLiteral("url");
        return manager::playlist_entry(mode, value, epg_url_input->text().trimmed().toStdString(),
                                       epg_auto_checkbox->isChecked(), epg_offset_spin->value(),
                                       json_member(ua_proxy, "userAgent"),
                                       json_member(ua_proxy, "proxy"));
    };
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // A changed address or file needs the PIN the lock asks for; without it the form stays
    // open with everything typed. Empty fields are refused once the form has closed.
    connect(buttons, &QDialogButtonBox::accepted, &form, [&] {
        // The order of the tests matters: with an empty name or address the form closes at once,
        // so no confirmation is asked for input that is about to be refused.
        if (name_input->text().trimmed().isEmpty() || url_input->text().trimmed().isEmpty() ||
            host._confirm_source_change(manager::SourceKind::Playlist, *old_name, entry,
                                        written_entry()))
            form.accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, &form, &QDialog::reject);
    rows->addRow(buttons);
    screen_fit::fit_dialog(&form, buttons);
    if (form.exec() != QDialog::Accepted)
        return;

    const QString new_name = name_input->text().trimmed();
    const QString new_value = url_input->text().trimmed();
    if (new_name.isEmpty() || new_value.isEmpty()) {
        prompter().warning(this, tr("Invalid Input"), tr("Name and URL cannot be empty."));
        return;
    }
    const std::string new_key = new_name.toStdString();
    // The configuration may have changed while the form was open.
    Json playlists = host._get_config_dict("savedPlaylists");
    // The question is for a rename onto another entry only. Changing "News" to "Sport" while
    // "Sport" is saved asks first; keeping "News" does not, because the entry would merely be
    // replacing itself.
    if (new_key != old_key && playlists.contains(new_key) &&
        !confirm_replace(
            tr("A playlist named \"%1\" is already saved.\nReplace it?").arg(new_name)))
        return;
    // Both keys go before the new entry is written. Renaming "News" to "Sport" removes the two old
    // entries and leaves one "Sport" at the end; with an unchanged name the second erase finds
    // nothing and does no harm. The place in the dictionary does not matter for the list, which
    // takes its names from `sorted_playlist_names`.
    playlists.erase(old_key);
    playlists.erase(new_key);
    playlists[new_key] = written_entry();
    host._update_config_value("savedPlaylists", std::move(playlists));
    // After a rename the list still remembers the old name, finds no such row and ends up with no
    // selection.
    load_playlists();
    host._trigger_playlist_epg_background(new_name);
}

// Looks the row's name up again, as the entry may have left the configuration since the list was
// filled; in that case nothing happens and the dialog stays open. The name is copied out of the
// item at the start, so nothing later depends on the row.
void PlaylistManagerDialog::load_selected_playlist(QListWidgetItem* item) {
    if (!item)
        return;
    const QString name = item->text();
    const Json saved = host._get_config_dict("savedPlaylists");
    if (!saved.contains(name.toStdString()))
        return;
    // This is a reference into the local `saved`, so that copy has to live as long as the entry is
    // used.
    const Json& entry = saved[name.toStdString()];
    const QString source = host._playlist_entry_source(entry);
    debug_print(QStringLiteral("[PLAYLIST] Manager load: name=") + name +
                QStringLiteral(" source=") + source);
    if (warn_if_file_gone(this, entry))
        return;
    // A file that has gone was turned away just above, so what does not exist on disk here is
    // taken as an address. The test is made before the dialog closes, and the dialog closes before
    // the host starts loading.
    const bool exists = !source.isEmpty() && QFileInfo::exists(source);
    accept();
    if (exists)
        host.load_playlist_from_file(source, name);
    else
        host.load_playlist_from_url(source, name);
}

void PlaylistManagerDialog::load_selected_xtream(QListWidgetItem* item) {
    if (!item)
        return;
    // A null result means that no account matches the row any more; the dialog then stays open and
    // nothing is loaded.
    const Json account = manager::find_account(host._get_xtream_accounts(), item->text());
    if (account.is_null())
        return;
    // An account stored without a name goes by its server.
    host.load_xtream_account(manager::account_key(account), json_text(account, "username"),
                             json_text(account, "password"), json_text(account, "server"));
    // Unlike a playlist, an account is handed to the host before the dialog closes. If that call
    // throws, this line is not reached and the dialog remains for another try.
    accept();
}

void PlaylistManagerDialog::reload_selected_playlist() {
    const std::optional<QString> name =
        selected_or_warn(playlist_list, tr("Please select a playlist to update."));
    if (!name)
        return;
    const Json saved = host._get_config_dict("savedPlaylists");
    const std::string key = name->toStdString();
    const Json entry = saved.contains(key) ? saved[key] : Json();
    const QString source = host._playlist_entry_source(entry);
    // Tested before the local file check below, so that a vanished file is reported as gone and
    // not described as a local file with nothing to download.
    if (warn_if_file_gone(this, entry))
        return;
    if (source.isEmpty() || host._is_local_file(source)) {
        prompter().information(
            this, tr("Reload Playlist"),
            tr("This playlist is a local file, so there is nothing to download."));
        return;
    }
    host._start_playlist_refresh(source, *name, false);
    // The selection has not changed, so no signal would refresh the line after the download was
    // requested.
    _update_playlist_epg_status_label();
}

void PlaylistManagerDialog::update_playlist_epg() {
    const std::optional<QString> name =
        selected_or_warn(playlist_list, tr("Please select a playlist to update."));
    if (!name)
        return;
    host.trigger_playlist_epg_update(*name);
}

// Erases the entry from the configuration first and deals with the player afterwards: unloading
// happens only if the removed playlist is the one that is open.
void PlaylistManagerDialog::remove_playlist() {
    const std::optional<QString> name =
        selected_or_warn(playlist_list, tr("Please select a playlist to remove."));
    if (!name)
        return;
    if (prompter().question(this, tr("Confirm Remove"), tr("Remove playlist '%1'?").arg(*name),
                            QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::NoButton) != QMessageBox::Yes)
        return;
    // Read after the question has been answered, so changes made while it was on screen are kept.
    // If the entry has gone in the meantime, there is nothing left to write or unload.
    Json playlists = host._get_config_dict("savedPlaylists");
    const std::string key = name->toStdString();
    if (!playlists.contains(key))
        return;
    // The source has to be taken before the erase, because the comparison with the open playlist
    // further down still needs it.
    const QString source = host._playlist_entry_source(playlists[key]);
    playlists.erase(key);
    host._update_config_value("savedPlaylists", std::move(playlists));
    const QString last_url = host._last_playlist_url();
    const std::optional<QString> current_key = host._open_playlist_key();
    debug_print(QStringLiteral("[PLAYLIST] Deleted playlist '") + *name +
                QStringLiteral("' with source '") + source + u'\'');
    debug_print(QStringLiteral("[PLAYLIST] Current lastPlaylistURL: '") + last_url + u'\'');
    debug_print(QStringLiteral("[PLAYLIST] Current playlist_key: '") +
                current_key.value_or(QStringLiteral("None")) + u'\'');
    // The name alone is not the whole test: the source, the key of the open playlist, the last
    // address and whether an Xtream account is in use are weighed together. When the answer is no,
    // playback is left alone and no message appears.
    if (manager::removes_open_playlist(*name, source, current_key, last_url,
                                       host._in_xtream_mode())) {
        debug_print(QStringLiteral(
            "[PLAYLIST] Deleted playlist is currently loaded - clearing UI and lastPlaylistURL"));
        host._unload_open_playlist();
        prompter().information(this, tr("Playlist Removed"),
                               tr("The playlist was removed and unloaded from the player."));
    }
    load_playlists();
}

// ---- Xtream accounts ----

void PlaylistManagerDialog::load_xtream_accounts() {
    // Same scheme as for the playlists: remember the text, refill, select again. The row text
    // matters beyond display, since it is what the other account methods later pass to
    // `find_account` and `replace_accounts`. An empty remembered text is not searched for.
    const std::optional<QString> remembered = current_text(xtream_list);
    xtream_list->clear();
    for (const Json& account : host._get_xtream_accounts())
        xtream_list->addItem(manager::account_row_text(account, tr("Account")));
    if (remembered && !remembered->isEmpty()) {
        const auto found = xtream_list->findItems(*remembered, Qt::MatchExactly);
        if (!found.isEmpty())
            xtream_list->setCurrentItem(found.first());
    }
    _update_xtream_epg_status_label();
}

// Serves both adding and editing; a null `entry` stands for a new account. Returns nothing on
// Cancel. Unlike the playlist form, this one checks its input while still open, so fields that
// come back have passed `account_form_problem` and the source confirmation.
std::optional<XtreamAccountFields> PlaylistManagerDialog::_prompt_xtream_fields(
    const QString& name, const QString& username, const QString& password, const QString& server,
    const QString& epg_url, bool epg_auto, const Json& epg_offset, const Json& entry) {
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Xtream API Account"));
    dialog.setMinimumSize(520, 280);
    auto* form = new QFormLayout(&dialog);
    auto* name_input = new QLineEdit(name);
    auto* user_input = new QLineEdit(username);
    auto* pass_input = new QLineEdit(password);
    pass_input->setEchoMode(QLineEdit::Password);
    auto* server_input = new QLineEdit(server);
    form->addRow(tr("Name:"), name_input);
    form->addRow(tr("Username:"), user_input);

    auto* password_row = new QWidget;
    auto* password_row_layout = new QHBoxLayout(password_row);
    password_row_layout->setContentsMargins(0, 0, 0, 0);
    password_row_layout->setSpacing(6);
    password_row_layout->addWidget(pass_input, 1);
    const QIcon eye_icon(get_icon_path(QStringLiteral("fa_eye.svg")));
    const QIcon eye_slash_icon(get_icon_path(QStringLiteral("fa_eye_slash.svg")));
    auto* toggle_pass_btn = new QPushButton;
    toggle_pass_btn->setCheckable(true);
    toggle_pass_btn->setFlat(true);
    toggle_pass_btn->setIcon(eye_icon);
    toggle_pass_btn->setIconSize(QSize(16, 16));
    toggle_pass_btn->setFixedWidth(32);
    toggle_pass_btn->setToolTip(tr("Show password"));
    // The icons are captured by value: they are declared after the dialog and so are destroyed
    // before it, while the connection lasts as long as the dialog. The button shows the action it
    // offers, so a visible password goes with the slashed eye and "Hide password".
    const auto _toggle_password = [this, pass_input, toggle_pass_btn, eye_icon,
                                   eye_slash_icon](bool checked) {
        pass_input->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
        toggle_pass_btn->setIcon(checked ? eye_slash_icon : eye_icon);
        toggle_pass_btn->setToolTip(checked ? tr("Hide password") : tr("Show password"));
    };
    connect(toggle_pass_btn, &QPushButton::toggled, &dialog, _toggle_password);
    password_row_layout->addWidget(toggle_pass_btn, 0);
    form->addRow(tr("Password:"), password_row);
    form->addRow(tr("Server (with port):"), server_input);

    auto* epg_url_input = new QLineEdit(epg_url);
    epg_url_input->setPlaceholderText(tr("Leave empty to auto-detect"));
    auto* epg_auto_checkbox = new QCheckBox(tr("Auto-detect TV Guide URL"));
    epg_auto_checkbox->setChecked(epg_auto);
    tie_guide_field(epg_auto_checkbox, epg_url_input);
    auto* epg_offset_spin = new QSpinBox;
    epg_offset_spin->setRange(-24, 24);
    // The offset comes in as raw JSON, from the host's default or from a saved account, and is
    // brought to a whole number for the spin box here.
    epg_offset_spin->setValue(manager::clamp_offset(epg_offset));
    epg_offset_spin->setSuffix(QStringLiteral(" h"));
    form->addRow(tr("TV Guide URL:"), epg_url_input);
    form->addRow(QString(), epg_auto_checkbox);
    form->addRow(tr("TV Guide Offset:"), epg_offset_spin);

    const auto [ua_proxy_container, ua_proxy_getter] = host._build_ua_proxy_widgets(entry);
    form->addRow(ua_proxy_container);
    // Takes a snapshot of the fields whenever it is called, first for the confirmation on OK and
    // then for the result. Blanks around the texts are cut, those around the password included.
    const auto read_fields = [&] {
        XtreamAccountFields fields;
        fields.name = name_input->text().trimmed();
        fields.username = user_input->text().trimmed();
        fields.password = pass_input->text().trimmed();
        fields.server = server_input->text().trimmed();
        fields.epg_url = epg_url_input->text().trimmed();
        fields.epg_auto = epg_auto_checkbox->isChecked();
        fields.epg_offset = epg_offset_spin->value();
        fields.ua_proxy = ua_proxy_getter();
        return fields;
    };
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // What is wrong is said over the form, which stays open with everything typed; so it does
    // when the PIN a new or changed account needs is not given.
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        // The dialog closes in the first case alone, and there only if the host confirms the
        // source. For a new account the confirmation gets an empty old name, as there is no stored
        // account to take a key from.
        switch (manager::account_form_problem(user_input->text(), pass_input->text(),
                                              server_input->text())) {
        case manager::AccountFormProblem::None:
            if (host._confirm_source_change(manager::SourceKind::Account,
                                            entry.is_null() ? QString()
                                                            : manager::account_key(entry),
                                            entry, manager::account_record(read_fields())))
                dialog.accept();
            return;
        case manager::AccountFormProblem::MissingField:
            prompter().warning(&dialog, tr("Xtream API"),
                               tr("Username, password, and server are required."));
            break;
        case manager::AccountFormProblem::BadServer:
            prompter().warning(&dialog, tr("Xtream API"),
                               tr("The server is not a web address. Enter it as http://host:port "
                                  "or https://host:port, for example http://example.com:8080."));
            // The cursor goes to the server field once the message is closed, because that is the
            // one field this problem can come from.
            server_input->setFocus();
            break;
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    screen_fit::fit_dialog(&dialog, buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return read_fields();
}

void PlaylistManagerDialog::add_xtream_account() {
    const std::optional<XtreamAccountFields> fields =
        _prompt_xtream_fields(QString(), QString(), QString(), QString(), QString(), true,
                              host._get_default_epg_offset());
    if (!fields)
        return;
    // The record is made first and the key taken from it, not from the typed name, which may be
    // empty. The clash test, the replacement and the guide update then share that one key.
    const Json record = manager::account_record(*fields);
    const QString key = manager::account_key(record);
    if (!manager::find_account(host._get_xtream_accounts(), key).is_null() &&
        !confirm_replace(
            tr("An Xtream account named \"%1\" is already saved.\nReplace it?").arg(key)))
        return;
    // The same helper covers three jobs: adding passes the new key with its record, editing passes
    // the old name with the new record, and removal passes a null record. It returns a whole list,
    // which is written back in one go.
    host._update_config_value(
        "xtreamAccounts",
        manager::replace_accounts(host._get_config_list("xtreamAccounts"), key, record));
    load_xtream_accounts();
    host._trigger_xtream_epg_background(key);
}

void PlaylistManagerDialog::edit_xtream_account() {
    const std::optional<QString> old_name =
        selected_or_warn(xtream_list, tr("Please select an account to edit."));
    if (!old_name)
        return;
    const Json account = manager::find_account(host._get_xtream_accounts(), *old_name);
    if (account.is_null()) {
        prompter().warning(this, tr("Not Found"), tr("Account not found."));
        return;
    }
    // Accounts saved without these settings get the usual ones: a missing `epg_auto` counts as on
    // and a missing `epg_offset` as 0. The account itself goes along as the last argument, which
    // tells the form that this is an edit.
    const std::optional<XtreamAccountFields> fields = _prompt_xtream_fields(
        json_text(account, "name"), json_text(account, "username"), json_text(account, "password"),
        json_text(account, "server"), json_text(account, "epg_url"),
        account.contains("epg_auto") ? py_truth(account["epg_auto"]) : true,
        account.contains("epg_offset") ? account["epg_offset"] : Json(0), account);
    if (!fields)
        return;
    // Read again: a guide result or another instance may have changed the list meanwhile.
    host._update_config_value(
        "xtreamAccounts", manager::replace_accounts(host._get_config_list("xtreamAccounts"),
                                                    *old_name, manager::account_record(*fields)));
    load_xtream_accounts();
    // The guide is requested under the key of the new record. If "Home" becomes "Flat", the list
    // is searched for "Home" above, but from then on the account is known as "Flat".
    host._trigger_xtream_epg_background(manager::account_key(manager::account_record(*fields)));
}

void PlaylistManagerDialog::update_xtream_epg() {
    const std::optional<QString> name =
        selected_or_warn(xtream_list, tr("Please select an account to update."));
    if (!name)
        return;
    host.trigger_xtream_epg_update(*name);
}

// Checks the stored account, then sends one request on a worker thread. The answer arrives through
// one of two signals, result or error, while the end of the thread alone frees the button for the
// next request.
void PlaylistManagerDialog::show_xtream_info() {
    const std::optional<QString> name =
        selected_or_warn(xtream_list, tr("Please select an account to view info."));
    if (!name)
        return;
    const Json account = manager::find_account(host._get_xtream_accounts(), *name);
    if (account.is_null()) {
        prompter().warning(this, tr("Not Found"), tr("Account not found."));
        return;
    }
    // The form insists on these three fields, but an account in the configuration need not have
    // come from the form, so they are tested again before a request is made.
    if (json_text(account, "server").trimmed().isEmpty() ||
        json_text(account, "username").trimmed().isEmpty() ||
        json_text(account, "password").trimmed().isEmpty()) {
        prompter().warning(this, tr("Xtream API"),
                           tr("Username, password, and server are required."));
        return;
    }
    if (_info_worker)
        return; // the answer of the running request is on its way
    // The request runs on a worker with a copy of the account, under the request time-out, so
    // a slow server never freezes the dialog.
    const xtream::RequestSnapshot snap = xtream::account_snapshot(account, XTREAM_USER_AGENT);
    // The function runs on the worker's thread, so it captures its own copy of the snapshot and
    // not the dialog. Nothing that belongs to the interface is touched from there.
    auto fn = [snap](const QString&, const Json&) {
        return xtream::request(snap, QString(), Json(), xtream::DEFAULT_REQUEST_TIMEOUT);
    };
    auto* worker = new XtreamRequestThread(fn, QString(), nullptr, this);
    _info_worker = worker;
    info_xtream_button->setEnabled(false);
    // The name is copied for the answer, because the user may select another account while the
    // request is running.
    const QString shown_name = *name;
    // With the dialog as context object the handler runs on the dialog's thread, where message
    // boxes are allowed, and the connection ends with the dialog. The same holds for the error and
    // finished handlers below.
    connect(worker, &XtreamRequestThread::resultReady, this,
            [this, shown_name](const XtreamAnswer& answer) {
                guarded(QStringLiteral("[Manager] Account info failed: "),
                        [&] { _show_xtream_info_reply(shown_name, *answer.data); });
            });
    connect(worker, &XtreamRequestThread::error, this, [this](const WorkerError& err) {
        guarded(QStringLiteral("[Manager] Account info failed: "), [&] {
            prompter().warning(this, tr("Xtream API Info"),
                               tr("Failed to fetch info:") + QLatin1Char('\n') +
                                   host._xtream_error_text(err));
        });
    });
    // `finished` comes after success and failure alike, so the button is freed in one place. The
    // guarded pointer turns null if the worker has been deleted, and the comparison makes sure
    // that only the request still on record is cleared.
    connect(worker, &QThread::finished, this,
            [this, guard = QPointer<XtreamRequestThread>(worker)] {
                if (guard && _info_worker == guard.data()) {
                    _info_worker = nullptr;
                    info_xtream_button->setEnabled(true);
                }
            });
    // Started after the three connections are made, so a quick answer cannot slip by before anyone
    // listens.
    _info_retirer.start(worker);
}

// Sorts the reply into three outcomes: a refused login, an answer that cannot be turned into
// account details, and the details themselves. The refusal is tested first, so that it gets its
// own message and not the one about missing information.
void PlaylistManagerDialog::_show_xtream_info_reply(const QString& name, const Json& reply) {
    // A refused login has no account to describe: no expiry, no connections.
    if (xtream::refused_login(reply)) {
        prompter().warning(this, tr("Xtream API Info"),
                           tr("Failed to fetch info:") + QLatin1Char('\n') +
                               tr("The server refused the user name or password."));
        return;
    }
    manager::InfoTexts t;
    // The labels carry no keys, so their meaning rests on their position. A label added, dropped
    // or moved here has to be matched in `account_info_html`.
    t.account_labels = {tr("Account:"),         tr("Username:"), tr("Status:"),
                        tr("Expires:"),         tr("Trial:"),    tr("Active connections:"),
                        tr("Max connections:"), tr("Created:"),  tr("Output formats:"),
                        tr("Authorised:"),      tr("Message:")};
    t.server_labels = {tr("Server:"),   tr("Port:"),      tr("HTTPS port:"),
                       tr("Protocol:"), tr("Time zone:"), tr("Server time:")};
    t.yes = tr("Yes");
    t.no = tr("No");
    t.unknown = tr("Unknown");
    t.never = tr("Never");
    QString text;
    // The try block covers the building of the text and nothing else, so a failure while a message
    // box is shown is not reported as a bad answer from the server.
    try {
        text = manager::account_info_html(name, reply, t);
    } catch (const std::exception&) {
        prompter().warning(this, tr("Xtream API Info"),
                           tr("Failed to fetch info:") + QLatin1Char('\n') +
                               tr("The server's answer holds no account information."));
        return;
    }
    prompter().information(this, tr("Xtream API Account Info"), text);
}

// The worker is handed over before the base class deletes the dialog's children, because
// destroying a `QThread` object while its thread still runs would end the whole program.
PlaylistManagerDialog::~PlaylistManagerDialog() {
    // A request still running ends on its own and reports to nobody.
    _info_retirer.retire(_info_worker, this);
    _info_worker = nullptr;
}

void PlaylistManagerDialog::remove_xtream_account() {
    const std::optional<QString> name =
        selected_or_warn(xtream_list, tr("Please select an account to remove."));
    if (!name)
        return;
    if (prompter().question(this, tr("Confirm Remove"), tr("Remove account '%1'?").arg(*name),
                            QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::NoButton) != QMessageBox::Yes)
        return;
    host._update_config_value(
        "xtreamAccounts",
        manager::replace_accounts(host._get_config_list("xtreamAccounts"), *name, nullptr));
    // The host is told after the shortened list has been saved, and the rows are refilled last, so
    // they show the list without the account.
    host._forget_xtream_account(*name);
    load_xtream_accounts();
}

// ---- Status lines ----

void PlaylistManagerDialog::_update_playlist_epg_status_label() {
    // Collects what the line depends on: the saved entry, a running guide download and the age of
    // the cached playlist. The wording is left to `playlist_status_text`, which gets a null entry
    // when nothing is selected or the name is no longer saved.
    if (!playlist_epg_status)
        return;
    const std::optional<QString> name = current_text(playlist_list);
    const Json saved = host._get_config_dict("savedPlaylists");
    const Json* entry = nullptr;
    // Declared outside the block below because `entry` points to it and is still used after the
    // block has ended.
    Json record;
    manager::CacheState cache;
    bool inflight = false;
    if (name && saved.contains(name->toStdString())) {
        record = manager::playlist_entry_record(saved[name->toStdString()]);
        entry = &record;
        inflight = host._epg_download_running(QStringLiteral("playlist"), *name);
        // The cache is looked at only when no guide download is running; otherwise its state stays
        // at the defaults. Likewise, a playlist without a known cache age leaves the age text
        // unset.
        if (!inflight) {
            const QString source = host._playlist_entry_source(record);
            if (const std::optional<double> age = host._playlist_cache_age(source))
                cache.age_text = host._human_age(*age);
            cache.source_is_address = !source.isEmpty() && !host._is_local_file(source);
        }
    }
    manager::StatusTexts texts = status_texts();
    // Called even when no download is running, since a guide that is being indexed also counts as
    // an update in progress.
    if (name)
        inflight = _guide_step(QStringLiteral("playlist"), *name, inflight, texts);
    _show_status_line(playlist_epg_status,
                      manager::playlist_status_text(entry, inflight, cache, texts));
}

void PlaylistManagerDialog::_update_xtream_epg_status_label() {
    // The account counterpart of the playlist line, without the cache part. An account that is not
    // found is passed on as a null pointer, not as a pointer to a null value.
    if (!xtream_epg_status)
        return;
    const std::optional<QString> name = current_text(xtream_list);
    Json account;
    bool inflight = false;
    if (name) {
        account = manager::find_account(host._get_xtream_accounts(), *name);
        inflight = host._epg_download_running(QStringLiteral("xtream"), *name);
    }
    manager::StatusTexts texts = status_texts();
    if (name)
        inflight = _guide_step(QStringLiteral("xtream"), *name, inflight, texts);
    _show_status_line(
        xtream_epg_status,
        manager::account_status_text(account.is_null() ? nullptr : &account, inflight, texts));
}

// Returns whether the line should read as an update in progress and adjusts `texts.updating` to
// suit. A running download comes before indexing; if neither applies, the texts are left
// untouched.
bool PlaylistManagerDialog::_guide_step(const QString& type, const QString& name, bool inflight,
                                        manager::StatusTexts& texts) const {
    if (inflight) {
        // The download's bytes, and its share when the server gave the size.
        const auto progress = host._epg_download_progress(type, name);
        // Three cases: with a known size the bytes, a bar and a percentage are added; with a size
        // of zero or less just the bytes; without any progress the plain updating text stays. The
        // size test also keeps the division below from dividing by zero.
        if (progress && progress->second > 0) {
            // The clamp holds the share at 1.0 when more bytes have arrived than the server
            // announced, so neither the bar nor the percentage can go past its end.
            const double share = std::clamp(static_cast<double>(progress->first) /
                                                static_cast<double>(progress->second),
                                            0.0, 1.0);
            // For 5 of 20 bytes the share is 0.25 and the text ends in 25%. The cast cuts the
            // fraction off, so 999 of 1000 gives 99 and a full 100 is not shown too early. Both
            // sizes are filled in by one `arg` call, the percentage by a second.
            texts.updating += u' ' + host._epg_progress_bar(share) + u' ' +
                              tr("%1 of %2 (%3%)")
                                  .arg(manager::human_size(progress->first),
                                       manager::human_size(progress->second))
                                  .arg(static_cast<int>(share * 100));
        } else if (progress) {
            texts.updating += u' ' + manager::human_size(progress->first);
        }
        return true;
    }
    if (host._epg_index_pending_for(type, name)) {
        // Replaces the updating text where the download branch adds to it, because at this stage
        // there are no bytes to report.
        texts.updating = tr("Indexing TV guide...");
        return true;
    }
    return false;
}

void PlaylistManagerDialog::_show_status_line(QLabel* label, const QString& text) {
    // The line may be cut by the dialog's width: the tooltip holds all of it.
    label->setTextFormat(Qt::PlainText);
    // The label is set to plain text, so a name or error that contains markup is shown as it was
    // written.
    label->setText(text);
    // The tooltip is rich text so that long lines wrap, and `pre-wrap` keeps the line break
    // between its two lines. That is why the text has to be escaped first. An empty text gives an
    // empty tooltip, since an empty paragraph would still be a tooltip to show.
    label->setToolTip(text.isEmpty() ? QString()
                                     : QStringLiteral("<p style=\"white-space:pre-wrap\">") +
                                           text.toHtmlEscaped() + QStringLiteral("</p>"));
}
