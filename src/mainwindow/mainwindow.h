#pragma once
// The application window. One class with its methods grouped by feature; each group's
// definitions live in a source file beside its feature (see the comment of each section).

#include <QMainWindow>
#include <nlohmann/json.hpp>

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // ---- Construction (src/mainwindow/mainwindow.cpp) ----
    MainWindow();
    ~MainWindow() override;

    // The language value read from config.json at start, exactly as read ("en" when absent);
    // set by start-up right after construction.
    nlohmann::ordered_json active_language = "en";

    // ---- Stored lists, debounced writes and defaults ----
    // Interval of the single-shot timer that delays a configuration save.
    static constexpr int CONFIG_WRITE_DEBOUNCE_MS = 2000;

Q_SIGNALS:
    void configSaveRequested();
};
