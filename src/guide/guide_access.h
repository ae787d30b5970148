#pragma once
// What other features read and change of the programme guide's state.

#include <QtGlobal>
#include <nlohmann/json_fwd.hpp>

class QString;
struct GuideState;

namespace guide {

// The guide context of the stream playing; null when it has none.
const nlohmann::ordered_json& live_epg(const GuideState& s);
bool has_live_epg(const GuideState& s);

// How long after a source has loaded its start-up guide sweep waits.
int startup_sweep_delay_ms(const GuideState& s);

// A source that leaves takes its in-memory guide index along; `source_key` as the guide keys
// sources ("playlist::name" or "xtream::name").
void forget_source(GuideState& s, const QString& source_key);
// After the guide cache was cleared: no index stays in memory.
void forget_all_indexes(GuideState& s);

// Guide downloads run under the refresh rate limit.
bool has_capped_downloads(const GuideState& s);
void cap_download_rates(GuideState& s, qint64 bytes_per_second);

} // namespace guide
