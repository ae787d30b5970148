#include "mainwindow/mainwindow.h"

#include "app/constants.h"

MainWindow::MainWindow() : QMainWindow(nullptr) {
    setWindowTitle(PLAYER_NAME);
    setObjectName(QStringLiteral("MainWindow"));
    resize(1280, 720);
}

MainWindow::~MainWindow() = default;
