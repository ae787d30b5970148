#pragma once
// Resume positions of films and episodes: the keys, when a stored position is offered, how a
// position report changes the stored map, and how the map is bounded. Plain rules on the
// stored JSON; the main window feeds them and shows the question.
//
//   ResumeKey       text; "server|user|movie|<stream id>", "server|user|series|<series
//   id>|ep|<id>",
//                   or the stream URL of another film-like source
//   ResumePosition  {position, duration, updated}: seconds, seconds (0: none), epoch seconds

#include <QString>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

namespace resume {

using Json = nlohmann::ordered_json;

// Entries kept after each hand-over to the configuration store.
constexpr std::size_t RESUME_POSITIONS_LIMIT = 500;
// Seconds between two hand-overs of one key.
constexpr double RESUME_SAVE_INTERVAL_S = 5.0;
// A report moving the position by less than this changes nothing.
constexpr double RESUME_MIN_STEP_S = 1.0;
// Positions this close to the end, or this close to the start, start over.
constexpr double RESUME_END_MARGIN_S = 20.0;
constexpr double RESUME_MIN_POSITION_S = 3.0;

// The account part of a key: the account's `server` and `username`, each stripped, joined by
// "|"; nullopt when there is no account or either is empty.
std::optional<QString> account_key(const Json& account);
// nullopt when there is no account part or an id is missing, empty or zero. Ids are written in
// their plain form (123, "0123").
std::optional<QString> key_for_movie(const Json& account, const Json& stream_id);
std::optional<QString> key_for_episode(const Json& account, const Json& series_id,
                                       const Json& episode_id);
// The same keys from an account part that account_key already gave.
std::optional<QString> key_for_movie(const std::optional<QString>& account_part,
                                     const Json& stream_id);
std::optional<QString> key_for_episode(const std::optional<QString>& account_part,
                                       const Json& series_id, const Json& episode_id);

// The series id of an episode's key ("...|series|<series id>|ep|<id>"); "" for any other key.
QString series_of_episode_key(const QString& key);

// The entry types whose non-local sources without a key are keyed by their URL.
bool is_film_like_type(const std::optional<QString>& entry_type);
// The key in force for a single source: the given one, else the source itself for a non-local
// film-like entry, else none.
std::optional<QString> key_for_source(const std::optional<QString>& given_key,
                                      const QString& source, bool is_local,
                                      const std::optional<QString>& entry_type);

// A stored field as a number: numbers, and texts that read as numbers; 0 otherwise.
double field_number(const Json& entry, const char* field);

// What to do with a stored position before an item starts.
struct Offer {
    enum class Kind { NoEntry, NoDuration, NearEnd, TooSmall, Ask };
    Kind kind = Kind::NoEntry;
    double position = 0.0;
    double duration = 0.0;
};
// Start over without a duration, at or beyond max(0, duration - 20) and below 3 s; ask
// otherwise. A map that is no object holds no entries.
Offer offer_for(const Json& positions, const QString& key);

// "M:SS", or "H:MM:SS" from one hour on; the fraction is dropped.
QString format_timecode(double seconds);
// The question text from its (translated) template, "{position}" replaced first.
QString question_text(const QString& templ, double position, double duration);
// The same with the two time codes already made.
QString question_text(const QString& templ, const QString& position_text,
                      const QString& duration_text);

// Whether the main window stores a position report at all. Reports come through queued
// signals, so one may still belong to the item played before; and the first reports of a
// resumed item carry positions from before its seek. Only a confirmed playback whose pending
// seek was issued records, and never a local file or an item without a key.
bool report_recordable(const std::optional<QString>& key, bool direct_local,
                       bool starting_new_playback, bool seek_pending);

// Applies one accepted report to `positions` (made an object when it is not) under `key`.
// Answers whether the map is to be handed to the store now; `last_save` holds each key's last
// hand-over time and is updated when so.
struct ReportResult {
    bool changed = false;   // the entry was replaced
    bool hand_over = false; // trimmed; write it to the store
};
// `now` (wall-clock seconds) is stored as `updated`; `steady_now`, seconds of a monotonic clock,
// times the hand-over interval, so that a step of the wall clock neither holds saves back until
// it catches up nor lets them through early.
ReportResult apply_report(Json& positions, std::map<QString, double>& last_save, const QString& key,
                          double pos, double duration, double now, double steady_now);

// Keeps the `limit` newest entries by `updated` (missing: 0), newest first; equal times keep
// their map order. Nothing changes at or below the limit; a non-object becomes {}.
void trim(Json& positions, std::size_t limit = RESUME_POSITIONS_LIMIT);

} // namespace resume
