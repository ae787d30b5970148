#pragma once
// Download policies for tests that exercise the client itself: wide enough never to be the
// thing a test meets, unless it asks for one limit.

#include "platform/http_client.h"

inline constexpr http::DownloadPolicy TEST_DOWNLOAD{1LL << 30, 1, 300.0, std::nullopt};

inline constexpr http::DownloadPolicy capped(std::int64_t max_bytes) {
    return {max_bytes, 1, 300.0, std::nullopt};
}

inline constexpr http::DownloadPolicy slow_after(std::int64_t min_rate_bps, double seconds) {
    return {1LL << 30, min_rate_bps, seconds, std::nullopt};
}

inline constexpr http::DownloadPolicy with_deadline(double seconds) {
    return {1LL << 30, 1, 300.0, seconds};
}
