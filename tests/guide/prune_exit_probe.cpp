// A second process for the cache-prune test: starts a prune job that runs until it is told to
// stop, then lets the application object go. The job's last line must come before main goes on.
#include "guide/epg_prune.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    {
        QCoreApplication app(argc, argv);
        std::atomic<bool> running{false};
        cache_prune::start([&running](const std::atomic<bool>& stop) {
            running = true;
            while (!stop)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::printf("job stopped\n");
            std::fflush(stdout);
        });
        while (!running)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::printf("application gone\n");
    return 0;
}
