#pragma once
// A main window over a fresh configuration folder, its message boxes answered by a fake.

#include "browser/channel_model.h"
#include "browser/measured_list_widget.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "support/fake_prompter.h"
#include "support/wait_until.h"
#include "video/mpv_widget.h"

#include <QDir>
#include <QListWidget>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Empties the configuration folder a window reads, so each test starts as a new user.
inline void fresh_profile() {
    QDir(get_config_dir()).removeRecursively();
}

// The first row a list shows: a long list given up stays in the model before it, holding
// nothing, until it is freed in later turns (MeasuredListWidget::retire_rows).
inline int first_shown_row(const QListWidget* list) {
    const auto* measured = qobject_cast<const MeasuredListWidget*>(list);
    return measured ? measured->retired_rows() : 0;
}
// How many rows a list shows.
inline int shown_count(const QListWidget* list) {
    return list->count() - first_shown_row(list);
}

// The rows of a list as the user reads them, and the first row that reads `text`.
inline QStringList list_texts(const QListWidget* list) {
    QStringList out;
    for (int i = first_shown_row(list); i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}
inline QListWidgetItem* list_row(const QListWidget* list, const QString& text) {
    for (int i = first_shown_row(list); i < list->count(); ++i)
        if (list->item(i)->text() == text)
            return list->item(i);
    return nullptr;
}
// The stream addresses of a channel list's rows, in order.
inline QStringList list_urls(const QListWidget* list) {
    QStringList out;
    for (int i = first_shown_row(list); i < list->count(); ++i)
        out << list->item(i)->data(browser::SidebarItemRoles::Url).toString();
    return out;
}

// Scrolls a list to its end and gives the row at the bottom of its view (invalid when none).
inline QModelIndex row_at_the_end(QListWidget* list) {
    QScrollBar* bar = list->verticalScrollBar();
    bar->setValue(bar->maximum());
    return list->indexAt(QPoint(2, list->viewport()->height() - 2));
}

// The i-th of a run of names whose orders differ in each of the four sorts, with natural ties.
inline QString mixed_sort_name(int i) {
    const int v = (i * 7919) % 1009;
    return i % 3 == 0   ? QStringLiteral("Channel %1").arg(v)
           : i % 3 == 1 ? QStringLiteral("channel %1").arg(v, 4, 10, QLatin1Char('0'))
                        : QStringLiteral("News%1 HD").arg(v % 50);
}

// Shows `w` titled `title` at `geometry` and turns its player's sound output off, as the tests
// with the real libmpv need it; whether the window came up with its player.
inline bool show_with_player(MainWindow& w, const QString& title, const QRect& geometry) {
    w.setWindowTitle(title);
    w.setGeometry(geometry);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w) || !w.videoWidget || !w.videoWidget->player())
        return false;
    w.videoWidget->player()->set_property(QStringLiteral("ao"), QStringLiteral("null"));
    return true;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { fresh_profile(); }
    // Closed before it is destroyed: a window destroyed while its player runs leaves X errors.
    void TearDown() override { close_window(); }

    // Makes `w`, not shown.
    MainWindow& open_window() {
        w = std::make_unique<MainWindow>();
        return *w;
    }
    void close_window() {
        if (!w)
            return;
        w->close();
        // A close in multiview ends once the grid's players have ended, its last save on disk
        // with it: destroyed before, the window's save would go on into the next profile.
        EXPECT_TRUE(wait_until([&] { return !w->isVisible(); }, 10000))
            << "the window did not close";
        w.reset();
    }

    QStringList rows() const { return list_texts(w->sidebar); }
    QListWidgetItem* row(const QString& text) const { return list_row(w->sidebar, text); }

    FakePrompter prompts;
    FakePrompter::Installed installed{prompts};
    std::unique_ptr<MainWindow> w;
};
