#pragma once
// Pacing of a streamed download under a cap in bytes per second that may change while it runs.
// The cap bounds the average rate over the current window: after each counted chunk the
// download waits until the window's elapsed time covers its bytes at the cap. A change of the
// cap opens a new window, forgetting the rate history, and the chunk that revealed it is not
// counted. No single pause is longer than 0.25 s, and the cancellation flag is tested before
// each one.

#include <QtGlobal>
#include <atomic>
#include <functional>

class DownloadPacer {
public:
    using Clock = std::function<double()>;     // monotonic seconds
    using Sleep = std::function<void(double)>; // seconds
    static constexpr double MAX_PAUSE = 0.25;

    // Opens the first window with the cap read when the reply arrived.
    DownloadPacer(qint64 cap, Clock now, Sleep sleep);

    // Call after writing a non-empty chunk of `bytes`, with the cap as it reads now. Returns
    // false when the flag was set before a pause (the download is then to stop).
    bool after_chunk(qint64 bytes, qint64 current_cap, const std::atomic<bool>& cancelled);

    qint64 cap() const { return cap_; }

private:
    double owed() const;
    Clock now_;
    Sleep sleep_;
    qint64 cap_;
    double window_start_;
    qint64 window_bytes_ = 0;
};
