// GoogleTest main for widget tests: a QApplication exists.
#include "adverts/update_state.h"
#include "adverts/watermark_state.h"
#include "platform/runtime.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // As the program does, before any thread.
    runtime::prepare_process();
    runtime::use_c_numeric_locale();
    QApplication app(argc, argv);
    // A window checks for updates only in the tests that ask for it.
    UpdateState::check_delay_ms = -1;
    // Nor does it fetch the advert manifest.
    WatermarkState::manifest_fetch_allowed = false;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
