#pragma once
// The manager of saved playlists and Xtream accounts: two tabs of lists with their buttons and
// gray status lines. Rows are plain text; every action looks its entry up again by the row's
// text in the configuration of that moment. The window refreshes an open dialog through
// `_playlist_manager` when a cache or guide state changes.

#include "playlists/manager_rules.h"
#include "workers/worker_retirer.h"

#include <QDialog>
#include <QString>
#include <optional>

class PlaylistManagerHost;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class XtreamRequestThread;

using XtreamAccountFields = manager::XtreamAccountFields;

class PlaylistManagerDialog : public QDialog {
    Q_OBJECT

public:
    PlaylistManagerDialog(PlaylistManagerHost& host, QWidget* parent);
    ~PlaylistManagerDialog() override;

    PlaylistManagerHost& host;

    QListWidget* playlist_list = nullptr;
    QPushButton* add_button = nullptr;
    QPushButton* edit_button = nullptr;
    QPushButton* reload_button = nullptr;
    QPushButton* update_epg_button = nullptr;
    QPushButton* remove_button = nullptr;
    QLabel* playlist_epg_status = nullptr;

    QListWidget* xtream_list = nullptr;
    QPushButton* add_xtream_button = nullptr;
    QPushButton* edit_xtream_button = nullptr;
    QPushButton* update_xtream_epg_button = nullptr;
    QPushButton* info_xtream_button = nullptr;
    QPushButton* remove_xtream_button = nullptr;
    QLabel* xtream_epg_status = nullptr;

    // ---- Saved playlists ----
    void load_playlists();
    void add_playlist();
    void add_current_playlist();
    void edit_playlist();
    void load_selected_playlist(QListWidgetItem* item);
    void reload_selected_playlist();
    void update_playlist_epg();
    void remove_playlist();

    // ---- Xtream accounts ----
    void load_xtream_accounts();
    void load_selected_xtream(QListWidgetItem* item);
    void add_xtream_account();
    void edit_xtream_account();
    void update_xtream_epg();
    void show_xtream_info();
    // The account information request running, if any; one at a time.
    XtreamRequestThread* _info_worker = nullptr;
    WorkerRetirer _info_retirer; // frees the info request once its thread has ended
    void remove_xtream_account();
    // The account form; nothing when it was not accepted.
    std::optional<XtreamAccountFields>
    _prompt_xtream_fields(const QString& name = QString(), const QString& username = QString(),
                          const QString& password = QString(), const QString& server = QString(),
                          const QString& epg_url = QString(), bool epg_auto = true,
                          const nlohmann::ordered_json& epg_offset = 0,
                          const nlohmann::ordered_json& entry = nullptr);

    // ---- Status lines ----
    void _update_playlist_epg_status_label();
    void _update_xtream_epg_status_label();
    void _show_status_line(QLabel* label, const QString& text);
    // The guide step under way for the source (download with its progress, then the index):
    // writes it into `texts.updating` and answers whether one is.
    bool _guide_step(const QString& type, const QString& name, bool inflight,
                     manager::StatusTexts& texts) const;

private:
    void _show_xtream_info_reply(const QString& name, const nlohmann::ordered_json& reply);
    manager::StatusTexts status_texts() const;
    // The row's text of `list`, or nothing without a current row.
    static std::optional<QString> current_text(QListWidget* list);
    // The same, warning "No Selection" with `warning` when there is none.
    std::optional<QString> selected_or_warn(QListWidget* list, const QString& warning);
    bool confirm_replace(const QString& text);
};
