// GoogleTest main for widget tests: a QApplication exists.
#include <QApplication>
#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // libmpv needs C number formatting
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
