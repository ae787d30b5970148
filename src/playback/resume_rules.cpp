/*
 * Decides under which key a playback position is remembered, whether a stored one is worth
 * offering, and how new reports enter the store. Keys are built from account and ids, or fall back
 * to the source itself; offer_for looks a key up and classifies what it finds, and the timecode
 * and question helpers word the result. In the other direction report_recordable is the gate,
 * apply_report updates the JSON map, and trim bounds its size. The map and the save times belong
 * to the caller, and damaged entries read as missing instead of raising errors.
 */
#include "playback/resume_rules.h"

#include "base/json_text.h"
#include "base/pysem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace resume {

namespace {

// An id as the key writes it: a text unchanged, a number in its plain form.
QString id_text(const Json& id) {
    if (id.is_string())
        return QString::fromStdString(id.get<std::string>());
    // A text "42" and an integer 42 come out alike, so the key does not depend on which form the
    // id arrived in.
    if (id.is_number_integer())
        return QString::fromStdString(id.dump());
    if (id.is_number_float())
        return py_float_repr(id.get<double>());
    if (id.is_boolean())
        return id.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    return QString::fromStdString(id.dump());
}

} // namespace

std::optional<QString> account_key(const Json& account) {
    if (!account.is_object() || account.empty())
        return std::nullopt;
    const QString server = py_strip(json_text(account, "server")).toString();
    const QString user = py_strip(json_text(account, "username")).toString();
    // Both parts are required after stripping, since a key with only one could be shared by
    // different accounts. Server "s" and user "u" give "s|u", the lead of the movie and episode
    // keys.
    if (server.isEmpty() || user.isEmpty())
        return std::nullopt;
    return server + QLatin1Char('|') + user;
}

std::optional<QString> key_for_movie(const Json& account, const Json& stream_id) {
    return key_for_movie(account_key(account), stream_id);
}

std::optional<QString> key_for_movie(const std::optional<QString>& account_part,
                                     const Json& stream_id) {
    if (!account_part || !py_truth(stream_id))
        return std::nullopt;
    // Account part "s|u" and id 42 give "s|u|movie|42".
    return *account_part + QStringLiteral("|movie|") + id_text(stream_id);
}

std::optional<QString> key_for_episode(const Json& account, const Json& series_id,
                                       const Json& episode_id) {
    return key_for_episode(account_key(account), series_id, episode_id);
}

std::optional<QString> key_for_episode(const std::optional<QString>& account_part,
                                       const Json& series_id, const Json& episode_id) {
    if (!account_part || !py_truth(series_id) || !py_truth(episode_id))
        return std::nullopt;
    // Series 7 and episode 12 give "s|u|series|7|ep|12"; series_of_episode_key relies on these two
    // marks and their order.
    return *account_part + QStringLiteral("|series|") + id_text(series_id) +
           QStringLiteral("|ep|") + id_text(episode_id);
}

QString series_of_episode_key(const QString& key) {
    static const QLatin1String series_mark("|series|");
    // The last mark is taken because the account part in front is free text and might contain the
    // same characters. In "s|u|series|7|ep|12" the mark starts at 3, the id at 11 and "|ep|" at
    // 12, which leaves "7".
    const qsizetype lead = key.lastIndexOf(series_mark);
    if (lead < 0)
        return {};
    const qsizetype from = lead + series_mark.size();
    const qsizetype end = key.indexOf(QLatin1String("|ep|"), from);
    // A missing "|ep|" (-1) and an empty series id both fail this test and give an empty text.
    return end > from ? key.mid(from, end - from) : QString();
}

bool is_film_like_type(const std::optional<QString>& entry_type) {
    if (!entry_type)
        return false;
    return *entry_type == QLatin1String("movie") || *entry_type == QLatin1String("series") ||
           *entry_type == QLatin1String("episode") || *entry_type == QLatin1String("vod");
}

std::optional<QString> key_for_source(const std::optional<QString>& given_key,
                                      const QString& source, bool is_local,
                                      const std::optional<QString>& entry_type) {
    // A given key wins even for a local file. Without one, only a remote film-like source is
    // remembered, under its own address; live streams and local files get no key.
    if (given_key && !given_key->isEmpty())
        return given_key;
    if (!source.isEmpty() && !is_local && is_film_like_type(entry_type))
        return source;
    return std::nullopt;
}

double field_number(const Json& entry, const char* field) {
    if (!entry.is_object())
        return 0.0;
    // Missing, unusable and zero all come back as 0.0, so callers cannot tell them apart and treat
    // 0 as "not known".
    const auto it = entry.find(field);
    if (it == entry.end() || it->is_boolean())
        return 0.0;
    const auto v = py_float_of(*it);
    // Text that is no number, and infinities or NaN from a hand-edited file, count as missing.
    return v && std::isfinite(*v) ? *v : 0.0;
}

Offer offer_for(const Json& positions, const QString& key) {
    Offer offer;
    if (!positions.is_object())
        return offer;
    const auto it = positions.find(key.toStdString());
    // Entries that are no records, or empty ones, are no entries.
    if (it == positions.end() || !it->is_object() || it->empty())
        return offer;
    offer.position = field_number(*it, "position");
    offer.duration = field_number(*it, "duration");
    // The order matters. The end test needs a known duration, and it runs before the minimum test:
    // when the duration is shorter than the end margin the limit is clamped to 0, so even position
    // 0 counts as near the end.
    if (offer.duration <= 0)
        offer.kind = Offer::Kind::NoDuration;
    else if (offer.position >= std::max(0.0, offer.duration - RESUME_END_MARGIN_S))
        offer.kind = Offer::Kind::NearEnd;
    else if (offer.position < RESUME_MIN_POSITION_S)
        offer.kind = Offer::Kind::TooSmall;
    else
        offer.kind = Offer::Kind::Ask;
    return offer;
}

QString format_timecode(double seconds) {
    // The fraction is cut, not rounded, and negative or non-finite input shows as 0:00. 3725.9
    // gives 1:02:05, while 65 gives 1:05 without an hour part.
    const long long total =
        std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(seconds) : 0;
    const long long hours = total / 3600;
    const long long rest = total % 3600;
    const long long minutes = rest / 60;
    const long long secs = rest % 60;
    const auto two = [](long long v) {
        return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
    };
    if (hours > 0)
        return QString::number(hours) + QLatin1Char(':') + two(minutes) + QLatin1Char(':') +
               two(secs);
    return QString::number(minutes) + QLatin1Char(':') + two(secs);
}

QString question_text(const QString& templ, double position, double duration) {
    return question_text(templ, format_timecode(position), format_timecode(duration));
}

QString question_text(const QString& templ, const QString& position_text,
                      const QString& duration_text) {
    QString text = templ;
    text.replace(QStringLiteral("{position}"), position_text);
    text.replace(QStringLiteral("{duration}"), duration_text);
    return text;
}

bool report_recordable(const std::optional<QString>& key, bool direct_local,
                       bool starting_new_playback, bool seek_pending) {
    if (direct_local || !key || key->isEmpty())
        return false;
    // During a start or before a pending seek lands, the reported position is not yet the viewer's
    // place; recording it would overwrite the stored one.
    return !starting_new_playback && !seek_pending;
}

// Works in two stages: a large enough move updates the map at once, and hand_over is set only when
// the key's save interval has passed. `now` is stored in the entry, while `steady_now` does
// nothing but pace the saves.
ReportResult apply_report(Json& positions, std::map<QString, double>& last_save, const QString& key,
                          double pos, double duration, double now, double steady_now) {
    ReportResult result;
    if (!positions.is_object())
        positions = Json::object();
    const std::string k = key.toStdString();
    Json previous = Json::object();
    if (const auto it = positions.find(k); it != positions.end() && it->is_object())
        previous = *it;
    const double previous_position = field_number(previous, "position");
    // The distance counts in both directions, so a jump back is recorded too. A new key compares
    // against 0, which keeps the first moments of playback out of the map; a skipped report leaves
    // "updated" as it was.
    if (std::abs(pos - previous_position) < RESUME_MIN_STEP_S)
        return result;
    // A report without a duration keeps the one already stored; losing it would make offer_for
    // answer NoDuration.
    Json stored_duration = 0;
    if (duration != 0)
        stored_duration = duration;
    else if (field_number(previous, "duration") != 0)
        stored_duration = previous["duration"];
    // Assigning an existing key keeps its place in the map; a new key goes last.
    positions[k] = Json{{"position", pos}, {"duration", stored_duration}, {"updated", now}};
    result.changed = true;
    const auto last = last_save.find(key);
    // The first change of a key is handed over immediately. Later ones inside the interval stay in
    // the map and go out with the next report that is due.
    if (last == last_save.end() || steady_now - last->second >= RESUME_SAVE_INTERVAL_S) {
        last_save[key] = steady_now;
        result.hand_over = true;
    }
    return result;
}

void trim(Json& positions, std::size_t limit) {
    if (!positions.is_object()) {
        positions = Json::object();
        return;
    }
    if (positions.size() <= limit)
        return;
    std::vector<std::pair<std::string, Json>> pairs;
    pairs.reserve(positions.size());
    for (auto it = positions.begin(); it != positions.end(); ++it)
        pairs.emplace_back(it.key(), it.value());
    // Newest first, with ties left in map order. Entries without a usable "updated" count as 0 and
    // are the first to go: times 10, 30 and 20 with a limit of 2 leave 30 and 20.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
        return field_number(a.second, "updated") > field_number(b.second, "updated");
    });
    // The kept entries are inserted in sorted order, so a trimmed map runs from newest to oldest,
    // whereas one within the limit keeps its order.
    Json kept = Json::object();
    for (std::size_t i = 0; i < limit && i < pairs.size(); ++i)
        kept[pairs[i].first] = std::move(pairs[i].second);
    positions = std::move(kept);
}

} // namespace resume
