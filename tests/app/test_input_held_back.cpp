// The GUI thread catches up inside a long turn only through gui_events::process_all_but_input,
// which wakes the event loop for the input it held back: a bare pass that excludes the user's
// input can strand the window manager's close, and the window then never goes.
#include "source_tree.h"
#include "support/test_paths.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(InputHeldBack, OnlyTheOneHelperRunsEventsWithoutTheUsersInput) {
    QStringList offenders;
    for (const SourceText& file : read_sources(test_paths::source_dir() + QStringLiteral("/src")))
        if (file.rel != QLatin1String("base/gui_events.cpp") &&
            file.text.contains(QLatin1String("ExcludeUserInputEvents")))
            offenders << file.rel;
    EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QLatin1Char(' ')).toStdString();
}

} // namespace
