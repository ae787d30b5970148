// GoogleTest main for the screen fitting tests: Qt's offscreen platform with two screens,
// configured before the application exists.
#include "platform/runtime.h"
#include "two_screens.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

namespace two_screens {

namespace {

// Gives null when no screen has the name, which main uses to detect a configuration that was not
// taken.
QScreen* screen_named(const QString& name) {
    for (QScreen* s : QGuiApplication::screens()) {
        if (s->name() == name)
            return s;
    }
    return nullptr;
}

} // namespace

QScreen* screen_a() {
    return screen_named(QStringLiteral("A"));
}

QScreen* screen_b() {
    return screen_named(QStringLiteral("B"));
}

// Size and position are set before the show, so the window appears on the wanted screen at once.
// The result of the wait is dropped, so a caller that depends on exposure must check it.
void show_at(QWidget& widget, QPoint pos, QSize size) {
    widget.resize(size);
    widget.move(pos);
    widget.show();
    (void)QTest::qWaitForWindowExposed(&widget);
    settle();
}

// Handling one event can post another or start a 0 ms timer, so a single pass may not be enough.
// It does not wait for longer timers.
void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace two_screens

int main(int argc, char** argv) {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder for the screen configuration\n");
        return 1;
    }
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens":[)"
               R"({"name":"A","x":0,"y":0,"width":1920,"height":1080,"logicalDpi":96},)"
               R"({"name":"B","x":1920,"y":0,"width":800,"height":600,"logicalDpi":96}]})");
    // Closing flushes the text to disk before QApplication reads the file.
    file.close();
    // Qt reads this variable while QApplication is constructed, so setting it later would have no
    // effect.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());

    runtime::use_c_numeric_locale();
    QApplication app(argc, argv);
    // The null checks come first because the geometry test dereferences B.
    if (!two_screens::screen_a() || !two_screens::screen_b() ||
        QGuiApplication::primaryScreen() != two_screens::screen_a() ||
        two_screens::screen_b()->geometry() != two_screens::B_GEOMETRY) {
        std::fprintf(stderr, "the offscreen platform did not take the two-screen configuration\n");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
