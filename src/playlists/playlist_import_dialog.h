#pragma once
// The Add Playlist dialog: a new M3U playlist by URL or from a file, with its guide settings
// and its own User-Agent and proxy rows, and on request a second tab for an Xtream account.
// OK checks the current tab and fills `result` (a PlaylistImportRequest); the dialog stores
// nothing. MainWindow::_prompt_playlist_import builds and runs it.
//
// PlaylistImportRequest, keys in this order:
//   playlist tab: mode ("url" | "file"), name, value, epg_url, epg_auto, epg_offset,
//                 userAgent {enabled, value}, proxy {enabled, name}
//   Xtream tab:   mode ("xtream"), name, username, password, server, epg_url, epg_auto,
//                 epg_offset, userAgent, proxy

#include <QDialog>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

class QCheckBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

using PlaylistImportRequest = nlohmann::ordered_json;

class PlaylistImportDialog : public QDialog {
    Q_OBJECT

public:
    using Getter = std::function<nlohmann::ordered_json()>;
    // A tab's User-Agent and proxy rows and the getter that reads them.
    struct UaProxyRows {
        QWidget* container = nullptr;
        Getter getter;
    };

    // `xtream_rows` is used only with `include_xtream`.
    PlaylistImportDialog(QWidget* parent, bool include_xtream, long long default_epg_offset,
                         const UaProxyRows& playlist_rows,
                         const std::optional<UaProxyRows>& xtream_rows);

    // Empty until an OK passes every check of its tab.
    PlaylistImportRequest result = PlaylistImportRequest::object();
    // The last check of an OK, given the request: false keeps the dialog open with everything
    // typed (the PIN that a new source needs was not given).
    std::function<bool(const PlaylistImportRequest&)> accept_check;
    const bool include_xtream;

    QTabWidget* tabs = nullptr;
    QDialogButtonBox* buttons = nullptr;

    // Playlist tab.
    QFormLayout* playlist_form = nullptr;
    QLineEdit* playlist_name_input = nullptr;
    QWidget* url_row = nullptr;
    QLineEdit* playlist_url_input = nullptr;
    QCheckBox* import_file_checkbox = nullptr;
    QLabel* file_row_label = nullptr;
    QWidget* file_row = nullptr;
    QLineEdit* playlist_file_input = nullptr;
    QPushButton* browse_file_btn = nullptr;
    QLineEdit* epg_url_input = nullptr;
    QCheckBox* epg_auto_checkbox = nullptr;
    QSpinBox* epg_offset_spin = nullptr;
    QWidget* pl_ua_proxy_container = nullptr;
    Getter pl_ua_proxy_getter;

    // Xtream API tab (null without it).
    QFormLayout* xtream_form = nullptr;
    QLineEdit* xtream_name_input = nullptr;
    QLineEdit* xtream_user_input = nullptr;
    QLineEdit* xtream_pass_input = nullptr;
    QLineEdit* xtream_server_input = nullptr;
    QLineEdit* xtream_epg_url_input = nullptr;
    QCheckBox* xtream_epg_auto_checkbox = nullptr;
    QSpinBox* xtream_epg_offset_spin = nullptr;
    QWidget* xt_ua_proxy_container = nullptr;
    Getter xt_ua_proxy_getter;

    void _toggle_epg_auto(bool checked);
    void _toggle_xt_epg_auto(bool checked);
    void _toggle_import_mode(bool checked);
    void _choose_file();
    void _handle_accept();

private:
    void _build_playlist_tab(long long default_epg_offset, const UaProxyRows& rows);
    void _build_xtream_tab(long long default_epg_offset, const UaProxyRows& rows);
    void _accept_if_checked();
};
