#pragma once
// What other features read and change of recording's state: its three settings and whether a
// recording runs.

struct RecordingState;

namespace recording {

bool record_enabled(const RecordingState& r);
void set_record_enabled(RecordingState& r, bool on);
bool low_latency(const RecordingState& r);
void set_low_latency(RecordingState& r, bool on);
bool indicator_wanted(const RecordingState& r);
void set_indicator_wanted(RecordingState& r, bool on);
bool is_recording(const RecordingState& r);
// The video area is built: nothing records yet and the indicator starts lit.
void reset_activity(RecordingState& r);

} // namespace recording
