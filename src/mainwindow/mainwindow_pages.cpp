// The status line, the film and series detail page, the window layout with its loading
// overlay, and the last block of construction.
#include "controls/toolbar_access.h"
#include "mainwindow/mainwindow.h"
#include "theme/theme.h"

#include "platform/app_paths.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMovie>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds the window's lasting widget tree: the status line and its timers, the scrolling detail
// page, the splitter with the sidebar on the left and a stack of video and detail pages on the
// right, and the loading overlay above it all. The status line and detail page must be built
// before _build_window_layout, which puts them into layouts along with the video and sidebar
// containers. Afterwards _place_status_line moves the status label between the video page's layout
// and the video container as multi-view goes on and off. _build_first_view sets the output folders
// and starts the toolbar's polls.
QVBoxLayout* bare_column(QWidget* on) {
    auto* layout = new QVBoxLayout(on);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// Returned without a parent, so the caller must put it into a layout, which then passes ownership
// to the page. The transparent background lets the page's own colour show through.
QTextBrowser* plain_browser() {
    auto* browser = new QTextBrowser();
    browser->setOpenExternalLinks(false);
    browser->setFrameShape(QFrame::NoFrame);
    browser->setStyleSheet(QStringLiteral("background: transparent;"));
    return browser;
}

// The expanding policy makes the buttons of a row share its width. A hidden button takes no room,
// and the others grow into it.
QPushButton* wide_button(const QString& text) {
    auto* button = new QPushButton(text);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return button;
}

} // namespace

void MainWindow::_build_status_line() {
    statusLabel = new QLabel(QString());
    // While hidden, the label takes no height in the page layout, so the video gets the whole
    // page.
    statusLabel->setVisible(false);
    statusLabel->setMaximumHeight(30);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setAlignment(Qt::AlignCenter);
    // Text is red unless the notice property is "true", which makes it white. Qt does not
    // re-evaluate a property selector by itself, so code that changes the property must also have
    // the style applied again.
    statusLabel->setStyleSheet(
        QStringLiteral("QLabel { background-color: rgba(0, 0, 0, 180); color: red; "
                       "font-size: 14px; font-weight: bold; padding: 5px; } "
                       "QLabel[%1=\"true\"] { color: white; }")
            .arg(QLatin1String(theme::STATUS_NOTICE_PROPERTY)));
    // Single shot: calling start() again restarts the 3 seconds. While it runs,
    // _show_video_loading_overlay(false) leaves the message on the line instead of clearing it.
    statusHideTimer = new QTimer(this);
    statusHideTimer->setSingleShot(true);
    statusHideTimer->setInterval(3000);
    // Started when the video loading overlay is shown and stopped when it is hidden, so it fires
    // only for a stream that is still loading after 3 seconds.
    connectingNoticeTimer = new QTimer(this);
    connectingNoticeTimer->setSingleShot(true);
    connectingNoticeTimer->setInterval(3000);
}

// Normally the label is the first row of the video page, above the video. In multi-view it becomes
// a child of the video container and lies over the grid, so a message takes no height from the
// cells.
void MainWindow::_place_status_line() {
    QWidget* page = video_container ? video_container->parentWidget() : nullptr;
    auto* page_layout = page ? qobject_cast<QBoxLayout*>(page->layout()) : nullptr;
    if (!statusLabel || !page_layout)
        return;
    // isHidden() gives the label's own flag. isVisible() would also be false whenever the window
    // itself is not shown, and the message would then be lost in the move.
    const bool shown = !statusLabel->isHidden();
    bool moved = false;
    if (multiview_active && statusLabel->parentWidget() != video_container) {
        page_layout->removeWidget(statusLabel);
        statusLabel->setParent(video_container);
        moved = true;
    } else if (!multiview_active && statusLabel->parentWidget() != page) {
        statusLabel->setParent(page);
        page_layout->insertWidget(0, statusLabel);
        moved = true;
    }
    // Runs even when nothing moved, because no layout sizes the label here: a repeated call fits
    // it to a new width or text. The height is capped at 30, so a hint of 27 gives 27 and a hint
    // of 45 gives 30.
    if (multiview_active) {
        const int height = std::min(statusLabel->maximumHeight(), statusLabel->sizeHint().height());
        statusLabel->setGeometry(0, 0, video_container->width(), height);
        statusLabel->raise();
    }
    if (!moved)
        return;
    // A new parent hides a widget: a message on the line stays.
    statusLabel->setVisible(shown);
    // A message shown as the grid came up took the grid's height from the container.
    page_layout->activate();
    // Must follow activate(), which lays the page out at once. Before it, the container would
    // still have its old size and the grid would be fitted to that.
    _resize_multiview_to_container();
}

void MainWindow::_build_detail_page() {
    detailContainer = new QWidget();
    detailContainer->setContentsMargins(0, 0, 0, 0);
    auto* detail_outer = bare_column(detailContainer);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    detail_outer->addWidget(scroll);
    auto* detail_widget = new QWidget();
    scroll->setWidget(detail_widget);
    auto* detail_layout = new QVBoxLayout(detail_widget);
    detail_layout->setContentsMargins(12, 12, 12, 12);
    detail_layout->setSpacing(10);

    auto* header = new QHBoxLayout();
    detailTitle = new QLabel(QString());
    detailTitle->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));
    // Stretch 1 against 0: the title takes the spare width and the button keeps its natural size
    // at the right.
    header->addWidget(detailTitle, 1);
    detailHeaderWatchLater = new QPushButton(tr("Watch Later"));
    detailHeaderWatchLater->setVisible(false);
    header->addWidget(detailHeaderWatchLater, 0);
    detail_layout->addLayout(header);
    _build_detail_body(detail_layout);
    _build_detail_buttons(detail_layout);
    detailWatchCallback = nullptr;
    detailWatchLaterCallback = nullptr;
    // An explicit hide() survives the page being shown, so the series widgets stay away until code
    // shows them. With the callbacks empty, the Watch button is disabled as well.
    detailSeasonsCombo->hide();
    detailEpisodesList->hide();
    detailEpisodeInfo->hide();
    detailWatchButton->setEnabled(false);
    // Last, once the body and button builders have assigned the widgets it connects.
    _connect_detail_page();
}

void MainWindow::_build_detail_body(QVBoxLayout* detail_layout) {
    detailImagesWidget = new QWidget();
    detailImagesLayout = new QHBoxLayout(detailImagesWidget);
    detailImagesLayout->setContentsMargins(0, 0, 0, 0);
    detailImagesLayout->setSpacing(8);
    detail_layout->addWidget(detailImagesWidget);
    detailSummary = plain_browser();
    detail_layout->addWidget(detailSummary);
    detailMetaFrame = new QFrame();
    // Not kept in a member, but still reachable as detailMetaFrame->layout() when the rows are
    // filled in.
    auto* meta_layout = new QVBoxLayout(detailMetaFrame);
    meta_layout->setContentsMargins(0, 0, 0, 0);
    meta_layout->setSpacing(6);
    detail_layout->addWidget(detailMetaFrame);
    detailSeasonsCombo = new QComboBox();
    detail_layout->addWidget(detailSeasonsCombo);
    detailEpisodesList = new QListWidget();
    // A right click emits customContextMenuRequested instead of opening a menu by itself.
    detailEpisodesList->setContextMenuPolicy(Qt::CustomContextMenu);
    detail_layout->addWidget(detailEpisodesList);
    detailEpisodeInfo = plain_browser();
    detail_layout->addWidget(detailEpisodeInfo);
}

void MainWindow::_build_detail_buttons(QVBoxLayout* detail_layout) {
    auto* row = new QHBoxLayout();
    detailBackToSeriesButton = wide_button(tr("View Series"));
    detailWatchLaterButton = wide_button(tr("Watch Later"));
    detailWatchButton = wide_button(tr("Watch"));
    row->addWidget(detailBackToSeriesButton);
    row->addWidget(detailWatchLaterButton);
    row->addWidget(detailWatchButton);
    // The buttons have no parent until this call: adding the row to a layout installed on a widget
    // gives them that widget as owner.
    detail_layout->addLayout(row);
}

void MainWindow::_build_window_layout() {
    rightStack = new QStackedWidget();
    rightStack->setObjectName(QStringLiteral("videoStack"));
    auto* video_page = new QWidget();
    video_page->setObjectName(QStringLiteral("videoPage"));
    auto* page_layout = bare_column(video_page);
    // The label goes in before the container to sit above it. _place_status_line finds this page
    // as the container's parent and puts the label back at index 0, so the container must stay a
    // direct child of the page.
    page_layout->addWidget(statusLabel);
    page_layout->addWidget(video_container);
    rightStack->addWidget(video_page);
    rightStack->addWidget(detailContainer);
    // Index 0 is the video page and 1 the detail page, from the order of the two addWidget calls
    // above.
    rightStack->setCurrentIndex(0);

    auto* right_container = new QWidget();
    right_container->setObjectName(QStringLiteral("rightContainer"));
    right_layout = bare_column(right_container);
    right_layout->addWidget(rightStack);

    auto* central = new QSplitter();
    central->setOrientation(Qt::Horizontal);
    central->setHandleWidth(0);
    central->setContentsMargins(0, 0, 0, 0);
    central->addWidget(sidebar_container);
    central->addWidget(right_container);
    // Extra width goes to the right side: widening the window by 200 pixels widens the video and
    // leaves the sidebar as it was.
    central->setStretchFactor(0, 0);
    central->setStretchFactor(1, 1);
    setCentralWidget(central);
    _make_opaque(this);
    _make_opaque(centralWidget());
    _make_opaque(video_page);
    _make_opaque(right_container);
    _build_loading_overlay();
    // Needs the central widget set above, whose rectangle it copies. show_loading_overlay repeats
    // this, so a later resize is picked up.
    _update_loading_overlay_geometry();
    splitter = central;
}

void MainWindow::_build_loading_overlay() {
    loadingOverlay = new QWidget(this);
    // Child of the window and in no layout, so it can cover everything. Without this hide() it
    // would appear together with the window.
    loadingOverlay->hide();
    loadingOverlay->setAttribute(Qt::WA_StyledBackground, true);
    // Mouse events pass through to the widgets below, so the overlay dims the window but does not
    // block clicks.
    loadingOverlay->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    loadingOverlay->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 140);"));
    auto* layout = new QVBoxLayout(loadingOverlay);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);

    loadingSpinner = new QLabel();
    loadingSpinner->setAlignment(Qt::AlignCenter);
    // Stays null when the clip file is missing; showing and hiding the overlay test it before
    // starting or stopping the movie.
    loadingMovie = nullptr;
    const QString gif_path = get_resource_path(QStringLiteral("loading.gif"));
    if (QFileInfo::exists(gif_path)) {
        loadingMovie = new QMovie(gif_path, QByteArray(), loadingSpinner);
        // Keeps the decoded frames, so the loop does not decode them again each round.
        loadingMovie->setCacheMode(QMovie::CacheAll);
        loadingSpinner->setMovie(loadingMovie);
    } else {
        loadingSpinner->setText(QStringLiteral("\u23F3"));
        loadingSpinner->setStyleSheet(QStringLiteral("color: white; font-size: 32px;"));
    }
    loadingLabel = new QLabel(tr("Loading..."));
    loadingLabel->setStyleSheet(
        QStringLiteral("color: white; font-size: 16px; padding: 15px 30px;"));
    loadingLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(loadingSpinner);
    layout->addSpacing(10);
    layout->addWidget(loadingLabel);
}

void MainWindow::_build_first_view() {
    record_dir = get_recordings_dir();
    screenshot_dir = get_screenshots_dir();
    is_fullscreen = false;
    _init_floating_toolbar();
    // Started after _init_floating_toolbar, so that no poll runs before the toolbar is set up.
    toolbar::start_polls(*_toolbar);
}
