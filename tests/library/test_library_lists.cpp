#include "library/library_lists.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using library::Json;
using library::Notice;

Json J(const char* text) {
    return Json::parse(text);
}
QString Q(const char* text) {
    return QString::fromUtf8(text);
}

struct LoadRow {
    const char* what;
    const char* raw;
    const char* expected;
};

// Values of the wrong type for a whole key: each loads as an empty list.
const std::vector<const char*> kNotLists = {
    "null", "{}", "{\"url\":\"http://a\"}", "\"http://a\"", "5", "true", "1.5"};

// ---- History ----

TEST(HistoryLoad, Table) {
    const std::vector<LoadRow> rows = {
        {"empty", "[]", "[]"},
        {"text element is a url with an empty name", R"(["http://a/x.m3u"])",
         R"([{"url":"http://a/x.m3u","name":""}])"},
        {"map keeps url and name only", R"([{"url":"u1","name":"One","extra":1}])",
         R"([{"url":"u1","name":"One"}])"},
        {"maps without a usable url are dropped",
         R"([{"name":"n"},{"url":""},{"url":"  "},{"url":5},{"url":null},{"url":["u"]},{"url":"ok"}])",
         R"([{"url":"ok","name":""}])"},
        {"wrong-typed name becomes empty", R"([{"url":"u","name":7},{"url":"v","name":{"a":1}}])",
         R"([{"url":"u","name":""},{"url":"v","name":""}])"},
        {"repeated url keeps the first",
         R"([{"url":"u","name":"first"},"u",{"url":"w"},{"url":"u","name":"second"}])",
         R"([{"url":"u","name":"first"},{"url":"w","name":""}])"},
        {"other elements are dropped", R"([null,1,true,[["u"]],{"a":{"b":[]}},"u"])",
         R"([{"url":"u","name":""}])"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(library::load_history(J(r.raw)), J(r.expected)) << r.what;
    for (const char* bad : kNotLists)
        EXPECT_EQ(library::_normalize_history_entries(J(bad)), Json::array()) << bad;
}

TEST(HistoryLoad, IsNotCutButAddingCutsToTen) {
    Json raw = Json::array();
    for (int i = 0; i < 15; ++i)
        raw.push_back(Json{{"url", "u" + std::to_string(i)}, {"name", ""}});
    Json loaded = library::load_history(raw);
    ASSERT_EQ(loaded.size(), 15u);

    const auto r = library::add_to_history(loaded, Q("new"), Q("New"), Json::object());
    ASSERT_TRUE(r.changed);
    ASSERT_EQ(r.list.size(), 10u);
    EXPECT_EQ(r.list[0], J(R"({"url":"new","name":"New"})"));
    EXPECT_EQ(r.list[9]["url"], "u8");
}

TEST(HistoryAdd, MovesAnExistingUrlToTheFront) {
    const Json history =
        J(R"([{"url":"a","name":"A"},{"url":"b","name":"B"},{"url":"c","name":"C"}])");
    const auto r = library::add_to_history(history, Q("c"), Q("C2"), Json::object());
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(r.list,
              J(R"([{"url":"c","name":"C2"},{"url":"a","name":"A"},{"url":"b","name":"B"}])"));
    EXPECT_FALSE(r.notice);
}

TEST(HistoryAdd, EmptyUrlChangesNothing) {
    const Json history = J(R"([{"url":"a","name":"A"}])");
    for (const char* url : {"", "   "}) {
        const auto r = library::add_to_history(history, Q(url), Q("x"), Json::object());
        EXPECT_FALSE(r.changed) << url;
        EXPECT_EQ(r.list, history) << url;
    }
}

TEST(ResolvePlaylistName, Table) {
    const Json saved = J(R"({
        "My List": {"mode":"url","value":"http://p.example/list.m3u"},
        "Legacy": "http://legacy.example/old.m3u",
        "Older": {"url":"http://older.example/o.m3u"},
        "Stored": {"mode":"file","value":"/home/u/.config/x/playlists/s.m3u"},
        "Broken": 5
    })");
    struct Row {
        const char* source;
        std::optional<const char*> provided;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {"http://p.example/list.m3u", "Given", "Given"},
        {"http://p.example/list.m3u", "  Given  ", "Given"},
        {"http://p.example/list.m3u", std::nullopt, "My List"},
        {"http://p.example/list.m3u", "   ", "My List"},
        {"http://legacy.example/old.m3u", "", "Legacy"},
        {"http://older.example/o.m3u", "", "Older"},
        {"/home/u/.config/x/playlists/s.m3u", "", "Stored"},
        {"/home/u/Music/channels.m3u8", "", "channels.m3u8"},
        {"file:///home/u/tv%20list.m3u", "", "tv list.m3u"},
        {"C:\\Users\\u\\tv.m3u", "", "tv.m3u"},
        {"http://iptv.example:8080/get.php?username=alice&password=s3cret&type=m3u", "",
         "iptv.example"},
        {"http://alice:s3cret@iptv.example/list.m3u", "", "iptv.example"},
        {"", "", ""},
    };
    for (const auto& r : rows) {
        const std::optional<QString> provided =
            r.provided ? std::optional<QString>(Q(*r.provided)) : std::nullopt;
        EXPECT_EQ(library::_resolve_playlist_name(Q(r.source), provided, saved), Q(r.expected))
            << r.source;
    }
    // Saved playlists of the wrong type are simply not consulted.
    EXPECT_EQ(library::_resolve_playlist_name(Q("http://h.example/a"), std::nullopt, J("[1,2]")),
              Q("h.example"));
}

TEST(ResolvePlaylistName, NeverShowsCredentials) {
    for (const char* source :
         {"http://alice:s3cret@iptv.example/list.m3u",
          "http://iptv.example/get.php?username=alice&password=s3cret",
          "rtsp://alice:s3cret@cam.example/stream", "weird:username=alice&password=s3cret"}) {
        const QString name =
            library::_resolve_playlist_name(Q(source), std::nullopt, Json::object());
        EXPECT_FALSE(name.contains(QStringLiteral("s3cret")))
            << source << " -> " << name.toStdString();
        EXPECT_FALSE(name.contains(QStringLiteral("alice")))
            << source << " -> " << name.toStdString();
    }
}

// ---- Favourites ----

TEST(FavoritesLoad, Table) {
    const std::vector<LoadRow> rows = {
        {"text entry is the url", R"(["http://a"])",
         R"([{"url":"http://a","name":"","category":"","logo":""}])"},
        {"map keeps the four fields, in order",
         R"([{"logo":"L","category":"C","name":"N","url":"U","x":1}])",
         R"([{"url":"U","name":"N","category":"C","logo":"L"}])"},
        {"missing and wrong-typed fields become empty",
         R"([{"url":"U","name":null,"category":3,"logo":{"a":1}}])",
         R"([{"url":"U","name":"","category":"","logo":""}])"},
        {"entries without a url are dropped", R"([{"name":"N"},{"url":""},{"url":[]},""])", "[]"},
        {"one per url, the first kept",
         R"([{"url":"U","name":"first"},"U",{"url":"U","name":"x"}])",
         R"([{"url":"U","name":"first","category":"","logo":""}])"},
        {"junk elements are skipped", R"([null,0,false,[{"url":"U"}],"V"])",
         R"([{"url":"V","name":"","category":"","logo":""}])"},
        {"an episode keeps its series after the four fields",
         R"([{"series_id":"7","url":"U","name":"N"}])",
         R"([{"url":"U","name":"N","category":"","logo":"","series_id":"7"}])"},
        {"an empty or wrong-typed series is left out",
         R"([{"url":"U","series_id":""},{"url":"V","series_id":7},{"url":"W","series_id":null}])",
         R"([{"url":"U","name":"","category":"","logo":""},
             {"url":"V","name":"","category":"","logo":""},
             {"url":"W","name":"","category":"","logo":""}])"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(library::load_favorites(J(r.raw)), J(r.expected)) << r.what;
    for (const char* bad : kNotLists)
        EXPECT_EQ(library::load_favorites(J(bad)), Json::array()) << bad;
}

// The long lists a worker makes from a good file's text are the window's own from its record.
TEST(LongLists, FromTheFilesTextAsFromItsRecord) {
    const std::vector<LoadRow> rows = {
        {"both lists", R"({"favorites":["http://a",{"url":"http://a"},{"url":"U","name":"N"}],
                          "watchLater":[{"key":"movie:1","type":"movie","meta":{"n":1}},"x"]})",
         R"({"favorites":[{"url":"http://a","name":"","category":"","logo":""},
                          {"url":"U","name":"N","category":"","logo":""}],
             "watchLater":[{"key":"movie:1","type":"movie","meta":{"n":1}},"x"]})"},
        {"neither stored", R"({"theme":"dark"})", R"({"favorites":[],"watchLater":[]})"},
        {"values that are no lists", R"({"favorites":{"url":"U"},"watchLater":"movie:1"})",
         R"({"favorites":[],"watchLater":[]})"},
    };
    for (const auto& r : rows) {
        Json stored;
        const library::LongLists lists = library::long_lists_from_text(QByteArray(r.raw), &stored);
        EXPECT_TRUE(library::long_lists_match(lists, stored, J(r.raw))) << r.what;
        const Json expected = J(r.expected);
        EXPECT_EQ(lists.favorites, expected["favorites"]) << r.what;
        EXPECT_EQ(lists.watch_later, expected["watchLater"]) << r.what;
        const library::LongLists held = library::long_lists_of(J(r.raw));
        EXPECT_EQ(held.favorites, lists.favorites) << r.what;
        EXPECT_EQ(held.watch_later, lists.watch_later) << r.what;
    }
    EXPECT_THROW(library::long_lists_from_text(QByteArray("{\"favorites\": [")), std::exception);

    // A record that is not the text's: any difference in either list as stored counts, also
    // one that loading the favourites would drop.
    const QByteArray text = R"({"favorites":["U"],"watchLater":[{"key":"k"}]})";
    Json stored;
    const library::LongLists lists = library::long_lists_from_text(text, &stored);
    const char* others[] = {
        R"({"favorites":["U","U"],"watchLater":[{"key":"k"}]})",
        R"({"favorites":["U"],"watchLater":[{"key":"k","name":"n"}]})",
        R"({"favorites":["U"]})",
        R"({"watchLater":[{"key":"k"}]})",
    };
    for (const char* other : others)
        EXPECT_FALSE(library::long_lists_match(lists, stored, J(other))) << other;
    EXPECT_TRUE(library::long_lists_match(
        lists, stored, J(R"({"theme":"dark","watchLater":[{"key":"k"}],"favorites":["U"]})")));
}

TEST(Favorites, AddRemoveFind) {
    Json favs = Json::array();
    auto r = library::add_to_favorites(favs, Q("http://a"), Q("A"), Q("News"), Q("http://l/a.png"));
    ASSERT_TRUE(r.changed);
    favs = r.list;
    r = library::add_to_favorites(favs, Q("http://b"));
    ASSERT_TRUE(r.changed);
    favs = r.list;
    r = library::add_to_favorites(favs, Q("http://e"), Q("E"), Q(""), Q(""), Q("7"));
    ASSERT_TRUE(r.changed);
    favs = r.list;
    EXPECT_EQ(favs, J(R"([{"url":"http://a","name":"A","category":"News","logo":"http://l/a.png"},
                          {"url":"http://b","name":"http://b","category":"","logo":""},
                          {"url":"http://e","name":"E","category":"","logo":"","series_id":"7"}])"));
    EXPECT_EQ(library::load_favorites(favs), favs) << "a stored favourite loads as it was added";

    // Already there, or no url: nothing changes.
    for (const char* url : {"http://a", "", "  "}) {
        r = library::add_to_favorites(favs, Q(url), Q("other"));
        EXPECT_FALSE(r.changed) << url;
        EXPECT_EQ(r.list, favs) << url;
    }

    EXPECT_TRUE(library::is_favorite(favs, Q("http://b")));
    EXPECT_FALSE(library::is_favorite(favs, Q("http://c")));
    EXPECT_FALSE(library::is_favorite(favs, Q("")));
    EXPECT_EQ(library::_find_channel_by_url(favs, Q("http://b")), std::optional<std::size_t>(1));
    EXPECT_EQ(library::_find_channel_by_url(favs, Q("http://c")), std::nullopt);
    EXPECT_EQ(
        library::_find_channel_by_url(J(R"([null,"http://b",{"url":"http://b"}])"), Q("http://b")),
        std::optional<std::size_t>(2));

    r = library::remove_from_favorites(favs, Q("http://a"));
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(r.list.size(), 2u);
    EXPECT_FALSE(library::is_favorite(r.list, Q("http://a")));
    r = library::remove_from_favorites(r.list, Q("http://a"));
    EXPECT_FALSE(r.changed);
}

TEST(FavoriteCategories, LoadStarUnstar) {
    EXPECT_EQ(library::load_favorite_categories(J(R"(["News",1,null,"","Sport","News",["x"]])")),
              J(R"(["News","Sport"])"));
    for (const char* bad : kNotLists)
        EXPECT_EQ(library::load_favorite_categories(J(bad)), Json::array()) << bad;

    auto r = library::star_category(J(R"(["News"])"), Q("Sport"));
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(r.list, J(R"(["News","Sport"])"));
    EXPECT_FALSE(library::star_category(r.list, Q("News")).changed);
    EXPECT_FALSE(library::star_category(r.list, Q("")).changed);

    r = library::unstar_category(J(R"(["News",3,"Sport","News"])"), Q("News"));
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(r.list, J(R"([3,"Sport"])"));
    EXPECT_FALSE(library::unstar_category(r.list, Q("Film")).changed);
    // A key of the wrong type is replaced by a proper list.
    EXPECT_EQ(library::star_category(J("null"), Q("A")).list, J(R"(["A"])"));
}

// ---- Recent streams ----

TEST(RecentLoad, Table) {
    const std::vector<LoadRow> rows = {
        {"text entry is url and name", R"(["http://a"])",
         R"([{"name":"http://a","url":"http://a"}])"},
        {"known fields are kept when not empty",
         R"([{"url":"U","name":"N","resume_key":"movie:5","type":"movie","epg_ctx":{"id":"c1"},"x":1}])",
         R"([{"name":"N","url":"U","resume_key":"movie:5","type":"movie","epg_ctx":{"id":"c1"}}])"},
        {"empty and wrong-typed optional fields are dropped",
         R"([{"url":"U","resume_key":"","type":7,"epg_ctx":{}},{"url":"V","epg_ctx":"ctx","type":""}])",
         R"([{"name":"","url":"U"},{"name":"","url":"V"}])"},
        {"entries without a usable url are skipped",
         R"([{"name":"N"},{"url":""},{"url":" "},{"url":{"u":1}},"",null,7])", "[]"},
        {"one per url, the first kept",
         R"([{"url":"U","name":"first"},"U",{"url":"U","name":"x"}])",
         R"([{"name":"first","url":"U"}])"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(library::load_recent_channels(J(r.raw)), J(r.expected)) << r.what;
    for (const char* bad : kNotLists)
        EXPECT_EQ(library::load_recent_channels(J(bad)), Json::array()) << bad;
}

TEST(RecentLoad, FirstTenAfterDeduplication) {
    Json raw = Json::array();
    for (int i = 0; i < 15; ++i) {
        raw.push_back(Json{{"url", "u" + std::to_string(i)}, {"name", "n"}});
        raw.push_back(Json{{"url", "u" + std::to_string(i)}, {"name", "dup"}});
    }
    const Json loaded = library::load_recent_channels(raw);
    ASSERT_EQ(loaded.size(), 10u);
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        EXPECT_EQ(loaded[i]["url"], "u" + std::to_string(i));
        EXPECT_EQ(loaded[i]["name"], "n");
    }
}

TEST(RecentAdd, OptionalFieldsOnlyWhenNotEmpty) {
    struct Row {
        std::optional<QString> resume_key;
        std::optional<QString> type;
        Json epg_ctx;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {std::nullopt, std::nullopt, nullptr, R"({"name":"N","url":"U"})"},
        {Q(""), Q(""), Json::object(), R"({"name":"N","url":"U"})"},
        {Q("movie:9"), std::nullopt, nullptr, R"({"name":"N","url":"U","resume_key":"movie:9"})"},
        {std::nullopt, Q("live"), nullptr, R"({"name":"N","url":"U","type":"live"})"},
        {Q("k"), Q("movie"), J(R"({"stream_id":3})"),
         R"({"name":"N","url":"U","resume_key":"k","type":"movie","epg_ctx":{"stream_id":3}})"},
    };
    for (const auto& r : rows) {
        const auto res = library::add_recent_channel(Json::array(), Q("N"), Q("U"), r.resume_key,
                                                     r.type, r.epg_ctx);
        ASSERT_TRUE(res.changed);
        ASSERT_EQ(res.list.size(), 1u);
        EXPECT_EQ(res.list[0], J(r.expected)) << r.expected;
    }
}

// Older entries stored a full copy of the account in their guide context: the next write keeps
// a reference only, for them and for the new entry.
TEST(RecentAdd, GuideContextsKeepOnlyAReferenceToTheirAccount) {
    const Json copy = J(R"({"name":"Acc","server":"http://s","username":"ann","password":"pw",
                            "epg_offset":2})");
    const Json ref = J(R"({"name":"Acc","server":"http://s","username":"ann"})");
    Json old_entry = J(R"({"name":"Old","url":"O","type":"live"})");
    old_entry["epg_ctx"] = Json{{"stream_id", 1}, {"account", copy}, {"offset", 2}};
    const auto res =
        library::add_recent_channel(Json::array({old_entry}), Q("N"), Q("U"), std::nullopt,
                                    Q("live"), Json{{"stream_id", 2}, {"account", copy}});
    ASSERT_EQ(res.list.size(), 2u);
    EXPECT_EQ(res.list[0]["epg_ctx"], (Json{{"stream_id", 2}, {"account", ref}}));
    EXPECT_EQ(res.list[1]["epg_ctx"], (Json{{"stream_id", 1}, {"account", ref}, {"offset", 2}}));
    EXPECT_EQ(res.list.dump().find("pw"), std::string::npos);
    // Reading the stored list keeps an old copy as it is, so that the entry still plays.
    const Json loaded = library::load_recent_channels(Json::array({old_entry}));
    EXPECT_EQ(loaded[0]["epg_ctx"]["account"], copy);
}

TEST(RecentAdd, DeduplicatesAndCapsAtTen) {
    Json recent = Json::array();
    for (int i = 0; i < 12; ++i)
        recent = library::add_recent_channel(recent, Q("n"), QString::number(i)).list;
    ASSERT_EQ(recent.size(), 10u);
    EXPECT_EQ(recent[0]["url"], "11");
    EXPECT_EQ(recent[9]["url"], "2");

    const auto r = library::add_recent_channel(recent, Q("again"), Q("5"), Q("rk"));
    ASSERT_EQ(r.list.size(), 10u);
    EXPECT_EQ(r.list[0], J(R"({"name":"again","url":"5","resume_key":"rk"})"));
    int fives = 0;
    for (const auto& e : r.list)
        fives += e["url"] == "5";
    EXPECT_EQ(fives, 1);
    EXPECT_EQ(r.list[9]["url"], "2");

    const auto none = library::add_recent_channel(recent, Q("n"), Q(""));
    EXPECT_FALSE(none.changed);
    EXPECT_EQ(none.list, recent);
}

TEST(RecentAdd, SurvivesARestart) {
    // What add_recent_channel stores loads back with the fields a replay needs; the category
    // too, which the parental lock reads from the stored list.
    const auto r = library::add_recent_channel(Json::array(), Q("Film"), Q("http://h/movie/1.mkv"),
                                               Q("movie:1"), Q("movie"), J(R"({"id":"x"})"),
                                               Q("Adults"), Q("http://h/film.png"));
    EXPECT_EQ(r.list[0]["logo"], "http://h/film.png");
    EXPECT_EQ(r.list[0]["category"], "Adults");
    const Json reloaded = library::load_recent_channels(Json::parse(r.list.dump()));
    EXPECT_EQ(reloaded, r.list);
}

TEST(LastChannel, Value) {
    EXPECT_EQ(library::_record_last_channel(Q("News & Co"), Q("http://a")),
              J(R"({"name":"News & Co","url":"http://a"})"));
}

// ---- Watch later ----

TEST(WatchLater, IdByType) {
    struct Row {
        const char* entry;
        const char* id;
    };
    const std::vector<Row> rows = {
        {R"({"type":"series","series_id":7,"id":8,"stream_id":9})", "7"},
        {R"({"type":"series","id":8,"stream_id":9})", "8"},
        {R"({"type":"series","stream_id":9})", ""},
        {R"({"type":"movie","series_id":7,"id":8,"stream_id":9})", "9"},
        {R"({"type":"movie","series_id":7,"id":8})", "8"},
        {R"({"type":"movie","series_id":7})", ""},
        {R"({"type":"episode","series_id":7,"id":8,"stream_id":9})", "8"},
        {R"({"series_id":7,"stream_id":9})", "9"},
        {R"({"series_id":7})", "7"},
        {R"({"type":"series","series_id":0,"id":"12"})", "12"},
        {R"({"type":"series","series_id":"","id":null})", ""},
        {R"({"type":"movie","stream_id":"  ","id":3})", "3"},
        {R"({"type":"movie","stream_id":12.0})", "12.0"},
        {R"({"type":"movie","stream_id":true,"id":[1],"series_id":{"a":1}})", ""},
        {R"({"type":"movie","stream_id":"abc"})", "abc"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(library::watch_later_entry_id(J(r.entry)), Q(r.id)) << r.entry;
}

TEST(WatchLater, AddKeyAndTypeDefaults) {
    struct Row {
        const char* entry;
        const char* stored;
    };
    const std::vector<Row> rows = {
        {R"({"type":"movie","stream_id":12,"name":"F"})",
         R"({"type":"movie","stream_id":12,"name":"F","id":"12","key":"movie:12"})"},
        {R"({"key":"series:5","type":"series","id":5,"name":"S"})",
         R"({"key":"series:5","type":"series","id":"5","name":"S"})"},
        {R"({"id":5})", R"({"id":"5","key":"item:5","type":"movie"})"},
        {R"({"type":"","id":5,"key":""})", R"({"type":"movie","id":"5","key":"item:5"})"},
        {R"({"type":"live","id":"x1","key":"own-key"})",
         R"({"type":"live","id":"x1","key":"own-key"})"},
    };
    for (const auto& r : rows) {
        const auto res = library::add_to_watch_later(Json::array(), J(r.entry));
        ASSERT_TRUE(res.changed) << r.entry;
        ASSERT_EQ(res.list.size(), 1u);
        EXPECT_EQ(res.list[0], J(r.stored)) << r.entry;
        EXPECT_EQ(res.notice.kind, Notice::Kind::Information);
        EXPECT_EQ(res.notice.title, Q("Watch Later"));
        EXPECT_EQ(res.notice.text, Q("Added to watch later."));
    }
}

TEST(WatchLater, SameKeyReplacedAndMovedFirstCapFifty) {
    Json list = Json::array();
    for (int i = 1; i <= 50; ++i)
        list = library::add_to_watch_later(list, Json{{"type", "movie"}, {"stream_id", i}}).list;
    ASSERT_EQ(list.size(), 50u);
    EXPECT_EQ(list[0]["key"], "movie:50");
    EXPECT_EQ(list[49]["key"], "movie:1");

    auto r = library::add_to_watch_later(
        list, Json{{"type", "movie"}, {"stream_id", 10}, {"name", "renamed"}});
    EXPECT_EQ(r.notice.text, Q("Already in watch later."));
    ASSERT_EQ(r.list.size(), 50u);
    EXPECT_EQ(r.list[0]["key"], "movie:10");
    EXPECT_EQ(r.list[0]["name"], "renamed");
    int tens = 0;
    for (const auto& e : r.list)
        tens += e["key"] == "movie:10";
    EXPECT_EQ(tens, 1);

    r = library::add_to_watch_later(list, Json{{"type", "movie"}, {"stream_id", 51}});
    ASSERT_EQ(r.list.size(), 50u);
    EXPECT_EQ(r.list[0]["key"], "movie:51");
    EXPECT_EQ(r.list[49]["key"], "movie:2"); // the oldest fell off
}

TEST(WatchLater, RefusedEntries) {
    const Json list = J(R"([{"key":"movie:1","type":"movie","id":"1"}])");
    for (const char* entry :
         {R"({"type":"movie","name":"no id"})", R"({"type":"series","stream_id":4})"}) {
        const auto r = library::add_to_watch_later(list, J(entry));
        EXPECT_FALSE(r.changed) << entry;
        EXPECT_EQ(r.list, list);
        EXPECT_EQ(r.notice.kind, Notice::Kind::Warning);
        EXPECT_EQ(r.notice.title, Q("Watch Later"));
        EXPECT_EQ(r.notice.text, Q("Missing item id; cannot add."));
    }
    for (const char* entry : {"null", "[1]", "\"movie:1\"", "3"}) {
        const auto r = library::add_to_watch_later(list, J(entry));
        EXPECT_FALSE(r.changed) << entry;
        EXPECT_FALSE(r.notice) << entry;
        EXPECT_EQ(r.list, list);
    }
}

TEST(WatchLater, Remove) {
    const Json list = J(R"([{"key":"movie:1"},"junk",{"key":"series:2"},{"key":"movie:1"},null])");

    auto r = library::remove_from_watch_later(list, Q("movie:1"));
    EXPECT_TRUE(r.changed);
    EXPECT_FALSE(r.notice);
    EXPECT_EQ(r.list, J(R"(["junk",{"key":"series:2"},null])"));

    r = library::remove_from_watch_later(list, Q(""), J(R"({"key":"series:2"})"));
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(r.list, J(R"([{"key":"movie:1"},"junk",{"key":"movie:1"},null])"));

    for (const auto& [key, current] :
         std::vector<std::pair<const char*, Json>>{{"movie:9", nullptr},
                                                   {"", nullptr},
                                                   {"", J(R"({"key":"movie:9"})")},
                                                   {"", J(R"({"name":"no key"})")}}) {
        r = library::remove_from_watch_later(list, Q(key), current);
        EXPECT_FALSE(r.changed) << key << current.dump();
        EXPECT_EQ(r.list, list);
        EXPECT_EQ(r.notice.kind, Notice::Kind::Warning);
        EXPECT_EQ(r.notice.title, Q("Watch Later"));
        EXPECT_EQ(r.notice.text, Q("Entry not found; nothing removed."));
    }
}

// ---- Bad input ----

// 100,000 elements: one good entry in a thousand, the rest of every junk kind.
Json junk_list_with_good_entries(int n, int every) {
    Json raw = Json::array();
    const std::vector<Json> junk = {
        nullptr,
        0,
        true,
        3.5,
        "",
        Json::array(),
        Json::object(),
        J(R"({"url":{"deep":[[[{"x":[1,2,{"url":"no"}]}]]]}})"),
        J(R"({"name":"no url","epg_ctx":{"a":[1,2,3]}})"),
        J(R"([[["http://nested"]]])"),
        J(R"({"url":null,"name":["x"]})"),
    };
    for (int i = 0; i < n; ++i) {
        if (i % every == 0)
            raw.push_back(Json{{"url", "http://good/" + std::to_string(i)}, {"name", "g"}});
        else
            raw.push_back(junk[static_cast<std::size_t>(i) % junk.size()]);
    }
    return raw;
}

TEST(BadInput, HugeJunkListsKeepTheGoodEntries) {
    const Json raw = junk_list_with_good_entries(100000, 1000);

    const Json history = library::load_history(raw);
    ASSERT_EQ(history.size(), 100u);
    EXPECT_EQ(history[0], J(R"({"url":"http://good/0","name":"g"})"));
    EXPECT_EQ(history[99]["url"], "http://good/99000");

    const Json favs = library::load_favorites(raw);
    ASSERT_EQ(favs.size(), 100u);
    EXPECT_EQ(favs[42]["url"], "http://good/42000");

    const Json recent = library::load_recent_channels(raw);
    ASSERT_EQ(recent.size(), 10u);
    EXPECT_EQ(recent[9]["url"], "http://good/9000");

    EXPECT_EQ(library::load_favorite_categories(raw), Json::array());
}

TEST(BadInput, HugeListOfGoodEntries) {
    Json raw = Json::array();
    for (int i = 0; i < 100000; ++i)
        raw.push_back("http://s/" + std::to_string(i % 50000));
    EXPECT_EQ(library::load_history(raw).size(), 50000u);
    EXPECT_EQ(library::load_favorites(raw).size(), 50000u);
    EXPECT_EQ(library::load_recent_channels(raw).size(), 10u);

    // The mutators take an oversized list too and bring it back within the cap.
    EXPECT_EQ(
        library::add_to_history(raw, Q("http://new"), std::nullopt, Json::object()).list.size(),
        10u);
    EXPECT_EQ(library::add_recent_channel(raw, Q("n"), Q("http://new")).list.size(), 10u);
    EXPECT_EQ(library::add_to_watch_later(raw, J(R"({"id":1})")).list.size(), 50u);
}

TEST(BadInput, MutatorsTakeAWrongTypedList) {
    for (const char* bad : kNotLists) {
        const Json v = J(bad);
        EXPECT_EQ(library::add_to_history(v, Q("u"), Q("n"), v).list.size(), 1u) << bad;
        EXPECT_EQ(library::add_recent_channel(v, Q("n"), Q("u")).list.size(), 1u) << bad;
        EXPECT_EQ(library::add_to_watch_later(v, J(R"({"id":1})")).list.size(), 1u) << bad;
        EXPECT_EQ(library::add_to_favorites(v, Q("u")).list.size(), 1u) << bad;
        EXPECT_FALSE(library::remove_from_watch_later(v, Q("item:1")).changed) << bad;
        EXPECT_FALSE(library::is_favorite(v, Q("http://a"))) << bad;
    }
}

// ---- Copy helpers ----

TEST(CopyText, StreamUrlAndTitle) {
    EXPECT_EQ(library::_copyable_stream_url(Q("  http://a/1.ts "), J(R"({"url":"http://b"})")),
              Q("http://a/1.ts"));
    EXPECT_EQ(library::_copyable_stream_url(Q(""), J(R"({"url":" http://b "})")), Q("http://b"));
    EXPECT_EQ(library::_copyable_stream_url(Q(""), J(R"("http://c")")), Q("http://c"));
    for (const char* extra : {"null", R"({"url":5})", "[\"http://d\"]", "{}"})
        EXPECT_EQ(library::_copyable_stream_url(Q(" "), J(extra)), QString()) << extra;

    const std::vector<std::pair<const char*, const char*>> titles = {
        {"⭐ News HD", "News HD"},
        {"🔒 Adult ⭐", "Adult"},
        {"  Plain  ", "Plain"},
        {"⭐🔒", ""},
        {" ⭐ 🔒 ", ""},
        {"Rock & Roll", "Rock & Roll"},
    };
    for (const auto& [raw, out] : titles)
        EXPECT_EQ(library::_copyable_stream_title(Q(raw)), Q(out)) << raw;
}

TEST(CopyText, DebugLineGivesTheLengthNotTheUrl) {
    const QString url = QStringLiteral("http://h.example/live/alice/s3cret/100.ts");
    const QString line = library::copy_stream_url_debug_line(url);
    EXPECT_EQ(line, QStringLiteral("[copy] stream URL copied (%1 chars)").arg(url.size()));
    EXPECT_FALSE(line.contains(QStringLiteral("h.example")));
    EXPECT_FALSE(line.contains(QStringLiteral("s3cret")));
    // Characters, not UTF-16 units.
    EXPECT_EQ(library::copy_stream_url_debug_line(QString::fromUcs4(U"http://x/\U0001F600")),
              QStringLiteral("[copy] stream URL copied (10 chars)"));
}

} // namespace
