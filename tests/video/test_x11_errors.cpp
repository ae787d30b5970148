// No X error ends the program: the program's own Xlib error handler stays Xlib's for the whole
// run, whatever libmpv's video outputs set as they come up and end (the end of one puts back
// Xlib's default, which prints the error and ends the process). Each case runs in a child
// process of its own, which must end with code 0 and without what that default prints.
#include "platform/app_paths.h"
#include "platform/x11_errors.h"
#include "platform/x11_probe.h"
#include "support/wait_until.h"
#include "support/x_server.h"
#include "video/mpv_widget.h"
#include "video/placeholder_video_widget.h"

#include <QGridLayout>
#include <QTest>
#include <QWidget>

#include <X11/Xlib.h>
#include <atomic>
#include <dlfcn.h>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Runs `body` in a child process started afresh (threads and the toolkit's display are there).
void in_child_process(void (*body)()) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            body();
            std::exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), Not(HasSubstr("X Error of failed request")));
}

// An X error on a display connection of the test's own: the unmap of a window that is gone.
void force_x_error() {
    Display* dpy = XOpenDisplay(nullptr);
    ASSERT_NE(dpy, nullptr);
    const Window gone = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(dpy, gone);
    XUnmapWindow(dpy, gone);
    XSync(dpy, False);
    XCloseDisplay(dpy);
}

// The forced error reaches the program's handler, which is still Xlib's afterwards.
void expect_error_handled_by_ours(const char* after) {
    SCOPED_TRACE(after);
    const int before = x11_errors::errors_seen();
    force_x_error();
    EXPECT_EQ(x11_errors::errors_seen(), before + 1);
    EXPECT_TRUE(x11_errors::installed());
}

using SetHandlerFn = XErrorHandler (*)(XErrorHandler);

// XSetErrorHandler as a library of the process reaches it.
SetHandlerFn libraries_set_handler() {
    return reinterpret_cast<SetHandlerFn>(dlsym(RTLD_DEFAULT, "XSetErrorHandler"));
}

std::atomic<int> own_calls{0};
int own_handler(Display*, XErrorEvent*) {
    ++own_calls;
    return 0;
}

class X11Errors : public ::testing::Test {
protected:
    void SetUp() override { SKIP_OR_FAIL_IN_CI(x_server::missing_xcb()); }
};

// What a library asks for gets the errors while it stands; Xlib's default (null, as libmpv's
// output end sets it), asked for from several threads at once, never comes back.
void whatever_a_library_sets() {
    const SetHandlerFn set = libraries_set_handler();
    ASSERT_EQ(set, &XSetErrorHandler) << "the libraries reach libX11's, not the program's";
    x11_errors::install();
    const struct {
        const char* asked;
        XErrorHandler handler;
        int own_calls;
    } rows[] = {{"a handler of its own", own_handler, 1}, {"Xlib's default", nullptr, 0}};
    for (const auto& row : rows) {
        const XErrorHandler before = set(row.handler);
        own_calls = 0;
        expect_error_handled_by_ours(row.asked);
        EXPECT_EQ(own_calls, row.own_calls) << row.asked;
        EXPECT_EQ(set(before), row.handler) << row.asked;
    }

    std::atomic<bool> stop{false};
    std::thread setter([&] {
        while (!stop) {
            set(nullptr);
            set(own_handler);
        }
    });
    const int before = x11_errors::errors_seen();
    for (int i = 0; i < 50; ++i)
        force_x_error();
    stop = true;
    setter.join();
    set(nullptr);
    EXPECT_EQ(x11_errors::errors_seen(), before + 50);
    EXPECT_TRUE(x11_errors::installed());
}

TEST_F(X11Errors, WhateverALibrarySetsTheProgramsHandlerStays) {
    in_child_process(whatever_a_library_sets);
}

// Real players in one window, as a grid's cells and the idle clip: each ends in its own way
// while the others live, and its widget (its native window) goes; an X error after each end,
// and after the window has gone with the last player in it, ends nothing. Each ending itself
// meets no X error: its output has ended before its window goes.
void players_end_while_others_live() {
    auto window = std::make_unique<QWidget>();
    window->setGeometry(0, 0, 480, 360);
    auto* grid = new QGridLayout(window.get());
    std::vector<MPVWidget*> players;
    for (int i = 0; i < 3; ++i) {
        players.push_back(new MPVWidget(window.get(), false, {}, true, QString(), true));
        grid->addWidget(players.back(), 0, i);
    }
    auto* idle =
        new PlaceholderVideoWidget(window.get(), get_resource_path(QStringLiteral("base.mp4")));
    grid->addWidget(idle, 1, 0);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (MPVWidget* p : players) {
        p->create_player();
        ASSERT_NE(p->player(), nullptr);
        p->player()->set_property(QStringLiteral("ao"), QStringLiteral("null"));
        p->play(QStringLiteral("av://lavfi:testsrc=size=160x90:rate=25"));
    }
    idle->play();
    const auto configured = [](PlayerHandle* player) {
        return player &&
               player->get_property(QStringLiteral("vo-configured")).value_or(false).toBool();
    };
    for (MPVWidget* p : players)
        ASSERT_TRUE(wait_until([&] { return configured(p->player()); }, 15000))
            << qPrintable(describe_video_window(static_cast<qint64>(p->winId())));
    ASSERT_TRUE(wait_until([&] { return configured(idle->player.get()); }, 15000));

    const struct {
        const char* how;
        std::function<void()> end;
    } endings[] = {
        {"a player ended on the GUI thread, then its widget deleted",
         [&] {
             players[0]->cleanup();
             delete players[0];
         }},
        {"a player ended on a thread of its own (a grid's leave), then its widget deleted",
         [&] {
             bool ended = false;
             ASSERT_TRUE(players[1]->end_player_elsewhere([&] { ended = true; }));
             ASSERT_TRUE(wait_until([&] { return ended; }, 15000));
             delete players[1];
         }},
        {"the idle clip's player released, then the widget closed",
         [&] {
             idle->release_player();
             idle->close();
             delete idle;
         }},
        {"the window deleted with the last player in it", [&] { window.reset(); }},
    };
    for (const auto& ending : endings) {
        ending.end();
        expect_error_handled_by_ours(ending.how);
    }
}

TEST_F(X11Errors, AnXErrorAfterAPlayersOutputEndedEndsNothing) {
    in_child_process(players_end_while_others_live);
}

} // namespace
