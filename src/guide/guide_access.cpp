/*
 * Free functions that give other code a narrow way to GuideState, each passing straight through to
 * one of its fields and keeping nothing itself.
 */
#include "guide/guide_access.h"

#include "guide/guide_state.h"

namespace guide {

const nlohmann::ordered_json& live_epg(const GuideState& s) {
    return s._current_live_epg;
}

bool has_live_epg(const GuideState& s) {
    // Null and an empty object both count as no guide context.
    return !s._current_live_epg.is_null() && !s._current_live_epg.empty();
}

int startup_sweep_delay_ms(const GuideState& s) {
    return s._epg_startup_sweep_delay_ms;
}

void forget_source(GuideState& s, const QString& source_key) {
    s._epg_memory.drop(source_key);
}

void forget_all_indexes(GuideState& s) {
    s._epg_memory.clear();
}

bool has_capped_downloads(const GuideState& s) {
    return !s._epg_rate_workers.isEmpty();
}

void cap_download_rates(GuideState& s, qint64 bytes_per_second) {
    // Reaches the workers registered at this moment; a download added later is not touched by this
    // call.
    for (EPGXmlFetchThread* w : s._epg_rate_workers)
        w->rate_limit_bps.store(bytes_per_second);
}

} // namespace guide
