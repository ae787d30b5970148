#include "app/run.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/gui_events.h"
#include "base/json_text.h"
#include "base/prompter.h"
#include "browser/playlist_prepare.h"
#include "config/config_store.h"
#include "library/library_lists.h"
#include "library/startup_rules.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "platform/crashlog.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "platform/runtime_timing.h"
#include "platform/x11_errors.h"
#include "playlists/startup_playlist_read.h"
#include "translations.h"
#include "video/mpv_api.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <utility>

const QStringList& STARTUP_PROXY_VARIABLES() {
    static const QStringList names = {
        QStringLiteral("HTTP_PROXY"),  QStringLiteral("HTTPS_PROXY"), QStringLiteral("http_proxy"),
        QStringLiteral("https_proxy"), QStringLiteral("ALL_PROXY"),   QStringLiteral("all_proxy"),
        QStringLiteral("SOCKS_PROXY"), QStringLiteral("socks_proxy"),
    };
    return names;
}

void remove_inherited_proxy_variables() {
    for (const QString& name : STARTUP_PROXY_VARIABLES())
        qunsetenv(name.toLatin1().constData());
}

namespace {

StartOrderSeam& start_order_seam() {
    static StartOrderSeam seam;
    return seam;
}

config::ConfigRead read_config_at_start(const QString& path) {
    const auto& read = start_order_seam().read_config;
    return read ? read(path) : config::read_config_once(path);
}

} // namespace

void set_start_order_seam(StartOrderSeam seam) {
    start_order_seam() = std::move(seam);
}

std::future<config::ConfigRead> start_config_read(const QString& config_dir) {
    const QString path = QDir(config_dir).filePath(QStringLiteral("config.json"));
    try {
        return std::async(std::launch::async, [path] { return read_config_at_start(path); });
    } catch (const std::exception&) {
        // No thread to be had: read here.
        std::promise<config::ConfigRead> read;
        read.set_value(read_config_at_start(path));
        return read.get_future();
    }
}

nlohmann::ordered_json startup_language(const nlohmann::ordered_json& record) {
    const nlohmann::ordered_json english = "en";
    if (!record.is_object())
        return english;
    const auto it = record.find("language");
    return it == record.end() ? english : *it;
}

const nlohmann::ordered_json& startup_record(const config::ConfigRead& read) {
    static const nlohmann::ordered_json no_record;
    return read.load.status == config::LoadStatus::Good ? read.load.record : no_record;
}

std::unique_ptr<StartupPlaylistRead>
begin_startup_playlist_read(const nlohmann::ordered_json& record, const QString& config_dir) {
    if (!record.is_object())
        return nullptr;
    try {
        const auto read = MainWindow::_startup_playlist_read(
            MainWindow::_startup_plan_for(json_member_or(record, "startupAction", "lastPlaylist"),
                                          record),
            config_dir);
        if (!read)
            return nullptr;
        return std::make_unique<StartupPlaylistRead>(
            read->url, read->name, read->local_path,
            [](const QList<Channel>& list, const std::atomic<bool>& cancelled) {
                return browser::make_prepared_channels(list, &cancelled);
            });
    } catch (const std::exception& e) {
        // The start-up action reads it itself then.
        debug_print(QStringLiteral("[STARTUP] "), QStringLiteral("early playlist read not begun:"),
                    error_text(e));
        return nullptr;
    }
}

QString installation_report_text(const QString& detail) {
    return QCoreApplication::translate("MainWindow", "Daneth Player cannot start because its video "
                                                     "component (libmpv) could not be loaded.") +
           QStringLiteral("\n\n") +
           QCoreApplication::translate("MainWindow", "Please reinstall Daneth Player.") +
           QStringLiteral("\n\n") + detail;
}

int _report_mpv_load_error(Prompter& p, const QString& detail) {
    p.critical(nullptr, QCoreApplication::translate("MainWindow", "Installation Problem"),
               installation_report_text(detail));
    return 1;
}

void _report_mpv_load_error_and_exit(const QString& detail) {
    std::exit(_report_mpv_load_error(prompter(), detail));
}

int run(int argc, char** argv) {
    runtime::mark_startup_phase("main");
    // The environment is written here only, while no other thread exists yet.
    runtime::prepare_process();
    remove_inherited_proxy_variables();
    runtime::use_c_numeric_locale();

    // Read and parsed beside the application object's construction, which takes longer than
    // a large record's parse; the window's store takes this read. The read makes no object of
    // the toolkit: the thread that makes the first one is the toolkit's main thread from then on.
    const QString config_dir = get_config_dir();
    std::future<config::ConfigRead> early_read = start_config_read(config_dir);

    if (const auto& hold = start_order_seam().before_application)
        hold();
    QApplication app(argc, argv);
    // The toolkit's platform has opened its X display: no X error ends the process from now on.
    x11_errors::install();
    // Neither can fail: a missing icon file gives an empty icon.
    QApplication::setWindowIcon(QIcon(get_icon_path(QStringLiteral("app.png"))));
    QGuiApplication::setDesktopFileName(QStringLiteral("daneth-player"));
    runtime::mark_startup_phase("application");

    auto config_read = std::make_shared<config::ConfigRead>(early_read.get());
    const nlohmann::ordered_json& record = startup_record(*config_read);
    const nlohmann::ordered_json language = startup_language(record);
    runtime::mark_startup_phase("language-read");
    // Beside loading libmpv and building the window: the window takes the long lists after its
    // first frame.
    std::shared_ptr<library::LongListsBuild> long_lists;
    if (config_read->load.status == config::LoadStatus::Good)
        long_lists = library::LongListsBuild::begin(config_read->path, config_read->text);
    // Beside loading libmpv and building the window: the playlist the start-up action opens
    // is then ready about when the window shows.
    std::unique_ptr<StartupPlaylistRead> playlist_read =
        begin_startup_playlist_read(record, config_dir);
    translations::load_translation(&app, language);
    debug_print(QStringLiteral("[STARTUP] "), QStringLiteral("language"),
                QString::fromStdString(language.dump()));
    runtime::mark_startup_phase("translations");

    if (const auto& error = MPV_LOAD_ERROR()) {
        playlist_read.reset(); // its thread ends before the process does
        _report_mpv_load_error_and_exit(*error);
    }
    runtime::mark_startup_phase("libmpv-load");

    runtime::enable_crash_log(paths::get_log_dir()); // none on Linux; the result is not needed

    const auto window = start_main_window(app, language, std::move(playlist_read),
                                          std::move(config_read), std::move(long_lists));
    const int code = app.exec();
    // An accepted close hid the window once its close handling had saved the settings, ended
    // every player and told every worker to stop. What would follow only frees what the system
    // frees at once (the widgets, the heap) and waits: on helper threads, the X server, the
    // libraries' exit handlers. The process ends here instead, within its bound.
    if (!window->isVisible())
        end_process_now(code);
    return code;
}

void end_process_now(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}

std::unique_ptr<MainWindow> start_main_window(QApplication& app,
                                              const nlohmann::ordered_json& language) {
    return start_main_window(app, language, nullptr);
}

void report_start_failure(const char* what) {
    std::fprintf(stderr, "Daneth Player could not start: %s\n", what);
}

namespace {

// Runs the window's deferred start once its first frame is on screen: after the window's first
// exposure (a zero timer lets the frame it asks for be painted first), at the first click, key
// or drop anywhere (the player may have to answer it), or DEFERRED_START_LATEST_MS after the
// show, whichever comes first. That last one is armed before the start-up action's timer and
// ends sooner, so the action always finds the player.
class DeferredStart : public QObject {
public:
    explicit DeferredStart(MainWindow* window) : QObject(window), _window(window) {
        _handle = window->windowHandle();
        if (_handle)
            _handle->installEventFilter(this);
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(DEFERRED_START_LATEST_MS, this, [this] { complete(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Expose:
            if (watched == _handle)
                QTimer::singleShot(0, this, [this] { complete(); });
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::DragEnter:
        case QEvent::Drop:
            complete();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void complete() {
        if (_done)
            return;
        _done = true;
        QCoreApplication::instance()->removeEventFilter(this);
        if (_handle)
            _handle->removeEventFilter(this);
        try {
            _window->complete_deferred_start();
        } catch (const std::exception& e) {
            // As a failure inside the constructor would have ended the start.
            report_start_failure(e.what());
            QCoreApplication::exit(1);
        } catch (...) {
            report_start_failure("unknown error");
            QCoreApplication::exit(1);
        }
        deleteLater();
    }

    MainWindow* _window;
    QPointer<QWindow> _handle;
    bool _done = false;
};

// Marks the first exposure of the window and the first playlist shown in it.
class StartupMarks : public QObject {
public:
    explicit StartupMarks(MainWindow* window) : QObject(window) {
        QObject::connect(window, &MainWindow::playlistDataLoaded, this, [this] {
            if (!std::exchange(_list_marked, true))
                runtime::mark_startup_phase("list-filled");
        });
        if (QWindow* handle = window->windowHandle())
            handle->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            runtime::mark_startup_phase("first-expose");
            watched->removeEventFilter(this);
        }
        return false;
    }

private:
    bool _list_marked = false;
};

} // namespace

std::unique_ptr<MainWindow> start_main_window(QApplication& app,
                                              const nlohmann::ordered_json& language,
                                              std::unique_ptr<StartupPlaylistRead> playlist_read,
                                              std::shared_ptr<config::ConfigRead> config_read,
                                              std::shared_ptr<library::LongListsBuild> long_lists) {
    auto window = std::make_unique<MainWindow>(MainWindow::PlayerStart::AfterFirstFrame,
                                               std::move(config_read), std::move(long_lists));
    window->active_language = language;
    window->_adopt_startup_playlist_read(std::move(playlist_read));
    app.installEventFilter(window.get());
    // A close the X platform left waiting unseen is taken up within a fraction of a second.
    gui_events::keep_input_moving(window.get());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->show();
    window->setWindowState(Qt::WindowMaximized);
    if (runtime::startup_timing_enabled())
        new StartupMarks(window.get());
    new DeferredStart(window.get());
    window->schedule_startup_action();
    runtime::mark_startup_phase("shown");
    return window;
}
