// The program, with the first steps of its start forced into an order a busy machine gives now
// and then: the early read of config.json has ended, its thread still there, when the
// application object is made on the main thread.
#include "app/run.h"
#include "config/config_store.h"

#include <QCoreApplication>
#include <chrono>
#include <semaphore>
#include <thread>

int main(int argc, char** argv) {
    static std::binary_semaphore read_done{0};
    set_start_order_seam({
        [](const QString& path) {
            config::ConfigRead read = config::read_config_once(path);
            read_done.release();
            // The thread lives on until the application object exists.
            while (!QCoreApplication::instance())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return read;
        },
        [] { read_done.acquire(); },
    });
    return run(argc, argv);
}
