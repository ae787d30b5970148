#pragma once
// The Preferences dialog: General, Playlists, Video, Security and Network tabs above OK and
// Cancel. It is built from the settings as they are when it opens. OK (_apply) stores and
// applies the General, Playlists and Video values and the global proxy; the Security tab's
// buttons and the saved proxies' Save and Delete write at once, so Cancel does not undo them.
// Its host (the main window, MainWindow::show_preferences) builds and runs it. The Network tab's
// operations are in preferences_network.cpp.

#include "dialogs/proxy_rules.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <nlohmann/json.hpp>

class PreferencesHost;
class ProxyTestWorker;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;

class PreferencesDialog : public QDialog {
    Q_OBJECT

public:
    PreferencesDialog(PreferencesHost& host, QWidget* parent);
    ~PreferencesDialog() override; // ends a connection test still under way

    PreferencesHost& host;
    QTabWidget* tabs = nullptr;
    QVBoxLayout* layout = nullptr;
    QDialogButtonBox* buttons = nullptr;

    // General tab.
    QWidget* general_tab = nullptr;
    QGroupBox* startup_group = nullptr;
    QRadioButton* startup_none_radio = nullptr;
    QRadioButton* startup_playlist_radio = nullptr;
    QRadioButton* startup_channel_radio = nullptr;
    QRadioButton* startup_multiview_radio = nullptr;
    QGroupBox* language_group = nullptr;
    QComboBox* language_combo = nullptr;
    QLabel* restart_hint = nullptr;
    QGroupBox* cleanup_group = nullptr;
    QPushButton* cleanup_btn = nullptr;

    // Playlists tab.
    QWidget* playlists_tab = nullptr;
    QLineEdit* user_agent_input = nullptr;
    QSpinBox* epg_offset_spin = nullptr;
    QComboBox* epg_reload_combo = nullptr;
    QComboBox* playlist_reload_combo = nullptr;
    QComboBox* rate_combo = nullptr;
    QLabel* rate_note = nullptr;
    QComboBox* category_sort_combo = nullptr;
    QComboBox* channel_sort_combo = nullptr;

    // Video tab.
    QWidget* video_tab = nullptr;
    QCheckBox* deinterlace_checkbox = nullptr;
    bool deinterlace_changed = false;
    QCheckBox* watermark_checkbox = nullptr;
    QCheckBox* record_indicator_checkbox = nullptr;

    // Security tab.
    QWidget* security_tab = nullptr;
    QLabel* pin_status_label = nullptr;
    QPushButton* set_pin_btn = nullptr;
    QPushButton* clear_pin_btn = nullptr;
    QLabel* protected_label = nullptr;
    QListWidget* protected_list = nullptr;
    QPushButton* remove_protection_btn = nullptr;

    // Network tab.
    QWidget* network_tab = nullptr;
    QFormLayout* network_form = nullptr;
    QLabel* proxy_header = nullptr;
    QCheckBox* proxy_enabled_checkbox = nullptr;
    QLineEdit* proxy_host_input = nullptr;
    QLineEdit* proxy_port_input = nullptr;
    QLineEdit* proxy_username_input = nullptr;
    QLineEdit* proxy_password_input = nullptr;
    QHBoxLayout* test_row = nullptr;
    QPushButton* proxy_test_btn = nullptr;
    QLabel* proxy_test_result = nullptr;
    QComboBox* saved_proxy_combo = nullptr;
    QPushButton* saved_proxy_save_btn = nullptr;
    QPushButton* saved_proxy_delete_btn = nullptr;
    QHBoxLayout* saved_proxy_row = nullptr;
    // The connection test's limits in seconds, and the only PEM bundle its echo service is
    // trusted by (tests; empty: the system's).
    double proxy_test_timeout = proxy_rules::TEST_TIMEOUT_S;
    double proxy_test_deadline = proxy_rules::TEST_DEADLINE_S;
    QString proxy_test_ca_file;

    // The values the controls showed when the dialog opened, by configuration key: OK writes a
    // key only when its value differs, so what another instance stored meanwhile survives.
    nlohmann::ordered_json shown = nlohmann::ordered_json::object();

    void _apply();
    void _on_cleanup_clicked();
    void _on_deinterlace_changed();
    void _on_protected_selection_changed();
    void _set_pin();
    void _clear_pin();
    void _remove_selected_protection();
    void _update_proxy_fields_enabled();
    // Starts the connection test in the background; its outcome comes into proxy_test_result.
    void _test_proxy();
    bool proxy_test_running() const { return _proxy_test != nullptr; }
    void _reload_saved_proxy_combo(const QString& select_name = QString());
    void _on_saved_proxy_selected(int index = 0);
    void _save_proxy_to_library();
    void _delete_saved_proxy();

private:
    void _build_general_tab();
    void _build_playlists_tab();
    void _build_video_tab();
    void _build_security_tab();
    void _build_network_tab();
    void _show_pin_state(bool pin_set);
    // OK's proxy steps: store the global proxy and apply it when it changed.
    void _apply_network();
    void _show_proxy_test_outcome(const QString& text, bool ok);

    std::shared_ptr<ProxyTestWorker> _proxy_test;
};
