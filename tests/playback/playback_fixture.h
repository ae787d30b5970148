#pragma once
// A constructed main window whose player widget holds a fake player in place of libmpv.
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "support/fake_prompter.h"
#include "support/window_fixture.h"
#include "video/fake_player.h"
#include "video/mpv_widget.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

class PlaybackWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        open_window();
        w->videoWidget->cleanup();
        auto player = std::make_unique<FakePlayer>();
        fake = player.get();
        w->videoWidget->set_player(std::move(player));
    }
    void TearDown() override { w.reset(); }
    // The commands the fake player received whose name is `name`.
    QList<QStringList> sent(const QString& name) const {
        QList<QStringList> out;
        for (const QStringList& c : fake->commands)
            if (!c.isEmpty() && c.first() == name)
                out << c;
        return out;
    }
    QStringList loaded() const {
        QStringList urls;
        for (const QStringList& c : sent(QStringLiteral("loadfile")))
            urls << c.value(1);
        return urls;
    }
    FakePlayer* fake = nullptr;
};
