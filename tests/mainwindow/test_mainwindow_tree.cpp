// The constructed window: widget tree, initial state, timers and menu bar.
#include "adverts/watermark_label.h"
#include "adverts/watermark_state.h"
#include "browser/browser_state.h"
#include "browser/search_state.h"
#include "browser/sidebar_state.h"
#include "controls/toolbar_state.h"
#include "guide/guide_state.h"
#include "library/library_state.h"
#include "logos/logo_state.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/menu_state.h"
#include "mainwindow/overlay_state.h"
#include "platform/app_paths.h"
#include "playback/playback_state.h"
#include "playback/resume_state.h"
#include "playlists/playlist_state.h"
#include "recording/recording_state.h"
#include "support/fake_prompter.h"
#include "support/window_fixture.h"
#include "theme/theme.h"
#include "video/mpv_widget.h"
#include "video/placeholder_video_widget.h"
#include "xtream/xtream_state.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMovie>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using json = nlohmann::ordered_json;

// Has to run before the window is built, because the constructor reads the file. Truncating keeps
// the tail of a longer earlier configuration from staying behind. The assert leaves just this
// helper: the test is marked as failed, but its caller goes on.
void write_config(const json& cfg) {
    QDir().mkpath(get_config_dir());
    QFile f(get_config_dir() + QStringLiteral("/config.json"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray::fromStdString(cfg.dump()));
}

// Most tests here build their own window with make() and let it die at the end of the scope. The
// local variable w then hides the fixture's member of that name, which the tests with
// open_window() use.
class WindowTree : public WindowTest {
protected:
    std::unique_ptr<MainWindow> make() { return std::make_unique<MainWindow>(); }
};

// Stacking order among siblings: a later child of the parent paints above an earlier one.
int z_index(QWidget* w) {
    return static_cast<int>(w->parentWidget()->children().indexOf(w));
}

TEST_F(WindowTree, SplitterStackAndPagesAreLaidOutAsBuilt) {
    auto w = make();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Daneth Player"));
    EXPECT_TRUE(w->acceptDrops());
    // The casts and asserts come first because the later lines follow these pointers; a wrong
    // central widget then ends the test instead of crashing it.
    auto* split = qobject_cast<QSplitter*>(w->centralWidget());
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split, w->splitter);
    EXPECT_EQ(split->orientation(), Qt::Horizontal);
    // No width for the handle, so there is no strip between the sidebar and the video.
    EXPECT_EQ(split->handleWidth(), 0);
    ASSERT_EQ(split->count(), 2);
    EXPECT_EQ(split->widget(0), w->sidebar_container);
    QWidget* right = split->widget(1);
    EXPECT_EQ(right->objectName(), QStringLiteral("rightContainer"));
    EXPECT_EQ(right->layout(), w->right_layout);
    EXPECT_EQ(w->right_layout->indexOf(w->rightStack), 0);
    EXPECT_EQ(w->rightStack->objectName(), QStringLiteral("videoStack"));
    ASSERT_EQ(w->rightStack->count(), 2);
    // The video page is in front at the start, with the detail page behind it.
    EXPECT_EQ(w->rightStack->currentIndex(), 0);
    QWidget* page = w->rightStack->widget(0);
    EXPECT_EQ(page->objectName(), QStringLiteral("videoPage"));
    EXPECT_EQ(w->rightStack->widget(1), w->detailContainer);
    // itemAt() gives null past the end, so the count is settled before the items are followed.
    ASSERT_EQ(page->layout()->count(), 2);
    EXPECT_EQ(page->layout()->itemAt(0)->widget(), w->statusLabel);
    EXPECT_EQ(page->layout()->itemAt(1)->widget(), w->video_container);
    // Neither spacing nor margins: otherwise the page would show as a border around the video.
    EXPECT_EQ(page->layout()->spacing(), 0);
    EXPECT_EQ(page->layout()->contentsMargins(), QMargins());

    // Black opaque surfaces: the window and the splitter fill themselves; the video page and the
    // right pane are painted black by the application style sheet, which takes over their fill.
    for (QWidget* opaque : {static_cast<QWidget*>(w.get()), static_cast<QWidget*>(split)}) {
        EXPECT_TRUE(opaque->autoFillBackground()) << opaque->objectName().toStdString();
        // The attribute promises Qt that the widget paints each of its pixels, so Qt does not
        // erase beneath it. The filled black background is what keeps that promise.
        EXPECT_TRUE(opaque->testAttribute(Qt::WA_OpaquePaintEvent));
        EXPECT_FALSE(opaque->testAttribute(Qt::WA_NoSystemBackground));
        EXPECT_EQ(opaque->palette().color(opaque->backgroundRole()), QColor(0, 0, 0));
    }
    // Style sheets take effect when a widget is polished, at the latest when it is shown, so the
    // window is shown before its pixels are read.
    w->show();
    QCoreApplication::processEvents();
    for (QWidget* styled : {page, right}) {
        const QImage img = styled->grab().toImage();
        ASSERT_FALSE(img.isNull());
        // The far corner is sampled because it shows the background rather than a child's text.
        // The palette would prove nothing here, since the style sheet does the painting.
        EXPECT_EQ(img.pixelColor(img.width() - 1, img.height() - 1), QColor(0, 0, 0))
            << styled->objectName().toStdString();
    }
}

TEST_F(WindowTree, SidebarColumnHoldsItsRowsInOrder) {
    auto w = make();
    QLayout* col = w->sidebar_container->layout();
    ASSERT_EQ(col->count(), 4);
    EXPECT_EQ(col->itemAt(0)->widget(), w->playlistHeader);
    EXPECT_EQ(col->itemAt(3)->widget(), w->sidebar);
    // Rows 1 and 2 are plain holders without a member of their own, so they are recognised by the
    // widgets they contain.
    EXPECT_EQ(w->searchEdit->parentWidget(), col->itemAt(1)->widget());
    EXPECT_EQ(w->backButton->parentWidget(), col->itemAt(2)->widget());
    EXPECT_EQ(col->contentsMargins(), QMargins());
    EXPECT_EQ(col->itemAt(1)->widget()->layout()->contentsMargins(), QMargins(0, 0, 6, 0));
    EXPECT_EQ(w->playlistHeader->layout()->contentsMargins(), QMargins(0, 0, 6, 6));

    EXPECT_EQ(w->searchEdit->placeholderText(), QStringLiteral("Search streams..."));
    EXPECT_TRUE(w->searchEdit->text().isEmpty());
    EXPECT_TRUE(w->searchEdit->toolTip().isEmpty());
    EXPECT_EQ(w->searchScopeButton->text(), QStringLiteral("All"));
    // Equal minimum and maximum make the width fixed: the button keeps its place when a longer
    // scope name is chosen.
    EXPECT_EQ(w->searchScopeButton->minimumWidth(), 120);
    EXPECT_EQ(w->searchScopeButton->maximumWidth(), 120);
    // The button may be taller than the search field's natural height but not lower, so the two
    // line up in their row.
    EXPECT_GE(w->searchScopeButton->minimumHeight(), w->searchEdit->sizeHint().height());
    EXPECT_EQ(w->searchScopeButton->menu(), w->searchScopeMenu);
    EXPECT_EQ(w->searchScopeMenu->parent(), w.get());
    // The menu is attached but has no entries while there is no playlist to search in.
    EXPECT_TRUE(w->searchScopeMenu->isEmpty());
    EXPECT_EQ(w->_search->search_scope, QStringLiteral("all"));
    EXPECT_EQ(w->backButton->text(), QStringLiteral("Back"));
    EXPECT_EQ(w->sortButton->text(), QStringLiteral("Sort"));
    EXPECT_EQ(w->sortButton->maximumWidth(), 120);
    EXPECT_EQ(w->sortButton->menu(), w->sortMenu);
    EXPECT_GE(w->sidebar->minimumWidth(), 360);
    // The list's minimum has to reach the container's hint too, because the container is what the
    // splitter holds.
    EXPECT_GE(w->sidebar_container->minimumSizeHint().width(), 360);
    EXPECT_EQ(w->sidebar->iconSize(), QSize(48, 28));
    EXPECT_EQ(w->sidebar->contextMenuPolicy(), Qt::CustomContextMenu);
    // The window keeps the viewport in a member of its own; it must be the list's actual viewport,
    // or comparisons with it would fail.
    EXPECT_EQ(w->_sidebar_viewport, w->sidebar->viewport());

    EXPECT_EQ(w->playlistHeader->objectName(), QStringLiteral("playlistHeader"));
    // With no playlist open there is no age to show and nothing to reload, so the whole header
    // stays hidden.
    EXPECT_TRUE(w->playlistHeader->isHidden());
    EXPECT_EQ(w->playlistAgeLabel->objectName(), QStringLiteral("playlistAgeLabel"));
    EXPECT_TRUE(w->playlistAgeLabel->text().isEmpty());
    EXPECT_EQ(w->reloadPlaylistButton->objectName(), QStringLiteral("reloadPlaylistButton"));
    EXPECT_EQ(w->reloadPlaylistButton->size(), QSize(28, 28));
    EXPECT_EQ(w->reloadPlaylistButton->minimumSize(), QSize(28, 28));
    EXPECT_TRUE(w->reloadPlaylistButton->isFlat());
    EXPECT_TRUE(w->reloadPlaylistButton->text().isEmpty());
    EXPECT_EQ(w->reloadPlaylistButton->toolTip(), QStringLiteral("Reload Playlist"));
    EXPECT_EQ(w->reloadPlaylistButton->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(w->_playlists->_playlist_full_name.isEmpty());
}

TEST_F(WindowTree, VideoContainerHoldsThePlayerAndItsHiddenOverlaysAboveIt) {
    auto w = make();
    QWidget* vc = w->video_container;
    EXPECT_EQ(vc->objectName(), QStringLiteral("videoContainer"));
    EXPECT_TRUE(vc->testAttribute(Qt::WA_StyledBackground));
    EXPECT_TRUE(vc->hasMouseTracking());
    // The player is the sole widget under the layout's control. The overlays share its parent but
    // place themselves, so they can lie over it.
    ASSERT_EQ(vc->layout()->count(), 1);
    EXPECT_EQ(vc->layout()->itemAt(0)->widget(), w->videoWidget);
    EXPECT_EQ(vc->layout()->contentsMargins(), QMargins());
    ASSERT_NE(w->videoWidget, nullptr);
    EXPECT_EQ(w->videoWidget->parentWidget(), vc);
    EXPECT_EQ(w->videoWidget->main_parent, w.get());
    EXPECT_NE(w->videoWidget->player(), nullptr);
    // Without real windows the player gets no window id to draw into.
    EXPECT_FALSE(_wid_option(w->videoWidget).has_value());
    EXPECT_TRUE(w->videoWidget->hasMouseTracking());
    EXPECT_TRUE(w->videoWidget->testAttribute(Qt::WA_StyledBackground));
    EXPECT_EQ(w->videoWidget->styleSheet(),
              QStringLiteral("background: black; border: none; margin: 0; padding: 0;"));

    // The name is the expected object name, empty for the three buffer labels, which carry none.
    struct Overlay {
        QWidget* widget;
        const char* name;
    };
    const std::vector<Overlay> overlays = {
        {w->watermarkOverlay, "watermarkOverlay"},
        {w->epgPanel, "epgPanel"},
        {w->video_loading_overlay, "videoLoadingOverlay"},
        {w->buffer_bar, "bufferBar"},
        {w->buffer_time_left, ""},
        {w->buffer_cache_label, ""},
        {w->buffer_time_right, ""},
    };
    for (const auto& o : overlays) {
        SCOPED_TRACE(o.name);
        ASSERT_NE(o.widget, nullptr);
        EXPECT_EQ(o.widget->parentWidget(), vc);
        EXPECT_EQ(o.widget->objectName(), QString::fromLatin1(o.name));
        // isHidden() rather than isVisible(): the window is not shown here, so each child would
        // report itself as not visible. This asks whether the widget itself was hidden.
        EXPECT_TRUE(o.widget->isHidden());
        EXPECT_EQ(vc->layout()->indexOf(o.widget), -1); // floats, not laid out
        // Hidden or not, an overlay keeps its place in the stack, so the order can be checked
        // before anything is on screen.
        EXPECT_GT(z_index(o.widget), z_index(w->videoWidget));
    }
    // The shipped idle clip, shown over the player widget and beneath the later overlays; the
    // still image is unused.
    ASSERT_NE(w->videoPlaceholderVideo, nullptr);
    EXPECT_EQ(w->videoPlaceholder, nullptr);
    EXPECT_EQ(w->videoPlaceholderVideo->parentWidget(), vc);
    EXPECT_EQ(w->videoPlaceholderVideo->objectName(), QStringLiteral("videoPlaceholderVideo"));
    EXPECT_EQ(w->videoPlaceholderVideo->video_path,
              std::optional(w->_overlays->base_placeholder_video_path));
    EXPECT_TRUE(w->videoPlaceholderVideo->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(w->videoPlaceholderVideo->player, nullptr); // made at its first play
    EXPECT_FALSE(w->videoPlaceholderVideo->isHidden());
    EXPECT_GT(z_index(w->videoPlaceholderVideo), z_index(w->videoWidget));
    // The clip lies between the player and the guide panel: a panel opened while nothing plays
    // must not disappear behind it.
    EXPECT_LT(z_index(w->videoPlaceholderVideo), z_index(w->epgPanel));
    EXPECT_EQ(w->videoPlaceholderVideo->geometry(), w->videoWidget->geometry());
    ASSERT_NE(w->_overlays->_placeholder_start_timer, nullptr);
    EXPECT_TRUE(w->_overlays->_placeholder_start_timer->isActive()); // the clip starts 50 ms later
    EXPECT_FALSE(w->recordIndicatorTimer->isActive());
    EXPECT_EQ(w->recordIndicatorTimer->interval(), 600);
    // Repeats, since a blinking light has to be switched again and again; one shot would change it
    // once.
    EXPECT_FALSE(w->recordIndicatorTimer->isSingleShot());
    EXPECT_FALSE(w->_recording->is_recording_active);
    // The flag holds the phase of the blinking, not whether a recording runs: it is true here
    // while recording is off.
    EXPECT_TRUE(w->_recording->_record_indicator_on);
}

TEST_F(WindowTree, GuidePanelLoadingOverlayAndBufferBarStartAsBuilt) {
    auto w = make();
    EXPECT_EQ(w->epgLogo->parentWidget(), w->epgPanel);
    // The logo starts hidden although its panel is hidden too, so opening the panel does not
    // reveal an empty square.
    EXPECT_TRUE(w->epgLogo->isHidden());
    EXPECT_EQ(w->epgLogo->size(), QSize(28, 28));
    EXPECT_EQ(w->epgTitle->text(), QStringLiteral("TV Guide"));
    EXPECT_TRUE(w->epgTitle->wordWrap());
    EXPECT_EQ(w->epgCloseButton->text(), QStringLiteral("X"));
    EXPECT_EQ(w->epgCloseButton->size(), QSize(26, 26));
    EXPECT_TRUE(w->epgStatus->text().isEmpty());
    EXPECT_EQ(w->epgList->count(), 0);
    EXPECT_EQ(w->epgList->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(w->epgList->textElideMode(), Qt::ElideNone);
    EXPECT_EQ(w->epgPanel->layout()->contentsMargins(), QMargins(10, 10, 10, 10));
    EXPECT_EQ(w->epgPanel->layout()->spacing(), 8);

    // The shipped spinner, in a movie of the video overlay's own.
    ASSERT_NE(w->video_loading_movie, nullptr);
    EXPECT_EQ(w->video_loading_overlay->movie(), w->video_loading_movie);
    // All frames are kept after the first pass, so later rounds of the animation need no decoding.
    EXPECT_EQ(w->video_loading_movie->cacheMode(), QMovie::CacheAll);
    EXPECT_EQ(w->video_loading_movie->state(), QMovie::NotRunning);
    EXPECT_TRUE(w->video_loading_overlay->text().isEmpty());
    EXPECT_EQ(w->video_loading_overlay->styleSheet(),
              QStringLiteral("background: rgba(0, 0, 0, 165);"));
    EXPECT_EQ(w->video_loading_overlay->alignment(), Qt::AlignCenter);
    // The mouse goes through to the video below, so the controls still react while a stream is
    // loading.
    EXPECT_TRUE(w->video_loading_overlay->testAttribute(Qt::WA_TransparentForMouseEvents));

    EXPECT_EQ(w->buffer_bar->height(), 24);
    EXPECT_EQ(w->buffer_bar->maximumHeight(), 24);
    EXPECT_TRUE(w->buffer_bar->hasMouseTracking());
    auto* bar_shadow = qobject_cast<QGraphicsDropShadowEffect*>(w->buffer_bar->graphicsEffect());
    // The effect is dereferenced next, so a missing or different one has to end the test here.
    ASSERT_NE(bar_shadow, nullptr);
    EXPECT_EQ(bar_shadow->blurRadius(), 16);
    EXPECT_EQ(bar_shadow->offset(), QPointF(0, 3));
    EXPECT_EQ(bar_shadow->color(), QColor(0, 0, 0, 100));
    for (QWidget* fill : {w->buffer_progress_fill, w->buffer_fill}) {
        EXPECT_EQ(fill->parentWidget(), w->buffer_bar);
        // Three pixels of inset above and below leave 24 - 2 * 3 = 18 for the height. Zero width
        // means nothing is filled yet.
        EXPECT_EQ(fill->geometry(), QRect(3, 3, 0, 18));
        EXPECT_FALSE(fill->isHidden()); // appears with the bar
    }
    // Both fills start at the same corner, so their order decides which one is seen where they
    // overlap.
    EXPECT_GT(z_index(w->buffer_fill), z_index(w->buffer_progress_fill));
    for (QLabel* label : {w->buffer_time_left, w->buffer_cache_label, w->buffer_time_right}) {
        EXPECT_TRUE(label->text().isEmpty());
        // The theme applied at start styles them.
        EXPECT_FALSE(label->styleSheet().isEmpty());
        EXPECT_TRUE(label->testAttribute(Qt::WA_StyledBackground));
        auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(label->graphicsEffect());
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->blurRadius(), 10);
        EXPECT_EQ(shadow->offset(), QPointF(0, 2));
        // An effect serves one widget at a time and is owned by it. Each label therefore needs its
        // own shadow, which goes away together with the label.
        EXPECT_EQ(shadow->parent(), label);
    }
    EXPECT_LT(z_index(w->buffer_time_left), z_index(w->buffer_cache_label));
    EXPECT_LT(z_index(w->buffer_cache_label), z_index(w->buffer_time_right));

    // The window-wide loading overlay.
    EXPECT_EQ(w->loadingOverlay->parentWidget(), w.get());
    EXPECT_TRUE(w->loadingOverlay->isHidden());
    EXPECT_TRUE(w->loadingOverlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(w->loadingOverlay->testAttribute(Qt::WA_StyledBackground));
    EXPECT_EQ(w->loadingOverlay->styleSheet(),
              QStringLiteral("background-color: rgba(0, 0, 0, 140);"));
    ASSERT_NE(w->loadingMovie, nullptr);
    // With a shared movie, hiding one overlay would freeze the animation of the other.
    EXPECT_NE(w->loadingMovie, w->video_loading_movie);
    EXPECT_EQ(w->loadingSpinner->movie(), w->loadingMovie);
    EXPECT_EQ(w->loadingMovie->cacheMode(), QMovie::CacheAll);
    EXPECT_EQ(w->loadingMovie->state(), QMovie::NotRunning);
    EXPECT_TRUE(w->loadingSpinner->text().isEmpty());
    EXPECT_EQ(w->loadingOverlay->geometry(), w->centralWidget()->geometry());
    // The plain text from the construction; the spaces around a message are added when the overlay
    // is shown.
    EXPECT_EQ(w->loadingLabel->text(), QStringLiteral("Loading..."));
    QLayout* ol = w->loadingOverlay->layout();
    ASSERT_EQ(ol->count(), 3);
    EXPECT_EQ(ol->itemAt(0)->widget(), w->loadingSpinner);
    // spacerItem() is null for an item that holds a widget, so this line also relies on the gap
    // being the second of the three.
    EXPECT_EQ(ol->itemAt(1)->spacerItem()->sizeHint().height(), 10);
    EXPECT_EQ(ol->itemAt(2)->widget(), w->loadingLabel);
}

TEST_F(WindowTree, StatusLineAndDetailPageStartEmpty) {
    auto w = make();
    EXPECT_TRUE(w->statusLabel->isHidden());
    EXPECT_TRUE(w->statusLabel->text().isEmpty());
    EXPECT_EQ(w->statusLabel->maximumHeight(), 30);
    EXPECT_EQ(w->statusLabel->objectName(), QStringLiteral("statusLabel"));
    // Each start gives one message its 3 seconds. Nothing has been announced yet, so the timer is
    // not running.
    EXPECT_TRUE(w->statusHideTimer->isSingleShot());
    EXPECT_EQ(w->statusHideTimer->interval(), 3000);
    EXPECT_FALSE(w->statusHideTimer->isActive());

    // The scroll area has no member in the window, so it is looked up by type beneath the detail
    // page.
    auto* scroll = w->detailContainer->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->widgetResizable());
    EXPECT_EQ(scroll->widget()->layout()->contentsMargins(), QMargins(12, 12, 12, 12));
    EXPECT_EQ(scroll->widget()->layout()->spacing(), 10);
    EXPECT_EQ(w->detailTitle->styleSheet(), QStringLiteral("font-size: 18px; font-weight: bold;"));
    // These four start out hidden on their own account, so bringing the detail page to the front
    // does not show empty boxes.
    for (QWidget* hidden :
         {static_cast<QWidget*>(w->detailSeasonsCombo),
          static_cast<QWidget*>(w->detailEpisodesList), static_cast<QWidget*>(w->detailEpisodeInfo),
          static_cast<QWidget*>(w->detailHeaderWatchLater)})
        EXPECT_TRUE(hidden->isHidden());
    for (QWidget* shown :
         {static_cast<QWidget*>(w->detailTitle), w->detailImagesWidget,
          static_cast<QWidget*>(w->detailSummary), static_cast<QWidget*>(w->detailMetaFrame)})
        EXPECT_FALSE(shown->isHidden());
    // There is no title to play and no callback to run, so the main button cannot be pressed yet.
    EXPECT_FALSE(w->detailWatchButton->isEnabled());
    EXPECT_TRUE(w->detailWatchLaterButton->isEnabled());
    EXPECT_TRUE(w->detailHeaderWatchLater->isEnabled());
    EXPECT_EQ(w->detailBackToSeriesButton->text(), QStringLiteral("View Series"));
    EXPECT_EQ(w->detailWatchLaterButton->text(), QStringLiteral("Watch Later"));
    EXPECT_EQ(w->detailWatchButton->text(), QStringLiteral("Watch"));
    // All three may grow, so they fill the width of their row instead of keeping to the width of
    // their texts.
    for (QPushButton* b :
         {w->detailBackToSeriesButton, w->detailWatchLaterButton, w->detailWatchButton})
        EXPECT_EQ(b->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // The text view does not open links on its own; a click on one is left to the window.
    EXPECT_FALSE(w->detailSummary->openExternalLinks());
    EXPECT_EQ(w->detailSummary->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(w->detailEpisodesList->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(w->detailImagesLayout->spacing(), 8);
    EXPECT_FALSE(w->detailWatchCallback);
    EXPECT_FALSE(w->detailWatchLaterCallback);
}

TEST_F(WindowTree, TimersHaveTheirIntervalsAndOnlyThePollsAndRefreshesRun) {
    auto w = make();
    // An interval of -1 marks timers that get their time when they are started, so a value found
    // now would say nothing.
    struct Row {
        const char* name;
        QTimer* timer;
        int interval; // -1: not set
        bool single_shot;
        bool active;
    };
    // The repeating timers that run are the polls and the refreshes. The icon queue repeats too
    // but stands still until there is work, and the single-shot ones wait for an event to arm
    // them. The sweep's 24 * 3600 * 1000 = 86,400,000 ms fits well within an int.
    const std::vector<Row> rows = {
        {"buffer poll", w->_toolbar->_buffer_info_timer, 500, false, true},
        {"hover poll", w->_toolbar->_hover_poll_timer, 120, false, true},
        {"toolbar autohide", w->_toolbar->_toolbar_autohide_timer, -1, true, false},
        {"visible guide refresh", w->_guide->_visible_epg_refresh_timer, 60000, false, true},
        {"icon queue", w->_logos->icon_queue_timer, 50, false, false},
        {"search debounce", w->_search->_search_debounce_timer, 300, true, false},
        {"search chunk", w->_search->_search_chunk_timer, -1, true, false},
        {"guide scroll", w->_guide->_epg_scroll_timer, 120, true, false},
        {"header message", w->_playlists->_playlist_header_msg_timer, -1, true, false},
        {"playlist age", w->_playlists->_playlist_age_timer, 60000, false, true},
        // the default guide policy "24h" arms the automatic guide sweep
        {"guide auto reload", w->_guide->_epg_auto_timer, 24 * 3600 * 1000, false, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_NE(r.timer, nullptr);
        if (r.interval >= 0) {
            EXPECT_EQ(r.timer->interval(), r.interval);
        }
        EXPECT_EQ(r.timer->isSingleShot(), r.single_shot);
        EXPECT_EQ(r.timer->isActive(), r.active);
    }
    // As children of the window the timers are deleted with it and cannot fire into a window that
    // is gone.
    EXPECT_EQ(w->_toolbar->_buffer_info_timer->parent(), w.get());
    EXPECT_EQ(w->_logos->icon_queue_timer->parent(), w.get());
}

// ---- Initial state from the configuration ----

TEST_F(WindowTree, EmptyConfigurationGivesTheDefaults) {
    auto w = make();
    // No value means that no volume was stored, which is different from a stored volume of 0.
    EXPECT_FALSE(w->_toolbar->last_volume.has_value());
    EXPECT_TRUE(w->_watermark->watermark_enabled);
    EXPECT_TRUE(w->_recording->show_record_indicator);
    EXPECT_EQ(w->_menus->current_theme, "light");
    EXPECT_EQ(w->_xtream->xtream_live_extension, QStringLiteral("ts"));
    // The type is checked as well, because a JSON null also counts as empty, and later code adds
    // entries by key.
    EXPECT_TRUE(w->_resume->resume_positions.is_object() && w->_resume->resume_positions.empty());
    EXPECT_FALSE(w->_recording->record_enabled);
    EXPECT_TRUE(w->_recording->low_latency_recording);
    EXPECT_TRUE(w->_library->favorite_categories.is_array() &&
                w->_library->favorite_categories.empty());
    EXPECT_EQ(w->_sidebar_state->category_sort_order, "playlist");
    EXPECT_EQ(w->_sidebar_state->channel_sort_order, "playlist");
    EXPECT_EQ(w->_menus->startup_action, "lastPlaylist");
    EXPECT_TRUE(w->_browser->showing_categories);
    EXPECT_FALSE(w->_xtream->xtream_mode);
    // No playlist is open, so there is no key; an empty string would be a value of its own.
    EXPECT_FALSE(w->current_playlist_key.has_value());
    // Minus one says that no channel is selected, since 0 is already the first one.
    EXPECT_EQ(w->_playback->current_channel_index, -1);
    EXPECT_EQ(w->_xtream->xtream_level, QStringLiteral("root"));
    // The toolbar, built by the constructor, sets its icon size.
    EXPECT_EQ(w->_toolbar->toolbar_icon_size, QSize(26, 26));
    // The built-in advert shown first, measured by the constructor.
    EXPECT_EQ(w->_watermark->watermark_hit_size, QSize(160, 64));
    EXPECT_EQ(w->_logos->max_concurrent_loaders, 5);
    EXPECT_EQ(w->_search->_search_chunk_size, 100);
    EXPECT_FALSE(w->is_fullscreen);
    EXPECT_EQ(w->playlists_dir, get_config_dir() + QStringLiteral("/playlists"));
    // The path is set but the folder is not made merely by opening a window.
    EXPECT_FALSE(QFileInfo::exists(w->playlists_dir));
    // The logo cache folder is made, and the configuration folder with it.
    EXPECT_TRUE(QFileInfo(get_config_dir() + QStringLiteral("/icon_cache")).isDir());
    EXPECT_EQ(w->_logos->icon_cache_dir, get_config_dir() + QStringLiteral("/icon_cache"));
    EXPECT_TRUE(QFileInfo::exists(w->_logos->default_icon_path));
    EXPECT_TRUE(w->_overlays->_use_video_placeholder); // base.mp4 is shipped
    EXPECT_TRUE(w->_overlays->base_placeholder_path.endsWith(QStringLiteral("base.png")));
    EXPECT_FALSE(w->record_dir.isEmpty());
    EXPECT_FALSE(w->screenshot_dir.isEmpty());
}

TEST_F(WindowTree, StoredSettingsAreReadByTheirGetters) {
    // Each row is a whole configuration file and a look at the window built from it, so a row can
    // test a single setting or several together.
    struct Case {
        const char* config;
        std::function<void(const MainWindow&)> check;
    };
    // The volume is read leniently: a number or a numeric string counts, text and "nan" give no
    // value, and the rest is held between 0 and 200, so 1500 becomes 200 and -5 becomes 0. A
    // switch stored as text ignores case but not spaces: "Yes" is on, " yes" is off.
    const std::vector<Case> cases = {
        {R"({"volume": "abc"})",
         [](const MainWindow& w) { EXPECT_FALSE(w._toolbar->last_volume); }},
        {R"({"volume": 80})",
         [](const MainWindow& w) { EXPECT_EQ(w._toolbar->last_volume, 80.0); }},
        {R"({"volume": "65"})",
         [](const MainWindow& w) { EXPECT_EQ(w._toolbar->last_volume, 65.0); }},
        // Held to the slider's range: libmpv refuses a player beyond it.
        {R"({"volume": 1500})",
         [](const MainWindow& w) { EXPECT_EQ(w._toolbar->last_volume, 200.0); }},
        {R"({"volume": -5})", [](const MainWindow& w) { EXPECT_EQ(w._toolbar->last_volume, 0.0); }},
        {R"({"volume": "nan"})",
         [](const MainWindow& w) { EXPECT_FALSE(w._toolbar->last_volume); }},
        {R"({"watermarkEnabled": "Yes"})",
         [](const MainWindow& w) { EXPECT_TRUE(w._watermark->watermark_enabled); }},
        {R"({"watermarkEnabled": " yes"})",
         [](const MainWindow& w) { EXPECT_FALSE(w._watermark->watermark_enabled); }},
        {R"({"watermarkEnabled": 0})",
         [](const MainWindow& w) { EXPECT_FALSE(w._watermark->watermark_enabled); }},
        {R"({"xtreamLiveExtension": ""})",
         [](const MainWindow& w) {
             // An empty extension counts as not set and gives the default, because a stream
             // address needs one.
             EXPECT_EQ(w._xtream->xtream_live_extension, QStringLiteral("ts"));
         }},
        {R"({"xtreamLiveExtension": "m3u8"})",
         [](const MainWindow& w) {
             EXPECT_EQ(w._xtream->xtream_live_extension, QStringLiteral("m3u8"));
         }},
        {R"({"resumePositions": [1, 2]})",
         [](const MainWindow& w) { EXPECT_EQ(w._resume->resume_positions, json::object()); }},
        {R"({"favoriteCategories": "News"})",
         [](const MainWindow& w) { EXPECT_EQ(w._library->favorite_categories, json::array()); }},
        {R"({"theme": 7, "startupAction": "nothing", "channelSortOrder": "az"})",
         [](const MainWindow& w) {
             // Read as stored, then made "light" by the theme applied at start.
             EXPECT_EQ(w._menus->current_theme, "light");
             // The correction reaches the configuration too: the 7 is replaced, so it is not read
             // again from there.
             EXPECT_EQ(w.config["theme"], "light");
             // Unlike the theme, an unknown startup action is kept as stored. The code that acts
             // on it must cope with a word it does not know.
             EXPECT_EQ(w._menus->startup_action, "nothing");
             EXPECT_EQ(w._sidebar_state->channel_sort_order, "az");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        // Each row starts from an empty folder, so nothing written for the row before can supply a
        // value. That row's window has already been destroyed at the end of its turn.
        QDir(get_config_dir()).removeRecursively();
        write_config(json::parse(c.config));
        MainWindow w;
        c.check(w);
    }
}

// ---- Menu bar ----

struct Entry {
    QString text; // "-" for a separator, "> Title" for a submenu
    QString shortcut;
};

// Flattens one level: a submenu appears by its title and is compared by a call of its own. Hidden
// entries are included, since actions() lists them as well.
std::vector<Entry> entries(const QMenu* menu) {
    std::vector<Entry> out;
    for (QAction* a : menu->actions()) {
        // Separators are sorted out first, as they have neither a text nor a shortcut worth
        // comparing. The portable form used for the others reads "Ctrl+P" on each platform, where
        // the native form would differ.
        if (a->isSeparator())
            out.push_back({QStringLiteral("-"), QString()});
        else if (a->menu())
            out.push_back({QStringLiteral("> ") + a->menu()->title(), QString()});
        else
            out.push_back({a->text(), a->shortcut().toString(QKeySequence::PortableText)});
    }
    return out;
}

// Matches the title exactly and gives null when no menu has it. expect_entries() checks for that;
// callers that use the result directly rely on the menu being there.
QMenu* top_menu(MainWindow& w, const QString& title) {
    for (QAction* a : w.menuBar()->actions())
        if (a->menu() && a->menu()->title() == title)
            return a->menu();
    return nullptr;
}

// The asserts leave this helper and not the test, so the remaining menus are still compared after
// one of them fails. Equal sizes are required before the loop, which indexes both lists with one
// counter.
void expect_entries(const QMenu* menu, const std::vector<Entry>& expected) {
    ASSERT_NE(menu, nullptr);
    const auto got = entries(menu);
    ASSERT_EQ(got.size(), expected.size()) << menu->title().toStdString();
    for (size_t i = 0; i < got.size(); ++i) {
        // Entries are counted from 1 in the message, as one would count them in the menu on
        // screen.
        EXPECT_EQ(got[i].text, expected[i].text) << menu->title().toStdString() << " #" << i + 1;
        EXPECT_EQ(got[i].shortcut, expected[i].shortcut) << got[i].text.toStdString();
    }
}

const QString SEP = QStringLiteral("-");
// Leaving out the shortcut is itself an expectation: the entry must have none. So
// "Picture-in-Picture (P)" names its key in the label while the action registers nothing.
Entry E(const char* text, const char* shortcut = "") {
    return {QString::fromUtf8(text), QString::fromUtf8(shortcut)};
}

TEST_F(WindowTree, MenuBarHasEveryMenuAndEntryInOrder) {
    auto w = make();
    QStringList titles;
    // Taken from the bar's actions in order, so a moved or an additional menu fails as surely as a
    // missing one.
    for (QAction* a : w->menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles,
              (QStringList{QStringLiteral("File"), QStringLiteral("View"), QStringLiteral("Play"),
                           QStringLiteral("Video"), QStringLiteral("Audio"),
                           QStringLiteral("Recording"), QStringLiteral("Help")}));

    expect_entries(top_menu(*w, QStringLiteral("File")), {E("Playlists", "Ctrl+P"),
                                                          E("Open Stream", "Ctrl+O"),
                                                          E("> History"),
                                                          {SEP, {}},
                                                          E("> Config"),
                                                          {SEP, {}},
                                                          E("New Player", "Ctrl+N")});
    // Counting from 0 with the separator included: Playlists, Open Stream, History, separator,
    // Config.
    QMenu* config = top_menu(*w, QStringLiteral("File"))->actions().at(4)->menu();
    expect_entries(config, {E("Import Config"), E("Export Config")});
    // The two separators in a row are expected as they are; a menu draws neighbouring separators
    // as one. The floating toolbar entry is in the list although it is invisible.
    expect_entries(top_menu(*w, QStringLiteral("View")), {E("Toggle Fullscreen (F11/F/ESC)"),
                                                          E("Picture-in-Picture (P)"),
                                                          E("Multi-View (M)"),
                                                          E("Restore Last Multi-View"),
                                                          {SEP, {}},
                                                          E("View Playlists"),
                                                          E("View Favorites"),
                                                          E("View Watch Later"),
                                                          {SEP, {}},
                                                          E("> Recent Streams"),
                                                          {SEP, {}},
                                                          E("Stream Info"),
                                                          E("TV Guide"),
                                                          E("Global TV Guide", "Ctrl+G"),
                                                          {SEP, {}},
                                                          E("Light Mode"),
                                                          E("Dark Mode"),
                                                          {SEP, {}},
                                                          {SEP, {}},
                                                          E("Show Floating Player Toolbar"),
                                                          {SEP, {}},
                                                          E("Preferences")});
    // These three menus exist from the start but get their entries later, so the bar does not
    // change its width when something plays.
    for (const char* empty : {"Play", "Video", "Audio"})
        EXPECT_TRUE(top_menu(*w, QString::fromLatin1(empty))->isEmpty()) << empty;
    // The members must point to the very menus in the bar; filling any other menu would not show.
    EXPECT_EQ(w->playMenu, top_menu(*w, QStringLiteral("Play")));
    EXPECT_EQ(w->videoMenu, top_menu(*w, QStringLiteral("Video")));
    EXPECT_EQ(w->audioMenu, top_menu(*w, QStringLiteral("Audio")));
    // The tab puts the R into the shortcut column without making it a shortcut of the action, so
    // the expected shortcut stays empty.
    expect_entries(top_menu(*w, QStringLiteral("Recording")), {E("Start Recording\tR"),
                                                               {SEP, {}},
                                                               E("Record Streams Automatically"),
                                                               {SEP, {}},
                                                               E("Open Recordings Folder"),
                                                               E("Open Screenshots Folder"),
                                                               {SEP, {}},
                                                               E("Low Latency Recording"),
                                                               E("Buffered Recording")});
    expect_entries(top_menu(*w, QStringLiteral("Help")), {E("View Help", "F1"),
                                                          E("Keyboard Shortcuts"),
                                                          {SEP, {}},
                                                          E("Send Feedback"),
                                                          E("Privacy Policy"),
                                                          {SEP, {}},
                                                          E("About")});

    const QAction* new_player = top_menu(*w, QStringLiteral("File"))->actions().last();
    EXPECT_EQ(new_player->toolTip(), QStringLiteral("Open another independent player window"));
}

TEST_F(WindowTree, OnlyFiveKeysAreRegisteredAsShortcuts) {
    auto w = make();
    QStringList keys;
    // Searches the whole window, submenus and actions outside the menus included, so a shortcut
    // added anywhere shows up here.
    for (QAction* a : w->findChildren<QAction*>())
        if (!a->shortcut().isEmpty())
            keys << a->shortcut().toString(QKeySequence::PortableText);
    // The order in which the actions are found depends on how the window is built, so the names
    // are sorted before comparing.
    keys.sort();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("Ctrl+G"), QStringLiteral("Ctrl+N"),
                                 QStringLiteral("Ctrl+O"), QStringLiteral("Ctrl+P"),
                                 QStringLiteral("F1")}));
    // An action owned by a menu is deleted when that menu is cleared. These are held in members of
    // the window, so the window itself has to own them.
    for (QAction* a :
         {w->restoreMultiviewAction, w->streamInfoAction, w->tvGuideAction, w->globalTvGuideAction,
          w->lightModeAction, w->darkModeAction, w->watermarkAction, w->recordIndicatorAction,
          w->showFloatingToolbarAction, w->toggleRecordAction, w->recordAction, w->lowLatencyAction,
          w->bufferedRecordingAction})
        EXPECT_EQ(a->parent(), w.get()) << a->text().toStdString();
}

TEST_F(WindowTree, CheckedStatesStartFromTheSettingsAndEachPairHasOneChoice) {
    // Each value is the opposite of its default, so a setting that was not read cannot pass by
    // chance.
    write_config({{"recordEnabled", true},
                  {"lowLatencyRecording", false},
                  {"watermarkEnabled", false},
                  {"showRecordIndicator", false}});
    auto w = make();
    // Pairs kept to one choice by their setters, not by an exclusive group.
    EXPECT_TRUE(w->findChildren<QActionGroup*>().isEmpty());
    EXPECT_TRUE(w->lightModeAction->isChecked()); // the stored theme is applied at start
    EXPECT_FALSE(w->darkModeAction->isChecked());
    EXPECT_TRUE(w->lightModeAction->isCheckable() && w->darkModeAction->isCheckable());
    EXPECT_TRUE(w->recordAction->isChecked());
    // One stored value drives both entries: low latency false means buffered true.
    EXPECT_FALSE(w->lowLatencyAction->isChecked());
    EXPECT_TRUE(w->bufferedRecordingAction->isChecked());
    EXPECT_FALSE(w->watermarkAction->isChecked());
    EXPECT_FALSE(w->recordIndicatorAction->isChecked());

    MainWindow defaults_window; // same folder, other settings do not matter here
    // With the folder gone, the next window finds no configuration and starts from the defaults:
    // low latency, watermark and record indicator on, automatic recording off.
    QDir(get_config_dir()).removeRecursively();
    MainWindow fresh;
    EXPECT_TRUE(fresh.lowLatencyAction->isChecked());
    EXPECT_FALSE(fresh.bufferedRecordingAction->isChecked());
    EXPECT_TRUE(fresh.watermarkAction->isChecked());
    EXPECT_TRUE(fresh.recordIndicatorAction->isChecked());
    EXPECT_FALSE(fresh.recordAction->isChecked());
}

TEST_F(WindowTree, HiddenHoldersAndDisabledEntries) {
    auto w = make();
    // These two carry a checked state without being part of the interface. They are in no menu and
    // no toolbar, which is what the empty list of associated objects shows.
    for (QAction* holder : {w->watermarkAction, w->recordIndicatorAction}) {
        EXPECT_FALSE(holder->isVisible());
        EXPECT_TRUE(holder->associatedObjects().isEmpty()) << holder->text().toStdString();
    }
    // This one does sit in the View menu but is hidden and disabled there. It starts checked, so
    // code that asks for its state gets a yes.
    EXPECT_FALSE(w->showFloatingToolbarAction->isVisible());
    EXPECT_FALSE(w->showFloatingToolbarAction->isEnabled());
    EXPECT_TRUE(w->showFloatingToolbarAction->isChecked());
    EXPECT_FALSE(w->toggleRecordAction->isEnabled());
    // The guide of a single channel needs a channel, and none is selected yet; the global one does
    // not depend on that.
    EXPECT_FALSE(w->tvGuideAction->isEnabled());
    EXPECT_TRUE(w->globalTvGuideAction->isEnabled());
}

// The first window lives in a block of its own, so it is gone before the next configuration is
// written and cannot interfere with that file.
TEST_F(WindowTree, HistoryAndRecentMenusAreFilledAtOnce) {
    {
        auto w = make();
        expect_entries(w->historyMenu, {E("(empty)")});
        expect_entries(w->recentMenu, {E("(no recent streams)")});
        // The text for an empty list is a real menu entry, so it has to be disabled or it could be
        // chosen.
        EXPECT_FALSE(w->historyMenu->actions().at(0)->isEnabled());
    }
    // Each list holds one object; the innermost braces are its key and value pairs.
    write_config({{"playlistHistory", {{{"url", "http://lists.example/a.m3u"}, {"name", "A & B"}}}},
                  {"recentChannels", {{{"name", "News"}, {"url", "http://h/1.ts"}}}}});
    auto w = make();
    // A single & in a menu text marks the letter after it as the access key and is not drawn.
    // Doubling it makes the name appear as stored.
    expect_entries(w->historyMenu, {E("A && B")});
    // The most recent stream carries an addition to its name, so the entry is not equal to the
    // stored name.
    expect_entries(w->recentMenu, {E("News (Last played)")});
}

} // namespace

// An empty field's placeholder reads on the field in both themes: the search field of the
// sidebar, and a field of a dialog made after the theme was applied.
TEST_F(WindowTree, PlaceholdersReadOnTheirFieldsInBothThemes) {
    open_window();
    // Dark comes first because the window starts in light, so both turns are real changes of
    // theme.
    for (const QString& name : {QStringLiteral("dark"), QStringLiteral("light")}) {
        w->set_theme(name);
        // Has no parent and is made after the change, so it can get its colours only from what the
        // theme set for the application.
        QLineEdit later;
        later.setPlaceholderText(QStringLiteral("Type to filter channels..."));
        later.show();
        QCoreApplication::processEvents();
        for (QLineEdit* field : {w->searchEdit, &later}) {
            // Colours from a style sheet reach the palette when the widget is polished; reading it
            // earlier could give the old ones.
            field->ensurePolished();
            const QPalette& pal = field->palette();
            const QColor placeholder = pal.color(QPalette::PlaceholderText);
            // The comparison below uses name(), which leaves out the alpha. A translucent colour
            // would be measured as if it were solid and look better than it is on the field, so it
            // must be opaque.
            EXPECT_EQ(placeholder.alpha(), 255) << name.toStdString();
            // A ratio of 4.5 to 1 is the usual minimum for text of normal size; black on white has
            // 21.
            EXPECT_GE(theme::contrast_ratio(placeholder.name(), pal.color(QPalette::Base).name()),
                      4.5)
                << name.toStdString() << " " << placeholder.name(QColor::HexArgb).toStdString()
                << " on " << pal.color(QPalette::Base).name().toStdString();
        }
    }
}

// A checked box shows a tick on its filled square, unticked boxes none, in both themes.
TEST_F(WindowTree, ACheckedBoxShowsItsTickInBothThemes) {
    open_window();
    for (const QString& name : {QStringLiteral("light"), QStringLiteral("dark")}) {
        SCOPED_TRACE(name.toStdString());
        w->set_theme(name);
        // Pixels are compared with this text directly, so it has to be in the form that
        // QColor::name() gives, "#rrggbb" in lower case.
        const QString accent = theme::palette_for(name).value(QStringLiteral("accent"));
        QCheckBox box;
        box.setChecked(true);
        box.show();
        QCoreApplication::processEvents();
        QStyleOptionButton option;
        option.initFrom(&box);
        // Asks the style where the square lies, so that just the square is grabbed and neither the
        // label nor the empty rest of the widget is counted.
        const QRect mark = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
        const QImage shot = box.grab(mark).toImage();
        // The square is the accent; the tick is drawn on it in a colour that stands out (3:1).
        int filled = 0;
        int tick = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QString px = shot.pixelColor(x, y).name();
                // Equality is exact, so blended pixels at the edge of the tick do not count as
                // filled. They count as tick only once they stand out enough from the accent.
                filled += px == accent ? 1 : 0;
                tick += theme::contrast_ratio(px, accent) >= 3.0 ? 1 : 0;
            }
        // Counting with low thresholds leaves the exact shape and smoothing of the tick free,
        // which a comparison with a stored picture would not. A plain filled square has no tick
        // pixels, and a bare tick has no filled ones.
        EXPECT_GT(filled, 10) << "the square is filled";
        EXPECT_GT(tick, 15) << "a tick is drawn on the square";
        box.setChecked(false);
        // The square keeps its place when the box is unticked, so the same rectangle serves again.
        const QImage off = box.grab(mark).toImage();
        int inner_marks = 0;
        // Leaves out 4 pixels on each side, so the square's border is not taken for a mark. Of a
        // square of 18 pixels, the inner 10 by 10 would be examined.
        for (int y = 4; y < off.height() - 4; ++y)
            for (int x = 4; x < off.width() - 4; ++x)
                inner_marks += theme::contrast_ratio(
                                   off.pixelColor(x, y).name(),
                                   theme::palette_for(name).value(QStringLiteral("panel"))) >= 3.0
                                   ? 1
                                   : 0;
        // Here no pixel at all may stand out from the panel colour, since a faint remainder of the
        // tick would look like a ticked box.
        EXPECT_EQ(inner_marks, 0) << "an unticked box is empty inside";
    }
}

// Ignores every close of the object it watches, as a window held open by a box would.
class RefusesClose : public QObject {
public:
    // Both steps are needed. Returning true keeps the event from reaching the window, and ignoring
    // it makes close() report that the window stayed open, because an event counts as accepted
    // until told otherwise.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        return true;
    }
};

// The window fixture's close fails the test when the window stays open, so that no window of
// one test lives on into the next; a window that closes passes.
TEST_F(WindowTree, TheFixturesCloseFailsWhenTheWindowStaysOpen) {
    RefusesClose refuses;
    open_window();
    w->show();
    w->installEventFilter(&refuses);
    // The macro expects exactly one non-fatal failure containing this text and swallows it, so the
    // test passes because the fixture complained.
    EXPECT_NONFATAL_FAILURE(close_window(), "the window did not close");
    // Even when it fails, the fixture lets go of the window, so the next test does not inherit it.
    EXPECT_EQ(w, nullptr);

    // A new window without the filter: this close is not wrapped in the macro, so any complaint
    // from the fixture would fail the test.
    open_window();
    w->show();
    close_window();
    EXPECT_EQ(w, nullptr);
}
