/*
 * Adds up the bytes of a window and sleeps in short steps until owed() is no longer positive.
 */
#include "playlists/download_pacer.h"

#include <algorithm>

DownloadPacer::DownloadPacer(qint64 cap, Clock now, Sleep sleep)
    : now_(std::move(now)), sleep_(std::move(sleep)), cap_(cap), window_start_(now_()) {}

double DownloadPacer::owed() const {
    // 3000 bytes at a cap of 1000 with 2 s elapsed give 3 - 2 = 1 s still to wait. Needs cap_
    // above 0, which after_chunk checks first.
    return static_cast<double>(window_bytes_) / static_cast<double>(cap_) -
           (now_() - window_start_);
}

bool DownloadPacer::after_chunk(qint64 bytes, qint64 current_cap,
                                const std::atomic<bool>& cancelled) {
    if (current_cap != cap_) {
        cap_ = current_cap;
        window_start_ = now_();
        window_bytes_ = 0;
        return true;
    }
    if (cap_ <= 0)
        return true; // uncapped: no clock reading, no pause
    window_bytes_ += bytes;
    for (double wait = owed(); wait > 0; wait = owed()) {
        if (cancelled.load())
            return false;
        sleep_(std::min(wait, MAX_PAUSE));
    }
    return true;
}
