// One player instance for the two-instance test: a real main window on the configuration
// folder of XDG_DATA_HOME that adds the favourite given as its argument at the given moment
// (milliseconds since the epoch), keeps running a while, and closes.
#include "adverts/update_state.h"
#include "adverts/watermark_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/runtime.h"
#include "support/fake_prompter.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    runtime::use_c_numeric_locale();
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    UpdateState::check_delay_ms = -1;
    WatermarkState::manifest_fetch_allowed = false;
    FakePrompter fake;
    FakePrompter::Installed installed(fake);
    const QString url = QString::fromUtf8(argv[1]);
    const QString name = QString::fromUtf8(argv[2]);
    const qint64 at = QString::fromUtf8(argv[3]).toLongLong();
    const qint64 wait = std::max<qint64>(0, at - QDateTime::currentMSecsSinceEpoch());
    int rc = 0;
    {
        MainWindow w;
        w.show();
        QTimer::singleShot(static_cast<int>(wait), &w, [&] {
            w.add_to_favorites(url, name, QStringLiteral("News"));
            std::printf("added\n");
            std::fflush(stdout);
        });
        // Long enough for both saves and both reloads of the other's change.
        QTimer::singleShot(static_cast<int>(wait) + 4000, &w, [&] {
            w.close();
            app.quit();
        });
        rc = app.exec();
    }
    return rc;
}
