// GoogleTest main for widget tests: a QApplication exists.
#include "adverts/update_state.h"

#include <QApplication>
#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // libmpv needs C number formatting
    // A window checks for updates only in the tests that ask for it.
    UpdateState::check_delay_ms = -1;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
