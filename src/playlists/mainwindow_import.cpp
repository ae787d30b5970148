// Adding a playlist from the Add Playlist dialog: running the dialog, and the import that
// stores what it returns as a saved playlist or Xtream account and opens it.
#include "mainwindow/mainwindow.h"

#include "base/debug.h"
#include "base/json_text.h"
#include "base/prompter.h"
#include "playlists/playlist_import_dialog.h"
#include "playlists/source_kind.h"
#include "screen_fit/screen_fit.h"

#include <QDialogButtonBox>

using json = nlohmann::ordered_json;

// Runs the dialog modally and hands back its request, or nullopt when it was not accepted. Stores
// nothing itself.
std::optional<PlaylistImportRequest> MainWindow::_prompt_playlist_import(QWidget* parent,
                                                                         bool include_xtream) {
    QWidget* dialog_parent = parent ? parent : this;
    // The user agent and proxy rows are built once for the playlist part and once more for the
    // Xtream part, so each has its own getter.
    const auto [pl_container, pl_getter] = _build_ua_proxy_widgets();
    std::optional<PlaylistImportDialog::UaProxyRows> xtream_rows;
    if (include_xtream) {
        const auto [xt_container, xt_getter] = _build_ua_proxy_widgets();
        xtream_rows = PlaylistImportDialog::UaProxyRows{xt_container, xt_getter};
    }
    PlaylistImportDialog dialog(dialog_parent, include_xtream, _get_default_epg_offset(),
                                {pl_container, pl_getter}, xtream_rows);
    // Every request the dialog returns adds a source.
    dialog.accept_check = [this](const PlaylistImportRequest& request) {
        const bool account = json_text(request, "mode") == QLatin1String("xtream");
        // The mode picks the kind: "xtream" is an account, any other text a playlist.
        return _confirm_source_change(account ? manager::SourceKind::Account
                                              : manager::SourceKind::Playlist,
                                      json_text(request, "name"), nullptr, request);
    };
    screen_fit::fit_window(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.result;
}

// No is the default button, and any answer other than Yes counts as a refusal.
bool MainWindow::_confirm_import_replace(const QString& text) {
    return prompter().question(this, tr("Import Playlist"), text,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

// Asks for a request, then takes the account branch or the playlist branch by its mode. Each
// branch asks before replacing an entry of the same name, writes the configuration and only then
// opens the source, so a refusal leaves the stored entries as they were.
void MainWindow::import_playlist() {
    const std::optional<PlaylistImportRequest> request = _prompt_playlist_import(this, true);
    if (!request || !request->is_object() || request->empty())
        return;
    const json& r = *request;
    const QString mode = json_text(r, "mode");
    const QString name = json_text(r, "name").trimmed();
    const json user_agent = json_member_or(r, "userAgent", {{"enabled", false}, {"value", ""}});
    const json proxy = json_member_or(r, "proxy", {{"enabled", false}, {"name", ""}});
    const json epg_url = json_member_or(r, "epg_url", "");
    const json epg_auto = json_member_or(r, "epg_auto", true);
    const json epg_offset = json_member_or(r, "epg_offset", 0);

    if (mode == QLatin1String("xtream")) {
        // A name of only spaces is empty by now, so the server text names the account. The outer
        // trim is for that server text, which has not been stripped yet.
        const QString account_name = (!name.isEmpty() ? name : json_text(r, "server")).trimmed();
        const std::string key = account_name.toStdString();
        const json accounts = _get_xtream_accounts();
        json existing = nullptr;
        for (const json& account : accounts) {
            // The object test must come first, as value() throws on anything else. An account
            // without a name yields null, which equals no text and so never matches.
            if (account.is_object() && account.value("name", json()) == key) {
                existing = account;
                break;
            }
        }
        if (!existing.is_null() &&
            !_confirm_import_replace(
                tr("An Xtream account named \"%1\" is already saved.\nReplace it?")
                    .arg(account_name)))
            return;
        // Starting from the stored account keeps members that are not set below; the ones set
        // below are overwritten.
        json merged = existing.is_object() ? existing : json::object();
        merged["name"] = key;
        merged["username"] = json_text(r, "username").toStdString();
        merged["password"] = json_text(r, "password").toStdString();
        merged["server"] = json_text(r, "server").toStdString();
        merged["epg_url"] = epg_url;
        merged["epg_auto"] = epg_auto;
        merged["epg_offset"] = epg_offset;
        merged["userAgent"] = user_agent;
        merged["proxy"] = proxy;
        // The list is rebuilt without any account of this name and the merged one goes last:
        // importing A into [A, B, A] gives [B, A], built on the first A. Entries that are not
        // objects are carried over unchanged.
        json kept = json::array();
        for (const json& account : accounts)
            if (!(account.is_object() && account.value("name", json()) == key))
                kept.push_back(account);
        kept.push_back(std::move(merged));
        _update_config_value("xtreamAccounts", std::move(kept));
        load_xtream_account(account_name, json_text(r, "username"), json_text(r, "password"),
                            json_text(r, "server"));
        return;
    }

    if (mode != QLatin1String("file") && mode != QLatin1String("url"))
        return;
    QString value = json_text(r, "value");
    // Only an address is trimmed; a file path is passed on as given, since spaces can be part of
    // it.
    if (mode == QLatin1String("url")) {
        value = value.trimmed();
        if (value.isEmpty())
            return;
    }
    const std::string key = name.toStdString();
    // Asked before the file step below, so that a refusal ends the import before
    // _store_playlist_file runs.
    if (_get_config_dict("savedPlaylists").contains(key) &&
        !_confirm_import_replace(
            tr("A playlist named \"%1\" is already saved.\nReplace it?").arg(name)))
        return;
    if (mode == QLatin1String("file")) {
        const std::optional<QString> stored = _store_playlist_file(value, name);
        if (!stored)
            return; // already warned
        // From here on the value is what the file step returned, and both the saved record and the
        // loading use it instead of the chosen path.
        value = *stored;
    }
    // Read again after the question and the file step, so the new record is added to the map as it
    // stands now.
    json playlists = _get_config_dict("savedPlaylists");
    // The whole record is replaced: unlike an account, a playlist of the same name keeps no member
    // of its old record.
    playlists[key] = json{{"mode", mode.toStdString()},
                          {"value", value.toStdString()},
                          {"epg_url", epg_url},
                          {"epg_auto", epg_auto},
                          {"epg_offset", epg_offset},
                          {"userAgent", user_agent},
                          {"proxy", proxy}};
    // Saved before opening, so the playlist stays saved even when opening fails.
    _update_config_value("savedPlaylists", std::move(playlists));
    if (mode == QLatin1String("file"))
        load_playlist_from_file(value, name);
    else
        load_playlist_from_url(value, name);
}
