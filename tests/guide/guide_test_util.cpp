/*
 * Gives the guide tests a Berlin time zone, byte-level file access, gzip data, file times and a
 * peak-memory reading. Failures are reported through gtest: a failed ASSERT leaves the helper
 * alone, and the calling test goes on. The memory pair uses Linux's /proc/self, so a test resets
 * the peak, does its work and then reads it.
 */
#include "guide_test_util.h"

#include <QFile>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>

ScopedBerlinTz::ScopedBerlinTz() : env_(std::make_unique<ScopedEnv>()) {
    env_->set("TZ", QString::fromLatin1(BERLIN_TZ));
    tzset();
}

ScopedBerlinTz::~ScopedBerlinTz() {
    // The ScopedEnv goes before tzset runs; left to member destruction, it would go after tzset
    // had already read TZ.
    env_.reset();
    tzset();
}

void write_bytes(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(data), data.size());
}

QByteArray gzip_of(const QByteArray& data) {
    z_stream zs{};
    // Adding 16 to MAX_WBITS makes zlib write a gzip header and trailer instead of its own.
    EXPECT_EQ(
        deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY),
        Z_OK);
    QByteArray out(static_cast<qsizetype>(deflateBound(&zs, static_cast<uLong>(data.size()))),
                   '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    out.truncate(static_cast<qsizetype>(zs.total_out));
    deflateEnd(&zs);
    return out;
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
    // The kernel gives VmHWM in kB, so 2048 becomes 2097152 bytes; without such a line the result
    // is -1.
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    return -1;
}

void reset_peak_rss() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
}
