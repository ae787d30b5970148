#include "app/run.h"
#include "controls/toolbar_state.h"
#include "mainwindow/mainwindow.h"
#include "support/fake_prompter.h"
#include "video/mpv_api.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(InstallationReport, OneCriticalBoxEndingWithTheFailure) {
    FakePrompter fake;
    const int code = _report_mpv_load_error(fake, QStringLiteral("libmpv.so.2: cannot open"));
    EXPECT_EQ(code, 1);
    ASSERT_EQ(fake.calls.size(), 1);
    EXPECT_EQ(fake.calls[0].kind, QStringLiteral("critical"));
    EXPECT_EQ(fake.calls[0].title, QStringLiteral("Installation Problem"));
    EXPECT_EQ(fake.calls[0].text,
              QStringLiteral(
                  "Daneth Player cannot start because its video component (libmpv) could "
                  "not be loaded.\n\nPlease reinstall Daneth Player.\n\nlibmpv.so.2: cannot open"));
}

TEST(LibmpvLoading, MissingOrBrokenLibraryGivesAnErrorText) {
    auto result = mpv_loader::load(std::nullopt, nullptr, [] {
        return mpv_loader::open_library({QStringLiteral("libmpv-does-not-exist.so.9")});
    });
    EXPECT_EQ(result.api, nullptr);
    ASSERT_TRUE(result.error);
    EXPECT_TRUE(result.error->contains(QStringLiteral("libmpv-does-not-exist.so.9")));

    // A library that opens but is not libmpv.
    result = mpv_loader::load(std::nullopt, nullptr, [] {
        return mpv_loader::open_library({QStringLiteral("libz.so.1")});
    });
    ASSERT_TRUE(result.error);
    EXPECT_TRUE(result.error->contains(QStringLiteral("mpv_client_api_version")))
        << result.error->toStdString();

    // The system's libmpv loads and is new enough.
    EXPECT_FALSE(MPV_LOAD_ERROR()) << MPV_LOAD_ERROR()->toStdString();
    ASSERT_NE(mpv_api(), nullptr);
    EXPECT_GE(mpv_api()->client_api_version, mpv_loader::MIN_CLIENT_API);
}

TEST(StartMainWindow, ShownMaximisedAndTheLoopEndsWithZeroWhenClosed) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    auto window = start_main_window(*app, nlohmann::ordered_json(nullptr));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(window->active_language.is_null());
    QTimer::singleShot(200, window.get(), [&] { window->close(); });
    EXPECT_EQ(app->exec(), 0);
    EXPECT_FALSE(window->isVisible());
}

// The window sees every mouse move of the application: one over the menu bar updates the
// hover state, which drops the toolbar while the idle placeholder shows.
TEST(StartMainWindow, TheWindowFiltersTheApplicationsMouseMoves) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    auto window = start_main_window(*app, nlohmann::ordered_json(nullptr));
    window->_toolbar->_hover_poll_timer->stop();
    window->_toolbar->_toolbar_hover_active = true;
    window->floatingToolbar->show();
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3),
                     window->menuBar()->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(window->menuBar(), &move);
    EXPECT_FALSE(window->_toolbar->_toolbar_hover_active);
    EXPECT_FALSE(window->floatingToolbar->isVisibleTo(window->video_container));
    window->close();
}

} // namespace
