// A small program the relaunch tests start: it restarts itself in place through the real
// helper, or reports how it was started when it was spawned detached.
#include "platform/relaunch.h"

#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// readlink adds no terminator, so the string is built from the returned length. A failed read
// gives an empty string.
std::string link_target(const std::string& path) {
    char buf[4096];
    const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf - 1);
    return n < 0 ? std::string() : std::string(buf, static_cast<size_t>(n));
}

// Opened in append mode, one JSON object per line, so records from successive runs collect in the
// same file.
void append_record(const nlohmann::json& record) {
    std::ofstream out(env("DANETH_RELAUNCH_RECORD"), std::ios::app);
    out << record.dump() << "\n";
}

} // namespace

// The mode variable picks the behaviour. Exit code 0 means the mode finished, 3 that a restart did
// not take place, and 2 that the mode is unknown.
int main(int argc, char** argv) {
    nlohmann::json args = nlohmann::json::array();
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    const std::string mode = env("DANETH_RELAUNCH_MODE");

    if (mode == "restart") {
        // An unset round reads as 0, so a full run leaves records for rounds 0, 1 and 2, and the
        // last one exits with 0. The next round goes into the environment before the restart,
        // since that is how the restarted program learns it.
        const int round = std::atoi(env("DANETH_RELAUNCH_ROUND").c_str());
        append_record({{"pid", ::getpid()}, {"round", round}, {"args", args}, {"argv0", argv[0]}});
        if (round >= 2)
            return 0;
        ::setenv("DANETH_RELAUNCH_ROUND", std::to_string(round + 1).c_str(), 1);
        // A successful restart does not come back here. Both a plain return and an exception
        // therefore leave an error record and end in exit code 3.
        try {
            runtime::restart_in_place(runtime::main_file());
            append_record({{"error", "restart returned"}});
        } catch (const std::exception& e) {
            append_record({{"error", e.what()}});
        }
        return 3;
    }

    if (mode == "spawn-check") {
        nlohmann::json fds = nlohmann::json::array();
        if (DIR* d = ::opendir("/proc/self/fd")) {
            // Listing the directory opens a descriptor that shows up in the listing; it is skipped
            // so that only descriptors the process already had are reported.
            const int own = ::dirfd(d);
            while (dirent* e = ::readdir(d)) {
                const std::string name = e->d_name;
                if (name == "." || name == ".." || std::stoi(name) == own)
                    continue;
                fds.push_back(std::stoi(name));
            }
            ::closedir(d);
        }
        // A sid and pgid equal to pid show that the process leads its own session and group. The
        // link targets tell where the three standard streams point.
        append_record({{"pid", ::getpid()},
                       {"sid", ::getsid(0)},
                       {"pgid", ::getpgid(0)},
                       {"args", args},
                       {"fds", fds},
                       {"stdin", link_target("/proc/self/fd/0")},
                       {"stdout", link_target("/proc/self/fd/1")},
                       {"stderr", link_target("/proc/self/fd/2")},
                       {"marker", env("DANETH_SPAWN_MARKER")}});
        return 0;
    }
    return 2;
}
