#pragma once
// Helpers of the guide tests: a fixed time zone and small files.

#include "support/sanitizer.h"
#include "support/scoped_env.h"

#include <QByteArray>
#include <QString>
#include <memory>

// Central European rules (+1, +2 in summer) for one scope, without needing zone files.
class ScopedBerlinTz {
public:
    ScopedBerlinTz();
    ~ScopedBerlinTz();

private:
    std::unique_ptr<ScopedEnv> env_;
};

inline constexpr const char* BERLIN_TZ = "CET-1CEST,M3.5.0,M10.5.0/3";

void write_bytes(const QString& path, const QByteArray& data);
QByteArray read_bytes(const QString& path);
// The bytes as one gzip member, as gzip(1) writes a ".gz" file.
QByteArray gzip_of(const QByteArray& data);
// Sets a file's modification time, in seconds since the epoch.
void set_mtime(const QString& path, long long seconds);
// The process's peak resident memory in bytes (VmHWM), and its reset.
long long peak_rss_bytes();
void reset_peak_rss();
