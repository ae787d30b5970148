/*
 * Turns the server's JSON records into plain facts, texts and ordered lists that the detail page
 * can show, with no widget and no state kept between calls. Answers pass through dict_from_payload
 * or record_member, so the code after them can read members without checking shapes again.
 * movie_facts, series_facts and episode_facts then run first_present over the answer's own
 * members, and for films and series over the catalogue data after them. A fact that nothing
 * supplies stays JSON null, which a caller must test before calling text_form, because that would
 * print the word null.
 */
#include "xtream/detail_rules.h"

#include "base/json_text.h"
#include "base/pysem.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace detail_page {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Digits only (at least one): its digits without leading zeros, else nullopt.
std::optional<QString> digit_value(const QString& key) {
    // An empty key would pass the loop below without a single digit, so it is refused here.
    if (key.isEmpty())
        return std::nullopt;
    QString digits;
    for (const QChar c : key) {
        if (!c.isDigit())
            return std::nullopt;
        // isDigit also accepts decimal digits of other scripts; they are rewritten as 0 to 9 so
        // that the comparison in sorted_season_keys works on one alphabet.
        digits += QChar(u'0' + c.digitValue());
    }
    // The last digit is never stripped: "007" becomes "7" and "000" becomes "0", not an empty
    // text.
    qsizetype lead = 0;
    while (lead < digits.size() - 1 && digits[lead] == u'0')
        ++lead;
    return digits.mid(lead);
}

} // namespace

QString info_html(const QString& title, const QStringList& fields, const QStringList& extras) {
    QString items;
    // Callers pass an empty text for a fact they want left out, so no blank bullet appears.
    for (const QString& f : fields)
        if (!f.isEmpty())
            items += QStringLiteral("<li>") + f.toHtmlEscaped() + QStringLiteral("</li>");
    QString paragraphs;
    for (const QString& e : extras)
        if (!e.isEmpty())
            paragraphs += QStringLiteral("<p>") + e.toHtmlEscaped() + QStringLiteral("</p>");
    return QStringLiteral("<div style='line-height:1.5;'><h3 style='margin:0 0 6px 0;'>") +
           title.toHtmlEscaped() +
           QStringLiteral("</h3><ul style='margin:0 0 8px 18px; padding:0;'>") + items +
           QStringLiteral("</ul>") + paragraphs + QStringLiteral("</div>");
}

QString text_form(const Json& value) {
    if (value.is_string())
        return qs(value.get<std::string>());
    if (value.is_number_float())
        return py_float_repr(value.get<double>());
    // Whole numbers, booleans, lists and records end here: 7 gives "7" and true gives "true".
    return qs(value.dump());
}

Json first_present(std::initializer_list<const Json*> candidates) {
    for (const Json* c : candidates)
        if (c && py_truth(*c))
            return *c;
    return nullptr;
}

Json dict_from_payload(const Json& payload) {
    if (payload.is_object())
        return payload;
    // The empty test must come before front(), which is undefined on an empty array. [{"name":
    // "A"}, {"name": "B"}] gives the first record, and [] gives an empty one.
    if (payload.is_array() && !payload.empty() && payload.front().is_object())
        return payload.front();
    return Json::object();
}

const Json& member(const Json& record, const char* key) {
    return json_member(record, key);
}

Json record_member(const Json& record, const char* key) {
    const Json& m = member(record, key);
    return m.is_object() ? m : Json::object();
}

QString checked_id(const Json& id) {
    // A numeric 42 and the text " 42 " both become "42", so the page works with one form of the
    // id.
    const QString text = py_strip(py_truth(id) ? text_form(id) : QString()).toString();
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return QString();
    return text;
}

namespace {

// Panels send the release date in any of three spellings; the documented ones come first.
Json release_of(const Json& info, const Json& meta) {
    // All spellings in info are tried before any in meta, so the detailed answer wins over the
    // catalogue.
    return first_present({&member(info, "releaseDate"), &member(info, "release_date"),
                          &member(info, "releasedate"), &member(meta, "releaseDate"),
                          &member(meta, "release_date"), &member(meta, "releasedate")});
}

} // namespace

MovieFacts movie_facts(const Json& info_data, const Json& meta_in) {
    const Json root = dict_from_payload(info_data);
    // The info member may itself be a list holding a record; the same unwrapping applies to it and
    // to movie_data below.
    const Json info = dict_from_payload(member(root, "info"));
    const Json meta = meta_in.is_object() ? meta_in : Json::object();
    MovieFacts f;
    f.name = first_present({&member(info, "name")});
    f.plot =
        first_present({&member(info, "plot"), &member(meta, "plot"), &member(meta, "description")});
    f.cast = first_present({&member(info, "cast"), &member(meta, "cast")});
    f.director = first_present({&member(info, "director"), &member(meta, "director")});
    f.genre = first_present({&member(info, "genre"), &member(meta, "genre")});
    f.release = release_of(info, meta);
    // The five-based rating is preferred within each source, but a plain rating in info still
    // comes before a five-based one in meta.
    f.rating = first_present({&member(info, "rating_5based"), &member(info, "rating"),
                              &member(meta, "rating_5based"), &member(meta, "rating")});
    f.added = first_present({&member(info, "added"), &member(meta, "added")});
    const Json movie_data = dict_from_payload(member(root, "movie_data"));
    const Json ext = first_present({&member(info, "container_extension"),
                                    &member(movie_data, "container_extension"),
                                    &member(meta, "ext"), &member(meta, "container_extension")});
    f.extension = ext.is_null() ? QStringLiteral("mp4") : text_form(ext);
    const Json poster = first_present({&member(info, "movie_image"), &member(meta, "stream_icon")});
    f.poster = poster.is_null() ? QString() : text_form(poster);
    return f;
}

SeriesFacts series_facts(const Json& data, const Json& meta_in) {
    const Json meta = meta_in.is_object() ? meta_in : Json::object();
    SeriesFacts f;
    // record_member does not unwrap lists: an info or episodes member sent as a list becomes an
    // empty record here, unlike the film's info.
    f.info = record_member(data, "info");
    f.episodes = record_member(data, "episodes");
    const Json& info = f.info;
    f.name = first_present({&member(info, "name")});
    f.plot = first_present({&member(info, "plot"), &member(meta, "plot")});
    f.cast = first_present({&member(info, "cast"), &member(meta, "cast")});
    f.director = first_present({&member(info, "director"), &member(meta, "director")});
    f.genre = first_present({&member(info, "genre"), &member(meta, "genre")});
    f.release = release_of(info, meta);
    f.rating = first_present({&member(info, "rating_5based"), &member(info, "rating"),
                              &member(meta, "rating_5based"), &member(meta, "rating")});
    f.backdrops = member(info, "backdrop_path");
    return f;
}

QStringList backdrop_urls(const Json& backdrops, int limit) {
    QStringList out;
    if (!backdrops.is_array())
        return out;
    for (const Json& el : backdrops) {
        // Elements that are no text count towards the limit too. With limit 2, ["a", 5, "b"] gives
        // "a" and an empty text, and "b" is not reached.
        if (out.size() >= limit)
            break;
        // An element that is no text has no address; its thumbnail is simply not made.
        out << (el.is_string() ? qs(el.get<std::string>()) : QString());
    }
    return out;
}

QStringList sorted_season_keys(const Json& episodes) {
    struct Key {
        QString text;
        std::optional<QString> number;
    };
    std::vector<Key> keys;
    if (episodes.is_object())
        for (const auto& [k, v] : episodes.items()) {
            const QString text = qs(k);
            keys.push_back({text, digit_value(text)});
        }
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.number && b.number) {
            // Without leading zeros, the longer digit text is the larger number, so "2" sorts
            // before "10" and a key of any length is compared without overflow. Texts of equal
            // length compare digit by digit.
            if (a.number->size() != b.number->size())
                return a.number->size() < b.number->size();
            return *a.number < *b.number;
        }
        if (a.number || b.number)
            return a.number.has_value(); // numbered seasons first
        return py_less(a.text, b.text);
    });
    QStringList out;
    // The original text is returned, not the stripped number, because season_episodes looks the
    // season up by it: "01" must stay "01".
    for (const Key& k : keys)
        out << k.text;
    return out;
}

Json season_episodes(const Json& episodes, const QString& key) {
    const Json& list = member(episodes, key.toStdString().c_str());
    return list.is_array() ? list : Json::array();
}

QString episode_row_text(const Json& episode, const QString& label, int position) {
    const Json& title = member(episode, "title");
    if (py_truth(title))
        return text_form(title);
    const Json& num = member(episode, "episode_num");
    // With the label "Episode {n}", an episode_num of 7 gives "Episode 7"; without one, the row at
    // position 3 gives "Episode 3".
    QString n = py_truth(num) ? text_form(num) : QString::number(position);
    QString text = label;
    return text.replace(QLatin1String("{n}"), n);
}

QString episode_extension(const Json& episode) {
    const Json info = record_member(episode, "info");
    const Json ext = first_present(
        {&member(episode, "container_extension"), &member(info, "container_extension")});
    return ext.is_null() ? QStringLiteral("mp4") : text_form(ext);
}

EpisodeFacts episode_facts(const Json& episode, const QString& series_title) {
    EpisodeFacts f;
    const Json title = first_present({&member(episode, "title")});
    f.title = title.is_null() ? series_title : text_form(title);
    const Json info = record_member(episode, "info");
    // duration_secs is used as sent when duration is absent; no conversion to hours and minutes
    // takes place.
    f.duration = first_present({&member(info, "duration"), &member(info, "duration_secs")});
    f.air_date = first_present({&member(info, "air_date")});
    f.extension = episode_extension(episode);
    // The id is passed on raw, without checked_id, so the caller has to test it before building an
    // address.
    f.id = member(episode, "id");
    return f;
}

} // namespace detail_page
