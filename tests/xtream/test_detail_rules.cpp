// The detail page's rules without widgets: the information block, the fallback chains of the
// film and series facts, the id check, the season order and the episode rows and facts.
#include "xtream/detail_rules.h"

#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;
namespace dp = detail_page;

// Expected values built with this compare as strings. Facts such as `release`, `rating` and
// `duration` are compared with plain literals or numbers instead, because they stay JSON values
// that can also be null.
QString Q(const char* s) {
    return QString::fromUtf8(s);
}

// The markup is compared character for character, so a change of style in `info_html` has to be
// repeated here. `LIST` begins by closing the heading, which puts the title exactly between the
// two constants.
const QString OPEN = Q("<div style='line-height:1.5;'><h3 style='margin:0 0 6px 0;'>");
const QString LIST = Q("</h3><ul style='margin:0 0 8px 18px; padding:0;'>");

TEST(InfoHtml, AssemblyOfItemsAndParagraphs) {
    struct Case {
        QString title;
        QStringList fields, extras;
        QString body; // what follows the heading's text
    };
    // An empty string gives neither an item nor a paragraph: "a", "", "c" become two items. The
    // list and the heading are written even when nothing goes in them.
    const std::vector<Case> cases = {
        {Q("T"), {Q("a"), Q(""), Q("c")}, {}, LIST + Q("<li>a</li><li>c</li></ul></div>")},
        {Q("T"), {Q(""), Q("")}, {Q("")}, LIST + Q("</ul></div>")},
        {Q("T"),
         {Q("a")},
         {Q("p1"), Q(""), Q("p2")},
         LIST + Q("<li>a</li></ul><p>p1</p><p>p2</p></div>")},
        {Q(""), {}, {}, LIST + Q("</ul></div>")},
    };
    // The title is joined in unescaped, which holds only while the titles above contain no markup
    // characters.
    for (const Case& c : cases)
        EXPECT_EQ(dp::info_html(c.title, c.fields, c.extras), OPEN + c.title + c.body)
            << c.body.toStdString();
}

TEST(InfoHtml, ServerTextIsEscapedEverywhere) {
    const QString html = dp::info_html(Q("<i>T</i>"), {Q("Cast: <b>A</b> & B")},
                                       {Q("<a href='file:///etc/passwd'>x</a>")});
    // Title, field and extra each go through the escaping. The apostrophes around the href stay as
    // they are; here only the angle brackets and the ampersand change.
    EXPECT_EQ(html, OPEN + Q("&lt;i&gt;T&lt;/i&gt;") + LIST +
                        Q("<li>Cast: &lt;b&gt;A&lt;/b&gt; &amp; B</li></ul>"
                          "<p>&lt;a href='file:///etc/passwd'&gt;x&lt;/a&gt;</p></div>"));
}

TEST(DetailRules, IdCheckAndPayloadLevels) {
    // The number 0, null, false, blank text and the word "false" in any case all mean no id, yet
    // the text "0" is a real one. Only the whole word counts, so " false1" is merely trimmed.
    const std::vector<std::pair<Json, QString>> ids = {
        {nullptr, Q("")},        {0, Q("")},       {"", Q("")},
        {"   ", Q("")},          {"FaLsE", Q("")}, {false, Q("")},
        {" 123 ", Q("123")},     {55, Q("55")},    {"0", Q("0")},
        {" false1", Q("false1")}};
    for (const auto& [id, want] : ids)
        EXPECT_EQ(dp::checked_id(id), want) << id.dump();

    const Json obj = {{"a", 1}};
    EXPECT_EQ(dp::dict_from_payload(obj), obj);
    // Of a list, the first element is taken and the rest ignored.
    EXPECT_EQ(dp::dict_from_payload(Json::array({obj, {{"b", 2}}})), obj);
    // A list is not searched for a usable record: with 1 in front, the object behind it is not
    // found and the result is an empty object.
    for (const Json& other : {Json::array({1, obj}), Json::array(), Json(nullptr), Json("x")})
        EXPECT_EQ(dp::dict_from_payload(other), Json::object()) << other.dump();
}

// Panels' own spelling of the release date is read, after the documented ones, for films and
// series alike.
TEST(DetailRules, ReleaseDateInEverySpelling) {
    // Two orders meet here. Within one record the spelling decides: `releaseDate`, then
    // `release_date`, then `releasedate`. Between records `info` wins with any spelling, so its
    // "info" beats the "meta" of a better spelling. An empty value is passed over, as in the fifth
    // case.
    const struct {
        const char* info;
        const char* meta;
        const char* release;
    } cases[] = {
        {R"({"releasedate": "2020-05-01"})", "{}", "2020-05-01"},
        {"{}", R"({"releasedate": "2019"})", "2019"},
        {R"({"releasedate": "3", "release_date": "2", "releaseDate": "1"})", "{}", "1"},
        {R"({"releasedate": "3", "release_date": "2"})", "{}", "2"},
        {R"({"releasedate": ""})", R"({"releaseDate": "meta"})", "meta"},
        {R"({"releasedate": "info"})", R"({"releaseDate": "meta"})", "info"},
    };
    for (const auto& c : cases) {
        const Json info = Json::parse(c.info);
        const Json meta = Json::parse(c.meta);
        // The inner pair starts with a string, so nlohmann's braces build an object with the
        // single key `info`, not an array.
        EXPECT_EQ(dp::movie_facts(Json{{"info", info}}, meta).release, c.release) << c.info;
        EXPECT_EQ(dp::series_facts(Json{{"info", info}}, meta).release, c.release) << c.info;
    }
}

TEST(DetailRules, MovieFactsFallBackInOrder) {
    // Nothing known: the defaults.
    dp::MovieFacts f = dp::movie_facts(Json::array({1}), nullptr);
    // Neither a list without a record nor a null catalogue entry is an error; both read as empty.
    EXPECT_TRUE(f.genre.is_null() && f.release.is_null() && f.rating.is_null());
    EXPECT_TRUE(f.added.is_null() && f.cast.is_null() && f.director.is_null());
    EXPECT_EQ(f.extension, Q("mp4"));
    EXPECT_TRUE(f.poster.isEmpty());

    // The info as a list of one record, second candidates, a zero rating passed over.
    f = dp::movie_facts(Json::parse(R"({"info": [{"release_date": "2001", "rating_5based": 0,
                                        "rating": 0, "added": 1700000000, "name": "Srv"}],
                                        "movie_data": {"container_extension": "avi"}})"),
                        Json::parse(R"({"description": "From meta", "rating": 0,
                                        "stream_icon": "http://i/p.png", "ext": "mkv"})"));
    EXPECT_EQ(f.release, "2001");
    // All three zeros, `rating_5based` and `rating` in the info and `rating` in the catalogue
    // entry, are skipped, so the result is null and not 0.
    EXPECT_TRUE(f.rating.is_null());
    EXPECT_EQ(f.added, 1700000000);
    EXPECT_EQ(f.extension, Q("avi")) << "movie_data comes before the catalogue's ext";
    EXPECT_EQ(f.plot, "From meta");
    EXPECT_EQ(f.poster, Q("http://i/p.png"));
    EXPECT_EQ(f.name, "Srv");

    // A rating of the text "0" is present; the info's own values win.
    f = dp::movie_facts(Json::parse(R"({"info": {"rating": "0", "plot": "Own", "genre": "Drama",
                                        "container_extension": "ts", "movie_image": "http://m"}})"),
                        Json::parse(R"({"plot": "Meta", "genre": "Other", "ext": "mkv"})"));
    EXPECT_EQ(f.rating, "0");
    EXPECT_EQ(f.plot, "Own");
    EXPECT_EQ(f.genre, "Drama");
    // Without `movie_data`, the info's own extension still comes before the catalogue's `ext`.
    EXPECT_EQ(f.extension, Q("ts"));
    EXPECT_EQ(f.poster, Q("http://m"));
}

TEST(DetailRules, SeriesFactsAndBackdrops) {
    dp::SeriesFacts f = dp::series_facts(Json::parse(R"({"info": [1], "episodes": []})"),
                                         Json::parse(R"({"genre": "Meta genre", "rating": 3})"));
    EXPECT_EQ(f.info, Json::object());
    // A list of episodes has no season keys, so it is replaced by an empty object.
    EXPECT_EQ(f.episodes, Json::object());
    EXPECT_EQ(f.genre, "Meta genre");
    EXPECT_EQ(f.rating, 3);
    EXPECT_EQ(dp::series_facts(Json::array(), nullptr).episodes, Json::object());

    Json eight = Json::array();
    for (int i = 0; i < 8; ++i)
        eight.push_back("http://a/" + std::to_string(i));
    // Eight addresses are cut to the first six, in their given order.
    const QStringList six = dp::backdrop_urls(eight);
    ASSERT_EQ(six.size(), 6);
    EXPECT_EQ(six.front(), Q("http://a/0"));
    EXPECT_EQ(six.back(), Q("http://a/5"));
    // A lone string is not treated as a list of one.
    EXPECT_TRUE(dp::backdrop_urls("http://a/one").isEmpty());
    EXPECT_TRUE(dp::backdrop_urls(Json::object()).isEmpty());
}

TEST(DetailRules, SeasonOrder) {
    struct Case {
        std::vector<const char*> keys;
        QStringList want;
    };
    // Digit keys come first, by value, so 2 precedes 10; equal values such as "01" and "1" keep
    // their order of insertion. Other keys follow by character code: "B" before "a", and "S10"
    // before "S2" because 1 sorts below 2. The thirty-digit key does not fit 64 bits but must
    // still sort as a number, and the empty key counts as text.
    const std::vector<Case> cases = {
        {{"10", "2", "1"}, {Q("1"), Q("2"), Q("10")}},
        {{"01", "1"}, {Q("01"), Q("1")}},
        {{"1", "01"}, {Q("1"), Q("01")}},
        {{"B", "A", "a"}, {Q("A"), Q("B"), Q("a")}},
        {{"S2", "S10"}, {Q("S10"), Q("S2")}},
        {{"b", "3", "a", "1"}, {Q("1"), Q("3"), Q("a"), Q("b")}},
        {{"123456789012345678901234567890", "5", ""},
         {Q("5"), Q("123456789012345678901234567890"), Q("")}},
    };
    for (const Case& c : cases) {
        // The tie cases need `ordered_json`, which keeps keys as inserted; a key-sorting type
        // would make "1", "01" and "01", "1" the same input.
        Json episodes = Json::object();
        for (const char* k : c.keys)
            episodes[k] = Json::array();
        EXPECT_EQ(dp::sorted_season_keys(episodes), c.want) << c.want.join(Q(",")).toStdString();
    }
    EXPECT_TRUE(dp::sorted_season_keys(Json::array({1})).isEmpty());
    // A season that is no list and a season that is absent both give an empty array, so the result
    // can always be iterated.
    EXPECT_EQ(dp::season_episodes({{"1", "not a list"}}, Q("1")), Json::array());
    EXPECT_EQ(dp::season_episodes({{"1", {1, 2}}}, Q("2")), Json::array());
}

TEST(DetailRules, EpisodeRowsAndFacts) {
    const QString label = Q("Episode {n}");
    EXPECT_EQ(dp::episode_row_text({{"title", "Pilot"}, {"episode_num", 1}}, label, 1), Q("Pilot"));
    // An empty title counts as none, and the episode's own number 7 then beats the position 1
    // passed in.
    EXPECT_EQ(dp::episode_row_text({{"title", ""}, {"episode_num", 7}}, label, 1), Q("Episode 7"));
    EXPECT_EQ(dp::episode_row_text({{"episode_num", "7"}}, label, 1), Q("Episode 7"));
    // With no number of its own, the row takes the position.
    EXPECT_EQ(dp::episode_row_text(Json::object(), label, 3), Q("Episode 3"));
    EXPECT_EQ(dp::episode_row_text("not a record", label, 2), Q("Episode 2"));

    dp::EpisodeFacts f = dp::episode_facts(
        Json::parse(R"({"id": "901", "title": "Pilot", "container_extension": "mkv",
                        "info": {"duration": "00:47:03", "air_date": "2014-03-01"}})"),
        Q("Series"));
    EXPECT_EQ(f.title, Q("Pilot"));
    EXPECT_EQ(f.duration, "00:47:03");
    EXPECT_EQ(f.air_date, "2014-03-01");
    EXPECT_EQ(f.extension, Q("mkv"));
    EXPECT_EQ(f.id, "901");

    f = dp::episode_facts(Json::parse(R"({"info": {"duration_secs": 2820,
                                          "container_extension": "avi"}})"),
                          Q("Series"));
    // The name passed in stands for a missing title.
    EXPECT_EQ(f.title, Q("Series"));
    // The seconds are handed on as a number, not formatted like "00:47:03".
    EXPECT_EQ(f.duration, 2820);
    EXPECT_EQ(f.extension, Q("avi"));

    // Empty text and zero seconds are both passed over, which leaves null.
    f = dp::episode_facts(Json::parse(R"({"info": {"duration": "", "duration_secs": 0}})"), Q("S"));
    EXPECT_TRUE(f.duration.is_null());
    EXPECT_TRUE(f.air_date.is_null());
    // Unlike `movie_facts`, which reads an info list through its first record, this does not
    // unwrap the list.
    f = dp::episode_facts(Json::parse(R"({"info": [{"duration": "1"}]})"), Q("S"));
    EXPECT_TRUE(f.duration.is_null()) << "an info list counts as no info";
    EXPECT_EQ(f.extension, Q("mp4"));
}

} // namespace
