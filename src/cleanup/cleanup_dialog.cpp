/*
 * Lists stored sections with the space they take and clears them one by one or together, leaving
 * measuring and deleting to the host. Sections kept under a configuration key come from one table
 * and share one handler; folder sections each bind a member function of their own. A clearing goes
 * through the host first and then asks it for the size again, so the label shows what is left
 * rather than an assumed zero. Button handlers run inside guarded, and they rely on the labels and
 * the table that the constructor fills.
 */
#include "cleanup/cleanup_dialog.h"

#include "base/guarded.h"
#include "base/prompter.h"
#include "base/window_text.h"
#include "cleanup/cleanup_host.h"
#include "platform/app_paths.h"
#include "playlists/manager_rules.h"
#include "screen_fit/screen_fit.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// human_size takes a double, which holds whole byte counts exactly up to 2^53, so the cast loses
// nothing at real sizes.
QString size_text(qint64 bytes) {
    return manager::human_size(static_cast<double>(bytes));
}

} // namespace

CleanupDialog::CleanupDialog(CleanupHost& cleanup_host, QWidget* parent)
    : QDialog(parent), host(cleanup_host) {
    setWindowTitle(WindowText::tr("Cleanup"));
    setMinimumSize(420, 360);
    auto* layout = new QVBoxLayout(this);
    auto* intro =
        new QLabel(WindowText::tr("View storage per section and clear selectively."), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    grid = new QGridLayout();
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 0);
    layout->addLayout(grid);

    // The last field picks the shape of an emptied section: false gives [] and true gives {}. It
    // has to match what the key normally holds. Both texts are two bytes long, so a cleared
    // section shows the size of 2 bytes, not 0.
    rows = {
        {WindowText::tr("Playlist History"), "playlistHistory", false},
        {WindowText::tr("Recent Channels"), "recentChannels", false},
        {WindowText::tr("Favorites"), "favorites", false},
        {WindowText::tr("Watch Later"), "watchLater", false},
        {WindowText::tr("Favorite Categories"), "favoriteCategories", false},
        {WindowText::tr("Resume Positions"), "resumePositions", true},
    };
    for (const Row& row : rows)
        add_row(row);
    cache_size_lbl = add_folder_row(WindowText::tr("Channel Logo Cache"),
                                    &CleanupDialog::_clear_cache, host._cache_dir_size());
    epg_size_lbl = add_folder_row(WindowText::tr("TV Guide Cache"), &CleanupDialog::_clear_epg,
                                  host._epg_cache_size());
    pl_size_lbl = add_folder_row(WindowText::tr("Playlist Cache"), &CleanupDialog::_clear_playlists,
                                 host._playlist_cache_size());
    rec_size_lbl = add_folder_row(WindowText::tr("Recordings"), &CleanupDialog::_clear_recordings,
                                  host._media_folder_size(host._recordings_dir()));
    // Kept in a member so that the size shown, the clearing and the new measurement use the same
    // folder; the recordings folder is asked of the host each time instead.
    shots_dir = get_screenshots_dir();
    shot_size_lbl = add_folder_row(WindowText::tr("Screenshots"), &CleanupDialog::_clear_shots,
                                   host._media_folder_size(shots_dir));

    clear_all_btn = new QPushButton(WindowText::tr("Clean Up All"), this);
    // One guard spans the whole run: a failure passed on by one section leaves the sections after
    // it uncleared.
    connect(clear_all_btn, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("[Cleanup] Clean Up All failed: "), [this] { _clear_all(); });
    });
    layout->addWidget(clear_all_btn);
    close_btns = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so its click arrives as rejected.
    connect(close_btns, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(close_btns);
    screen_fit::fit_dialog(this, {clear_all_btn, close_btns});
}

// The empty value stands in for a key that is absent, so a section never stored measures the same
// as a cleared one.
QString CleanupDialog::config_size_text(const Row& row) const {
    return size_text(host._stored_value_size(row.key, row.empty()));
}

void CleanupDialog::add_row(const Row& row) {
    // Read once, before a cell is added: the first addWidget raises the row count, and a second
    // read would put the size and the button on a lower line.
    const int index = grid->rowCount();
    auto* name = new QLabel(row.label, this);
    auto* size = new QLabel(config_size_text(row), this);
    // Clean Up All has the row but not its label and finds it here, so keys must differ: a
    // repeated key would replace the earlier label.
    size_labels.insert(row.key, size);
    auto* clear = new QPushButton(WindowText::tr("Clear"), this);
    // The row is captured as a copy, so the handler does not depend on the list element the
    // parameter refers to.
    connect(clear, &QPushButton::clicked, this, [this, row, size] {
        guarded(QStringLiteral("[Cleanup] Clear failed: "), [&] { _clear(row, size); });
    });
    grid->addWidget(name, index, 0);
    grid->addWidget(size, index, 1);
    grid->addWidget(clear, index, 2);
}

// The label is returned because the bound handler has to rewrite it later; the caller stores it in
// the member which that handler uses.
QLabel* CleanupDialog::add_folder_row(const QString& text, void (CleanupDialog::*handler)(),
                                      qint64 bytes) {
    const int index = grid->rowCount();
    auto* name = new QLabel(text, this);
    auto* size = new QLabel(size_text(bytes), this);
    auto* clear = new QPushButton(WindowText::tr("Clear"), this);
    // A failure that a clearing passes on ends that handler; the dialog stays usable.
    connect(clear, &QPushButton::clicked, this, [this, handler] {
        guarded(QStringLiteral("[Cleanup] Clear failed: "), [&] { (this->*handler)(); });
    });
    grid->addWidget(name, index, 0);
    grid->addWidget(size, index, 1);
    grid->addWidget(clear, index, 2);
    return size;
}

// The value is cleared before the size is read and the views are redrawn, since both take their
// content from the host's state after the change.
void CleanupDialog::_clear(const Row& row, QLabel* size_label) {
    host._clear_config_key(row.key, [row] { return row.empty(); });
    size_label->setText(config_size_text(row));
    _redraw_cleared_list(row);
}

// Other keys pass through with nothing to do here; the history menu, for one, is updated by the
// host while it clears playlistHistory.
void CleanupDialog::_redraw_cleared_list(const Row& row) {
    if (row.key == "recentChannels") {
        host._reload_recent_channels();
        host.update_recent_menu();
    }
    if (row.key == "favorites") {
        host._reload_favorites();
        if (host._showing_favorites())
            host.show_favorites();
    }
}

// The default argument makes the host ask first. If the user declines, the folder stays as it was
// and the label is just measured again.
void CleanupDialog::_clear_cache() {
    host.clear_icon_cache();
    cache_size_lbl->setText(size_text(host._cache_dir_size()));
}

void CleanupDialog::_clear_epg() {
    host.clear_epg_cache();
    epg_size_lbl->setText(size_text(host._epg_cache_size()));
}

void CleanupDialog::_clear_playlists() {
    host.clear_playlist_cache();
    pl_size_lbl->setText(size_text(host._playlist_cache_size()));
    host._refresh_playlist_header();
}

void CleanupDialog::_clear_recordings() {
    if (!host._confirm_media_delete(this, WindowText::tr("Recordings")))
        return;
    host._clear_media_dir(host._recordings_dir());
    // Files that the clearing leaves in place still count, so the new size need not be zero.
    rec_size_lbl->setText(size_text(host._media_folder_size(host._recordings_dir())));
}

void CleanupDialog::_clear_shots() {
    if (!host._confirm_media_delete(this, WindowText::tr("Screenshots")))
        return;
    host._clear_media_dir(shots_dir);
    shot_size_lbl->setText(size_text(host._media_folder_size(shots_dir)));
}

// Asks one question for the whole run and then calls the host directly. Going through the single
// handlers would bring up their own questions again in the middle of the run.
void CleanupDialog::_clear_all() {
    const QString text = WindowText::tr("Are you sure you want to clean up all listed items?") +
                         QStringLiteral("\n\n") +
                         WindowText::tr("This will delete your Daneth screenshots and video "
                                        "recordings.") +
                         QStringLiteral("\n\n") +
                         WindowText::tr("This will not delete your saved playlists.");
    // Anything but Yes ends here, including closing the box, before a section has been touched.
    if (prompter().question(this, WindowText::tr("Clean Up All"), text,
                            QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::NoButton) != QMessageBox::Yes)
        return;
    for (const Row& row : rows) {
        host._clear_config_key(row.key, [row] { return row.empty(); });
        // value() gives a null pointer for a key with no label, and that row is then cleared
        // without a text update.
        if (QLabel* label = size_labels.value(row.key))
            label->setText(config_size_text(row));
        _redraw_cleared_list(row);
    }
    // False drops both the host's question and its success message, as the user has already agreed
    // to the whole run.
    host.clear_icon_cache(false);
    cache_size_lbl->setText(size_text(host._cache_dir_size()));
    host.clear_epg_cache();
    epg_size_lbl->setText(size_text(host._epg_cache_size()));
    host.clear_playlist_cache();
    pl_size_lbl->setText(size_text(host._playlist_cache_size()));
    host._refresh_playlist_header();
    host._clear_media_dir(host._recordings_dir());
    rec_size_lbl->setText(size_text(host._media_folder_size(host._recordings_dir())));
    host._clear_media_dir(shots_dir);
    shot_size_lbl->setText(size_text(host._media_folder_size(shots_dir)));
}
