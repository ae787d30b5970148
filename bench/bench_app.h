#pragma once
// The start of every off-screen window benchmark, in the program's own order: an empty HOME, the
// process prepared and the C numeric locale set (libmpv refuses another) before the application
// object exists, then a prompter that answers every dialog.

#include "bench_playlist.h"
#include "platform/runtime.h"
#include "support/fake_prompter.h"

#include <QApplication>
#include <QTemporaryDir>

// Members are made in the order they are declared, which is the order above.
struct BenchApp {
    BenchApp(int& argc, char** argv) : prepared(prepare(home)), app(argc, argv) {}

    QTemporaryDir home;
    bool prepared;
    QApplication app;
    FakePrompter prompter;
    FakePrompter::Installed installed{prompter};

private:
    static bool prepare(const QTemporaryDir& dir) {
        isolate_home(dir);
        runtime::prepare_process();
        runtime::use_c_numeric_locale();
        return true;
    }
};
