#include "app/run.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Daneth Player could not start: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Daneth Player could not start: unknown error\n");
    }
    return 1;
}
