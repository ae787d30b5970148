// Full screen, cursor hiding and picture-in-picture in the constructed window, offscreen with a
// fake player in the player widget: refusals, what is hidden and shown, the cursor countdown,
// the ways in (keys, menus, toolbar, double clicks, the player widget's signals), the player
// widget moving to the picture-in-picture window and back, and closing while it is away.
#include "playback/playback_fixture.h"

#include "support/wait_until.h"

#include "controls/toolbar_state.h"
#include "support/menu_texts.h"
#include "video/placeholder_video_widget.h"
#include "window_modes/mode_state.h"
#include "window_modes/pip_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

class WindowModes : public PlaybackWindow {
protected:
    void SetUp() override {
        PlaybackWindow::SetUp();
        w->_toolbar->_hover_poll_timer->stop();
        w->setWindowTitle(u"Daneth Player - News - Channel One"_s);
        w->resize(1280, 720);
        w->show();
        QTest::qWait(0);
        playing(true);
    }
    void TearDown() override {
        if (w)
            w->close();
        PlaybackWindow::TearDown();
    }
    void playing(bool on) {
        if (on)
            fake->properties.insert(u"path"_s, u"http://127.0.0.1/live.ts"_s);
        else
            fake->properties.remove(u"path"_s);
    }
    // Runs `body` and answers what it wrote to the debug output.
    template <typename F> QString output_of(F&& body) {
        CaptureStdout();
        body();
        return QString::fromStdString(GetCapturedStdout());
    }
    // A key for the player, whatever has the focus.
    bool key(int k, const QString& text) {
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        QKeyEvent ev(QEvent::KeyPress, k, Qt::NoModifier, text);
        return w->_handle_key_event(&ev);
    }
    QAction* view_action(const QString& text) const {
        for (QAction* a : w->menuBar()->actions())
            if (a->menu() && a->text() == u"View"_s)
                return action_named(a->menu(), text);
        return nullptr;
    }
    bool cursor_blank(QWidget* widget) const {
        return widget->testAttribute(Qt::WA_SetCursor) &&
               widget->cursor().shape() == Qt::BlankCursor;
    }
    QTimer* hide_timer() const { return w->_window_modes->_cursor_hide_timer; }
    bool in_container() const {
        return w->videoWidget->parentWidget() == w->video_container &&
               w->video_container->layout()->indexOf(w->videoWidget) == 0;
    }
    bool placeholder_shown() const {
        return w->videoPlaceholderVideo ? w->videoPlaceholderVideo->isVisibleTo(w.get())
                                        : w->videoPlaceholder->isVisibleTo(w.get());
    }
};

TEST_F(WindowModes, FullScreenHidesTheChromeAndLeavingBringsItBackMaximised) {
    w->showNormal();
    w->statusLabel->setText(u"Playing: Channel One"_s);
    w->statusLabel->show();
    w->toggle_fullscreen();
    EXPECT_TRUE(w->is_fullscreen);
    EXPECT_TRUE(w->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(w->property("fullscreenMode"), QVariant(true));
    EXPECT_TRUE(w->menuBar()->isHidden());
    EXPECT_TRUE(w->sidebar_container->isHidden());
    EXPECT_TRUE(w->statusLabel->isHidden());
    EXPECT_FALSE(w->_toolbar->_toolbar_hover_active);

    w->toggle_fullscreen();
    EXPECT_FALSE(w->is_fullscreen);
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w->property("fullscreenMode"), QVariant(false));
    EXPECT_FALSE(w->menuBar()->isHidden());
    EXPECT_FALSE(w->sidebar_container->isHidden());
    EXPECT_FALSE(w->statusLabel->isHidden());

    // An empty status line stays hidden.
    w->toggle_fullscreen();
    w->statusLabel->clear();
    w->toggle_fullscreen();
    EXPECT_TRUE(w->statusLabel->isHidden());
}

TEST_F(WindowModes, FullScreenIsRefusedWithNothingLoadedAndDuringPictureInPicture) {
    playing(false);
    QString out = output_of([&] { key(Qt::Key_F11, QString()); });
    EXPECT_FALSE(w->is_fullscreen);
    EXPECT_TRUE(out.contains(u"Skip fullscreen: placeholder active (no video)"_s))
        << out.toStdString();
    EXPECT_FALSE(w->menuBar()->isHidden());

    playing(true);
    w->toggle_pip();
    ASSERT_TRUE(w->pip_active);
    out = output_of([&] { w->toggle_fullscreen(); });
    EXPECT_FALSE(w->is_fullscreen);
    EXPECT_TRUE(out.contains(u"Skip fullscreen: PiP mode active"_s)) << out.toStdString();
}

// Right after start the focus is on the list, not the search box: F is a shortcut, not a
// letter typed into the search.
TEST_F(WindowModes, FRightAfterStartTogglesFullScreen) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), w->sidebar);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F);
    EXPECT_TRUE(w->is_fullscreen);
    EXPECT_TRUE(w->searchEdit->text().isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(w->is_fullscreen);
}

TEST_F(WindowModes, EveryWayInTogglesFullScreen) {
    // F, F11, Escape (only while full screen).
    EXPECT_FALSE(key(Qt::Key_Escape, QString()) && w->is_fullscreen);
    EXPECT_FALSE(w->is_fullscreen);
    key(Qt::Key_F, u"f"_s);
    EXPECT_TRUE(w->is_fullscreen);
    key(Qt::Key_Escape, QString());
    EXPECT_FALSE(w->is_fullscreen);

    QAction* view = view_action(u"Toggle Fullscreen (F11/F/ESC)"_s);
    ASSERT_TRUE(view);
    view->trigger();
    EXPECT_TRUE(w->is_fullscreen);
    w->toolbar_fullscreen_btn->click();
    EXPECT_FALSE(w->is_fullscreen);

    emit w->videoWidget->doubleClicked();
    EXPECT_TRUE(w->is_fullscreen);
    emit w->videoWidget->fullscreenRequested();
    EXPECT_FALSE(w->is_fullscreen);

    // A left double click over the video is taken by the window's filter; another button is not.
    QMouseEvent left(QEvent::MouseButtonDblClick, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(w->eventFilter(w->video_container, &left));
    EXPECT_TRUE(w->is_fullscreen);
    QMouseEvent right(QEvent::MouseButtonDblClick, QPointF(50, 50), QPointF(50, 50),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    EXPECT_FALSE(w->eventFilter(w->video_container, &right));
    EXPECT_TRUE(w->is_fullscreen);
}

TEST_F(WindowModes, ReplacedPlayerWidgetStillTogglesFullScreen) {
    w->_recreate_video_widget();
    ASSERT_TRUE(w->videoWidget);
    w->videoWidget->playback_started = true;
    emit w->videoWidget->doubleClicked();
    EXPECT_TRUE(w->is_fullscreen);
    emit w->videoWidget->fullscreenRequested();
    EXPECT_FALSE(w->is_fullscreen);
    w->videoWidget->playback_started = false;
}

TEST_F(WindowModes, StoppingPlaybackLeavesFullScreen) {
    w->toggle_fullscreen();
    ASSERT_TRUE(w->is_fullscreen);
    w->_stop_playback();
    EXPECT_FALSE(w->is_fullscreen);
    EXPECT_FALSE(w->menuBar()->isHidden());
}

TEST_F(WindowModes, CursorDisappearsAfterTheDelayInFullScreenOnlyAndComesBackOnMovement) {
    // Windowed: activity never arms the countdown.
    w->_note_cursor_activity();
    ASSERT_TRUE(hide_timer());
    EXPECT_FALSE(hide_timer()->isActive());

    w->toggle_fullscreen();
    EXPECT_TRUE(hide_timer()->isActive());
    EXPECT_EQ(hide_timer()->interval(), 3000);
    EXPECT_TRUE(hide_timer()->isSingleShot());
    QMetaObject::invokeMethod(hide_timer(), "timeout");
    EXPECT_TRUE(cursor_blank(w->video_container));
    EXPECT_TRUE(cursor_blank(w->videoWidget));

    // A mouse move anywhere in the application, through the window's filter, shows it again and
    // starts the countdown over.
    QWidget* elsewhere = w->sidebar;
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    w->eventFilter(elsewhere, &move);
    EXPECT_FALSE(cursor_blank(w->video_container));
    EXPECT_FALSE(w->videoWidget->testAttribute(Qt::WA_SetCursor));
    EXPECT_TRUE(hide_timer()->isActive());

    // Blanked again, then full screen ends: shown at once, no countdown.
    QMetaObject::invokeMethod(hide_timer(), "timeout");
    ASSERT_TRUE(cursor_blank(w->videoWidget));
    w->toggle_fullscreen();
    EXPECT_FALSE(cursor_blank(w->videoWidget));
    EXPECT_FALSE(hide_timer()->isActive());
}

TEST_F(WindowModes, SameCursorStateTwiceTouchesNoWidget) {
    w->_set_cursor_hidden(true);
    ASSERT_TRUE(cursor_blank(w->video_container));
    w->video_container->setCursor(Qt::CrossCursor);
    w->_set_cursor_hidden(true);
    EXPECT_EQ(w->video_container->cursor().shape(), Qt::CrossCursor);
    w->_set_cursor_hidden(false);
    EXPECT_FALSE(w->video_container->testAttribute(Qt::WA_SetCursor));
    w->video_container->setCursor(Qt::CrossCursor);
    w->_set_cursor_hidden(false);
    EXPECT_EQ(w->video_container->cursor().shape(), Qt::CrossCursor);
}

TEST_F(WindowModes, PictureInPictureMovesThePlayerWidgetOutAndBack) {
    QString out = output_of([&] { key(Qt::Key_P, u"p"_s); });
    ASSERT_TRUE(w->pip_active);
    EXPECT_TRUE(out.contains(u"[PiP] Entered Picture-in-Picture mode"_s));
    ASSERT_TRUE(w->pip_window);
    EXPECT_EQ(w->videoWidget->parentWidget(), w->pip_window->video_container);
    EXPECT_EQ(w->pip_window->windowTitle(), u"Channel One"_s);
    EXPECT_TRUE(w->pip_window->isVisible());
    // The main window keeps the controls over the idle placeholder, which fills the area.
    EXPECT_TRUE(placeholder_shown());
    QWidget* placeholder = w->videoPlaceholderVideo
                               ? static_cast<QWidget*>(w->videoPlaceholderVideo)
                               : w->videoPlaceholder;
    EXPECT_EQ(placeholder->geometry(), w->video_container->rect());
    EXPECT_TRUE(w->floatingToolbar->isVisibleTo(w->video_container));
    EXPECT_TRUE(w->buffer_bar->isVisibleTo(w->video_container));
    // The player kept its stream: nothing was stopped or loaded again.
    EXPECT_TRUE(sent(u"stop"_s).isEmpty());
    EXPECT_TRUE(loaded().isEmpty());

    // The 150 ms aspect fit reads the hosted player.
    fake->properties.insert(u"video-params"_s, QVariantMap{{u"aspect"_s, 4.0 / 3.0}});
    EXPECT_TRUE(wait_until([&] { return w->pip_window->size() == QSize(480, 360); }, 2000));

    out = output_of([&] { w->toggle_pip(); });
    EXPECT_FALSE(w->pip_active);
    EXPECT_TRUE(out.contains(u"[PiP] Exited Picture-in-Picture mode"_s));
    EXPECT_TRUE(in_container());
    EXPECT_TRUE(w->pip_window->isHidden());
    EXPECT_TRUE(w->videoWidget->isVisibleTo(w.get()));
    // 50 ms later the main window is itself again, controls shown.
    EXPECT_TRUE(wait_until([&] { return !placeholder_shown(); }, 2000));
    EXPECT_TRUE(w->floatingToolbar->isVisibleTo(w->video_container));
    EXPECT_TRUE(w->_toolbar->_toolbar_autohide_timer->isActive());
    EXPECT_TRUE(sent(u"stop"_s).isEmpty());
}

// The picture-in-picture window has the keyboard: P and Escape there bring the video back.
TEST_F(WindowModes, PAndEscapeInThePictureInPictureWindowReturnToTheWindow) {
    EXPECT_EQ(w->toolbar_pip_btn->toolTip(), u"Picture-in-Picture (P)"_s);
    for (const Qt::Key k : {Qt::Key_P, Qt::Key_Escape}) {
        SCOPED_TRACE(k);
        w->toggle_pip();
        ASSERT_TRUE(w->pip_active);
        QTest::keyClick(w->videoWidget, k);
        EXPECT_FALSE(w->pip_active);
        EXPECT_TRUE(in_container());
        QTest::qWait(100);
    }
    // Other keys leave it as it is.
    w->toggle_pip();
    ASSERT_TRUE(w->pip_active);
    QTest::keyClick(w->pip_window, Qt::Key_X);
    EXPECT_TRUE(w->pip_active);
    w->toggle_pip();
}

// The player widget takes its focus with it: the main window, active again (a window manager
// gives it back), keeps the keys on its video area, where P leaves, and types nothing into a
// text field. Each entry, whether the focus was on the video, the list or the search.
TEST_F(WindowModes, AfterEnteringTheMainWindowsKeysReachItsShortcuts) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QWidget* const before[] = {w->videoWidget, w->sidebar, w->searchEdit, w->videoWidget};
    for (QWidget* focused : before) {
        SCOPED_TRACE(focused->metaObject()->className());
        focused->setFocus();
        w->toggle_pip();
        ASSERT_TRUE(w->pip_active);
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        EXPECT_FALSE(qobject_cast<QLineEdit*>(focus)) << focus->metaObject()->className();
        EXPECT_TRUE(focus == w->video_container || w->video_container->isAncestorOf(focus))
            << focus->metaObject()->className();
        QTest::keyClick(focus, Qt::Key_P, Qt::NoModifier);
        EXPECT_FALSE(w->pip_active);
        EXPECT_TRUE(in_container());
        EXPECT_TRUE(w->searchEdit->text().isEmpty());
        QTest::qWait(60);
    }
}

TEST_F(WindowModes, PictureInPictureRefusals) {
    playing(false);
    QString out = output_of([&] { w->toggle_pip(); });
    EXPECT_FALSE(w->pip_active);
    EXPECT_FALSE(w->pip_window);
    EXPECT_TRUE(out.contains(u"[PiP] No video playing, cannot enter PiP"_s));
    EXPECT_TRUE(prompts.calls.isEmpty());

    playing(true);
    w->multiview_active = true;
    w->toggle_pip();
    w->multiview_active = false;
    EXPECT_FALSE(w->pip_active);
    ASSERT_EQ(prompts.calls.size(), 1);
    EXPECT_EQ(prompts.calls[0].kind, u"information"_s);
    EXPECT_EQ(prompts.calls[0].title, u"Picture-in-Picture"_s);
    EXPECT_EQ(prompts.calls[0].text,
              u"PiP is not available in Multi-View mode.\nExit Multi-View to use PiP."_s);
    EXPECT_TRUE(in_container());
}

TEST_F(WindowModes, EnteringFromFullScreenLeavesItFirst) {
    w->toggle_fullscreen();
    ASSERT_TRUE(w->is_fullscreen);
    w->toggle_pip();
    EXPECT_TRUE(w->pip_active);
    EXPECT_FALSE(w->is_fullscreen);
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(w->menuBar()->isHidden());
}

TEST_F(WindowModes, TheOneWindowServesEveryEntryAndEachRequestLeavesOnce) {
    QAction* view = view_action(u"Picture-in-Picture (P)"_s);
    ASSERT_TRUE(view);
    view->trigger();
    ASSERT_TRUE(w->pip_active);
    PiPWindow* first = w->pip_window;

    QString out = output_of([&] { emit first->closed(); });
    EXPECT_FALSE(w->pip_active);
    EXPECT_EQ(out.count(u"[PiP] Exited"_s), 1);
    EXPECT_TRUE(in_container());

    w->toolbar_pip_btn->click();
    ASSERT_TRUE(w->pip_active);
    EXPECT_EQ(w->pip_window, first);
    out = output_of([&] { emit first->restore_requested(); });
    EXPECT_FALSE(w->pip_active);
    EXPECT_EQ(out.count(u"[PiP] Exited"_s), 1);

    // A close from the window system while picture-in-picture is on.
    w->toggle_pip();
    ASSERT_TRUE(w->pip_active);
    first->close();
    EXPECT_FALSE(w->pip_active);
    EXPECT_TRUE(first->isHidden());
    EXPECT_TRUE(in_container());
    // A second request finds nothing to leave.
    out = output_of([&] { emit first->closed(); });
    EXPECT_FALSE(out.contains(u"[PiP] Exited"_s));
}

TEST_F(WindowModes, LeavingAfterTheStreamStoppedKeepsTheIdlePlaceholder) {
    w->toggle_pip();
    ASSERT_TRUE(w->pip_active);
    w->_stop_playback();
    playing(false);
    w->toggle_pip();
    ASSERT_FALSE(w->pip_active);
    QTest::qWait(200);
    EXPECT_TRUE(placeholder_shown());
    EXPECT_FALSE(w->floatingToolbar->isVisibleTo(w->video_container));
}

TEST_F(WindowModes, AModeChangeStartedDuringAnotherIsRefused) {
    // The picture-in-picture window's first show is inside the entry: a second toggle there
    // (a queued double click, a key handled by an event flush) must not start another change.
    struct Reenter : QObject {
        MainWindow* w = nullptr;
        int shows = 0;
        bool eventFilter(QObject* obj, QEvent* e) override {
            if (e->type() == QEvent::Show && qobject_cast<PiPWindow*>(obj) && shows++ == 0) {
                w->toggle_pip();
                w->toggle_fullscreen();
            }
            return false;
        }
    } reenter;
    reenter.w = w.get();
    qApp->installEventFilter(&reenter);
    const QString out = output_of([&] { w->toggle_pip(); });
    qApp->removeEventFilter(&reenter);
    EXPECT_EQ(out.count(u"[PiP] Entered Picture-in-Picture mode"_s), 1) << out.toStdString();
    EXPECT_TRUE(w->pip_active);
    EXPECT_FALSE(w->is_fullscreen);
    EXPECT_EQ(w->videoWidget->parentWidget(), w->pip_window->video_container);
}

TEST_F(WindowModes, ClosingTheWindowBringsThePlayerWidgetBackAndDropsThePipWindow) {
    w->toggle_pip();
    ASSERT_TRUE(w->pip_active);
    QPointer<PiPWindow> pip = w->pip_window.data();
    w->close();
    EXPECT_FALSE(w->pip_active);
    EXPECT_FALSE(w->pip_window);
    EXPECT_TRUE(in_container());
    EXPECT_FALSE(pip);
}

} // namespace
