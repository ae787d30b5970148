#pragma once
// The Stream Information window: a top-level, non-modal window that renders the report of the
// current player once a second, keeps the reader's scroll position across renders, and copies
// the report's text. The report and its player are chosen anew by `render` on every refresh.

#include "dialogs/stream_report.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTextBrowser;
class QTimer;

class StreamInfoWindow : public QDialog {
    Q_OBJECT
public:
    using Render = std::function<QString(const stream_report::Colours&)>;

    // Builds the window and its contents; `anchor` gives the screen of the first size. Nothing
    // is rendered yet.
    StreamInfoWindow(Render render, const stream_report::Colours& colours, QWidget* anchor);

    // The first render; throws when the report cannot be built.
    void render_first();
    // Starts the refresh timer.
    void start_refresh();

    void copy_all();
    void refresh();
    // The colours of a theme switched while the window is open: the frame at once, the report
    // with an immediate refresh.
    void set_colours(const stream_report::Colours& colours);

    QTextBrowser* browser = nullptr;
    QPushButton* copy_btn = nullptr;
    QLabel* copied_label = nullptr;
    QTimer* copy_hide_timer = nullptr;
    QTimer* timer = nullptr;
    stream_report::Colours colours;

    static constexpr int REFRESH_MS = 1000;
    static constexpr int COPIED_SHOWN_MS = 3000;

private:
    void _apply_browser_sheet();
    Render render_;
};
