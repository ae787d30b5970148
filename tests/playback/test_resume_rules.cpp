#include "playback/resume_rules.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using resume::Json;
using Kind = resume::Offer::Kind;

Json J(const char* text) {
    return Json::parse(text);
}
QString Q(const char* text) {
    return QString::fromUtf8(text);
}

TEST(ResumeKeys, FilmsAndEpisodes) {
    const Json account = J(R"({"server":" srv:8080 ","username":" ann ","password":"p"})");
    struct Row {
        const char* what;
        Json account;
        Json first;  // the film's stream id, or the series id
        Json second; // the episode id; null: a film
        std::optional<QString> key;
    };
    const std::vector<Row> rows = {
        {"film, stripped server and user", account, 42, nullptr, Q("srv:8080|ann|movie|42")},
        {"film id as text keeps its zeros", account, "0123", nullptr, Q("srv:8080|ann|movie|0123")},
        {"film id 0", account, 0, nullptr, std::nullopt},
        {"film id empty", account, "", nullptr, std::nullopt},
        {"film id missing", account, nullptr, nullptr, std::nullopt},
        {"no account", nullptr, 42, nullptr, std::nullopt},
        {"empty account", Json::object(), 42, nullptr, std::nullopt},
        {"blank user", J(R"({"server":"srv","username":"  "})"), 42, nullptr, std::nullopt},
        {"no server", J(R"({"username":"ann"})"), 42, nullptr, std::nullopt},
        {"episode", account, 7, 901, Q("srv:8080|ann|series|7|ep|901")},
        {"episode ids as text", account, "7", "ep1", Q("srv:8080|ann|series|7|ep|ep1")},
        {"episode id 0", account, 7, 0, std::nullopt},
        {"series id empty", account, "", 901, std::nullopt},
        {"episode without account", nullptr, 7, 901, std::nullopt},
    };
    for (const auto& r : rows) {
        const auto key = r.second.is_null() ? resume::key_for_movie(r.account, r.first)
                                            : resume::key_for_episode(r.account, r.first, r.second);
        EXPECT_EQ(key, r.key) << r.what;
    }
    EXPECT_EQ(resume::key_for_episode(account, 7, nullptr), std::nullopt) << "episode id missing";
}

// The series an episode's key names is read back from it; a film's key, or a key cut short,
// names none.
TEST(ResumeKeys, SeriesOfAnEpisodesKey) {
    const Json account = J(R"({"server":"srv","username":"a|series|b","password":"p"})");
    EXPECT_EQ(resume::series_of_episode_key(*resume::key_for_episode(account, 7, 901)), Q("7"));
    EXPECT_EQ(resume::series_of_episode_key(*resume::key_for_episode(account, "0123", "ep1")),
              Q("0123"));
    EXPECT_EQ(resume::series_of_episode_key(*resume::key_for_movie(account, 42)), QString());
    EXPECT_EQ(resume::series_of_episode_key(Q("srv|ann|series|7")), QString());
    EXPECT_EQ(resume::series_of_episode_key(Q("srv|ann|series||ep|9")), QString());
    EXPECT_EQ(resume::series_of_episode_key(Q("http://host/series/u/p/9.mp4")), QString());
}

TEST(ResumeKeys, KeyForSource) {
    struct Row {
        const char* what;
        std::optional<QString> given;
        const char* source;
        bool local;
        std::optional<QString> type;
        std::optional<QString> key;
    };
    const std::vector<Row> rows = {
        {"given key wins", Q("srv|u|movie|1"), "http://h/f.mp4", false, std::nullopt,
         Q("srv|u|movie|1")},
        {"vod url keyed by itself", std::nullopt, "http://h/f.mp4", false, Q("vod"),
         Q("http://h/f.mp4")},
        {"movie", std::nullopt, "http://h/f", false, Q("movie"), Q("http://h/f")},
        {"series", std::nullopt, "http://h/f", false, Q("series"), Q("http://h/f")},
        {"episode", std::nullopt, "http://h/f", false, Q("episode"), Q("http://h/f")},
        {"same url without a type", std::nullopt, "http://h/f.mp4", false, std::nullopt,
         std::nullopt},
        {"live", std::nullopt, "http://h/f", false, Q("live"), std::nullopt},
        {"type compared exactly", std::nullopt, "http://h/f", false, Q("Movie"), std::nullopt},
        {"local film gets none", std::nullopt, "/tmp/f.mkv", true, Q("movie"), std::nullopt},
        {"empty source", std::nullopt, "", false, Q("movie"), std::nullopt},
        {"empty given key counts as none", Q(""), "http://h/f", false, std::nullopt, std::nullopt},
    };
    for (const auto& r : rows)
        EXPECT_EQ(resume::key_for_source(r.given, Q(r.source), r.local, r.type), r.key) << r.what;
}

TEST(ResumeOffer, Bounds) {
    struct Row {
        const char* what;
        const char* entry; // stored under "k"; nullptr: no entry
        Kind kind;
    };
    const std::vector<Row> rows = {
        {"no entry", nullptr, Kind::NoEntry},
        {"empty entry", "{}", Kind::NoEntry},
        {"entry that is no record", "5", Kind::NoEntry},
        {"15 s item never asks", R"({"position":5,"duration":15})", Kind::NearEnd},
        {"23 s item at 3.0", R"({"position":3.0,"duration":23})", Kind::NearEnd},
        {"2.9 of 100 starts over", R"({"position":2.9,"duration":100})", Kind::TooSmall},
        {"3.0 of 100 asks", R"({"position":3.0,"duration":100})", Kind::Ask},
        {"79.9 of 100 asks", R"({"position":79.9,"duration":100})", Kind::Ask},
        {"80.0 of 100 starts over", R"({"position":80.0,"duration":100})", Kind::NearEnd},
        {"duration 0 (live)", R"({"position":500,"duration":0})", Kind::NoDuration},
        {"duration missing", R"({"position":500})", Kind::NoDuration},
        {"numbers as text", R"({"position":"754.2","duration":"5400"})", Kind::Ask},
        {"text that is no number", R"({"position":"abc","duration":5400})", Kind::TooSmall},
        {"position missing", R"({"duration":5400})", Kind::TooSmall},
    };
    for (const auto& r : rows) {
        Json positions = Json::object();
        if (r.entry)
            positions["k"] = J(r.entry);
        EXPECT_EQ(resume::offer_for(positions, Q("k")).kind, r.kind) << r.what;
    }
    EXPECT_EQ(resume::offer_for(J("[1,2]"), Q("k")).kind, Kind::NoEntry) << "map that is no map";
    const auto ask = resume::offer_for(J(R"({"k":{"position":754.2,"duration":5400}})"), Q("k"));
    EXPECT_DOUBLE_EQ(ask.position, 754.2);
    EXPECT_DOUBLE_EQ(ask.duration, 5400);
}

TEST(ResumeOffer, TimecodeAndQuestion) {
    const std::vector<std::pair<double, const char*>> rows = {
        {0, "0:00"},           {59.9, "0:59"},    {61, "1:01"},
        {3599, "59:59"},       {3600, "1:00:00"}, {3725.5, "1:02:05"},
        {360000, "100:00:00"}, {754.2, "12:34"},  {-5, "0:00"},
    };
    for (const auto& [seconds, text] : rows)
        EXPECT_EQ(resume::format_timecode(seconds), Q(text)) << seconds;
    EXPECT_EQ(resume::question_text(Q("Resume from {position}? (Total {duration})"), 754.2, 5400),
              Q("Resume from 12:34? (Total 1:30:00)"));
}

TEST(ResumeReports, WhenAReportIsRecorded) {
    struct Row {
        const char* what;
        std::optional<QString> key;
        bool local, starting, seek_pending, recorded;
    };
    const std::vector<Row> rows = {
        {"confirmed item with a key", Q("k"), false, false, false, true},
        {"no key", std::nullopt, false, false, false, false},
        {"empty key", Q(""), false, false, false, false},
        {"local file", Q("k"), true, false, false, false},
        // Queued reports of the previous item, or of the new one before its start, arrive
        // while the widget still starts the new item.
        {"new playback starting", Q("k"), false, true, false, false},
        // The first reports of a resumed item carry a position from before its seek.
        {"seek not issued yet", Q("k"), false, false, true, false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(resume::report_recordable(r.key, r.local, r.starting, r.seek_pending), r.recorded)
            << r.what;
}

TEST(ResumeReports, StepsAndDurations) {
    Json positions = Json::object();
    std::map<QString, double> saves;
    auto r = resume::apply_report(positions, saves, Q("k"), 100.0, 600.0, 1000.0, 1000.0);
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(positions["k"], J(R"({"position":100.0,"duration":600.0,"updated":1000.0})"));
    // Less than one second: nothing changes, not even `updated`.
    r = resume::apply_report(positions, saves, Q("k"), 100.9, 600.0, 1010.0, 1010.0);
    EXPECT_FALSE(r.changed);
    EXPECT_FALSE(r.hand_over);
    EXPECT_EQ(positions["k"]["updated"], 1000.0);
    r = resume::apply_report(positions, saves, Q("k"), 101.0, 0.0, 1020.0, 1020.0);
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(positions["k"], J(R"({"position":101.0,"duration":600.0,"updated":1020.0})"))
        << "a report without a duration keeps the stored one";
    // No stored duration either: 0; other fields of the previous entry are not kept.
    positions["n"] = J(R"({"position":1,"extra":true})");
    resume::apply_report(positions, saves, Q("n"), 50.0, 0.0, 1030.0, 1030.0);
    EXPECT_EQ(positions["n"], J(R"({"position":50.0,"duration":0,"updated":1030.0})"));
    // A map that is no map is replaced.
    Json broken = J("[1]");
    resume::apply_report(broken, saves, Q("x"), 10.0, 20.0, 1.0, 1.0);
    EXPECT_TRUE(broken.is_object());
    EXPECT_EQ(broken.size(), 1u);
}

TEST(ResumeReports, HandOverAtMostEveryFiveSecondsPerKey) {
    Json positions = Json::object();
    std::map<QString, double> saves;
    const double t = 1'700'000'000.0;
    const double s = 0.5; // a monotonic clock just started
    EXPECT_TRUE(resume::apply_report(positions, saves, Q("k"), 10, 600, t, s).hand_over)
        << "the first accepted report of a key since start-up";
    EXPECT_FALSE(
        resume::apply_report(positions, saves, Q("k"), 20, 600, t + 4.9, s + 4.9).hand_over);
    EXPECT_EQ(positions["k"]["position"], 20.0) << "memory is updated anyway";
    EXPECT_TRUE(resume::apply_report(positions, saves, Q("k"), 30, 600, t + 5.0, s + 5).hand_over);
    // Another key has its own clock.
    EXPECT_TRUE(
        resume::apply_report(positions, saves, Q("other"), 30, 600, t + 5.1, s + 5.1).hand_over);
}

// The interval is timed on the monotonic clock; the wall clock only stamps `updated`.
TEST(ResumeReports, AStepOfTheWallClockNeitherHoldsBackNorHurriesTheHandOver) {
    Json positions = Json::object();
    std::map<QString, double> saves;
    const double t = 1'700'000'000.0;
    const double s = 200.0;
    ASSERT_TRUE(resume::apply_report(positions, saves, Q("k"), 10, 600, t, s).hand_over);
    // The wall clock goes back an hour; five seconds pass.
    auto r = resume::apply_report(positions, saves, Q("k"), 15, 600, t - 3600 + 5, s + 5);
    EXPECT_TRUE(r.hand_over);
    EXPECT_EQ(positions["k"]["updated"], t - 3600 + 5);
    // It jumps ahead two hours a second later: still within the interval.
    r = resume::apply_report(positions, saves, Q("k"), 16, 600, t + 3600 + 6, s + 6);
    EXPECT_TRUE(r.changed);
    EXPECT_FALSE(r.hand_over);
    EXPECT_TRUE(
        resume::apply_report(positions, saves, Q("k"), 20, 600, t + 3600 + 10, s + 10).hand_over);
}

TEST(ResumeTrim, NewestKeptInsertionOrderBreaksTies) {
    // 501 entries: "old" has the smallest time, "none" has no time at all, and "tie_a"/"tie_b"
    // share one time (tie_b later in the map).
    auto make = [] {
        Json p = Json::object();
        p["tie_a"] = J(R"({"position":5,"duration":9,"updated":50})");
        p["none"] = J(R"({"position":5,"duration":9})");
        for (int i = 0; i < 498; ++i)
            p["k" + std::to_string(i)] = Json{{"position", 5}, {"updated", 100 + i}};
        p["tie_b"] = J(R"({"position":5,"duration":9,"updated":50})");
        return p;
    };
    Json p = make();
    ASSERT_EQ(p.size(), 501u);
    resume::trim(p);
    EXPECT_EQ(p.size(), 500u);
    EXPECT_FALSE(p.contains("none")) << "an entry without `updated` goes first";
    EXPECT_EQ(p.begin().key(), "k497") << "rebuilt newest first";
    // One more over the limit: of the two equal times the later in map order goes.
    p = make();
    p.erase("none");
    p["extra"] = J(R"({"updated":1000})");
    resume::trim(p);
    EXPECT_TRUE(p.contains("tie_a"));
    EXPECT_FALSE(p.contains("tie_b"));
    // Exactly at the limit nothing is dropped and the order stays.
    Json at_limit = make();
    at_limit.erase("none");
    const Json before = at_limit;
    resume::trim(at_limit);
    EXPECT_EQ(at_limit.dump(), before.dump());
    Json broken = J("\"x\"");
    resume::trim(broken);
    EXPECT_EQ(broken, Json::object());
    // A small limit.
    Json three = J(R"({"a":{"updated":1},"b":{"updated":3},"c":{"updated":2}})");
    resume::trim(three, 2);
    EXPECT_EQ(three.dump(), J(R"({"b":{"updated":3},"c":{"updated":2}})").dump());
}

TEST(ResumeTrim, UpdateKeepsPlaceNewKeyAppends) {
    Json positions = J(R"({"a":{"position":1,"duration":9,"updated":1},
                          "b":{"position":1,"duration":9,"updated":2}})");
    std::map<QString, double> saves;
    resume::apply_report(positions, saves, Q("a"), 30, 90, 10, 10);
    resume::apply_report(positions, saves, Q("c"), 30, 90, 11, 11);
    std::vector<std::string> order;
    for (auto it = positions.begin(); it != positions.end(); ++it)
        order.push_back(it.key());
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
}

} // namespace
