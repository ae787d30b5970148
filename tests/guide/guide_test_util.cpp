#include "guide_test_util.h"

#include <QFile>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

ScopedBerlinTz::ScopedBerlinTz() : env_(std::make_unique<ScopedEnv>()) {
    env_->set("TZ", QString::fromLatin1(BERLIN_TZ));
    tzset();
}

ScopedBerlinTz::~ScopedBerlinTz() {
    env_.reset();
    tzset();
}

void write_bytes(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(data), data.size());
}

QByteArray read_bytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void set_mtime(const QString& path, long long seconds) {
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(seconds);
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

long long peak_rss_bytes() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    return -1;
}

void reset_peak_rss() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
}
