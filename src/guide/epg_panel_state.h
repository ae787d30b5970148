#pragma once
// The guide panel over the video: the worker of the latest server short-guide request and the
// context of the cached listing the panel shows.

#include "workers/json_fetchers.h"
#include "workers/worker_retirer.h"

#include <QObject>
#include <nlohmann/json.hpp>

struct EpgPanelState {
    EpgPanelState() = default;
    EpgPanelState(const EpgPanelState&) = delete;
    EpgPanelState& operator=(const EpgPanelState&) = delete;
    // A request still running when the window goes reports to no one and ends on its own.
    ~EpgPanelState() { retire_fetcher(); }

    // The worker of the latest short-guide request; kept after it has ended, until the next one.
    EPGFetchThread* _epg_fetcher = nullptr;
    WorkerRetirer _retirer;
    // The context whose cached listing the panel shows, so that a new index of the open source
    // can refill it; null while the panel shows anything else or is closed.
    nlohmann::ordered_json _shown_cached_ctx = nullptr;

    // Cuts the worker off from the window without waiting for it; it is deleted once it ended.
    void retire_fetcher() {
        if (!_epg_fetcher)
            return;
        _retirer.retire(_epg_fetcher); // it has no cancel: only cut off
        _epg_fetcher = nullptr;
    }
};
