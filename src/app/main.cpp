/*
 * Delegates to run; an exception escaping it is reported on standard error, giving exit code 1.
 */
#include "app/run.h"

#include <exception>

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        report_start_failure(e.what());
    } catch (...) {
        report_start_failure("unknown error");
    }
    return 1;
}
