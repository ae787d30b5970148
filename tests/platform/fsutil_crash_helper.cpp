// Rewrites one file again and again through write_file_atomic until it is killed; the test kills
// it at random moments and checks that the file is always one whole version.
#include "platform/fsutil.h"

#include <QByteArray>
#include <QString>

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const QString dst = QString::fromLocal8Bit(argv[1]);
    for (int n = 1;; ++n) {
        QByteArray body = "V" + QByteArray::number(n) + "\n";
        body += QByteArray(4 * 1024 * 1024, static_cast<char>('a' + n % 26));
        body += "\nEND\n";
        fsutil::write_file_atomic(dst, body);
    }
}
