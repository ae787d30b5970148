#pragma once
// The modal "Select Channel" dialog that chooses the channel of one multiview cell: the
// window's own playlist, a saved playlist or an Xtream account's live category, loaded behind
// an overlay on a ChannelPickerLoadThread, listed in a tree that a search field filters.

#include "playlists/m3u_parser.h"
#include "workers/worker_retirer.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <nlohmann/json.hpp>
#include <optional>

class ChannelPickerHost;
class ChannelPickerLoadThread;
namespace channel_picker {
struct XtreamRoad;
}
class QCloseEvent;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QResizeEvent;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

class ChannelPickerDialog : public QDialog {
    Q_OBJECT
public:
    ChannelPickerDialog(ChannelPickerHost& host, QWidget* parent);
    // A load still running is cancelled and released once its thread ends.
    ~ChannelPickerDialog() override;

    ChannelPickerHost& host;

    std::optional<Channel> selected_channel;
    QList<Channel> current_channels;
    QString current_source_type; // null: none
    nlohmann::ordered_json xtream_account = nullptr;
    nlohmann::ordered_json xtream_categories = nlohmann::ordered_json::array();
    nlohmann::ordered_json xtream_category_id = nullptr; // null: none
    bool _loading = false;
    QPointer<ChannelPickerLoadThread> _load_thread;
    // Frees each load thread let go once its thread has ended.
    WorkerRetirer _load_retirer;
    nlohmann::ordered_json _pending_category_id = nullptr; // null: empty

    QLabel* header = nullptr;
    QComboBox* source_combo = nullptr;
    QHBoxLayout* category_layout = nullptr;
    QLabel* category_label = nullptr;
    QComboBox* category_combo = nullptr;
    QLineEdit* search_input = nullptr;
    QLabel* status_label = nullptr;
    QTreeWidget* tree = nullptr;
    QPushButton* select_btn = nullptr;
    QPushButton* cancel_btn = nullptr;
    QWidget* loading_overlay = nullptr;
    QLabel* loading_label = nullptr;

    // The item data of a source entry as (type, name); name null for the "current" entry.
    static QVariant source_data(const QString& type, const QString& name);
    static std::optional<std::pair<QString, QString>> source_pair(const QVariant& data);

    void _create_loading_overlay();
    void _show_loading(const QString& message = QString());
    void _hide_loading();
    void _populate_sources();

    void _load_initial_source();
    void _on_source_changed(int index);
    void _load_m3u_playlist(const QString& playlist_name);
    void _on_channels_loaded(const QList<Channel>& channels);
    void _on_load_error(const QString& error, const QString& problem = QString());

    void _load_xtream_categories(const QString& account_name);
    void _on_categories_loaded(const nlohmann::ordered_json& categories);
    void _on_category_changed(int index);
    void _load_xtream_streams(const nlohmann::ordered_json& category_id);
    void _on_xtream_streams_loaded(const QList<Channel>& channels);

    // Whether the PIN was given here for the protected category `name`.
    bool is_category_unlocked(const QString& name) const;
    // Asks for the PIN of a protected category before its channels are listed; true when it is
    // not protected or was unlocked (now or before).
    bool _unlock_category(const QString& name);

    void _populate_tree(const QString& filter_text = QString(), bool group_by_category = true);
    void _filter_channels(const QString& text);
    void _on_selection_changed();
    void _on_item_double_clicked(QTreeWidgetItem* item, int column);
    void _on_select();
    void _save_last_source();
    void _cleanup_thread();

    void reject() override;

signals:
    // `selected_channel` holds the chosen channel meanwhile, with the category it was listed in.
    void channel_selected(const QString& url, const QString& name, const QString& logo);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Starts `thread` as the dialog's one load.
    // Starts `thread` as the one load; its `result` goes to `on_result` and its error to
    // `_on_load_error`, both only while no newer load has started.
    template <typename Arg>
    void _start_load(ChannelPickerLoadThread* thread, void (ChannelPickerLoadThread::*result)(Arg),
                     void (ChannelPickerDialog::*on_result)(Arg));
    // Drops the finished load; results of an earlier load that arrive late are not taken.
    void _release_load();
    const Channel* _row_channel(const QTreeWidgetItem* item) const;
    // The chosen account's User-Agent and proxy and the window's live extension.
    channel_picker::XtreamRoad _xtream_road() const;

    // Counts the loads started; each load's results carry its number.
    int _load_generation = 0;
    // Protected categories opened here with the PIN, for the dialog's life.
    QStringList _unlocked_categories;
    // The category entry whose channels are listed (0: none), to go back to on a refused PIN.
    int _listed_category_index = 0;
    // The Xtream category whose streams are loaded or listed.
    QString _xtream_category_name;
    // The protected category of a locked group row of the tree, else empty.
    static QString _locked_group(const QTreeWidgetItem* item);
    // Asks for a locked group's PIN; given, lists the tree again with the group open.
    void _open_locked_category(const QString& name);
};
