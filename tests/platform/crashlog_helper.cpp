// Enables the crash log with the standard fault handler in the folder argv[1], then dies of the
// fault named by argv[2] ("abort" or "segv").
#include "platform/crashlog.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 3)
        return 2;
    // The Windows branch is the one that installs the handler; on Linux it is the POSIX one.
    if (!runtime::enable_crash_log(QString::fromLocal8Bit(argv[1]), QStringLiteral("win32")))
        return 3;
    std::puts("enabled");
    std::fflush(stdout);
    if (std::strcmp(argv[2], "abort") == 0)
        std::abort();
    std::raise(SIGSEGV);
    return 4;
}
