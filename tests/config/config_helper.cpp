// A second process for the configuration tests: holds the lock file for a while, or saves and
// dies at a chosen point of the save.
#include "config/config_store.h"

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const QByteArray mode = argv[1];
    if (mode == "hold-lock" && argc == 4) {
        QLockFile lock(QString::fromLocal8Bit(argv[2]));
        lock.setStaleLockTime(config::CONFIG_LOCK_STALE_MS);
        if (!lock.tryLock(10000))
            return 3;
        std::printf("locked\n");
        std::fflush(stdout);
        QThread::msleep(static_cast<unsigned long>(std::atol(argv[3])));
        lock.unlock();
        return 0;
    }
    if (mode == "save-die" && argc == 4) {
        config::ConfigStore store;
        store.set_config_dir(QString::fromLocal8Bit(argv[2]));
        store.load_into();
        store.update_value("theme", "dark");
        store.update_value("added", 7);
        const int die_at = std::atoi(argv[3]);
        store.step_hook = [die_at](config::SaveStep s) {
            if (static_cast<int>(s) == die_at)
                ::_exit(9);
        };
        return store.save().ok ? 0 : 4;
    }
    return 2;
}
