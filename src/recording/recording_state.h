#pragma once
// Recording's state: the settings, whether a recording runs, the indicator's blink, and the
// failure reporting.

#include <QString>
#include <atomic>

struct RecordingState {
    // Read by the recording path providers on the player's event thread.
    std::atomic<bool> record_enabled{false};
    bool low_latency_recording = true;
    bool show_record_indicator = true;
    bool _record_indicator_on = true;
    bool is_recording_active = false;
    // The file being written, named to the user when its recording ends.
    QString _recording_path;
    // A manual start reports its own failure; automatic recording tells the user once until a
    // recording runs again.
    bool _manual_record_starting = false;
    bool _auto_record_failure_reported = false;
};
