// The left column: playlist header, search row, back and sort row and the sidebar list.
#include "browser/measured_list_widget.h"
#include "browser/search_state.h"
#include "guide/epg_item_delegate.h"
#include "mainwindow/mainwindow.h"
#include "playlists/playlist_state.h"

#include "platform/app_constants.h"
#include "playlists/eliding_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QHBoxLayout* row_layout(QWidget* on, int bottom_margin) {
    auto* layout = new QHBoxLayout(on);
    layout->setContentsMargins(0, 0, 6, bottom_margin);
    layout->setSpacing(6);
    return layout;
}

} // namespace

void MainWindow::_build_sidebar() {
    auto* search_row = _build_search_row();
    // Rows that grow (cards, wrapped names) move the rows below without a layout of the list.
    auto* list = new MeasuredListWidget();
    sidebar = list;
    connect(list, &MeasuredListWidget::retiredRowsRemoved, this,
            &MainWindow::_on_retired_sidebar_rows_removed);
    sidebar->setMinimumWidth(360);
    sidebar->setIconSize(QSize(CHANNEL_ICON_W, CHANNEL_ICON_H));
    sidebar->setItemDelegate(new EpgItemDelegate(sidebar));
    sidebar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sidebar->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { _on_sidebar_scroll_changed(value); });
    _init_epg_scroll_timer();
    connect(sidebar->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { _on_sidebar_scroll_epg(value); });
    _sidebar_viewport = sidebar->viewport();
    _sidebar_viewport->installEventFilter(this);
    // Its keys pass the window's single-key shortcuts first.
    sidebar->installEventFilter(this);

    auto* back_row = _build_back_row();
    _build_playlist_header();
    _playlists->_playlist_header_msg_timer = new QTimer(this);
    _playlists->_playlist_header_msg_timer->setSingleShot(true);
    connect(_playlists->_playlist_header_msg_timer, &QTimer::timeout, this,
            &MainWindow::_refresh_playlist_header);
    _playlists->_playlist_age_timer = new QTimer(this);
    _playlists->_playlist_age_timer->setInterval(60000);
    connect(_playlists->_playlist_age_timer, &QTimer::timeout, this,
            &MainWindow::_tick_playlist_age);
    _playlists->_playlist_age_timer->start();

    sidebar_container = new QWidget();
    // The player's native window makes this column a native window too, which nothing clears:
    // without its own background, rows that move or change (the header strip) leave old pixels.
    sidebar_container->setAutoFillBackground(true);
    auto* sidebar_layout = new QVBoxLayout(sidebar_container);
    sidebar_layout->setContentsMargins(0, 0, 0, 0);
    sidebar_layout->addWidget(playlistHeader);
    sidebar_layout->addWidget(search_row);
    sidebar_layout->addWidget(back_row);
    sidebar_layout->addWidget(sidebar);
}

QWidget* MainWindow::_build_search_row() {
    searchEdit = new QLineEdit();
    searchEdit->setPlaceholderText(tr("Search streams..."));
    searchEdit->setToolTip(QString());
    searchScopeButton = new QPushButton(tr("All"));
    searchScopeButton->setFixedWidth(120);
    // Never lower than the field beside it.
    searchScopeButton->setMinimumHeight(searchEdit->sizeHint().height());
    searchScopeMenu = new QMenu(this);
    searchScopeButton->setMenu(searchScopeMenu);
    _search->search_scope = QStringLiteral("all");
    auto* search_row = new QWidget();
    auto* search_row_layout = row_layout(search_row, 0);
    search_row_layout->addWidget(searchEdit);
    search_row_layout->addWidget(searchScopeButton);
    return search_row;
}

QWidget* MainWindow::_build_back_row() {
    backButton = new QPushButton(tr("Back"));
    sortButton = new QPushButton(tr("Sort"));
    sortButton->setFixedWidth(120);
    sortMenu = new QMenu(this);
    sortButton->setMenu(sortMenu);
    auto* back_row = new QWidget();
    auto* back_row_layout = row_layout(back_row, 0);
    back_row_layout->addWidget(backButton, 1);
    back_row_layout->addWidget(sortButton);
    return back_row;
}

// The name button opens the playlist manager; the reload button reloads the open playlist or
// stops its refresh.
void MainWindow::_build_playlist_header() {
    playlistHeader = new QWidget();
    playlistHeader->setObjectName(QStringLiteral("playlistHeader"));
    auto* header_layout = row_layout(playlistHeader, 6);
    playlistNameLabel = new ElidingButton();
    playlistNameLabel->setObjectName(QStringLiteral("playlistNameLabel"));
    playlistNameLabel->setFlat(true);
    playlistNameLabel->setCursor(Qt::PointingHandCursor);
    // The shown (elided) text must not set the least width, or the sidebar could not be made
    // narrower again after it was wide.
    playlistNameLabel->setSizePolicy(QSizePolicy::Ignored,
                                     playlistNameLabel->sizePolicy().verticalPolicy());
    connect(playlistNameLabel, &QPushButton::clicked, this, &MainWindow::show_playlist_manager);
    _playlists->_playlist_full_name.clear();
    playlistAgeLabel = new QLabel(QString());
    playlistAgeLabel->setObjectName(QStringLiteral("playlistAgeLabel"));
    reloadPlaylistButton = new QPushButton(QString());
    reloadPlaylistButton->setObjectName(QStringLiteral("reloadPlaylistButton"));
    reloadPlaylistButton->setFlat(true);
    reloadPlaylistButton->setFixedSize(28, 28);
    reloadPlaylistButton->setCursor(Qt::PointingHandCursor);
    reloadPlaylistButton->setToolTip(tr("Reload Playlist"));
    connect(reloadPlaylistButton, &QPushButton::clicked, this,
            &MainWindow::_on_reload_button_clicked);
    header_layout->addWidget(playlistNameLabel, 1);
    header_layout->addWidget(playlistAgeLabel);
    header_layout->addWidget(reloadPlaylistButton);
    playlistHeader->hide();
}
