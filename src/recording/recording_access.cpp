/*
 * Gives other features access to the recording state through free functions, so callers need only
 * a forward declaration of the struct. The setters change the stored value alone: they neither
 * save the configuration nor tell the player widget or the menus.
 */
#include "recording/recording_access.h"

#include "recording/recording_state.h"

namespace recording {

bool record_enabled(const RecordingState& r) {
    return r.record_enabled.load();
}

void set_record_enabled(RecordingState& r, bool on) {
    r.record_enabled = on;
}

bool low_latency(const RecordingState& r) {
    return r.low_latency_recording;
}

void set_low_latency(RecordingState& r, bool on) {
    r.low_latency_recording = on;
}

bool indicator_wanted(const RecordingState& r) {
    return r.show_record_indicator;
}

void set_indicator_wanted(RecordingState& r, bool on) {
    r.show_record_indicator = on;
}

bool is_recording(const RecordingState& r) {
    return r.is_recording_active;
}

void reset_activity(RecordingState& r) {
    r._record_indicator_on = true;
    r.is_recording_active = false;
}

} // namespace recording
