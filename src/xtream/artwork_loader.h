#pragma once
// Fetches one artwork image of the detail page and decodes it, on its own thread. The fetch has
// a time-out for connecting and for each wait for data, an overall deadline and a size cap, so
// a slow or endless image server costs one thumbnail and never the window. Thread worker.

#include <QImage>
#include <QString>
#include <QThread>
#include <atomic>
#include <cstdint>

class ArtworkLoader : public QThread {
    Q_OBJECT
public:
    static constexpr double TIMEOUT = 5.0;
    static constexpr double DEADLINE = 8.0;
    static constexpr std::int64_t MAX_BYTES = 16 * 1024 * 1024;
    static constexpr std::int64_t MIN_RATE_BPS = 1024; // over TIMEOUT: a trickle is given up

    ArtworkLoader(const QString& url, double deadline, std::int64_t max_bytes,
                  QObject* parent = nullptr);

    // Sets the flag and returns; nothing is emitted after the loader has seen it.
    void cancel() { _cancelled = true; }

    const QString url;
    const double deadline;
    const std::int64_t max_bytes;
    std::atomic<bool> _cancelled{false};

signals:
    // The decoded image; a null image when the body is no image.
    void imageReady(const QImage& image);
    // The failure's text (no connection, time-out, error status, too large, ...).
    void failed(const QString& error);

protected:
    void run() override;
};
