#pragma once
// Small file helpers for tests.

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>
#include <string>

// Writes `data` to `path` (creating its folder); fails the test when the file cannot be opened.
inline void write_file(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(data);
}

// The file's bytes; empty when it cannot be read.
inline QByteArray read_file(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Base64 text, as the test server's "body_b64" route field takes it.
inline std::string b64(const QByteArray& b) {
    return b.toBase64().toStdString();
}

// Sets the file's modification time to `seconds` ago.
inline void set_age(const QString& path, double seconds) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch() -
                                                       static_cast<qint64>(seconds * 1000.0));
    ASSERT_TRUE(f.setFileTime(t, QFileDevice::FileModificationTime));
}
