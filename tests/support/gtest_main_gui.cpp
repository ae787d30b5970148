// GoogleTest main for widget tests: a QApplication exists.
#include "platform/runtime.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    runtime::use_c_numeric_locale(); // as the program does, before any thread
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
