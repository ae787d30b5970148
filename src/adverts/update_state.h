#pragma once
// The update check's data, held by the main window. Once per run, a while after the window was
// built, the signed feed of the copy's channel is fetched; a newer release is offered once.

#include "adverts/signed_documents.h"
#include "adverts/website_updates.h"
#include "workers/json_fetchers.h"

#include <memory>

class QTimer;

struct UpdateState {
    // Delay from the window's construction to the check; a negative delay arms nothing. The test
    // main sets it negative, so only a test that asks for it checks.
    static inline int check_delay_ms = website_updates::UPDATE_CHECK_DELAY_MS;

    // The single-shot start; a child of the window, null when no check was armed.
    QTimer* timer = nullptr;
    // Keeps the check's worker object alive for the rest of the window's life.
    std::shared_ptr<JsonObjectFetcher> _appcast_fetcher;
    // The notice has been raised in this run.
    bool _update_notified = false;
    // The verifying keys, read from the configuration when the window was built.
    signed_documents::KeyTable signing_keys = signed_documents::SIGNING_PUBLIC_KEYS();
};
