// Ends the program while the channel picker still waits on a server that never answers:
// returning from main must end the process cleanly.
#include "mainwindow/mainwindow.h"
#include "multiview/channel_picker_dialog.h"
#include "multiview/channel_picker_load_thread.h"
#include "platform/runtime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

int main(int argc, char** argv) {
    runtime::use_c_numeric_locale();
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    MainWindow w;
    w._update_config_value("savedPlaylists",
                           {{"Never", {{"url", QString::fromLocal8Bit(argv[1]).toStdString()}}}});
    auto* picker = new ChannelPickerDialog(w, &w);
    picker->show();
    QElapsedTimer t;
    t.start();
    while (!picker->_load_thread && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!picker->_load_thread)
        return 4;
    QThread::msleep(100);
    return 0; // the window and its picker go while the load runs
}
