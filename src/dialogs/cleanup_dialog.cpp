/*
 * Builds a dialog that lists stored data by section, each with its size and a Clear button, plus
 * one button that clears everything. Sections come in two kinds: entries of the window's config,
 * described by Row, and folders or caches, each with its own handler. The main window does the
 * clearing and measuring; the dialog asks it and then rewrites the size labels. The button
 * handlers run inside guarded, and sizes are read when the dialog is built and again after a
 * clearing, not in between.
 */
#include "dialogs/cleanup_dialog.h"

#include "base/guarded.h"
#include "base/prompter.h"
#include "browser/browser_state.h"
#include "library/library_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "screen_fit/screen_fit.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CleanupDialog::CleanupDialog(MainWindow* mw) : QDialog(mw), main_window(mw) {
    setWindowTitle(MainWindow::tr("Cleanup"));
    setMinimumSize(420, 360);
    auto* layout = new QVBoxLayout(this);
    auto* intro =
        new QLabel(MainWindow::tr("View storage per section and clear selectively."), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    // Made without a parent; addLayout below hands it to the dialog's layout. It must exist before
    // the first add_row or add_folder_row, which both append to it.
    grid = new QGridLayout();
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 0);
    layout->addLayout(grid);

    // The order here is the order on screen and the order in which _clear_all works. The key names
    // the config entry and also finds the size label, and _clear compares it with "recentChannels"
    // and "favorites", so a renamed key has to change there too.
    rows = {
        {MainWindow::tr("Playlist History"), "playlistHistory", false},
        {MainWindow::tr("Recent Channels"), "recentChannels", false},
        {MainWindow::tr("Favorites"), "favorites", false},
        {MainWindow::tr("Watch Later"), "watchLater", false},
        {MainWindow::tr("Favorite Categories"), "favoriteCategories", false},
        {MainWindow::tr("Resume Positions"), "resumePositions", true},
    };
    for (const Row& row : rows)
        add_row(row);
    cache_size_lbl = add_folder_row(MainWindow::tr("Channel Logo Cache"),
                                    &CleanupDialog::_clear_cache, main_window->_cache_dir_size());
    epg_size_lbl = add_folder_row(MainWindow::tr("TV Guide Cache"), &CleanupDialog::_clear_epg,
                                  main_window->_epg_cache_size());
    pl_size_lbl = add_folder_row(MainWindow::tr("Playlist Cache"), &CleanupDialog::_clear_playlists,
                                 main_window->_playlist_cache_size());
    rec_size_lbl = add_folder_row(MainWindow::tr("Recordings"), &CleanupDialog::_clear_recordings,
                                  main_window->_media_dir_size(main_window->record_dir));
    // Kept in a member, so that measuring and deleting use the same folder for as long as the
    // dialog lives. The recordings folder is instead read from the main window each time.
    shots_dir = get_screenshots_dir();
    shot_size_lbl = add_folder_row(MainWindow::tr("Screenshots"), &CleanupDialog::_clear_shots,
                                   main_window->_media_dir_size(shots_dir));

    clear_all_btn = new QPushButton(MainWindow::tr("Clean Up All"), this);
    // Qt does not support exceptions leaving a slot, hence the wrapper. It spans the whole of
    // _clear_all, so a step that throws also ends the steps after it.
    connect(clear_all_btn, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("[Cleanup] Clean Up All failed: "), [this] { _clear_all(); });
    });
    layout->addWidget(clear_all_btn);
    close_btns = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so pressing it arrives as rejected and not as
    // accepted.
    connect(close_btns, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(close_btns);
    screen_fit::fit_dialog(this, {clear_all_btn, close_btns});
}

// An entry absent from the config is measured as the row's empty value, so a section never used
// shows the same size as one just emptied. find on the const config adds no entry, which
// operator[] could not promise.
QString CleanupDialog::config_size_text(const Row& row) const {
    const nlohmann::ordered_json& cfg = main_window->config;
    const auto it = cfg.find(row.key);
    return main_window->_human_size(
        main_window->_serialized_size(it != cfg.end() ? *it : row.empty()));
}

void CleanupDialog::add_row(const Row& row) {
    // Read once, before anything is added: placing the name label makes the grid grow, and a
    // second rowCount() would put the size and the button one row lower.
    const int index = grid->rowCount();
    auto* name = new QLabel(row.label, this);
    auto* size = new QLabel(config_size_text(row), this);
    size_labels.insert(row.key, size);
    auto* clear = new QPushButton(MainWindow::tr("Clear"), this);
    // The click comes long after this function has returned, so the row is captured by copy and
    // does not depend on the caller's reference. The label is a child of the dialog, which is also
    // the connection's context, so the pointer can be captured as it is.
    connect(clear, &QPushButton::clicked, this, [this, row, size] {
        guarded(QStringLiteral("[Cleanup] Clear failed: "), [&] { _clear(row, size); });
    });
    grid->addWidget(name, index, 0);
    grid->addWidget(size, index, 1);
    grid->addWidget(clear, index, 2);
}

// The handler is a pointer to a member function without arguments, called on this dialog when the
// button is clicked. The caller must keep the returned label, since the handler rewrites it
// through that member; rows from add_row are found through size_labels instead.
QLabel* CleanupDialog::add_folder_row(const QString& text, void (CleanupDialog::*handler)(),
                                      qint64 bytes) {
    const int index = grid->rowCount();
    auto* name = new QLabel(text, this);
    auto* size = new QLabel(main_window->_human_size(static_cast<double>(bytes)), this);
    auto* clear = new QPushButton(MainWindow::tr("Clear"), this);
    // A failure that a clearing passes on ends that handler; the dialog stays usable.
    connect(clear, &QPushButton::clicked, this, [this, handler] {
        guarded(QStringLiteral("[Cleanup] Clear failed: "), [&] { (this->*handler)(); });
    });
    grid->addWidget(name, index, 0);
    grid->addWidget(size, index, 1);
    grid->addWidget(clear, index, 2);
    return size;
}

// The key is cleared first, then measured, then the copies outside the config are brought into
// line. The empty value is passed as a function that holds its own copy of the row.
void CleanupDialog::_clear(const Row& row, QLabel* size_label) {
    main_window->_clear_config_key(row.key, [row] { return row.empty(); });
    size_label->setText(config_size_text(row));
    // The library holds its own list beside the config entry, so it is loaded anew after the
    // clearing, and the menu is updated from there.
    if (row.key == "recentChannels") {
        main_window->_library->recent_channels = main_window->load_recent_channels();
        main_window->update_recent_menu();
    }
    if (row.key == "favorites") {
        main_window->_library->favorites = main_window->load_favorites();
        // The favorites view is shown again only if it is the one on screen; otherwise replacing
        // the list is enough.
        if (main_window->_browser->showing_favorites)
            main_window->show_favorites();
    }
}

void CleanupDialog::_clear_cache() {
    main_window->clear_icon_cache();
    // Measured again rather than set to zero, so that anything the clearing left behind still
    // counts.
    cache_size_lbl->setText(
        main_window->_human_size(static_cast<double>(main_window->_cache_dir_size())));
}

void CleanupDialog::_clear_epg() {
    main_window->clear_epg_cache();
    epg_size_lbl->setText(
        main_window->_human_size(static_cast<double>(main_window->_epg_cache_size())));
}

void CleanupDialog::_clear_playlists() {
    main_window->clear_playlist_cache();
    pl_size_lbl->setText(
        main_window->_human_size(static_cast<double>(main_window->_playlist_cache_size())));
    // The main window's playlist header is refreshed too, as _clear_all also does after this
    // cache.
    main_window->_refresh_playlist_header();
}

void CleanupDialog::_clear_recordings() {
    // A refusal returns before anything is deleted, and the label keeps its figure.
    if (!main_window->_confirm_media_delete(this, MainWindow::tr("Recordings")))
        return;
    main_window->_clear_media_dir(main_window->record_dir);
    rec_size_lbl->setText(main_window->_human_size(
        static_cast<double>(main_window->_media_dir_size(main_window->record_dir))));
}

void CleanupDialog::_clear_shots() {
    if (!main_window->_confirm_media_delete(this, MainWindow::tr("Screenshots")))
        return;
    main_window->_clear_media_dir(shots_dir);
    shot_size_lbl->setText(
        main_window->_human_size(static_cast<double>(main_window->_media_dir_size(shots_dir))));
}

// One question covers all sections. That is why the media folders are cleared directly here: going
// through _clear_recordings and _clear_shots would ask again for each.
void CleanupDialog::_clear_all() {
    const QString text = MainWindow::tr("Are you sure you want to clean up all listed items?") +
                         QStringLiteral("\n\n") +
                         MainWindow::tr("This will delete your Daneth screenshots and video "
                                        "recordings.") +
                         QStringLiteral("\n\n") +
                         MainWindow::tr("This will not delete your saved playlists.");
    // No default button is named, and any answer other than Yes leaves everything as it was.
    if (prompter().question(this, MainWindow::tr("Clean Up All"), text,
                            QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::NoButton) != QMessageBox::Yes)
        return;
    for (const Row& row : rows) {
        main_window->_clear_config_key(row.key, [row] { return row.empty(); });
        // value() gives a null pointer for a key without a label, so such a row is still cleared
        // and only its text is skipped.
        if (QLabel* label = size_labels.value(row.key))
            label->setText(config_size_text(row));
    }
    main_window->clear_icon_cache(false);
    cache_size_lbl->setText(
        main_window->_human_size(static_cast<double>(main_window->_cache_dir_size())));
    main_window->clear_epg_cache();
    epg_size_lbl->setText(
        main_window->_human_size(static_cast<double>(main_window->_epg_cache_size())));
    main_window->clear_playlist_cache();
    pl_size_lbl->setText(
        main_window->_human_size(static_cast<double>(main_window->_playlist_cache_size())));
    main_window->_refresh_playlist_header();
    // The media folders come last, after the config entries and the caches, and each label is
    // rewritten right after its own folder is cleared.
    main_window->_clear_media_dir(main_window->record_dir);
    rec_size_lbl->setText(main_window->_human_size(
        static_cast<double>(main_window->_media_dir_size(main_window->record_dir))));
    main_window->_clear_media_dir(shots_dir);
    shot_size_lbl->setText(
        main_window->_human_size(static_cast<double>(main_window->_media_dir_size(shots_dir))));
}
