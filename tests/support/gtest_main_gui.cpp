// GoogleTest main for widget tests: a QApplication exists.
#include "adverts/update_state.h"
#include "adverts/watermark_state.h"
#include "platform/runtime.h"
#include "platform/x11_errors.h"

#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// No test meets an X error: the program's handler goes on after one where Xlib's default would
// have ended the process (an output that ended after the window it draws into, say), so the
// tests count them instead. Errors a test forces on a connection of its own are its own.
class NoXErrors : public ::testing::EmptyTestEventListener {
public:
    bool met = false;

private:
    void OnTestStart(const ::testing::TestInfo&) override { before_ = x11_errors::errors_seen(); }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        const int errors = x11_errors::errors_seen() - before_;
        if (errors == 0)
            return;
        met = true;
        std::fprintf(stderr, "%s.%s met %d X error(s)\n", test.test_suite_name(), test.name(),
                     errors);
    }
    int before_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    // As the program does, before any thread.
    runtime::prepare_process();
    runtime::use_c_numeric_locale();
    QApplication app(argc, argv);
    // As the program does once the toolkit's display is open.
    x11_errors::install();
    // A window checks for updates only in the tests that ask for it.
    UpdateState::check_delay_ms = -1;
    // Nor does it fetch the advert manifest.
    WatermarkState::manifest_fetch_allowed = false;
    ::testing::InitGoogleTest(&argc, argv);
    auto* x_errors = new NoXErrors;
    ::testing::UnitTest::GetInstance()->listeners().Append(x_errors); // owned by the listeners
    const int failed = RUN_ALL_TESTS();
    return failed != 0 || x_errors->met ? 1 : 0;
}
