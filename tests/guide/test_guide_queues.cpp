// Decisions of the guide pipeline (keys, guide URLs, policy, sweep order, queue admission, the
// in-memory cache, pruning) and the guide download worker against a loopback server.

#include "guide/epg_cache.h"
#include "guide/epg_fetch_thread.h"
#include "guide/epg_index_builder.h"
#include "guide/epg_memory_cache.h"
#include "guide/epg_prune.h"
#include "guide/epg_queues.h"
#include "guide/epg_sources.h"
#include "guide_test_util.h"
#include "support/test_http_server.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <chrono>
#include <thread>

using Json = nlohmann::ordered_json;

namespace {

// Decodes UTF-8 text. qs("") is an empty string and not std::nullopt, a difference the optional
// fields in the tables below rely on.
QString qs(const char* s) {
    return QString::fromUtf8(s);
}

// A small XMLTV guide with `channels` channels, each with two programmes.
QByteArray guide_xml(int channels, const char* prefix = "ch") {
    // The text depends on the arguments alone, so a test can call this again with the same count
    // and compare the installed file byte for byte. The counts follow from the loops: 3 channels
    // give 3 channel elements and 6 programme elements.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    for (int i = 0; i < channels; ++i)
        xml += QStringLiteral("<channel id=\"%1%2.tv\"><display-name>Channel %2</display-name>"
                              "</channel>\n")
                   .arg(QLatin1String(prefix))
                   .arg(i)
                   .toUtf8();
    for (int i = 0; i < channels; ++i)
        for (int h = 0; h < 2; ++h)
            xml += QStringLiteral(
                       "<programme start=\"2099010%1%2000000 +0000\" stop=\"2099010%1%3000000"
                       " +0000\" channel=\"%4%5.tv\"><title>Show %5-%1</title></programme>\n")
                       .arg(h + 1)
                       .arg(10)
                       .arg(11)
                       .arg(QLatin1String(prefix))
                       .arg(i)
                       .toUtf8();
    xml += "</tv>\n";
    return xml;
}

// Builds the record that says which source asked for a guide. The key functions join type and name
// as "type::name", and the queues and the worker hand the record back unchanged, so tests compare
// it whole or by its name.
Json ctx(const char* type, const char* name) {
    return Json{{"type", type}, {"name", name}, {"offset", 0}};
}

} // namespace

// ---- Keys and guide URLs ----

TEST(GuideUrl, DerivationTable) {
    // An unset user or pass means the credentials come from the query of the source. An expected
    // "" means that no guide URL can be derived; QString treats null and empty as equal, so either
    // form of "nothing" passes.
    struct Row {
        const char* source;
        std::optional<QString> user, pass;
        const char* expected;
    };
    // Scheme, host, port and any user info of the source survive, while path, remaining parameters
    // and fragment are replaced. The scheme is lowercased but the case of the host is kept. In the
    // third row "a+b" decodes to "a b" and is written as "a%20b", while "p%26q%3D1" decodes to
    // "p&q=1" and comes back in its escaped form.
    const Row rows[] = {
        {"http://h.example:8080/get.php?username=u1&password=p1&type=m3u",
         {},
         {},
         "http://h.example:8080/xmltv.php?username=u1&password=p1"},
        {"HTTP://Host.Example/get.php?username=u1&password=p1#frag",
         {},
         {},
         "http://Host.Example/xmltv.php?username=u1&password=p1"},
        // Form decoding of the query, then percent-encoding of the credentials.
        {"http://h/get.php?username=a+b&password=p%26q%3D1",
         {},
         {},
         "http://h/xmltv.php?username=a%20b&password=p%26q%3D1"},
        {"http://h:1/", qs("us&er"), qs("pa ss#"),
         "http://h:1/xmltv.php?username=us%26er&password=pa%20ss%23"},
        // An explicit user name wins over the query's; an empty one does not.
        {"http://h/get.php?username=q&password=p",
         qs("acc"),
         {},
         "http://h/xmltv.php?username=acc&password=p"},
        {"http://h/get.php?username=q&password=p",
         qs(""),
         {},
         "http://h/xmltv.php?username=q&password=p"},
        {"http://h/get.php?username=q", {}, {}, ""},
        {"http://h/get.php?username=&password=p", {}, {}, ""},
        {"/home/me/list.m3u", {}, {}, ""},
        {"file:///list.m3u?username=u&password=p", {}, {}, ""}, // no authority
        {"", qs("u"), qs("p"), ""},
        {"http://u:pw@h/x?username=a&password=b",
         {},
         {},
         "http://u:pw@h/xmltv.php?username=a&password=b"},
    };
    // The source is streamed into the message because the table has many rows and a bare mismatch
    // would not say which one failed.
    for (const Row& r : rows)
        EXPECT_EQ(compute_autodetect_epg_url(qs(r.source), r.user, r.pass), qs(r.expected))
            << r.source;
}

TEST(GuideSources, KeysAndTheOpenSource) {
    // The name itself may contain "::", so a key has to be split at its first separator:
    // "xtream::A::B" gives "A::B", where a split at the last one would give "B".
    EXPECT_EQ(epg_source_key(qs("xtream"), qs("A::B")), qs("xtream::A::B"));
    EXPECT_EQ(epg_key_name(qs("xtream::A::B")), qs("A::B"));
    EXPECT_EQ(epg_context_key(ctx("playlist", "News")), qs("playlist::News"));

    // A default EpgOpenSource has nothing open and therefore no key. The fields are then filled
    // step by step, and each later check still sees the values set before it.
    EpgOpenSource open;
    EXPECT_FALSE(current_epg_key(open));
    open.current_playlist_name = qs("Shown");
    EXPECT_EQ(current_epg_key(open), qs("playlist::Shown"));
    // With both fields set the playlist key wins over the playlist name. A context that carries
    // the name "Shown" therefore no longer counts as the open one.
    open.current_playlist_key = qs("http://h/list.m3u");
    EXPECT_EQ(current_epg_key(open), qs("playlist::http://h/list.m3u"));
    EXPECT_FALSE(epg_context_is_open(ctx("playlist", "Shown"), current_epg_key(open)));

    // The playlist fields are still filled here, which shows that account mode ignores them. An
    // account has an open guide key only while its live section is shown; the empty kind, "vod"
    // and "series" give none.
    open.xtream_mode = true;
    open.xtream_account = Json{{"name", "Acc::1"}};
    for (const char* kind : {"", "vod", "series"}) {
        open.xtream_current_kind = qs(kind);
        EXPECT_FALSE(current_epg_key(open)) << kind;
    }
    open.xtream_current_kind = qs("live");
    EXPECT_EQ(current_epg_key(open), qs("xtream::Acc::1"));
    EXPECT_TRUE(epg_context_is_open(ctx("xtream", "Acc::1"), current_epg_key(open)));
    // A bare string equal to the key is not accepted as a context, even though its text matches.
    EXPECT_FALSE(epg_context_is_open(Json("xtream::Acc::1"), current_epg_key(open)));
}

TEST(GuideSources, PlaylistEntrySettingsAndGuideUrls) {
    // The URL has blanks and a line break around it and the offset is text, as stored settings may
    // hold them. Reading trims the URL and turns "-2" into the number -2.
    const Json entry{{"value", "http://h/get.php?username=u&password=p"},
                     {"epg_url", "  http://g/guide.xml \n"},
                     {"epg_auto", true},
                     {"epg_offset", "-2"}};
    const PlaylistEpgSettings s = playlist_entry_epg_settings(entry);
    EXPECT_EQ(s.url, qs("http://g/guide.xml"));
    EXPECT_TRUE(s.auto_detect);
    EXPECT_EQ(s.offset, -2);
    EXPECT_EQ(playlist_guide_url(entry), qs("http://g/guide.xml")); // a typed URL always wins

    // With the typed URL blank and detection on, the guide URL is derived from the credentials in
    // "value". With detection off as well there is nothing left to use and the result is empty.
    Json derived = entry;
    derived["epg_url"] = "";
    EXPECT_EQ(playlist_guide_url(derived), qs("http://h/xmltv.php?username=u&password=p"));
    derived["epg_auto"] = false;
    EXPECT_EQ(playlist_guide_url(derived), QString());

    // Hand-edited junk reads as the defaults rather than failing the guide road.
    EXPECT_EQ(playlist_entry_epg_settings(Json{{"epg_offset", "two"}}).offset, 0);
    EXPECT_EQ(playlist_entry_epg_settings(Json{{"epg_url", 5}}).url, QString());
    EXPECT_EQ(playlist_entry_epg_settings(Json("http://x")).url, QString());
    // A playlist entry may be a bare string instead of an object. It is then its own source, and
    // playlist_entry_record turns it into an object of mode "url". In an object an empty "value"
    // falls through to "path".
    EXPECT_EQ(playlist_entry_source(Json("http://x")), qs("http://x"));
    EXPECT_EQ(playlist_entry_source(Json{{"value", ""}, {"path", "/p.m3u"}}), qs("/p.m3u"));
    EXPECT_EQ(playlist_entry_record(Json("http://x")),
              (Json{{"mode", "url"}, {"value", "http://x"}}));

    // Accounts: automatic on derives even with a stored URL; off uses the stored one.
    Json acc{{"server", "http://s:81"},
             {"username", "u"},
             {"password", "p"},
             {"epg_url", "http://own/guide.xml"}};
    // "epg_auto" is absent at this point, and an account without it behaves as if it were on. This
    // differs from a playlist entry, where a typed URL wins.
    EXPECT_EQ(account_guide_url(acc), qs("http://s:81/xmltv.php?username=u&password=p"));
    acc["epg_auto"] = false;
    EXPECT_EQ(account_guide_url(acc), qs("http://own/guide.xml"));
    // With detection off but no stored URL the account still falls back to the derived address
    // instead of having no guide.
    acc["epg_url"] = "";
    EXPECT_EQ(account_guide_url(acc), qs("http://s:81/xmltv.php?username=u&password=p"));
    // A server typed as host and port, as the form asks for it: the address the API calls use.
    for (const char* server : {"127.0.0.1:18300", "provider.com:8080", " provider.com:8080/ "}) {
        acc["server"] = server;
        const QString host = qs(server).trimmed().remove(QLatin1Char('/'));
        EXPECT_EQ(account_guide_url(acc),
                  qs("http://") + host + qs("/xmltv.php?username=u&password=p"))
            << server;
    }
}

// ---- Reload policy ----

TEST(GuidePolicy, PolicyTable) {
    // The two optional columns differ on purpose. ms is the period of a repeating reload, seconds
    // is the age at which a guide counts as old, and startup tells whether the policy needs a
    // check when the program starts.
    struct Row {
        const char* policy;
        std::optional<int> ms, seconds;
        bool startup;
    };
    // "startup" has an age limit of one day but no repeating period. For the hour policies both
    // columns describe the same span, so 6h is 21600 s and 21600000 ms. An unknown policy such as
    // "1h" gives the same answers as "manual" when passed directly to these functions.
    const Row rows[] = {
        {"startup", std::nullopt, 86400, true},
        {"6h", 21600000, 21600, true},
        {"12h", 43200000, 43200, true},
        {"24h", 86400000, 86400, true},
        {"manual", std::nullopt, std::nullopt, false},
        {"1h", std::nullopt, std::nullopt, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(epg_reload_interval_ms(qs(r.policy)), r.ms) << r.policy;
        EXPECT_EQ(epg_policy_interval_seconds(qs(r.policy)), r.seconds) << r.policy;
        EXPECT_EQ(epg_policy_requires_startup(qs(r.policy)), r.startup) << r.policy;
    }
    // Reading the setting replaces an unknown, empty or non-text value with "24h", as it does for
    // a missing one. The three functions above do not do this themselves: they answer "1h" with no
    // interval.
    for (const Json& stored : {Json("1h"), Json(""), Json(6), Json(nullptr)})
        EXPECT_EQ(epg_reload_policy(Json{{"epgReloadPolicy", stored}}), qs("24h")) << stored.dump();
    EXPECT_EQ(epg_reload_policy(Json::object()), qs("24h"));
    EXPECT_EQ(epg_reload_policy(Json{{"epgReloadPolicy", "manual"}}), qs("manual"));
}

TEST(GuidePolicy, DueTestWithAnInjectedClock) {
    // Stamps are local wall-clock text without a zone, so the zone has to be fixed for the whole
    // test or the ages in the table would depend on the machine.
    ScopedBerlinTz tz;
    // 2024-05-01 16:00:00 local (CEST, +2).
    const double now = 1714572000.0;
    // Checks that the fixed zone is in force before the table is used. Without it the rows would
    // fail for a reason that has nothing to do with the due rule.
    ASSERT_EQ(format_epg_stamp(now), qs("2024-05-01 16:00:00"));
    // These replace the look at the cache folder, so the test decides whether a cached guide
    // exists without touching the disk.
    const auto present = [](const QString&) { return true; };
    const auto missing = [](const QString&) { return false; };
    QStringList notes;
    const auto note = [&](const QString& l) { notes.append(l); };
    struct Row {
        Json stamp;
        const char* policy;
        bool due;
    };
    // Ages are counted back from 16:00:00. A stamp of 10:00:00 is 21600 s old, which equals 6h and
    // is due; one second later it is 21599 s and is not. "startup" turns at 86400 s in the same
    // way. A stamp that is missing, not text or in another form counts as due, but "manual"
    // overrides even a stamp months old.
    const Row rows[] = {
        {"2024-05-01 10:00:00", "6h", true}, // exactly the interval
        {"2024-05-01 10:00:01", "6h", false},
        {"2024-05-01 10:00:00", "12h", false},
        {"2024-05-01 10:00:00", "24h", false},
        {"2024-04-30 16:00:00", "startup", true},
        {"2024-04-30 16:00:01", "startup", false},
        {"2024-05-02 10:00:00", "6h", false}, // in the future
        {"2024-05-01T10:00:00", "24h", true}, // another form
        {"", "24h", true},
        {nullptr, "24h", true},
        {5, "24h", true},
        {"2024-01-01 00:00:00", "manual", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(
            epg_due_for_update(r.stamp, qs(r.policy), qs("http://g/x.xml"), now, present, note),
            r.due)
            << r.stamp.dump() << " " << r.policy;
    // The cached file was present in each row, so the missing-file message must not have been
    // logged, not even for rows that were due because of their stamp.
    EXPECT_TRUE(notes.isEmpty());
    // A missing cached guide is due whatever the stamp; never under "manual"; an empty URL
    // skips the file test.
    EXPECT_TRUE(epg_due_for_update("2024-05-01 15:59:00", qs("24h"), qs("http://g/x.xml"), now,
                                   missing, note));
    EXPECT_EQ(notes, QStringList{qs("[EPG] Due: cached guide is missing regardless of timestamp")});
    // This stamp is empty and the file is missing, either of which makes a guide due under "24h";
    // the policy is looked at before both.
    EXPECT_FALSE(epg_due_for_update("", qs("manual"), qs("http://g/x.xml"), now, missing, note));
    // The stamp is one minute old, so the file test alone could make this due, and an empty URL
    // leaves no file to look for. The call also shows that the log callback may be left out.
    EXPECT_FALSE(epg_due_for_update("2024-05-01 15:59:00", qs("24h"), QString(), now, missing));
}

TEST(GuidePolicy, CachedGuideMustBeLargerThan1024Bytes) {
    QTemporaryDir dir;
    const QString url = qs("http://g/guide.xml");
    // The cache folder itself does not exist yet, and that reads as no cached guide instead of an
    // error.
    EXPECT_FALSE(epg_cache_file_present(dir.path(), url));
    QDir().mkpath(epg_cache_dir(dir.path()));
    // Both sizes are written to the same path, so one byte is the whole difference: 1024 is still
    // too small and 1025 is enough. Tiny leftovers are thus fetched again whatever their stamp
    // says.
    write_bytes(epg_cache_xml_path(dir.path(), url), QByteArray(1024, 'x'));
    EXPECT_FALSE(epg_cache_file_present(dir.path(), url));
    write_bytes(epg_cache_xml_path(dir.path(), url), QByteArray(1025, 'x'));
    EXPECT_TRUE(epg_cache_file_present(dir.path(), url));
}

// ---- Sweep order ----

TEST(GuideSweep, OpenSourceFirstThenStoredOrder) {
    // The order B, A, C is kept because Json is nlohmann::ordered_json. The default nlohmann::json
    // sorts its keys, and this check could then not tell stored order from alphabetical order.
    const Json saved{{"B", Json::object()}, {"A", Json::object()}, {"C", Json::object()}};
    EXPECT_EQ(epg_sweep_playlist_order(saved, qs("C")), (QStringList{qs("C"), qs("B"), qs("A")}));
    // An open source that is not among the saved ones is not added to the sweep; the stored order
    // is left as it is.
    EXPECT_EQ(epg_sweep_playlist_order(saved, qs("http://unsaved")),
              (QStringList{qs("B"), qs("A"), qs("C")}));
    // Accounts are a list, so names can be empty or repeated. The nameless one is skipped and both
    // Y entries are kept: they move to the front together when Y is open and stay in their places
    // when nothing is open.
    const Json accounts = Json::array({Json{{"name", "X"}}, Json{{"name", ""}}, Json{{"name", "Y"}},
                                       Json{{"name", "Z"}}, Json{{"name", "Y"}}});
    EXPECT_EQ(epg_sweep_account_order(accounts, qs("Y")),
              (QStringList{qs("Y"), qs("Y"), qs("X"), qs("Z")}));
    EXPECT_EQ(epg_sweep_account_order(accounts, QString()),
              (QStringList{qs("X"), qs("Y"), qs("Z"), qs("Y")}));
}

// ---- Queues ----

TEST(GuideDownloadQueue, TenSourcesTwoSlots) {
    using A = EpgDownloadQueue::Admission;
    EpgDownloadQueue q(2);
    std::vector<A> got;
    // Only request 7 carries the flag of the open source. The first two take the two slots and the
    // remaining eight wait, with number 7 ahead of the others.
    for (int i = 0; i < 10; ++i) {
        const std::string name = "P" + std::to_string(i);
        got.push_back(q.request(QStringLiteral("http://g/%1.xml").arg(i),
                                ctx("playlist", name.c_str()), i == 7));
    }
    EXPECT_EQ(got[0], A::Launch);
    EXPECT_EQ(got[1], A::Launch);
    EXPECT_EQ(got[7], A::QueuedFirst);
    for (int i : {2, 3, 4, 5, 6, 8, 9})
        EXPECT_EQ(got[static_cast<size_t>(i)], A::Queued) << i;
    EXPECT_EQ(q.running(), 2);
    EXPECT_EQ(q.waiting(), 8);
    EXPECT_EQ(q.next(), std::nullopt); // no slot

    // Drain: never more than two at once, the open source first, then the stored order.
    QStringList order;
    // Plays the part of the running workers, oldest first. Finishing 0 lets 7 start, finishing 1
    // lets 2 start, and so on until nothing runs and nothing waits.
    QStringList running{qs("http://g/0.xml"), qs("http://g/1.xml")};
    while (!running.isEmpty()) {
        const QString done = running.takeFirst();
        // settle collects the sources that hear the outcome and finish frees the slot. This is the
        // order of a real download, which reports its result before its thread ends.
        q.settle(done);
        q.finish(done);
        // next hands out a request only while a slot is free, so this loop has to be run after
        // each finish; otherwise the waiting requests would stay where they are.
        while (auto next = q.next()) {
            order.append(next->url);
            running.append(next->url);
            EXPECT_LE(q.running(), 2);
        }
    }
    EXPECT_EQ(order, (QStringList{qs("http://g/7.xml"), qs("http://g/2.xml"), qs("http://g/3.xml"),
                                  qs("http://g/4.xml"), qs("http://g/5.xml"), qs("http://g/6.xml"),
                                  qs("http://g/8.xml"), qs("http://g/9.xml")}));
    EXPECT_EQ(q.running(), 0);
}

TEST(GuideDownloadQueue, OneUrlAtATimeAndEverySourceHearsTheEnd) {
    using A = EpgDownloadQueue::Admission;
    EpgDownloadQueue q(2);
    const QString shared = qs("http://g/shared.xml");
    EXPECT_EQ(q.request(shared, ctx("playlist", "A"), false), A::Launch);
    // Another source, or the same one again, joins the running download.
    EXPECT_EQ(q.request(shared, ctx("playlist", "B"), false), A::Joined);
    // The same source asking twice joins but is not listed twice: settle below returns two
    // records, A and B, not three.
    EXPECT_EQ(q.request(shared, ctx("playlist", "A"), false), A::Joined);
    EXPECT_EQ(q.running(), 1);
    EXPECT_EQ(q.request(qs("http://g/2.xml"), ctx("playlist", "C"), false), A::Launch);
    // Both slots are taken by the shared URL and 2.xml, so this one has to wait. The slots count
    // URLs, not sources, which is why the two joins above used none.
    EXPECT_EQ(q.request(qs("http://g/3.xml"), ctx("xtream", "D"), false), A::Queued);
    // A URL already waiting: the second source joins the waiting request.
    EXPECT_EQ(q.request(qs("http://g/3.xml"), ctx("xtream", "E"), true), A::JoinedWaiting);
    EXPECT_EQ(q.waiting(), 1);

    // Returns the sources in the order they asked and empties the list, so nobody is told twice.
    // The slot stays taken, because the worker thread has not ended yet.
    const std::vector<Json> heard = q.settle(shared);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0]["name"], "A");
    EXPECT_EQ(heard[1]["name"], "B");
    EXPECT_TRUE(q.settle(shared).empty());
    // Reported but not finished: a new request waits instead of starting a second worker.
    EXPECT_EQ(q.request(shared, ctx("playlist", "F"), false), A::Queued);
    // Only finish frees the slot. Its return value holds the sources that settle has not yet
    // handed out, and there are none left for this URL.
    EXPECT_TRUE(q.finish(shared).empty()); // everyone heard already
    // 3.xml was queued before the new request for the shared URL, so it goes first.
    auto next = q.next();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->url, qs("http://g/3.xml"));
    // A download that ends without an outcome (cancelled) hands back all its sources.
    const std::vector<Json> left = q.finish(qs("http://g/3.xml"));
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0]["name"], "D");
    EXPECT_EQ(left[1]["name"], "E");
    // The waiting request for the shared URL is not started while that URL still runs.
    EXPECT_EQ(q.request(qs("http://g/2.xml"), ctx("playlist", "C"), false), A::Joined);
    next = q.next();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->url, shared);
    // An empty URL is refused at the door; it neither takes a slot nor waits.
    EXPECT_EQ(q.request(QString(), ctx("playlist", "Z"), false), A::Ignored);
}

TEST(GuideIndexQueue, OneBuildOpenSourceFirstDuplicatesDropped) {
    using A = EpgIndexQueue::Admission;
    // With a single slot, R is built at once and the requests after it must wait, which makes the
    // waiting order fully visible.
    EpgIndexQueue q(1);
    EXPECT_EQ(q.request(qs("/a.xml"), qs("playlist::R"), false), A::Launch);
    EXPECT_TRUE(q.is_running(qs("playlist::R")));
    EXPECT_EQ(q.request(qs("/a.xml"), qs("playlist::A"), false), A::Queued);
    // Waiting builds are compared by key, not by path. The second request for A is dropped
    // although it names another file and carries the open flag, so A is later built from /a.xml.
    EXPECT_EQ(q.request(qs("/a2.xml"), qs("playlist::A"), true), A::Dropped);
    EXPECT_EQ(q.request(qs("/b.xml"), qs("playlist::B"), false), A::Queued);
    // Each request with the open flag goes to the very front, so the later one overtakes the
    // earlier: O2 is built before O1. This fits a user who switches sources while a build runs.
    EXPECT_EQ(q.request(qs("/o1.xml"), qs("playlist::O1"), true), A::QueuedFirst);
    EXPECT_EQ(q.request(qs("/o2.xml"), qs("playlist::O2"), true), A::QueuedFirst);
    // The key being built right now is queued again (only waiting keys are compared).
    EXPECT_EQ(q.request(qs("/r.xml"), qs("playlist::R"), false), A::Queued);
    // A build needs both a path and a key; if either is empty the request is ignored.
    EXPECT_EQ(q.request(QString(), qs("playlist::X"), false), A::Ignored);
    EXPECT_EQ(q.request(qs("/x.xml"), QString(), false), A::Ignored);
    EXPECT_EQ(q.next(), std::nullopt);
    QStringList order;
    // R has to finish first, since it holds the only slot. Its second request was added at the
    // back and so comes out last, after the two open sources and then A and B.
    q.finish(qs("playlist::R"));
    while (auto n = q.next()) {
        order.append(n->key + qs("@") + n->path);
        EXPECT_EQ(q.running(), 1);
        q.finish(n->key);
    }
    EXPECT_EQ(order, (QStringList{qs("playlist::O2@/o2.xml"), qs("playlist::O1@/o1.xml"),
                                  qs("playlist::A@/a.xml"), qs("playlist::B@/b.xml"),
                                  qs("playlist::R@/r.xml")}));
}

// ---- In-memory cache ----

TEST(GuideMemoryCache, LeastRecentlyUsedWithTheOpenSourceKept) {
    // The order list runs from least to most recently used. before is the state at the start, open
    // is the source on screen, and after and evicted are what remember(remember, open) must leave
    // and return.
    struct Row {
        QStringList before;
        std::optional<QString> open;
        QString remember;
        QStringList after;
        QStringList evicted;
    };
    const QString A = qs("A"), B = qs("B"), C = qs("C");
    // The cap is 2. In the first row C pushes out A, the oldest. In the second row A is just as
    // old but open, so B goes instead and A ends up behind C. Remembering a key that is already
    // there only moves it to the end, and an empty key changes nothing.
    const Row rows[] = {
        {{A, B}, std::nullopt, C, {B, C}, {A}},
        {{A, B}, A, C, {C, A}, {B}},
        {{A, B}, B, A, {B, A}, {}},
        {{A, B}, std::nullopt, A, {B, A}, {}},
        {{A, B}, std::nullopt, QString(), {A, B}, {}},
    };
    for (const Row& r : rows) {
        EpgMemoryCache cache(2);
        // remember only keeps the order; the index and the source record are put in separately, as
        // the real users of the cache do. No source is open here, and the rows list at most two
        // keys, so filling the cache evicts nothing.
        for (const QString& k : r.before) {
            cache.indices.insert(k, EpgIndex{});
            cache.sources.insert(k, {qs("/x"), 1.0});
            cache.remember(k, std::nullopt);
        }
        QStringList lines;
        const QStringList evicted =
            cache.remember(r.remember, r.open, [&](const QString& l) { lines.append(l); });
        EXPECT_EQ(cache.order, r.after) << r.remember.toStdString();
        EXPECT_EQ(evicted, r.evicted);
        // One log line is written for each evicted key, and none when nothing is evicted.
        EXPECT_EQ(lines.size(), r.evicted.size());
        for (const QString& k : r.evicted) {
            // Eviction frees the index, which is the large part, but keeps the small record of
            // file and time. The key is thus still known after its index is gone.
            EXPECT_FALSE(cache.indices.contains(k));
            EXPECT_TRUE(cache.sources.contains(k)); // the record stays
            EXPECT_TRUE(lines.contains(
                QStringLiteral("[EPG] Evicted in-memory index for %1 (cache cap 2)").arg(k)));
        }
    }
}

TEST(GuideMemoryCache, StalenessFollowsTheGuideFile) {
    QTemporaryDir dir;
    const QString xml = dir.filePath(qs("g.xml"));
    write_bytes(xml, "x");
    // The time is set by hand so that the later change is exactly one second. Two real writes in a
    // row could land on the same file time and the test would then pass or fail by chance.
    set_mtime(xml, 1700000000);
    EpgMemoryCache cache(2);
    cache.install(qs("K"), EpgIndex{}, EpgChannelNames{}, EpgChannelLogos{});
    // note_source remembers the file and its present time, and is_stale compares against that.
    // Without a note there is nothing to compare, so an unknown key is not stale.
    cache.note_source(qs("K"), xml);
    cache.remember(qs("K"), std::nullopt);
    EXPECT_FALSE(cache.is_stale(qs("K")));
    EXPECT_FALSE(cache.is_stale(qs("never-noted")));
    set_mtime(xml, 1700000001);
    QStringList lines;
    // is_stale also acts: when the file is newer it drops the index and the source record, so the
    // next user has to parse again. The place in the order list stays, and a caller must not keep
    // using the index after a true answer.
    EXPECT_TRUE(cache.is_stale(qs("K"), [&](const QString& l) { lines.append(l); }));
    EXPECT_EQ(lines, QStringList{qs("[EPG] K: XML is newer than the loaded index, reparsing")});
    EXPECT_FALSE(cache.indices.contains(qs("K")));
    EXPECT_FALSE(cache.sources.contains(qs("K")));
    EXPECT_EQ(cache.order, QStringList{qs("K")});
    // A deleted file is not stale; noting a missing file removes the record.
    cache.note_source(qs("K"), xml);
    QFile::remove(xml);
    EXPECT_FALSE(cache.is_stale(qs("K")));
    cache.note_source(qs("K"), xml);
    EXPECT_FALSE(cache.sources.contains(qs("K")));
}

// ---- Channel keys ----

TEST(GuideChannelKeys, PythonStripAndLowerWithFinalSigma) {
    // Lowercasing must know the position of a letter. A capital sigma at the end of a word becomes
    // U+03C2 and not U+03C3, so lowering one character at a time would give a key that does not
    // match.
    EXPECT_EQ(epg_channel_key(QStringLiteral("  \u039f\u0394\u039f\u03a3 ")),
              QStringLiteral("\u03bf\u03b4\u03bf\u03c2"));
    // Python's strip also removes control characters such as U+001F and U+001E. The literal is
    // split after \x1f because a hex escape takes in the hex digits that follow it, and A, B and C
    // are hex digits.
    EXPECT_EQ(epg_channel_key(QStringLiteral("\x1f"
                                             "ABC\x1e")),
              qs("abc"));
    QTemporaryDir dir;
    const QString path = dir.filePath(qs("g.xml"));
    // The same rules must hold when the keys come out of a guide file. The display name has a
    // blank in front and a no-break space behind, and both have to go.
    write_bytes(path, QStringLiteral(
                          "<?xml version=\"1.0\"?><tv><channel id=\"\u039f\u0394\u039f\u03a3\">"
                          "<display-name> Name\u00a0</display-name></channel>"
                          "<programme start=\"20990101100000 +0000\" stop=\"20990101110000 +0000\" "
                          "channel=\"\u039f\u0394\u039f\u03a3\"><title>T</title></programme></tv>")
                          .toUtf8());
    const auto data = build_epg_index(path);
    ASSERT_TRUE(data);
    // The channel can be found by its id and by its display name, each in its normalised form.
    EXPECT_TRUE(data->index.contains(QStringLiteral("\u03bf\u03b4\u03bf\u03c2")));
    EXPECT_TRUE(data->index.contains(qs("name")));
}

// ---- Pruning ----

TEST(GuidePrune, LiveKeysAndAges) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(qs("epg_cache"));
    // The subfolder holds an ancient file further down, which shows that the prune looks at the
    // top level only.
    QDir().mkpath(folder + qs("/sub"));
    const QString derived = qs("http://s/xmltv.php?username=u&password=p");
    const QString live_key = epg_cache_key(qs("http://g/own.xml"));
    const QString acc_key = epg_cache_key(derived);
    const QString path_key = qs("abcdef0123456789");
    // A typed URL counts after trimming, and "Bad" still counts through the file name in its
    // epg_path although its epg_url is a number. "Old" has no credentials to derive a guide from
    // and so adds no key.
    const Json saved{{"P", Json{{"epg_url", " http://g/own.xml "}}},
                     {"Old", "http://legacy"},
                     {"Bad", Json{{"epg_url", 5},
                                  {"epg_path", "/else/where/" + path_key.toStdString() + ".xml"}}}};
    // The account has no "epg_auto", so its guide is the derived one and its stored URL adds no
    // live key. The second element is not an object and is passed over.
    const Json accounts = Json::array({Json{{"server", "http://s"},
                                            {"username", "u"},
                                            {"password", "p"},
                                            {"epg_url", "http://unused"}},
                                       5});
    const QSet<QString> live = epg_cache_live_keys(saved, accounts);
    EXPECT_EQ(live, (QSet<QString>{live_key, acc_key, path_key}));

    const double now = 1800000000.0;
    struct File {
        QString name;
        double age;
        bool kept;
    };
    // Files of a live key last longer than others: 20 and 29 days are kept and 31 days is not.
    // Other files get a week, and exactly 7 days is still kept. A file dated in the future has a
    // negative age and stays.
    const File files[] = {
        {live_key + qs(".xml"), 29 * 86400.0, true},
        {live_key + qs(".index.json"), 31 * 86400.0, false},
        // A key no source names keeps its copies for the week, so a source removed and added
        // back finds its guide; an abandoned temporary goes on its own rule.
        {qs("0000000000000000.xml"), 6 * 86400.0, true},
        {qs("0000000000000000.tmp"), 3601.0, false},
        {qs("2222222222222222.index.json"), 8 * 86400.0, false},
        {qs("3333333333333333.xml"), 7 * 86400.0, true}, // older than, not as old as
        {qs(".hidden"), 8 * 86400.0, false},
        {path_key + qs(".index.json"), 20 * 86400.0, true},
        {qs("1111111111111111.xml"), -100.0, true}, // in the future
    };
    for (const File& f : files) {
        write_bytes(folder + qs("/") + f.name, "data");
        set_mtime(folder + qs("/") + f.name, static_cast<long long>(now - f.age));
    }
    write_bytes(folder + qs("/sub/old.xml"), "x");
    set_mtime(folder + qs("/sub/old.xml"), 1000);
    QStringList lines;
    prune_epg_cache(folder, saved, accounts, now, [&](const QString& l) { lines.append(l); });
    for (const File& f : files)
        EXPECT_EQ(QFileInfo::exists(folder + qs("/") + f.name), f.kept) << f.name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder + qs("/sub/old.xml")));
    // Four files go: the 31-day index, the temporary, the 8-day index and the hidden file. Each
    // logs a line and the total adds a fifth. At 4 bytes each they free the 16 bytes reported.
    EXPECT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.last(), qs("[CACHE] Guide cache prune freed 16 B"));

    lines.clear();
    // A folder that does not exist is normal before the first download, so it is passed over
    // without a message.
    prune_epg_cache(dir.filePath(qs("absent")), saved, accounts, now,
                    [&](const QString& l) { lines.append(l); });
    EXPECT_TRUE(lines.isEmpty());
    // A source whose epg_path is not text fails the whole prune before anything is deleted.
    write_bytes(folder + qs("/2222222222222222.xml"), "x");
    set_mtime(folder + qs("/2222222222222222.xml"), 1000);
    prune_epg_cache(folder, Json{{"P", Json{{"epg_path", 7}}}}, Json::array(), now,
                    [&](const QString& l) { lines.append(l); });
    EXPECT_TRUE(QFileInfo::exists(folder + qs("/2222222222222222.xml")));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(qs("[CACHE] Guide cache prune failed: ")));
}

// A temporary that no live process writes goes with the start-up prune: one named for a
// process that has ended, or one nobody has written to for ten minutes. A running download's
// stays.
TEST(GuidePrune, TemporariesNoLiveProcessWritesGo) {
    // A process that has really run and ended gives an id that nothing is using. The id is read
    // before waiting for the end, because QProcess reports 0 once the process is gone.
    QProcess ended;
    ended.start(qs("true"), {});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 gone = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    QProcess running;
    // Stands for another running copy of the program. It sleeps much longer than the test needs
    // and is ended at the bottom, after the files have been checked.
    running.start(qs("sleep"), {qs("30")});
    ASSERT_TRUE(running.waitForStarted());
    const qint64 live = running.processId();
    const qint64 own = QCoreApplication::applicationPid();

    QTemporaryDir dir;
    const QString key = epg_cache_key(qs("http://g/own.xml"));
    const Json saved{{"P", Json{{"epg_url", "http://g/own.xml"}}}};
    // The real clock is used here, and the file times are set back from it by the age in each row.
    const double now = static_cast<double>(QDateTime::currentSecsSinceEpoch());
    const struct {
        QString name;
        double age;
        bool kept;
    } files[] = {
        {key + qs(".%1-1.tmp").arg(gone), 5, false},
        {key + qs(".%1-1.tmp").arg(live), 5, true},
        {key + qs(".%1-1.tmp").arg(own), 5, true},
        {key + qs(".%1-2.tmp").arg(live), 700, false},
        {key + qs(".index.json.Ab12Cd.tmp"), 5, true},
        {key + qs(".index.json.Ab12Ce.tmp"), 700, false},
        {key + qs(".xml"), 700, true},
    };
    for (const auto& f : files) {
        write_bytes(dir.filePath(f.name), "data");
        set_mtime(dir.filePath(f.name), static_cast<long long>(now - f.age));
    }
    prune_epg_cache(dir.path(), saved, Json::array(), now, [](const QString&) {});
    for (const auto& f : files)
        EXPECT_EQ(QFileInfo::exists(dir.filePath(f.name)), f.kept) << f.name.toStdString();
    running.kill();
    running.waitForFinished();
}

// The cache-prune thread is stopped and joined when the application object goes, before the
// program's static objects are destroyed; a stop ends the walk before the next file.
TEST(CachePrune, StopsWithTheApplicationAndBetweenFiles) {
    // The order at program exit cannot be seen from inside a test that is still running, so a
    // separate program does it and prints its steps. Its output must show the job stopping before
    // the application object is gone.
    QProcess probe;
    probe.start(qs(PRUNE_EXIT_PROBE), {});
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()),
              qs("job stopped\napplication gone\n"));

    QTemporaryDir dir;
    const double now = 1714572000.0;
    for (const char* name : {"0000000000000001.xml", "0000000000000002.xml"}) {
        write_bytes(dir.filePath(qs(name)), "x");
        // Both files are decades old with no source naming them, so a prune that got as far as
        // either would delete it.
        set_mtime(dir.filePath(qs(name)), 1000);
    }
    // The flag is set before the walk begins, so neither file is reached and no total is logged.
    const std::atomic<bool> stop{true};
    QStringList lines;
    prune_epg_cache(
        dir.path(), Json::object(), Json::array(), now, [&](const QString& l) { lines.append(l); },
        &stop);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    // A job started while another runs waits for it.
    std::atomic<int> order{0};
    int first = -1, second = -1;
    // The first job sleeps before it takes its number. If the second ran beside it, that one would
    // take 0 and the checks below would fail.
    cache_prune::start([&](const std::atomic<bool>&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        first = order++;
    });
    cache_prune::start([&](const std::atomic<bool>&) { second = order++; });
    // first and second are plain integers written by the jobs, so they may be read only after join
    // has returned.
    cache_prune::join();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// ---- Download worker ----

class GuideFetch : public ::testing::Test {
protected:
    // Result and error are separate and both optional, because a cancelled download reports
    // neither and a test must be able to check that.
    struct Outcome {
        std::optional<EpgDownloadResult> result;
        std::optional<WorkerError> error;
        bool finished = false;
    };

    // Runs one worker to its end. The signals are connected before the start, so a quick reply
    // cannot be missed. They are sent from the worker thread to an object of the test thread, so
    // they are queued and arrive in order: once finished is seen, a result or error has already
    // been stored.
    Outcome run(EPGXmlFetchThread& w, const std::function<void()>& while_running = {}) {
        Outcome out;
        QObject::connect(&w, &EPGXmlFetchThread::resultReady, &w,
                         [&](const EpgDownloadResult& r) { out.result = r; });
        QObject::connect(&w, &EPGXmlFetchThread::error, &w,
                         [&](const WorkerError& e) { out.error = e; });
        QObject::connect(&w, &QThread::finished, &w, [&] { out.finished = true; });
        w.start();
        // The callback runs in the test thread after the start, so it can change or cancel the
        // worker while the download is going on.
        if (while_running)
            while_running();
        EXPECT_TRUE(wait_until([&] { return out.finished; }));
        return out;
    }

    // Lists temporaries left in the guide folder. It is empty too when the folder does not exist,
    // so it can be asked before the worker has created it.
    QStringList leftovers() const { return QDir(folder()).entryList({qs("*.tmp")}, QDir::Files); }
    QString folder() const { return dir.filePath(qs("epg_cache")); }
    QString dest() const { return folder() + qs("/0123456789abcdef.xml"); }

    // Each test gets its own folder and server, so no installed guide or route carries over to the
    // next.
    QTemporaryDir dir;
    TestHttpServer server;
};

TEST_F(GuideFetch, InstallsAGoodGuideWithHeadersAndCounts) {
    ASSERT_TRUE(server.running());
    // The byte order mark belongs to the body and must be stored as it came, so the file and the
    // reported size include its 3 bytes. Chunks of 100 bytes cut through elements, and the counts
    // must still be right.
    const QByteArray body = "\xEF\xBB\xBF" + guide_xml(3);
    server.set_route(qs("/g.xml"), {{"body", body.toStdString()}, {"chunk_size", 100}});
    EPGXmlFetchThread w(server.url(qs("/g.xml")), dest(), ctx("playlist", "News"), 20,
                        {{qs("User-Agent"), qs("GuideAgent/1")}});
    // Zero means no speed limit.
    w.rate_limit_bps = 0;
    const Outcome out = run(w);
    // An assertion and not an expectation, because the lines below read the result and there would
    // be none to read. The worker's error is printed to say why.
    ASSERT_TRUE(out.result) << (out.error ? out.error->message.toStdString() : "");
    EXPECT_FALSE(out.error);
    EXPECT_EQ(out.result->path, dest());
    EXPECT_EQ(out.result->size, body.size());
    EXPECT_EQ(out.result->channels, 3);
    EXPECT_EQ(out.result->programmes, 6);
    EXPECT_EQ(out.result->context, ctx("playlist", "News"));
    EXPECT_EQ(read_bytes(dest()), body);
    EXPECT_TRUE(leftovers().isEmpty());
    EXPECT_EQ(server.requests()[0]["headers"]["User-Agent"], "GuideAgent/1");
}

// A download stops with the system's words before it fills the disk (a reserve stays free for
// the program's other files), leaves no temporary and keeps the installed guide. The free
// space is asked as the download goes, so space that others take meanwhile counts too.
TEST_F(GuideFetch, StopsBeforeTheDiskIsFull) {
    ASSERT_TRUE(server.running());
    QDir().mkpath(folder());
    const QByteArray good = guide_xml(2);
    write_bytes(dest(), good);
    // The body is several megabytes, well over the 1 MiB that the roomier case below leaves above
    // the reserve, so it cannot complete in either case.
    const QByteArray big = guide_xml(20000);
    server.set_route(qs("/big.xml"), {{"body", big.toStdString()}});
    const qint64 reserve = 1 << 20;
    // The first case starts with half the reserve, so there is no room from the beginning. The
    // second starts 1 MiB above it and runs out only after part of the guide has been written.
    for (const qint64 free_at_start : {reserve / 2, reserve + (1 << 20)}) {
        SCOPED_TRACE(free_at_start);
        EPGXmlFetchThread w(server.url(qs("/big.xml")), dest(), ctx("playlist", "P"));
        w.disk_reserve_bytes = reserve;
        w.disk_check_bytes = 65536;
        std::atomic<int> asked{0};
        // The free space shrinks by what the download wrote.
        w.free_bytes = [&](const QString& where) {
            EXPECT_EQ(QFileInfo(where).absoluteFilePath(), QFileInfo(folder()).absoluteFilePath());
            ++asked;
            // QFileInfo gives size 0 for a file that does not exist, so a question asked before
            // the temporary is created answers the starting amount.
            return free_at_start - QFileInfo(w.tmp_path).size();
        };
        const Outcome out = run(w);
        EXPECT_FALSE(out.result);
        ASSERT_TRUE(out.error);
        EXPECT_EQ(out.error->kind, qs("OSError"));
        EXPECT_TRUE(out.error->message.contains(qs("No space left on device")))
            << out.error->message.toStdString();
        // Shows that the failure came from the replaced function and not from the real disk of the
        // machine.
        EXPECT_GE(asked.load(), 1);
        EXPECT_EQ(read_bytes(dest()), good);
        EXPECT_TRUE(leftovers().isEmpty());
    }
}

TEST_F(GuideFetch, BadRepliesNeverReplaceTheInstalledGuide) {
    ASSERT_TRUE(server.running());
    QDir().mkpath(folder());
    const QByteArray good = guide_xml(2);
    struct Row {
        const char* name;
        Json route;
        const char* message_start;
    };
    // Cut in the middle of the document: the beginning is that of a good guide, so the look at the
    // first bytes passes and only reading the whole XML can find the fault.
    const QByteArray cut = guide_xml(40).left(900);
    // The padding lifts the short bodies above the 64-byte minimum, so they are refused for their
    // content and not their size. Where the expected start ends in "(" a reason must follow the
    // message. An empty start accepts any wording, but there must still be an error.
    const Row rows[] = {
        {"404", {{"status", 404}, {"body", "missing"}}, ""},
        {"html",
         {{"body", "<!DOCTYPE HTML><html><body>" + std::string(100, 'x') + "</body></html>"}},
         "The server did not return a TV guide"},
        {"json",
         {{"body", "[" + std::string(100, ' ') + "]"}},
         "The server did not return a TV guide"},
        {"empty", {{"body", ""}}, "The server did not return a TV guide"},
        {"truncated", {{"body", cut.toStdString()}}, "The server did not return a TV guide ("},
        {"not a guide",
         {{"body", "<?xml version=\"1.0\"?><rss>" + std::string(100, ' ') + "</rss>"}},
         "The server did not return a TV guide ("},
        {"broken off", {{"body", guide_xml(200).toStdString()}, {"close_early", 5000}}, ""},
    };
    for (const Row& r : rows) {
        // Each row starts from a good installed guide, so a row that damaged it cannot affect the
        // next one.
        write_bytes(dest(), good);
        server.set_route(qs("/bad"), r.route);
        EPGXmlFetchThread w(server.url(qs("/bad")), dest(), ctx("playlist", "P"));
        const Outcome out = run(w);
        EXPECT_FALSE(out.result) << r.name;
        ASSERT_TRUE(out.error) << r.name;
        EXPECT_TRUE(out.error->message.startsWith(qs(r.message_start)))
            << r.name << ": " << out.error->message.toStdString();
        EXPECT_EQ(read_bytes(dest()), good) << r.name;
        EXPECT_TRUE(leftovers().isEmpty()) << r.name;
    }
}

// Guides served as ".xml.gz" files: inflated while written, with or without a Content-Encoding
// on top, however the body is cut into chunks; the installed file is the XML itself.
TEST_F(GuideFetch, GzipGuidesAreInflatedOnTheWay) {
    ASSERT_TRUE(server.running());
    // The compressed bytes are binary, so they travel to the test server as base64 inside the JSON
    // route.
    const QByteArray xml = guide_xml(30);
    const QByteArray gz = gzip_of(xml);
    const std::string b64 = gz.toBase64().toStdString();
    const Json gz_type = {{"Content-Type", "application/x-gzip"}};
    struct Row {
        const char* name;
        Json route;
        QByteArray installed;
    };
    // Pieces of 7 bytes split even the 10-byte gzip header. With a Content-Encoding on top there
    // are two layers to remove, and for the plain guide just one. The two-member body continues
    // with a new gzip header after the first trailer, so the reader must not stop there.
    const Row rows[] = {
        {"gzip file", {{"body_b64", b64}, {"headers", gz_type}, {"chunk_size", 7}}, xml},
        {"gzip file in one piece", {{"body_b64", b64}, {"headers", gz_type}}, xml},
        {"gzip file with a Content-Encoding on top",
         {{"body_b64", b64}, {"headers", gz_type}, {"gzip", true}},
         xml},
        {"two gzip members, as concatenated files",
         {{"body_b64", (gzip_of(xml.left(500)) + gzip_of(xml.mid(500))).toBase64().toStdString()},
          {"chunk_size", 300}},
         xml},
        {"plain guide under a Content-Encoding",
         {{"body", xml.toStdString()}, {"gzip", true}},
         xml},
    };
    for (const Row& r : rows) {
        server.set_route(qs("/g.xml.gz"), r.route);
        EPGXmlFetchThread w(server.url(qs("/g.xml.gz")), dest(), ctx("playlist", "Z"));
        const Outcome out = run(w);
        ASSERT_TRUE(out.result) << r.name << ": "
                                << (out.error ? out.error->message.toStdString() : "");
        EXPECT_EQ(read_bytes(dest()), r.installed) << r.name;
        // The size reported is that of the inflated XML, as it lies on disk, and not the number of
        // bytes received.
        EXPECT_EQ(out.result->size, r.installed.size()) << r.name;
        EXPECT_EQ(out.result->channels, 30) << r.name;
        EXPECT_EQ(out.result->programmes, 60) << r.name;
        EXPECT_TRUE(leftovers().isEmpty()) << r.name;
    }
}

TEST_F(GuideFetch, DamagedGzipGuidesNeverReplaceTheInstalledOne) {
    ASSERT_TRUE(server.running());
    QDir().mkpath(folder());
    const QByteArray good = guide_xml(2);
    const QByteArray gz = gzip_of(guide_xml(400));
    QByteArray flipped = gz;
    // Exclusive-or with a value other than zero always changes the byte, so the data is certain to
    // be damaged whatever was there.
    flipped[gz.size() / 2] = static_cast<char>(flipped[gz.size() / 2] ^ 0x55);
    QByteArray bad_crc = gz;
    // A gzip file ends with a 4-byte checksum followed by a 4-byte length. The sixth byte from the
    // end is therefore in the checksum, and the data before it stays correct.
    bad_crc[gz.size() - 6] = static_cast<char>(bad_crc[gz.size() - 6] ^ 0x01);
    struct Row {
        const char* name;
        QByteArray body;
        qint64 cap;
        const char* message_start;
    };
    // Taking off 40 bytes removes the 8-byte trailer and some data, while taking off 3 leaves the
    // data whole and only the length short; both count as cut off. The last row is an intact file
    // whose content is far more than 4096 bytes, and the message must name the limit in force.
    const Row rows[] = {
        {"cut off", gz.left(gz.size() - 40), EPG_MAX_INFLATED_BYTES,
         "The compressed TV guide is cut off"},
        {"cut in its trailer", gz.left(gz.size() - 3), EPG_MAX_INFLATED_BYTES,
         "The compressed TV guide is cut off"},
        {"damaged data", flipped, EPG_MAX_INFLATED_BYTES, "The compressed TV guide is damaged"},
        {"wrong checksum", bad_crc, EPG_MAX_INFLATED_BYTES, "The compressed TV guide is damaged"},
        {"junk after the end", gz + "junk", EPG_MAX_INFLATED_BYTES,
         "The compressed TV guide is damaged"},
        {"inflates beyond the cap", gz, 4096, "The TV guide is larger than 4096 bytes"},
    };
    for (const Row& r : rows) {
        write_bytes(dest(), good);
        server.set_route(qs("/bad.xml.gz"),
                         {{"body_b64", r.body.toBase64().toStdString()}, {"chunk_size", 1000}});
        EPGXmlFetchThread w(server.url(qs("/bad.xml.gz")), dest(), ctx("playlist", "P"));
        // The limit is set per worker before the start, so the last row can use a small one
        // instead of a huge body.
        w.max_inflated_bytes = r.cap;
        const Outcome out = run(w);
        EXPECT_FALSE(out.result) << r.name;
        ASSERT_TRUE(out.error) << r.name;
        EXPECT_TRUE(out.error->message.startsWith(qs(r.message_start)))
            << r.name << ": " << out.error->message.toStdString();
        EXPECT_EQ(read_bytes(dest()), good) << r.name;
        EXPECT_TRUE(leftovers().isEmpty()) << r.name;
    }
}

TEST_F(GuideFetch, PayloadCheckOnTheFirstBytes) {
    QDir().mkpath(folder());
    const QString p = dir.filePath(qs("probe"));
    struct Row {
        QByteArray bytes;
        bool ok;
    };
    // Brings the short samples over the 64-byte minimum, so the row without it tests the size and
    // the others test the content.
    const QByteArray pad(100, ' ');
    // A byte order mark, line breaks and blanks before the first tag are allowed. HTML is
    // recognised in either case of letters, and a leading brace marks JSON.
    const Row rows[] = {
        {"\xEF\xBB\xBF\r\n\t <?xml version='1.0'?>" + pad, true},
        {"<!doctype HTML>" + pad, false},
        {"<HTML>" + pad, false},
        {"{" + pad, false},
        {"<tv>" + pad, true},
        {"<?xml?>", false},                            // under 64 bytes
        {QByteArray(1100, ' ') + "<tv>" + pad, false}, // the head is cut before blanks go
        {QByteArray(1100, 'a') + "<tv>" + pad, false}, // "<tv" only after byte 1024
    };
    for (const Row& r : rows) {
        write_bytes(p, r.bytes);
        EXPECT_EQ(EPGXmlFetchThread::_looks_like_xmltv(p), r.ok) << r.bytes.left(30).toStdString();
    }
    // A file that cannot be read is simply not a guide; the check answers false.
    EXPECT_FALSE(EPGXmlFetchThread::_looks_like_xmltv(dir.filePath(qs("missing"))));
}

TEST_F(GuideFetch, EachDownloadHasItsOwnTemporaryFile) {
    // Both names come from the same destination and must still differ. They keep its base name,
    // end in .tmp and lie in the same folder, which is where leftovers() and the prune look for
    // them.
    const QString a = epg_download_temp_path(dest());
    const QString b = epg_download_temp_path(dest());
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(qs("0123456789abcdef.")));
    EXPECT_TRUE(a.endsWith(qs(".tmp")));
    EXPECT_EQ(QFileInfo(a).path(), folder());
    ASSERT_TRUE(server.running());
    // Two downloads of one guide at the same time: both complete, the file is a whole guide.
    server.set_route(
        qs("/slow.xml"),
        {{"body", guide_xml(50).toStdString()}, {"chunk_size", 4096}, {"chunk_delay", 0.01}});
    EPGXmlFetchThread w1(server.url(qs("/slow.xml")), dest(), ctx("playlist", "A"));
    EPGXmlFetchThread w2(server.url(qs("/slow.xml")), dest(), ctx("playlist", "B"));
    // The name is fixed when the worker is built, so it can be compared before either download
    // starts.
    EXPECT_NE(w1.tmp_path, w2.tmp_path);
    // The second worker is connected by hand because run() blocks until its own worker has ended,
    // and the two must overlap. No error handler is needed: a failure shows as a missing result.
    Outcome o2;
    QObject::connect(&w2, &EPGXmlFetchThread::resultReady, &w2,
                     [&](const EpgDownloadResult& r) { o2.result = r; });
    QObject::connect(&w2, &QThread::finished, &w2, [&] { o2.finished = true; });
    w2.start();
    const Outcome o1 = run(w1);
    // Must be waited for before the test returns, because Qt aborts the program when a QThread
    // object is destroyed while its thread still runs.
    ASSERT_TRUE(wait_until([&] { return o2.finished; }));
    ASSERT_TRUE(o1.result);
    ASSERT_TRUE(o2.result);
    // Both workers install to the same path, so whichever came last must have left a whole guide
    // and not a mixture of the two.
    EXPECT_EQ(read_bytes(dest()), guide_xml(50));
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(GuideFetch, CancelDuringTheCapWaitEmitsNothing) {
    ASSERT_TRUE(server.running());
    QDir().mkpath(folder());
    write_bytes(dest(), guide_xml(1));
    server.set_route(qs("/big.xml"), {{"body", guide_xml(400).toStdString()}});
    EPGXmlFetchThread w(server.url(qs("/big.xml")), dest(), ctx("playlist", "P"));
    w.rate_limit_bps = 1000; // the first chunk alone owes minutes
    // A temporary file shows that the download is under way, and the short pause gives the worker
    // time to enter its wait. run() then needs the thread to end, so the cancel has to break into
    // the wait instead of sitting it out.
    const Outcome out = run(w, [&] {
        ASSERT_TRUE(wait_until([&] { return !leftovers().isEmpty(); }));
        QThread::msleep(50);
        w.cancel();
    });
    // A cancelled download sends neither signal; only the end of the thread is seen. The temporary
    // is gone and the old guide is untouched.
    EXPECT_FALSE(out.result);
    EXPECT_FALSE(out.error);
    EXPECT_TRUE(leftovers().isEmpty());
    EXPECT_EQ(read_bytes(dest()), guide_xml(1));
}

TEST_F(GuideFetch, TheCapIsReadAgainWhileTheDownloadRuns) {
    ASSERT_TRUE(server.running());
    // One piece of 8192 bytes is worth an eighth of a second at 65536 bytes per second. The pauses
    // between pieces keep the download going long enough for the cap to be changed in the middle
    // of it.
    server.set_route(
        qs("/capped.xml"),
        {{"body", guide_xml(4000).toStdString()}, {"chunk_size", 8192}, {"chunk_delay", 0.005}});
    EPGXmlFetchThread w(server.url(qs("/capped.xml")), dest(), ctx("playlist", "P"));
    // About 20 s under this cap, while no single wait lasts more than a few seconds (a wait
    // under way finishes under the cap it began with).
    w.rate_limit_bps = 65536;
    const Outcome out = run(w, [&] {
        // The cap must not be lifted before the download has begun, or the worker would never have
        // run under it.
        ASSERT_TRUE(wait_until([&] { return !leftovers().isEmpty(); }));
        w.rate_limit_bps = 0; // lifted: the next chunk opens an uncapped window
    });
    ASSERT_TRUE(out.result);
    // Changing the cap on the way must not lose or repeat data.
    EXPECT_EQ(read_bytes(dest()), guide_xml(4000));
}
