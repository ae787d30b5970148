#pragma once
// Tests that need the X server (real windows, OpenGL, screen grabs, xdotool) skip where there
// is none, for example on a Wayland desktop. In CI (DANETH_TESTS_IN_CI, which scripts/test.sh
// sets from CI) such a test fails instead, so that a run cannot pass by skipping.
//
//   void SetUp() override { SKIP_OR_FAIL_IN_CI(x_server::missing_xcb()); ... }

#include <QGuiApplication>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

namespace x_server {

inline bool in_ci() {
    return !qEnvironmentVariableIsEmpty("DANETH_TESTS_IN_CI");
}

// Why this process's own windows do not go to an X server; empty when they do.
inline QString missing_xcb() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb")
               ? QString()
               : QStringLiteral("needs the X server (the window platform is \"%1\")").arg(platform);
}

// Why child processes and Xlib find no X server; empty when DISPLAY names one.
inline QString missing_display() {
    return qEnvironmentVariableIsEmpty("DISPLAY") ? QStringLiteral("needs an X server (no DISPLAY)")
                                                  : QString();
}

// Why the program `name` cannot be run; empty when it is on PATH.
inline QString missing_program(const QString& name) {
    return QStandardPaths::findExecutable(name).isEmpty()
               ? name + QStringLiteral(" is not installed")
               : QString();
}

} // namespace x_server

// Skips the test with `why` when it is not empty; in CI the test fails with it instead.
#define SKIP_OR_FAIL_IN_CI(why)                                                                    \
    do {                                                                                           \
        const QString skip_reason_ = (why);                                                        \
        if (!skip_reason_.isEmpty()) {                                                             \
            if (x_server::in_ci())                                                                 \
                FAIL() << "in CI a test may not skip: " << skip_reason_.toStdString();             \
            else                                                                                   \
                GTEST_SKIP() << skip_reason_.toStdString();                                        \
        }                                                                                          \
    } while (false)
