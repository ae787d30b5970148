#pragma once
// A window with the advert watermark under test: configuration written before it is built
// (verifying key, manifest address), a manifest signed by a test key, images served on
// loopback, and a browser opener that records what it was asked to open.

#include "adverts/signing.h"
#include "adverts/watermark_state.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/overlay_state.h"
#include "platform/app_paths.h"
#include "support/test_http_server.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace wm_test {

using signing::Json;
using signing::TestKey;

// Lets the window fetch the manifest at start-up for one scope.
class ManifestFetch {
public:
    ManifestFetch() : saved_(WatermarkState::manifest_fetch_allowed) {
        WatermarkState::manifest_fetch_allowed = true;
    }
    ~ManifestFetch() { WatermarkState::manifest_fetch_allowed = saved_; }

private:
    bool saved_;
};

inline QByteArray png_bytes(int w, int h, QRgb colour) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return out;
}

inline QString sha256_hex(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

inline void write_bytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

inline QByteArray read_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class WatermarkWindow : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.running());
        WindowTest::SetUp();
    }
    QString cfg_dir() const { return get_config_dir(); }
    // config.json with the test key as the only key and the manifest on the loopback server.
    void write_config(const QString& manifest_path = QStringLiteral("/manifest.json")) {
        const Json cfg = {{"signingPublicKeys", {{key.id(), key.public_b64()}}},
                          {"watermarkManifestUrl", server.url(manifest_path).toStdString()}};
        write_bytes(QDir(cfg_dir()).filePath(QStringLiteral("config.json")),
                    QByteArray::fromStdString(cfg.dump()));
    }
    Json manifest(const Json& entries) const {
        const Json claims = {
            {"v", 1}, {"issued_at", 1700000000}, {"kind", "watermarks"}, {"entries", entries}};
        return signing::signed_block(claims, key);
    }
    Json entry(const std::string& image, const QString& sha, const std::string& click) const {
        return Json{{"image", image}, {"sha256", sha.toStdString()}, {"click", click}};
    }
    void write_cache(const Json& block, double fetched_at) {
        write_bytes(
            QDir(cfg_dir()).filePath(QStringLiteral("watermark_manifest.json")),
            QByteArray::fromStdString(Json{{"fetched_at", fetched_at}, {"block", block}}.dump()));
    }
    MainWindow& make_window() {
        open_window();
        w->_overlays->_open_external_url = [this](const QUrl& url) {
            opened << url;
            return true;
        };
        return *w;
    }
    int hits(const QString& path) const {
        int n = 0;
        for (const auto& r : server.requests())
            n += r["path"] == path.toStdString();
        return n;
    }
    // Waits until the last prefetch run has ended and its pick has been made.
    bool prefetch_done() {
        auto& p = w->_watermark->_watermark_prefetcher;
        if (!p || !p->wait(20000))
            return false;
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return true;
    }
    bool manifest_done() {
        auto& f = w->_watermark->_watermark_manifest_fetcher;
        if (!f || !f->wait(10000))
            return false;
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return true;
    }

    TestHttpServer server;
    TestKey key = TestKey::make();
    QList<QUrl> opened;
};

} // namespace wm_test
