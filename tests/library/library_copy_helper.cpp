// A second process for the copy test: copies the stream address given as its argument. The
// debug switch is read once per process, so the test starts this one with it on.
#include "library/library_menus.h"

#include <QApplication>
#include <QString>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const auto result = library::copy_stream_url(QString::fromUtf8(argv[1]));
    return result == library::CopyResult::Copied ? 0 : 1;
}
