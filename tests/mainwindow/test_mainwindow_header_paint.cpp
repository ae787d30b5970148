// The playlist header strip on the real X server: the player's native window makes the sidebar
// a native window as well, and every state of the strip must paint its whole area there.
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "support/fake_prompter.h"
#include "support/own_window_grab.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QList<Channel> two_groups() {
    return {Channel(QStringLiteral("One"), QStringLiteral("http://127.0.0.1:9/1.ts"),
                    QStringLiteral("News")),
            Channel(QStringLiteral("Two"), QStringLiteral("http://127.0.0.1:9/2.ts"),
                    QStringLiteral("Sport"))};
}

// Waits until the screen shows the sidebar as the window last drew it: the native window the
// strip lies in is exposed (its first paint done), and every layout and paint the window still
// had to do is done. The bound is only against a hang.
void painted(MainWindow* w) {
    QWidget* native = w->playlistHeader;
    while (native && !native->internalWinId())
        native = native->parentWidget();
    ASSERT_NE(native, nullptr);
    ASSERT_TRUE(wait_until(
        [&] { return native->windowHandle() && native->windowHandle()->isExposed(); }, 60000));
    // A layout may post a paint, and a paint a layout of its own.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

class HeaderPaint : public WindowTest {
protected:
    std::unique_ptr<MainWindow> open() {
        fresh_profile();
        auto w = std::make_unique<MainWindow>();
        w->resize(1000, 600);
        w->move(0, 0);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        painted(w.get());
        return w;
    }
    // What the screen shows over the header strip, where the rows below it stood before it
    // was shown.
    QImage strip(MainWindow* w) {
        painted(w);
        return grab_own_window(w->playlistHeader);
    }
    // The strip of a window taken through `used`, against a new one brought straight to the
    // same state by `fresh`.
    void expect_same_as_fresh(const std::function<void(MainWindow*)>& used,
                              const std::function<void(MainWindow*)>& fresh_state) {
        QImage shown;
        {
            auto w = open();
            used(w.get());
            shown = strip(w.get());
        }
        auto fresh = open();
        fresh_state(fresh.get());
        const QImage expected = strip(fresh.get());
        static int n = 0;
        ++n;
        if (shown != expected) {
            const QString base = QDir::temp().filePath(QStringLiteral("header_paint_%1_").arg(n));
            shown.save(base + QStringLiteral("shown.png"));
            expected.save(base + QStringLiteral("expected.png"));
            ADD_FAILURE() << "the strip differs from a fresh window's; see " << base.toStdString()
                          << "*.png";
        }
    }
};

void load(MainWindow* w, const QString& source, const QString& name) {
    ASSERT_TRUE(w->_load_playlist_data(QString(), source, name, two_groups()));
}

} // namespace

TEST_F(HeaderPaint, EveryStateOfTheStripPaintsItsWholeArea) {
    const auto first = [](MainWindow* w) {
        load(w, QStringLiteral("/tmp/first list.m3u"), QStringLiteral("First playlist"));
    };
    const auto second = [](MainWindow* w) {
        load(w, QStringLiteral("/tmp/second.m3u"), QStringLiteral("Another one"));
    };
    const auto failure = [&](MainWindow* w) {
        w->_show_playlist_header_message(QStringLiteral("Refresh failed: 404"), 60000);
    };
    {
        SCOPED_TRACE("a first load over the empty sidebar");
        expect_same_as_fresh(
            [&](MainWindow* w) {
                painted(w);
                first(w);
            },
            first);
    }
    {
        SCOPED_TRACE("a second playlist");
        expect_same_as_fresh(
            [&](MainWindow* w) {
                first(w);
                painted(w);
                second(w);
            },
            second);
    }
    {
        SCOPED_TRACE("a refresh that ran and ended");
        expect_same_as_fresh(
            [&](MainWindow* w) {
                first(w);
                w->_set_playlist_header_busy(true);
                painted(w);
                w->_set_playlist_header_busy(false);
            },
            first);
    }
    {
        SCOPED_TRACE("a failure summary");
        expect_same_as_fresh(
            [&](MainWindow* w) {
                first(w);
                painted(w);
                failure(w);
            },
            [&](MainWindow* w) {
                first(w);
                failure(w);
            });
    }
}
