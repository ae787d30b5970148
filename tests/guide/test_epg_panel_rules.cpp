// The guide panel's rules without widgets: row widths, the live guide context's completion and
// account reference, and the server short guide's URL, texts, times and row text.

#include "guide/epg_panel_rules.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>

using Json = nlohmann::ordered_json;
using namespace epg_panel;

namespace {

QString Q(const char* s) {
    return QString::fromUtf8(s);
}

double local_epoch(int y, int mo, int d, int h, int mi, int s = 0) {
    return static_cast<double>(QDateTime(QDate(y, mo, d), QTime(h, mi, s)).toSecsSinceEpoch());
}

QString local(double t, const char* format) {
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(t)).toString(Q(format));
}

const Json SAVED = Json::parse(R"([
    {"name": "Home", "server": "http://tv.example:8080", "username": "ann", "password": "new-pw",
     "epg_offset": 2},
    {"name": "Other", "server": "http://tv.example:8080/", "username": "ann", "password": "pw2"},
    {"name": "Far", "server": "http://far.example", "username": "bob", "password": "pw3"}
])");

} // namespace

TEST(EpgPanelRules, RowWidthsFollowTheViewportWithTheirFloors) {
    const struct {
        int viewport, item, text;
    } cases[] = {{500, 484, 472}, {400, 384, 372}, {177, 161, 149},
                 {176, 160, 148}, {120, 160, 148}, {100, 160, 148}};
    for (const auto& c : cases) {
        const Widths w = widths(c.viewport);
        EXPECT_EQ(w.item, c.item) << c.viewport;
        EXPECT_EQ(w.text, c.text) << c.viewport;
    }
}

TEST(EpgPanelRules, CompletionAddsTheOffsetAndTheGuideName) {
    const struct {
        Json epg_offset;
        Json offset; // null: absent after completion
        bool named;  // tvg_name filled
    } cases[] = {
        {3, 3, true},
        {"3", 3, true},
        {" -2 ", -2, true},
        {2.7, 2, true},
        {-1.5, -1, true},
        {nullptr, 0, true},
        {"", 0, true},
        {0, 0, true},
        {"abc", nullptr, false},
        {"1.5", nullptr, false},
        {Json::object(), 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.epg_offset.dump());
        Json ctx = {{"stream_id", 7}, {"channel_name", "News"}};
        complete_context(ctx, Json{{"epg_offset", c.epg_offset}});
        if (c.offset.is_null()) {
            EXPECT_FALSE(ctx.contains("offset"));
        } else {
            EXPECT_EQ(ctx["offset"], c.offset);
        }
        EXPECT_EQ(ctx.contains("tvg_name"), c.named);
        if (c.named) {
            EXPECT_EQ(ctx["tvg_name"], "News");
        }
    }
    // A record with its own offset keeps it, whatever it is; no source at all counts as 0.
    Json kept = {{"offset", "odd"}, {"channel_name", "A"}};
    complete_context(kept, Json{{"epg_offset", 5}});
    EXPECT_EQ(kept["offset"], "odd");
    Json bare = {{"channel_name", "A"}};
    complete_context(bare, nullptr);
    EXPECT_EQ(bare["offset"], 0);
    // An existing guide name stays; without a channel name an empty one stays empty.
    Json own = {{"tvg_name", "Guide"}, {"channel_name", "A"}};
    complete_context(own, nullptr);
    EXPECT_EQ(own["tvg_name"], "Guide");
    Json unnamed = {{"tvg_name", ""}, {"channel_name", ""}};
    complete_context(unnamed, nullptr);
    EXPECT_EQ(unnamed["tvg_name"], "");
    // An empty record or no record is left alone.
    Json empty = Json::object();
    complete_context(empty, Json{{"epg_offset", 1}});
    EXPECT_TRUE(empty.empty());
}

TEST(EpgPanelRules, CompletionKeepsOnlyAReferenceToTheAccount) {
    Json ctx = {
        {"stream_id", 7}, {"account", SAVED[0]}, {"tvg_id", "n.de"}, {"channel_name", "News"}};
    complete_context(ctx, SAVED[0]);
    EXPECT_EQ(ctx["account"],
              (Json{{"name", "Home"}, {"server", "http://tv.example:8080"}, {"username", "ann"}}));
    EXPECT_EQ(ctx.dump().find("new-pw"), std::string::npos);
    EXPECT_EQ(ctx["offset"], 2);
    // The fields keep their order; the completed ones follow.
    std::vector<std::string> keys;
    for (const auto& [k, v] : ctx.items())
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"stream_id", "account", "tvg_id", "channel_name",
                                              "offset", "tvg_name"}));
    // An account that is no record ends the completion: nothing else is added.
    Json odd = {{"account", "Home"}, {"channel_name", "News"}};
    complete_context(odd, SAVED[0]);
    EXPECT_FALSE(odd.contains("offset"));
    EXPECT_FALSE(odd.contains("tvg_name"));
}

TEST(EpgPanelRules, AReferenceFindsTheSavedAccountWithItsCurrentPassword) {
    const Json ref = {{"name", "Home"}, {"server", "http://tv.example:8080/"}, {"username", "ann"}};
    EXPECT_EQ(resolve_account(ref, SAVED), SAVED[0]);
    // Among accounts of one server and user name, the one with the same name wins.
    Json other = ref;
    other["name"] = "Other";
    EXPECT_EQ(resolve_account(other, SAVED)["password"], "pw2");
    // A renamed account is still found.
    Json renamed = ref;
    renamed["name"] = "Old name";
    EXPECT_EQ(resolve_account(renamed, SAVED)["name"], "Home");
    // An older entry's full copy with a stale password gives the saved password, not its own.
    Json copy = SAVED[0];
    copy["password"] = "stale";
    EXPECT_EQ(resolve_account(copy, SAVED)["password"], "new-pw");
    // A removed account is not brought back, and no reference finds nothing.
    const Json removed = {{"name", "Gone"}, {"server", "http://gone.example"}, {"username", "x"}};
    EXPECT_TRUE(resolve_account(removed, SAVED).is_null());
    EXPECT_TRUE(resolve_account(nullptr, SAVED).is_null());
    EXPECT_TRUE(resolve_account(Json{{"server", "http://tv.example:8080"}}, SAVED).is_null());
}

TEST(EpgPanelRules, ShortGuideUrlEncodesTheCredentials) {
    const Json acc = {
        {"server", "http://tv.example:8080//"}, {"username", "ann b"}, {"password", "p&w=1/#"}};
    EXPECT_EQ(short_epg_url(acc, 42),
              Q("http://tv.example:8080/player_api.php?username=ann%20b&password=p%26w%3D1%2F%23"
                "&action=get_short_epg&stream_id=42"));
    EXPECT_EQ(short_epg_url(acc, "s 9"),
              Q("http://tv.example:8080/player_api.php?username=ann%20b&password=p%26w%3D1%2F%23"
                "&action=get_short_epg&stream_id=s%209"));
    const struct {
        const char* what;
        Json account;
        Json stream_id;
    } missing[] = {
        {"stream id 0", acc, 0},
        {"no stream id", acc, nullptr},
        {"empty stream id", acc, ""},
        {"no account", nullptr, 42},
        {"no password", Json{{"server", "http://s"}, {"username", "u"}, {"password", ""}}, 42},
        {"no user", Json{{"server", "http://s"}, {"password", "p"}}, 42},
        {"server of slashes", Json{{"server", "///"}, {"username", "u"}, {"password", "p"}}, 42},
    };
    for (const auto& m : missing)
        EXPECT_FALSE(short_epg_url(m.account, m.stream_id).has_value()) << m.what;
}

TEST(EpgPanelRules, TitlesAndDescriptionsAreBase64OfUtf8) {
    const struct {
        Json value;
        std::optional<QString> text;
    } cases[] = {
        {"TmV3cw==", Q("News")},
        {"TmV3cw", std::nullopt},       // the last group is not completed
        {"TmV3\ncw==", Q("News")},      // characters outside the alphabet are skipped
        {"Q2Fmw6k=", Q("Caf\xc3\xa9")}, // UTF-8
        {"Q2Fm/w==", Q("Caf")},         // an invalid byte is dropped
        {"TmV3", Q("New")},             // whole groups need no padding
        {"T", std::nullopt},            // one character cannot be a group
        {"Caf\xc3\xa9", std::nullopt},  // plain text outside ASCII
        {"", Q("")},
        {12, std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decode_text(c.value), c.text) << c.value.dump();
}

TEST(EpgPanelRules, ListingTimesAreEpochNumbersOrLocalDates) {
    const struct {
        Json value;
        std::optional<double> seconds;
    } cases[] = {
        {1714564800, 1714564800.0},
        {1714564800.5, 1714564800.5},
        {"1714564800", 1714564800.0},
        {" -60 ", -60.0},
        {true, 1.0},
        {"2024-05-01 12:30:15", local_epoch(2024, 5, 1, 12, 30, 15)},
        {"2024-05-01 12:30", local_epoch(2024, 5, 1, 12, 30)},
        {"2024/05/01 12:30", local_epoch(2024, 5, 1, 12, 30)},
        {" 2024-05-01 12:30 ", local_epoch(2024, 5, 1, 12, 30)},
        {"2024-05-01T12:30:00", std::nullopt},
        {"2024-05-01 12:30:00 +0200", std::nullopt},
        {"soon", std::nullopt},
        {nullptr, std::nullopt},
        {Json::array({1}), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_time(c.value), c.seconds) << c.value.dump();
}

TEST(EpgPanelRules, ListingRowText) {
    const double start = local_epoch(2024, 5, 1, 20, 15);
    const double stop = local_epoch(2024, 5, 1, 21, 0);
    const QString no_title = Q("(No title)");
    const QString desc200(200, QLatin1Char('d'));
    const QString b64_200 = QString::fromLatin1(desc200.toLatin1().toBase64());
    const struct {
        const char* what;
        Json listing;
        long long offset;
        QString text;
    } cases[] = {
        {"timed, decoded",
         {{"title", "TmV3cw=="},
          {"description", "VG9kYXk="},
          {"start_timestamp", std::to_string(static_cast<long long>(start))},
          {"stop_timestamp", std::to_string(static_cast<long long>(stop))}},
         0,
         local(start, "yyyy-MM-dd HH:mm") + Q(" - ") + local(stop, "HH:mm") + Q("\nNews\nToday")},
        {"two hours later",
         {{"title", "TmV3cw=="},
          {"start_timestamp", static_cast<long long>(start)},
          {"stop_timestamp", static_cast<long long>(stop)}},
         2,
         local(start + 7200, "yyyy-MM-dd HH:mm") + Q(" - ") + local(stop + 7200, "HH:mm") +
             Q("\nNews")},
        {"start as a local date, end from `end`",
         {{"title", "TmV3cw=="}, {"start", "2024-05-01 20:15:00"}, {"end", "2024-05-01 21:00"}},
         0,
         local(start, "yyyy-MM-dd HH:mm") + Q(" - ") + local(stop, "HH:mm") + Q("\nNews")},
        {"end from `stop`",
         {{"title", "TmV3cw=="}, {"start", "2024-05-01 20:15"}, {"stop", "2024/05/01 21:00"}},
         0,
         local(start, "yyyy-MM-dd HH:mm") + Q(" - ") + local(stop, "HH:mm") + Q("\nNews")},
        {"a zero start: no time line",
         {{"title", "TmV3cw=="}, {"start_timestamp", "0"}, {"stop_timestamp", stop}},
         0,
         Q("News")},
        {"an unreadable first choice is not replaced",
         {{"title", "TmV3cw=="},
          {"start_timestamp", "later"},
          {"start", "2024-05-01 20:15"},
          {"stop_timestamp", stop}},
         0,
         Q("News")},
        {"a start no date holds: no time line",
         {{"title", "TmV3cw=="}, {"start_timestamp", 1e24}, {"stop_timestamp", stop}},
         0,
         Q("News")},
        {"an end no date holds: no time line",
         {{"title", "TmV3cw=="}, {"start_timestamp", start}, {"stop", -1e300}},
         0,
         Q("News")},
        {"a T between date and time",
         {{"title", "TmV3cw=="}, {"start", "2024-05-01T20:15:00"}, {"end", "2024-05-01 21:00"}},
         0,
         Q("News")},
        {"timed without a title",
         {{"start_timestamp", start}, {"stop_timestamp", stop}},
         0,
         local(start, "yyyy-MM-dd HH:mm") + Q(" - ") + local(stop, "HH:mm") + Q("\n(No title)")},
        {"the description stands in for the title",
         {{"description", b64_200.toStdString()}},
         0,
         desc200.left(140) + Q("\n") + desc200},
        {"a description equal to the title is not repeated",
         {{"title", "U2FtZQ=="}, {"description", "U2FtZQ=="}},
         0,
         Q("Same")},
        {"plain text outside ASCII is shown as received",
         {{"title", "Caf\xc3\xa9"}},
         0,
         Q("Caf\xc3\xa9")},
        {"nothing at all", Json::object(), 0, Q("")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listing_text(c.listing, c.offset, no_title), c.text) << c.what;
}
