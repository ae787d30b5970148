// GoogleTest main for logic tests: a QCoreApplication exists so timers, threads and signals work.
#include "platform/runtime.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    runtime::use_c_numeric_locale(); // as the program does, before any thread
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
