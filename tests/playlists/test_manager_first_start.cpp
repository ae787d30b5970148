// A new user's first start under the X server, driven by real input events (xdotool): Ctrl+P
// opens the manager, a playlist address of the loopback server is added through it, its
// categories appear in the sidebar, and clicking its channel plays it.
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "playlists/playlist_import_dialog.h"
#include "playlists/playlist_manager_dialog.h"
#include "support/fake_prompter.h"
#include "support/test_http_server.h"
#include "support/test_media.h"
#include "support/wait_until.h"
#include "video/mpv_widget.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using json = nlohmann::ordered_json;

// QProcess::execute blocks until xdotool exits and gives a negative code if it cannot start or
// crashes, so both cases count as failure here. True only means the events were sent: the widgets
// handle them once the event loop runs again, so the result has to be checked later.
bool xdotool(const QStringList& args) {
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

// The X pointer moves in screen coordinates, so the widget's local point is mapped first. Move and
// click go in one xdotool call, which keeps them together.
bool click_at(QWidget* widget, const QPoint& local) {
    const QPoint p = widget->mapToGlobal(local);
    return xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

bool click(QWidget* widget) {
    return click_at(widget, widget->rect().center());
}

// Replaces the focused field's text, so a repeated step types it once.
bool type_text(const QString& text) {
    // Ctrl+A and BackSpace empty the field first; if they cannot be sent, nothing is typed.
    return xdotool(
               {QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")}) &&
           xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), text});
}

// Steps run from a timer, so they go on inside the modal loops that the clicks open. Each step
// acts, then waits for its condition; windows of tests beside this one may cover ours for a
// moment, so a step whose condition does not come acts again now and then.
class Script : public QObject {
public:
    // A null act makes a step that only waits. The until callback is polled on every tick, so it
    // must be quick and must bear being called many times.
    struct Step {
        QString what;
        std::function<bool()> act; // false: the input could not be sent
        std::function<bool()> until;
        int again_ms;
    };
    std::vector<Step> steps;
    size_t index = 0;
    // False until the current step has had its first tick; that tick restarts the clock, so each
    // step has its own time limit.
    bool acted = false;
    bool failed = false;
    QString failure;
    QElapsedTimer clock;
    // Time of the last act in milliseconds on the step's clock, not a wall time.
    qint64 last_act = 0;
    QWidget* main = nullptr; // raised before each act while no dialog runs

    void add(const QString& what, std::function<bool()> act, std::function<bool()> until,
             int again_ms = 3000) {
        steps.push_back({what, std::move(act), std::move(until), again_ms});
    }
    // An empty script counts as finished at once.
    bool finished() const { return failed || index >= steps.size(); }
    // Runs one small piece of the current step per 50 ms tick and returns to the event loop, so
    // queued input and repaints are handled between an act and the next look at its condition.
    void start() {
        auto* timer = new QTimer(this);
        timer->setInterval(50);
        connect(timer, &QTimer::timeout, this, [this, timer] {
            if (finished()) {
                timer->stop();
                return;
            }
            Step& step = steps[index];
            if (!acted) {
                acted = true;
                clock.start();
                // Set one interval back so the first act is due immediately: with again_ms 3000, 0
                // - (-3000) reaches 3000 on the first tick.
                last_act = -step.again_ms;
            }
            // The condition is tested before acting, so a step that already holds sends no input,
            // and a late success is not followed by a second click.
            if (step.until()) {
                ++index;
                acted = false;
                return;
            }
            // The limit is per step. With the default 3000 ms a step acts about ten times before
            // it, with 12000 ms about three times, near 0, 12 and 24 seconds.
            if (clock.elapsed() > 30000) {
                fail(step.what + QStringLiteral(": timed out"));
                return;
            }
            if (step.act && clock.elapsed() - last_act >= step.again_ms) {
                // Taken before the act, so the time xdotool needs counts towards the interval.
                last_act = clock.elapsed();
                // A modal dialog blocks input to the main window, so the dialog is the one to
                // bring to the front while it runs.
                QWidget* top = QApplication::activeModalWidget();
                if (!top)
                    top = main;
                if (top) {
                    top->raise();
                    top->activateWindow();
                }
                // Unsent input ends the script at once; only an act that was sent but had no
                // effect is repeated.
                if (!step.act())
                    fail(step.what + QStringLiteral(": the input was not sent"));
            }
        });
        timer->start();
    }

private:
    void fail(const QString& why) {
        // The flag makes finished() true for the next tick. The window titles are collected before
        // the dialogs are closed, since afterwards they would no longer show where the script
        // stood.
        failed = true;
        QWidget* modal = QApplication::activeModalWidget();
        failure = why + QStringLiteral(" (modal: ") +
                  (modal ? modal->windowTitle() : QStringLiteral("none")) +
                  QStringLiteral(", active: ") +
                  (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle()
                                                : QStringLiteral("none")) +
                  u')';
        // Leave every modal loop, so the test can end.
        while (QWidget* modal = QApplication::activeModalWidget()) {
            auto* d = qobject_cast<QDialog*>(modal);
            // Only a QDialog can be rejected; without this exit the loop would spin forever on
            // another kind of modal widget.
            if (!d)
                break;
            d->reject();
        }
    }
};

// Returns the first exact match, or null when there is none, so it also serves as a test for
// presence.
QListWidgetItem* row(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// A missing row returns false, which ends the script, so an earlier step has to wait for the row
// first.
bool click_row(QListWidget* list, const QString& text) {
    QListWidgetItem* item = row(list, text);
    if (!item)
        return false;
    // visualItemRect is relative to the viewport, so a row scrolled out of view would give a point
    // outside it.
    list->scrollToItem(item);
    return click_at(list->viewport(), list->visualItemRect(item).center());
}

// Activates a window (there is no window manager) and answers whether it is active.
std::function<bool()> active(QWidget* window) {
    // Activation is asynchronous under X, so a poll may request it and still answer false; a later
    // poll sees the result.
    return [window] {
        if (QApplication::activeWindow() != window)
            window->activateWindow();
        return QApplication::activeWindow() == window;
    };
}

TEST(ManagerFirstStart, CtrlPAddsALoopbackPlaylistWhoseChannelPlays) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X server";
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    // Done before the main window is built, so no saved playlist can be there when it starts.
    QDir(get_config_dir()).removeRecursively(); // a new user
    FakePrompter fake;
    FakePrompter::Installed installed(fake);

    TestHttpServer server;
    server.set_route(QStringLiteral("/live/one.ts"),
                     {{"body_file", test_media::mpegts().toStdString()},
                      {"never_end", true},
                      {"chunk_size", 32768},
                      {"chunk_delay", 0.05},
                      {"headers", {{"Content-Type", "video/mp2t"}}}});
    const QString list_url = server.url(QStringLiteral("/first.m3u"));
    // One entry in group News with the name One; the sidebar steps below look for exactly these
    // two texts.
    server.set_route(QStringLiteral("/first.m3u"),
                     {{"body", (QStringLiteral("#EXTM3U\n#EXTINF:-1 group-title=\"News\",One\n") +
                                server.url(QStringLiteral("/live/one.ts")) + u'\n')
                                   .toStdString()}});

    MainWindow w;
    w.setGeometry(40, 40, 1280, 760);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QSignalSpy started(w.videoWidget, &MPVWidget::playbackStarted);

    // Written by import_open on every call and read by the dialog steps through a reference
    // capture. It becomes null when the top modal widget is not an import dialog.
    PlaylistImportDialog* import = nullptr;
    const auto import_open = [&] {
        import = qobject_cast<PlaylistImportDialog*>(QApplication::activeModalWidget());
        return import && import->isVisible();
    };
    Script s;
    s.main = &w;
    s.add(QStringLiteral("window active"), nullptr, active(&w));
    s.add(
        QStringLiteral("Ctrl+P opens the manager"),
        [&] {
            // X may deliver keys to the window under the pointer, so the pointer is put over the
            // main window before the shortcut.
            const QPoint c = w.mapToGlobal(w.rect().center());
            return xdotool({QStringLiteral("mousemove"), QString::number(c.x()),
                            QString::number(c.y()), QStringLiteral("key"),
                            QStringLiteral("ctrl+p")});
        },
        [&] { return w._playlist_manager && w._playlist_manager->isVisible(); });
    // The manager does not exist yet when the steps are added, so active() is called inside the
    // lambda, at poll time, to get the current pointer.
    s.add(QStringLiteral("manager active"), nullptr, [&] { return active(w._playlist_manager)(); });
    s.add(
        QStringLiteral("Add opens the Add Playlist dialog"),
        [&] { return click(w._playlist_manager->add_button); }, import_open);
    s.add(QStringLiteral("dialog active"), nullptr, [&] { return active(import)(); });
    s.add(
        QStringLiteral("name field focused"), [&] { return click(import->playlist_name_input); },
        [&] { return import->playlist_name_input->hasFocus(); });
    s.add(
        QStringLiteral("name typed"), [&] { return type_text(QStringLiteral("Loopback")); },
        [&] { return import->playlist_name_input->text() == QStringLiteral("Loopback"); });
    s.add(
        QStringLiteral("URL field focused"), [&] { return click(import->playlist_url_input); },
        [&] { return import->playlist_url_input->hasFocus(); });
    s.add(
        QStringLiteral("URL typed"), [&] { return type_text(list_url); },
        [&] { return import->playlist_url_input->text() == list_url; });
    // Three results must hold together: the dialog is gone, the configuration has the entry, and
    // the manager's list shows it.
    s.add(
        QStringLiteral("OK saves the playlist"),
        [&] { return click(import->buttons->button(QDialogButtonBox::Ok)); },
        [&] {
            return !import_open() && w._get_config_dict("savedPlaylists").contains("Loopback") &&
                   row(w._playlist_manager->playlist_list, QStringLiteral("Loopback"));
        });
    // Waits for the pointer to become null, not just for the dialog to be hidden.
    s.add(
        QStringLiteral("Close closes the manager"),
        [&] {
            auto* box = w._playlist_manager->findChild<QDialogButtonBox*>();
            return box && click(box->button(QDialogButtonBox::Close));
        },
        [&] { return w._playlist_manager == nullptr; });
    s.add(QStringLiteral("the categories are in the sidebar"), nullptr,
          [&] { return row(w.sidebar, QStringLiteral("News")) != nullptr; });
    s.add(
        QStringLiteral("a category click lists its channels"),
        [&] { return click_row(w.sidebar, QStringLiteral("News")); },
        [&] { return row(w.sidebar, QStringLiteral("One")) != nullptr; });
    // The longer interval gives playback time to start before the channel is clicked again.
    s.add(
        QStringLiteral("a channel click plays it"),
        [&] { return click_row(w.sidebar, QStringLiteral("One")); },
        [&] { return started.count() > 0; }, 12000);
    // This only arms the timer; the steps advance while wait_until is waiting.
    s.start();
    ASSERT_TRUE(wait_until([&] { return s.finished(); }, 200000));
    ASSERT_FALSE(s.failed) << s.failure.toStdString();

    EXPECT_EQ(w._get_config_dict("savedPlaylists")["Loopback"]["value"], list_url.toStdString());
    EXPECT_EQ(w.current_playlist_name, QStringLiteral("Loopback"));
    // The whole flow must pass without a single call recorded by the fake prompter.
    EXPECT_EQ(fake.calls.size(), 0);
    w._stop_playback();
    w.close();
}

} // namespace
