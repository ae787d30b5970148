// The manager's plain decisions: size texts, the status lines of every state, the order of
// the saved names, the records it writes, account look-ups and the account list it stores.
#include "playlists/manager_rules.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

using manager::Json;

// Returns the member names in iteration order, so a comparison with a vector checks order as well
// as presence. The expected lists below are not alphabetical and hold only while Json keeps
// insertion order.
std::vector<std::string> keys(const Json& j) {
    std::vector<std::string> out;
    for (const auto& item : j.items())
        out.push_back(item.key());
    return out;
}

// Below 1024 the text is a whole number of bytes; from there on each unit is 1024 times the last
// and carries one decimal. 865280 / 1024 is exactly 845, hence "845.0 KB", and 19293798 / 1048576
// rounds to 18.4.
TEST(ManagerRules, HumanSize) {
    // The rows sit on both sides of each change: 2 bytes still read as "0 B" while 3 are shown as
    // they are, and 1023 is the last value without a decimal.
    const std::vector<std::pair<double, const char*>> cases = {{0, "0 B"},
                                                               {2, "0 B"},
                                                               {3, "3 B"},
                                                               {1023, "1023 B"},
                                                               {1024, "1.0 KB"},
                                                               {865280, "845.0 KB"},
                                                               {19293798, "18.4 MB"},
                                                               {1073741824, "1.0 GB"},
                                                               {1099511627776.0, "1.0 TB"},
                                                               {5.0 * 1099511627776.0, "5.0 TB"}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(manager::human_size(bytes), QString::fromUtf8(text)) << bytes;
}

// The text has up to two lines. The guide line comes from the epg_ members of the entry, the copy
// line from the CacheState together with the cache_ members. A missing row and a running update
// are settled before either line is built, and with neither line to show the answer is "TV guide
// not updated".
TEST(ManagerRules, PlaylistStatusLines) {
    const manager::StatusTexts t;
    const Json guide_ok = {{"epg_last_update", "2024-03-05 21:14:09"}, {"epg_size", 19293798}};
    // The size of the last good download stays in the entry when a later attempt fails, so time,
    // size and error all appear on one line.
    const Json guide_failed_after = {{"epg_last_update", "2024-03-06 08:00:02"},
                                     {"epg_size", 19293798},
                                     {"epg_last_error", "HTTP 404"}};
    // No download has succeeded yet, so there is no size; its part has to vanish together with its
    // bullet and leave no empty gap.
    const Json guide_first_failed = {{"epg_last_update", "2024-03-06 08:00:02"},
                                     {"epg_last_error", "HTTP 404"}};
    // The time decides whether there is a guide line at all. A size alone must not produce one.
    const Json size_only = {{"epg_size", 500000}};
    // An empty error text means the same as no error, so nothing may follow the size. 2411725 /
    // 1048576 rounds to 2.3.
    const Json copy_ok = {{"cache_size", 2411725}, {"cache_last_error", ""}};
    const Json copy_failed = {{"cache_size", 2411725}, {"cache_last_error", "timed out"}};
    const Json guide_and_copy = {{"epg_last_update", "2024-03-05 21:14:09"},
                                 {"epg_size", 19293798},
                                 {"cache_size", 2411725}};
    // With the flag false the copy line is dropped altogether, which is why guide_ok gives a
    // single line with this state.
    const manager::CacheState file{};                         // local file or no source
    // The flag is set but there is no age text, which yields "Playlist: Not cached" and also
    // suppresses the stored size and error.
    const manager::CacheState not_cached{std::nullopt, true}; // address, no copy
    // The age arrives as finished text and is copied into the line unchanged, so these rows depend
    // on no clock.
    const auto aged = [](const char* age) {
        return manager::CacheState{QString::fromUtf8(age), true};
    };
    // The entry is held by pointer because null is a case of its own: the list has no row for the
    // name. The pointers refer to locals of this test, which have to outlive the table.
    struct Case {
        const char* what;
        const Json* entry;
        bool inflight;
        manager::CacheState cache;
        const char* text;
    };
    // An entry may be a bare text instead of an object. It has no members to look up, and must
    // give the same result as an empty object without throwing.
    const Json legacy = "http://a/list.m3u";
    const Json empty = Json::object();
    const Json small_copy = {{"cache_size", 865280}};
    // A stored size of 0 counts as unknown; the line ends after the age and does not say "0 B".
    const Json zero_copy = {{"cache_size", 0}};
    // Precedence is checked by giving the losing input as well: the row without an entry still has
    // a copy age, and the row in flight has both a finished guide and a copy. Where both lines are
    // due, the guide comes first and a single newline separates them.
    const std::vector<Case> cases = {
        {"no row", nullptr, false, aged("Updated just now"), "TV guide not updated"},
        {"in flight hides both lines", &guide_and_copy, true, aged("Updated 3 hours ago"),
         "Updating TV guide..."},
        {"nothing known", &empty, false, file, "TV guide not updated"},
        {"local file with a guide", &guide_ok, false, file,
         "Last TV guide update: 2024-03-05 21:14:09 \u2022 18.4 MB"},
        {"guide and copy", &guide_and_copy, false, aged("Updated 12 minutes ago"),
         "Last TV guide update: 2024-03-05 21:14:09 \u2022 18.4 MB\n"
         "Playlist: Updated 12 minutes ago \u2022 2.3 MB"},
        {"copy only", &small_copy, false, aged("Updated just now"),
         "Playlist: Updated just now \u2022 845.0 KB"},
        {"copy size zero left out", &zero_copy, false, aged("Updated 2 days ago"),
         "Playlist: Updated 2 days ago"},
        {"refresh failed", &copy_failed, false, aged("Updated 3 hours ago"),
         "Playlist: Updated 3 hours ago \u2022 2.3 MB \u2022 Error: timed out"},
        {"copy without error", &copy_ok, false, aged("Updated 3 hours ago"),
         "Playlist: Updated 3 hours ago \u2022 2.3 MB"},
        {"refresh error without a copy is not shown", &copy_failed, false, not_cached,
         "Playlist: Not cached"},
        {"never downloaded", &empty, false, not_cached, "Playlist: Not cached"},
        {"legacy text entry", &legacy, false, not_cached, "Playlist: Not cached"},
        {"failed after a success", &guide_failed_after, false, file,
         "Last TV guide update: 2024-03-06 08:00:02 \u2022 18.4 MB \u2022 Error: HTTP 404"},
        {"first attempt failed", &guide_first_failed, false, file,
         "Last TV guide update: 2024-03-06 08:00:02 \u2022 Error: HTTP 404"},
        {"size without a time is not shown", &size_only, false, file, "TV guide not updated"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(manager::playlist_status_text(c.entry, c.inflight, c.cache, t),
                  QString::fromUtf8(c.text))
            << c.what;
}

// Accounts have no cached copy, so only the guide line exists, built with the same parts and
// separators as for playlists.
TEST(ManagerRules, AccountStatusLines) {
    const manager::StatusTexts t;
    const Json ok = {{"epg_last_update", "2024-03-05 21:14:09"}, {"epg_size", 19293798}};
    const Json error_only = {{"epg_last_error", "refused"}};
    // The missing entry wins over the update in flight: although the flag is true, the text is not
    // "Updating TV guide...".
    EXPECT_EQ(manager::account_status_text(nullptr, true, t),
              QStringLiteral("TV guide not updated"));
    // While an update runs, the stored time and size are hidden; the next check shows the same
    // entry once the flag is off.
    EXPECT_EQ(manager::account_status_text(&ok, true, t), QStringLiteral("Updating TV guide..."));
    EXPECT_EQ(manager::account_status_text(&ok, false, t),
              QString::fromUtf8("Last TV guide update: 2024-03-05 21:14:09 \u2022 18.4 MB"));
    // Never written by the guide handlers; shown without a leading separator.
    EXPECT_EQ(manager::account_status_text(&error_only, false, t),
              QStringLiteral("Error: refused"));
}

// Fields are trimmed before they are judged, so a user name or server made of blanks counts as
// missing, while blanks around a good server do no harm. Only when all three fields are filled
// does the form of the server matter.
TEST(ManagerRules, AccountFormRefusesMissingFieldsAndMalformedServers) {
    using P = manager::AccountFormProblem;
    // A host and port without a scheme must be accepted, although a generic URL parser can take
    // the part before the colon for a scheme, as with "provider.com:8080". Refused are an address
    // pasted twice, a missing host, a port that is no number, a blank inside the host and a scheme
    // other than http or https. The scheme's letter case does not matter.
    const struct {
        const char* user;
        const char* password;
        const char* server;
        P problem;
    } cases[] = {
        {"u", "p", "http://127.0.0.1:18072", P::None},
        {"u", "p", " https://panel.example:8443/ ", P::None},
        {"u", "p", "panel.example:8080", P::None}, // "http://" goes in front
        {"u", "p", "http://panel.example/path", P::None},
        {" ", "p", "http://h", P::MissingField},
        {"u", "", "http://h", P::MissingField},
        {"u", "p", "  ", P::MissingField},
        {"u", "p", "127.0.0.1:18072http://127.0.0.1:18072", P::BadServer},
        {"u", "p", "http://", P::BadServer},
        {"u", "p", "http://:8080", P::BadServer},
        {"u", "p", "http://host:port", P::BadServer},
        {"u", "p", "http://ho st", P::BadServer},
        {"u", "p", "ftp://host", P::BadServer},
        {"u", "p", "HTTP://Panel.example:8080", P::None},
        {"u", "p", "provider.com:8080", P::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(manager::account_form_problem(QString::fromUtf8(c.user),
                                                QString::fromUtf8(c.password),
                                                QString::fromUtf8(c.server)),
                  c.problem)
            << c.server;
}

TEST(ManagerRules, NamesInCodePointOrder) {
    // The names go in unsorted. As Json keeps insertion order, the expected order can only come
    // from the function's own sorting.
    const Json saved = {{"b", 1}, {"A", 1}, {"\u00c4", 1}, {"a", 1}};
    EXPECT_EQ(manager::sorted_playlist_names(saved),
              (QStringList{QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("b"),
                           QString::fromUtf8("\u00c4")}));
    // Saved data that is not an object has no names; the result is an empty list, not an
    // exception.
    EXPECT_TRUE(manager::sorted_playlist_names(Json::array({1})).isEmpty());
}

// The five null arguments are settings that were not given. Each still gets its key with a
// default, so an entry has the same shape whatever the caller knew.
TEST(ManagerRules, PlaylistEntryHasSevenKeysWithDefaults) {
    const Json e = manager::playlist_entry(QStringLiteral("url"), QStringLiteral("http://x"),
                                           nullptr, nullptr, nullptr, nullptr, nullptr);
    // The order is part of the check, because the keys are compared as a sequence.
    EXPECT_EQ(keys(e), (std::vector<std::string>{"mode", "value", "epg_url", "epg_auto",
                                                 "epg_offset", "userAgent", "proxy"}));
    EXPECT_EQ(e["epg_url"], "");
    // The automatic guide is on unless it was switched off, unlike the user agent and the proxy,
    // which default to off.
    EXPECT_EQ(e["epg_auto"], true);
    EXPECT_EQ(e["epg_offset"], 0);
    // An unset option is a whole object with its switch off, not null, so its members can be read
    // without a test for presence.
    EXPECT_EQ(e["userAgent"], (Json{{"enabled", false}, {"value", ""}}));
    EXPECT_EQ(e["proxy"], (Json{{"enabled", false}, {"name", ""}}));
    // A bare text is read as an address and becomes an object with mode "url". Only these two
    // members are made; the other five defaults are not filled in here.
    EXPECT_EQ(manager::playlist_entry_record("http://a"),
              (Json{{"mode", "url"}, {"value", "http://a"}}));
}

// Fields left untouched in the struct still reach the record: the proxy, never set here, comes out
// as a disabled object.
TEST(ManagerRules, AccountRecordAndOffsets) {
    manager::XtreamAccountFields f;
    f.username = QStringLiteral("u");
    f.password = QStringLiteral("p");
    f.server = QStringLiteral("http://s:8080");
    f.epg_offset = -3;
    const Json r = manager::account_record(f);
    EXPECT_EQ(keys(r),
              (std::vector<std::string>{"name", "username", "password", "server", "epg_url",
                                        "epg_auto", "epg_offset", "userAgent", "proxy"}));
    EXPECT_EQ(r["name"], "http://s:8080"); // no name: the server
    EXPECT_EQ(r["epg_offset"], -3);
    EXPECT_EQ(r["proxy"], (Json{{"enabled", false}, {"name", ""}}));
    // The server is stored as every request reads it: host and port get their scheme.
    f.server = QStringLiteral("127.0.0.1:18300/");
    const Json typed = manager::account_record(f);
    EXPECT_EQ(typed["server"], "http://127.0.0.1:18300");
    EXPECT_EQ(typed["name"], "127.0.0.1:18300/"); // the list shows what was typed
    // A name that was given wins over the server text, even though the server was rewritten on the
    // way into the record.
    f.name = QStringLiteral("Home");
    EXPECT_EQ(manager::account_record(f)["name"], "Home");

    // The result lies within -24 to 24. Fractions are cut toward zero, so -2.9 gives -2 where
    // rounding down would give -3. Text is trimmed and read as a number; null, empty or unreadable
    // text and a boolean all give 0, so true must not turn into 1.
    const std::vector<std::pair<Json, int>> offsets = {{30, 24},   {-30, -24}, {2.9, 2},
                                                       {-2.9, -2}, {"", 0},    {nullptr, 0},
                                                       {" 5 ", 5}, {"abc", 0}, {true, 0}};
    for (const auto& [value, expected] : offsets)
        EXPECT_EQ(manager::clamp_offset(value), expected) << value.dump();
}

// An account is known by its name or, if that is empty, by its server. Row text and look-up must
// use the same rule, or a row picked in the list could not be found again.
TEST(ManagerRules, AccountLookUpsTakeTheServerForAMissingName) {
    // Two accounts share the name "Home" to show that the first match is returned.
    const Json accounts = {{{"name", ""}, {"server", "http://s"}},
                           {{"name", "Home"}, {"server", "http://h"}},
                           {{"name", "Home"}, {"server", "http://second"}}};
    EXPECT_EQ(manager::account_row_text(accounts[0], QStringLiteral("Account")),
              QStringLiteral("http://s"));
    // With neither name nor server the caller's fallback text is shown.
    EXPECT_EQ(manager::account_row_text(Json::object(), QStringLiteral("Account")),
              QStringLiteral("Account"));
    EXPECT_EQ(manager::find_account(accounts, QStringLiteral("http://s")), accounts[0]);
    EXPECT_EQ(manager::find_account(accounts, QStringLiteral("Home")), accounts[1]);
    // The server is no second way in: this account has a name, so looking for its server finds
    // nothing and gives null.
    EXPECT_TRUE(manager::find_account(accounts, QStringLiteral("http://h")).is_null());
}

// Removal and addition are one operation: matching accounts are taken out, the rest keep their
// order, and the new record goes to the end. A null record means removal only.
TEST(ManagerRules, ReplacingAccountsKeepsTheEntriesTheListSkips) {
    const Json a = {{"name", "A"}, {"username", "u"}, {"password", "p"}, {"server", "http://a"}};
    // The extra proxy member shows that an account which does not match is carried over whole, not
    // rebuilt from the fields the function knows.
    const Json b = {{"name", "B"},
                    {"username", "u"},
                    {"password", "p"},
                    {"server", "http://b"},
                    {"proxy", {{"enabled", true}, {"name", "Home"}}}};
    // It has the name being replaced but no password, so the list does not show it. The user never
    // chose it, and it must survive although the name matches.
    const Json incomplete = {{"name", "A"}, {"username", "u"}, {"server", "http://a"}};
    // The same account is stored twice, at the front and at the end, so stopping after the first
    // match would leave one behind.
    const Json stored = Json::array({a, "junk", incomplete, b, a});
    const Json added = {{"name", "A"}, {"server", "http://new"}};

    // Every listed "A" goes; the skipped entries and B stay where they were.
    EXPECT_EQ(manager::replace_accounts(stored, QStringLiteral("A"), added),
              Json::array({"junk", incomplete, b, added}));
    // Removing B leaves both copies of A in place: duplicates are dropped only for the name that
    // was asked for.
    EXPECT_EQ(manager::replace_accounts(stored, QStringLiteral("B"), nullptr),
              Json::array({a, "junk", incomplete, a}));
    // A stored value that is no array counts as an empty list, so the first account can still be
    // saved.
    EXPECT_EQ(manager::replace_accounts(Json("no list"), QStringLiteral("A"), added),
              Json::array({added}));
}

// Once a playlist key is known it alone decides. The source is compared only without a key,
// because two playlists may share one source and removing the first must not unload the second.
TEST(ManagerRules, RemovingUnloadsOnlyTheOpenPlaylist) {
    struct Case {
        const char* what;
        // std::nullopt means that no key was recorded for what is open, which differs from a key
        // naming another playlist.
        std::optional<QString> key;
        const char* last_url;
        // With an account open the answer is false even if key and source both match, as the last
        // row shows.
        bool xtream;
        bool expected;
    };
    const QString name = QStringLiteral("B");
    const QString source = QStringLiteral("http://same/list.m3u");
    const std::vector<Case> cases = {
        {"its key is open", QStringLiteral("B"), "http://other", false, true},
        {"another playlist with the same source is open", QStringLiteral("A"),
         "http://same/list.m3u", false, false},
        {"no key: the last source decides", std::nullopt, "http://same/list.m3u", false, true},
        {"no key, other source", QString(), "http://other", false, false},
        {"an account is open", QStringLiteral("B"), "http://same/list.m3u", true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(manager::removes_open_playlist(name, source, c.key, QString::fromUtf8(c.last_url),
                                                 c.xtream),
                  c.expected)
            << c.what;
    // Two empty sources are equal as texts but must not count as a match, or removing a playlist
    // without a source would unload when nothing is open.
    EXPECT_FALSE(manager::removes_open_playlist(name, QString(), std::nullopt, QString(), false));
}

// Each label carries its own index, so a line that is missing, doubled or swapped shows up as a
// wrong number and not just a wrong value.
manager::InfoTexts info_texts() {
    manager::InfoTexts t;
    for (int i = 0; i < 11; ++i)
        t.account_labels << QStringLiteral("A%1:").arg(i);
    for (int i = 0; i < 6; ++i)
        t.server_labels << QStringLiteral("S%1:").arg(i);
    t.yes = QStringLiteral("Yes");
    t.no = QStringLiteral("No");
    t.unknown = QStringLiteral("Unknown");
    t.never = QStringLiteral("Never");
    return t;
}

// The box is 11 account lines, one rule and 6 server lines, in fixed order. A missing value keeps
// its line and reads "Unknown", so a line's index does not depend on the reply.
TEST(ManagerRules, AccountInfoBoxLinesAndValues) {
    const qint64 created = 1700000000;
    // Numbers come both as numbers and as texts, for example port "80" next to https_port 443, and
    // both forms must print alike. The null expiry date means an account that does not run out.
    const Json reply = {
        {"user_info",
         {{"username", "ann"},
          {"password", "s3cret"},
          {"message", "<b>Welcome</b> & enjoy"},
          {"auth", 1},
          {"status", "Active"},
          {"exp_date", nullptr},
          {"is_trial", "0"},
          {"active_cons", 2},
          {"created_at", std::to_string(created)},
          {"max_connections", "3"},
          {"allowed_output_formats", {"m3u8", "ts"}}}},
        {"server_info",
         {{"url", "tv.example"}, {"port", "80"}, {"https_port", 443}, {"timezone", "UTC"}}}};
    const QString html = manager::account_info_html(QStringLiteral("Home"), reply, info_texts());
    const QStringList lines = html.split(QStringLiteral("<br>"));
    // This has to stop the test on failure, since the lines are indexed below. Splitting at the
    // line break works because markup inside values is escaped and cannot add a break.
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines[11], QStringLiteral("<hr>"));
    // The date is formatted in local time, as the box does it, so the expected text is computed
    // here; a fixed one would hold in one time zone only.
    const QString created_text =
        QDateTime::fromSecsSinceEpoch(created).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const std::vector<std::string> expected = {
        "<b>A0:</b> Home",
        "<b>A1:</b> ann",
        "<b>A2:</b> Active",
        "<b>A3:</b> Never", // no expiry date
        "<b>A4:</b> No",
        "<b>A5:</b> 2",
        "<b>A6:</b> 3",
        "<b>A7:</b> " + created_text.toStdString(),
        "<b>A8:</b> m3u8, ts",
        "<b>A9:</b> Yes",
        "<b>A10:</b> &lt;b&gt;Welcome&lt;/b&gt; &amp; enjoy", // the server's words, not markup
        "<hr>",
        "<b>S0:</b> tv.example",
        "<b>S1:</b> 80",
        "<b>S2:</b> 443",
        "<b>S3:</b> Unknown", // missing
        "<b>S4:</b> UTC",
        "<b>S5:</b> Unknown",
    };
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[static_cast<int>(i)].toStdString(), expected[i]) << i;
    // The reply carries the password among the account's data; it must not appear anywhere in the
    // box.
    EXPECT_FALSE(html.contains(QStringLiteral("s3cret")));

    // An expiry in the past is still a date; a text that is no number is shown as sent.
    Json odd = reply;
    // One second after the epoch is long past, yet it must be shown as a date and not be mistaken
    // for "Never", which is kept for the null above.
    odd["user_info"]["exp_date"] = "1";
    odd["user_info"]["created_at"] = "yesterday";
    odd["user_info"]["is_trial"] = "maybe";
    // Without the whole server block its six lines remain and read "Unknown", so the count is
    // still 18.
    odd.erase("server_info");
    const QStringList odd_lines =
        manager::account_info_html(QStringLiteral("Home"), odd, info_texts())
            .split(QStringLiteral("<br>"));
    ASSERT_EQ(odd_lines.size(), 18);
    EXPECT_EQ(odd_lines[3],
              QStringLiteral("<b>A3:</b> ") +
                  QDateTime::fromSecsSinceEpoch(1).toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    EXPECT_EQ(odd_lines[7], QStringLiteral("<b>A7:</b> yesterday"));
    EXPECT_EQ(odd_lines[4], QStringLiteral("<b>A4:</b> maybe"));
    EXPECT_EQ(odd_lines[12], QStringLiteral("<b>S0:</b> Unknown"));
}

// Without an object under user_info there is nothing to show, and the function throws. Json's own
// exceptions do not derive from std::runtime_error, so an unchecked look-up that merely fails
// inside the library would not pass.
TEST(ManagerRules, AccountInfoRefusesAnAnswerWithoutAccount) {
    for (const Json& reply : {Json::array(), Json("x"), Json{{"user_info", "none"}},
                              Json{{"server_info", Json::object()}}, Json()})
        EXPECT_THROW(manager::account_info_html(QStringLiteral("A"), reply, info_texts()),
                     std::runtime_error)
            << reply.dump();
}

} // namespace
