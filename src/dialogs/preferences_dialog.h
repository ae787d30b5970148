#pragma once
// The Preferences dialog: General, Playlists, Video, Security and Network tabs above OK and
// Cancel. It is built from the settings as they are when it opens. OK (_apply) stores and
// applies the General, Playlists and Video values; the Security tab's buttons write at once,
// so Cancel does not undo them. MainWindow::show_preferences builds and runs it.

#include <QDialog>
#include <QString>
#include <nlohmann/json.hpp>

class MainWindow;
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
    explicit PreferencesDialog(MainWindow* owner);

    MainWindow* const main_window;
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

    // Network tab (its rows come with the proxy settings).
    QWidget* network_tab = nullptr;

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

private:
    void _build_general_tab();
    void _build_playlists_tab();
    void _build_video_tab();
    void _build_security_tab();
    void _build_network_tab();
    void _show_pin_state(bool pin_set);
};
