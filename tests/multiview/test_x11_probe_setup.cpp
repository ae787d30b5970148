// The probe's set-up and its switching off. Each case runs in a child process of its own, where
// the process-wide probe record starts as it does in the program.
#include "platform/x11_probe.h"
#include "support/scoped_env.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// EXPECT_EXIT runs the body in a child process, whose failed expectations would not count in the
// parent. The exit code carries them across: 1 if anything failed, 0 otherwise. The macro is
// variadic because commas in the body, outside parentheses, would otherwise split it into several
// arguments.
#define IN_FRESH_PROCESS(...)                                                                      \
    EXPECT_EXIT(                                                                                   \
        {                                                                                          \
            __VA_ARGS__;                                                                           \
            std::exit(::testing::Test::HasFailure() ? 1 : 0);                                      \
        },                                                                                         \
        ::testing::ExitedWithCode(0), "")

// A zero id is answered before any set-up: it reads as mapped, with an empty description. off
// stays false, so such a call does not count as a failed set-up.
TEST(X11ProbeSetup, ZeroIdAsksNothingAndSetsNothingUp) {
    IN_FRESH_PROCESS({
        EXPECT_TRUE(window_is_mapped(0));
        EXPECT_EQ(describe_video_window(0), QString());
        EXPECT_EQ(X11_PROBE.lib, nullptr);
        EXPECT_FALSE(X11_PROBE.off);
    });
}

// Without a display the probe switches off for good, even once DISPLAY is set again.
TEST(X11ProbeSetup, MissingOrEmptyDisplaySwitchesItOffForGood) {
    // Each variant needs its own process, because off stays set once the first lookup has failed.
    for (const bool empty : {false, true}) {
        IN_FRESH_PROCESS({
            ScopedEnv env;
            if (empty)
                env.set("DISPLAY", QString());
            else
                env.unset("DISPLAY");
            EXPECT_EQ(describe_video_window(0x400001), QString());
            EXPECT_TRUE(X11_PROBE.off);
            env.set("DISPLAY", QStringLiteral(":0"));
            EXPECT_TRUE(window_is_mapped(0x400001));
            EXPECT_EQ(describe_video_window(0x400001), QString());
            EXPECT_EQ(X11_PROBE.lib, nullptr);
            EXPECT_EQ(X11_PROBE.dpy, nullptr);
        });
    }
}

// DISPLAY is set here, so the failure comes from opening the connection. lib must end up null as
// after a missing display, and window_is_mapped falls back to true.
TEST(X11ProbeSetup, DisplayThatCannotBeOpenedSwitchesItOff) {
    IN_FRESH_PROCESS({
        ScopedEnv env;
        env.set("DISPLAY", QStringLiteral(":919"));
        EXPECT_EQ(describe_video_window(0x400001), QString());
        EXPECT_TRUE(X11_PROBE.off);
        EXPECT_EQ(X11_PROBE.lib, nullptr);
        EXPECT_TRUE(window_is_mapped(0x400001));
    });
}

// 0, 1 and 2 are Xlib's IsUnmapped, IsUnviewable and IsViewable; values on either side of that
// range give "?". The function needs no probe state, so no child process is used.
TEST(X11ProbeSetup, MapStateNames) {
    const std::pair<int, const char*> rows[] = {
        {0, "UNMAPPED"}, {1, "UNVIEWABLE"}, {2, "VIEWABLE"}, {3, "?"}, {-1, "?"}};
    for (const auto& [state, name] : rows)
        EXPECT_EQ(x11_map_state_name(state), QString::fromLatin1(name)) << state;
}

} // namespace
