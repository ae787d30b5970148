#include "app/run.h"

#include "base/debug.h"
#include "base/prompter.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "platform/crashlog.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "translations.h"
#include "video/mpv_api.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <cstdlib>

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

nlohmann::ordered_json read_startup_language(const QString& config_dir) {
    const nlohmann::ordered_json english = "en";
    QFile file(config_dir + QStringLiteral("/config.json"));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return english;
    const QByteArray data = file.readAll();
    try {
        const auto doc =
            nlohmann::ordered_json::parse(data.constData(), data.constData() + data.size());
        if (!doc.is_object())
            return english;
        const auto it = doc.find("language");
        return it == doc.end() ? english : *it;
    } catch (const std::exception&) {
        return english;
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
    // The environment is written here only, while no other thread exists yet.
    runtime::prepare_process();
    remove_inherited_proxy_variables();
    runtime::use_c_numeric_locale();

    QApplication app(argc, argv);
    // Neither can fail: a missing icon file gives an empty icon.
    QApplication::setWindowIcon(QIcon(get_icon_path(QStringLiteral("app.png"))));
    QGuiApplication::setDesktopFileName(QStringLiteral("daneth-player"));

    const nlohmann::ordered_json language = read_startup_language(get_config_dir());
    translations::load_translation(&app, language);
    debug_print(QStringLiteral("[STARTUP] "), QStringLiteral("language"),
                QString::fromStdString(language.dump()));

    if (const auto& error = MPV_LOAD_ERROR())
        _report_mpv_load_error_and_exit(*error);

    runtime::enable_crash_log(paths::get_log_dir()); // none on Linux; the result is not needed

    const auto window = start_main_window(app, language);
    return app.exec();
}

std::unique_ptr<MainWindow> start_main_window(QApplication& app,
                                              const nlohmann::ordered_json& language) {
    auto window = std::make_unique<MainWindow>();
    window->active_language = language;
    app.installEventFilter(window.get());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->show();
    window->setWindowState(Qt::WindowMaximized);
    window->schedule_startup_action();
    return window;
}
