#pragma once
// The film, series and episode views of the detail page without widgets: the information
// block, the fallback chains over the server's records, the id check, the season order and
// the episode rows.

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

namespace detail_page {

using Json = nlohmann::ordered_json;

// Heading, a bulleted list of the non-empty fact lines and a paragraph per non-empty extra.
// Every text is escaped: server text shows as written and never as markup.
QString info_html(const QString& title, const QStringList& fields,
                  const QStringList& extras = QStringList());

// A value as a fact line or a title shows it: a text as itself, a real number in its shortest
// form, anything else in its JSON form.
QString text_form(const Json& value);

// The first candidate whose truth value is true; null when there is none.
Json first_present(std::initializer_list<const Json*> candidates);

// One level of an answer as a record: a record itself, the first element of a list when that
// is a record, else an empty record.
Json dict_from_payload(const Json& payload);

// The member `key` of `record`; null when `record` is no record or lacks it.
const Json& member(const Json& record, const char* key);
// The member `key` of `record` when it is a record, else an empty record.
Json record_member(const Json& record, const char* key);

// The id as sent: its text form when present, stripped; empty for a missing id or "false" in
// any letter case.
QString checked_id(const Json& id);

// Facts of a film from the answer of get_vod_info and the catalogue data.
struct MovieFacts {
    Json name; // `name` of info
    Json plot, cast, director, genre, release, rating, added;
    QString extension; // never empty ("mp4" when unknown)
    QString poster;
};
MovieFacts movie_facts(const Json& info_data, const Json& meta);

// Facts of a series from the answer of get_series_info and the catalogue data.
struct SeriesFacts {
    Json info = Json::object();     // the series information record
    Json episodes = Json::object(); // season key -> list of episodes, in the answer's order
    Json name;
    Json plot, cast, director, genre, release, rating;
    Json backdrops; // `backdrop_path` of info as sent
};
SeriesFacts series_facts(const Json& data, const Json& meta);

// Up to `limit` artwork addresses of a backdrop list, in order; none for anything but a list.
QStringList backdrop_urls(const Json& backdrops, int limit = 6);

// Season keys in showing order: keys of digits only by their number, then the others by code
// point; equal keys keep the answer's order.
QStringList sorted_season_keys(const Json& episodes);

// The episodes of one season: its list, or an empty list.
Json season_episodes(const Json& episodes, const QString& key);

// The text of an episode row: its title, else `label` ("Episode {n}") with its number, else
// with its 1-based place in the season.
QString episode_row_text(const Json& episode, const QString& label, int position);

// What the episode view shows and plays.
struct EpisodeFacts {
    QString title; // the episode's title, else the series name
    Json duration; // null when none
    Json air_date; // null when none
    QString extension;
    Json id;
};
EpisodeFacts episode_facts(const Json& episode, const QString& series_title);
// The episode's extension: its own, else the one of its info, else "mp4".
QString episode_extension(const Json& episode);

} // namespace detail_page
