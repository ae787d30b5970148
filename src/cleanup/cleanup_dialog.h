#pragma once
// The storage cleanup dialog: eleven sections with their sizes and a Clear button each, and
// Clean Up All. It measures and deletes nothing itself: its host (the main window) does.

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <nlohmann/json.hpp>

class CleanupHost;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QPushButton;

class CleanupDialog : public QDialog {
    Q_OBJECT
public:
    CleanupDialog(CleanupHost& host, QWidget* parent);

    struct Row {
        QString label;
        std::string key;
        bool empty_is_map = false;
        nlohmann::ordered_json empty() const {
            return empty_is_map ? nlohmann::ordered_json::object()
                                : nlohmann::ordered_json::array();
        }
    };

    void _clear(const Row& row, QLabel* size_label);
    void _clear_cache();
    void _clear_epg();
    void _clear_playlists();
    void _clear_recordings();
    void _clear_shots();
    void _clear_all();

    CleanupHost& host;
    QGridLayout* grid = nullptr;
    QList<Row> rows;
    QMap<std::string, QLabel*> size_labels;
    QLabel* cache_size_lbl = nullptr;
    QLabel* epg_size_lbl = nullptr;
    QLabel* pl_size_lbl = nullptr;
    QLabel* rec_size_lbl = nullptr;
    QLabel* shot_size_lbl = nullptr;
    QString shots_dir;
    QPushButton* clear_all_btn = nullptr;
    QDialogButtonBox* close_btns = nullptr;

private:
    void add_row(const Row& row);
    QLabel* add_folder_row(const QString& name, void (CleanupDialog::*handler)(), qint64 size);
    QString config_size_text(const Row& row) const;
    // What shows a list just emptied: the Recent menu, the favourites on view.
    void _redraw_cleared_list(const Row& row);
};
