#pragma once
// Resume positions of films and episodes: the stored record and the current item's key, its
// pending seek and the save bookkeeping.

#include <QString>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

struct ResumeState {
    nlohmann::ordered_json resume_positions = nlohmann::ordered_json::object();
    std::optional<QString> current_resume_key;
    std::optional<double> pending_seek_position;
    std::map<QString, double> _resume_last_save;
    // The place the last resume seek went to, until the first report after it: that report,
    // when below it, is from before the seek.
    std::optional<double> _resume_seek_target;
    // Wall-clock seconds since the epoch for the stored `updated` times; tests replace it.
    std::function<double()> _resume_clock;
    // Seconds of a monotonic clock, which times the saves (`_resume_last_save`); tests replace
    // it.
    std::function<double()> _resume_steady_clock;
};
