#pragma once
// The advert watermark's data: the switch, the advert shown and its candidates, and the
// background manifest fetch and image prefetch.

#include "adverts/signed_documents.h"
#include "adverts/watermark_pick.h"
#include "adverts/watermark_prefetcher.h"
#include "adverts/watermark_rules.h"
#include "workers/json_fetchers.h"
#include "workers/worker_retirer.h"

#include <QRandomGenerator>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct WatermarkState {
    // The test main turns it off, so only a test that asks fetches the manifest at start-up.
    static inline bool manifest_fetch_allowed = true;

    bool watermark_enabled = true;
    std::optional<QString> watermark_click_url;
    QSize watermark_hit_size;
    bool _hovering_watermark = false;
    std::vector<watermark::WatermarkEntry> _watermark_entries;
    std::shared_ptr<JsonObjectFetcher> _watermark_manifest_fetcher;
    int _last_watermark_index = -1;
    std::optional<QString> watermark_image_path;
    std::shared_ptr<WatermarkPrefetcher> _watermark_prefetcher;

    // The verifying keys and the manifest's address, read from the configuration at start-up.
    signed_documents::KeyTable signing_keys = signed_documents::SIGNING_PUBLIC_KEYS();
    QString manifest_url;
    // Trust only this PEM bundle for advert images (tests); empty: the system's.
    QString ca_file;
    // A pick made because a prefetch run ended starts no new run.
    bool _picking_after_prefetch = false;
    // While held (a start that keeps its turn short), a pick and a layout wait for the turn
    // after the hold.
    int _work_held = 0;
    bool _pick_waiting = false;
    bool _layout_waiting = false;
    // The newest pick or image shown: a pick read on a worker that is no longer newest is
    // dropped when it comes back.
    RequestSerial _pick_serial;
    std::shared_ptr<WatermarkPickLoader> _watermark_pick_loader;
    // Draws an index below n.
    std::function<int(int)> _draw = [](int n) {
        return static_cast<int>(QRandomGenerator::global()->bounded(n));
    };
};
