// The parental lock's first lookup of a saved account's kind against a local test server of
// 50,000 live streams: in one request where the server gives the kind's whole list, and one
// request per category where it does not; what the answer places is taken in, and then the
// judge's cost per address once the list is known.
#include "bench_playlist.h"
#include "library/lock_judge.h"
#include "library/stream_placement.h"
#include "support/test_xtream_server.h"
#include "xtream/xtream_api.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

// Fractional milliseconds since t0. The clock is steady, so a change of the system time during a
// run cannot distort a figure.
double ms_since(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Takes its own copy to sort, so the caller's samples keep their order. The middle is index size /
// 2: for five samples the third smallest, for an even count the upper of the two middle ones. No
// samples give 0.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Both runs divide this evenly: 500 categories get 100 streams each, 10 get 5,000 each. Stream ids
// run from 1 to this number, so STREAMS + 1 is an id no list contains.
constexpr int STREAMS = 50000;

// `count` categories, the first `adult` of them protected.
json categories(int count, int adult) {
    json out = json::array();
    // Ids count from 1 while i counts from 0, and the protected categories share one name under
    // different ids. With (500, 20), ids 1 to 20 are "Adult" and id 21 is "Open 20".
    for (int i = 0; i < count; ++i)
        out.push_back({{"category_id", std::to_string(i + 1)},
                       {"category_name", i < adult ? "Adult" : "Open " + std::to_string(i)}});
    return out;
}

// `count` live streams spread over `categories` categories; with `named` false no stream names
// its category (a server that gives no whole list, read per category).
json streams(int count, int categories, bool named) {
    json out = json::array();
    for (int i = 0; i < count; ++i) {
        json item = {{"num", i + 1},
                     {"name", "Channel " + std::to_string(i + 1)},
                     {"stream_type", "live"},
                     {"stream_id", i + 1},
                     {"stream_icon", "http://127.0.0.1:9/logo/" + std::to_string(i + 1) + ".png"},
                     {"epg_channel_id", "channel." + std::to_string(i + 1)},
                     {"added", "1700000000"},
                     {"custom_sid", ""},
                     {"tv_archive", 0},
                     {"direct_source", ""},
                     {"tv_archive_duration", 0}};
        // Streams are dealt out in turn. With 500 categories, stream 1000 (i = 999) lands in
        // category 500, and stream 1001 (i = 1000) wraps round to category 1.
        if (named)
            item["category_id"] = std::to_string(i % categories + 1);
        out.push_back(std::move(item));
    }
    return out;
}

// One round's figures: the time for the answer to arrive, the time to merge it, and how many
// streams the merge placed.
struct Round {
    double lookup_ms = 0;
    double take_ms = 0;
    qsizetype placed = 0;
};

// Starts from a new lookup and an empty placement, so nothing merged in one round shortens the
// next.
Round look_up(const TestXtreamServer& xt) {
    placement::XtreamLookup lookup;
    lookup.snap = xtream::account_snapshot({{"server", xt.server_url().toStdString()},
                                            {"username", xt.username.toStdString()},
                                            {"password", xt.password.toStdString()}},
                                           QString());
    lookup.kind = QStringLiteral("live");
    Round r;
    // The clock starts once the account snapshot is built, leaving that preparation out of the
    // figure.
    const auto t0 = Clock::now();
    const json answer = placement::lookup_xtream(lookup);
    r.lookup_ms = ms_since(t0);
    const auto t1 = Clock::now();
    placement::KindPlacement known;
    placement::merge(known, answer);
    r.take_ms = ms_since(t1);
    r.placed = known.streams.size();
    return r;
}

} // namespace

int main(int argc, char** argv) {
    // Declared first and so destroyed last: the directory outlives the application and the server.
    QTemporaryDir home;
    isolate_home(home);
    QCoreApplication app(argc, argv);
    // The target is the lookup's own default deadline, turned from seconds into milliseconds.
    // look_up leaves that default in place, so target and limit stay the same if it changes.
    const double bound_ms = placement::XtreamLookup{}.deadline * 1000;
    TestXtreamServer xt;
    std::printf("The lock's first lookup of a kind of %d live streams (bound %.0f ms):\n", STREAMS,
                bound_ms);

    // The whole list in one request, 500 categories of which 20 are protected.
    xt.set_answer(QStringLiteral("get_live_categories"), categories(500, 20));
    xt.set_answer(QStringLiteral("get_live_streams"), streams(STREAMS, 500, true));
    std::vector<double> whole, whole_take;
    for (int i = 0; i < 5; ++i) {
        const Round r = look_up(xt);
        whole.push_back(r.lookup_ms + r.take_ms);
        whole_take.push_back(r.take_ms);
        // A wrong count is reported beside the timings, and the round's sample still counts in the
        // median.
        if (r.placed != STREAMS)
            std::printf("  placed %lld streams, not %d\n", static_cast<long long>(r.placed),
                        STREAMS);
    }
    const double w = median(whole);
    std::printf("  the whole list in one request: %.0f ms (median of 5; taking the answer in %.0f "
                "ms on the worker) (target <= %.0f ms: %s)\n",
                w, median(whole_take), bound_ms, w <= bound_ms ? "met" : "MISSED");

    // No whole list: 10 categories of 5,000 streams each, one request each.
    xt.set_answer(QStringLiteral("get_live_categories"), categories(10, 1));
    // These streams carry ids 1 to 5,000 and no category, so the loop below does not compare the
    // placed count with STREAMS.
    xt.set_answer(QStringLiteral("get_live_streams"), streams(STREAMS / 10, 10, false));
    std::vector<double> per;
    for (int i = 0; i < 5; ++i) {
        const Round r = look_up(xt);
        per.push_back(r.lookup_ms + r.take_ms);
    }
    const double p = median(per);
    std::printf("  one request per category (10 x 5,000 streams, after a whole-list request that "
                "places none): %.0f ms (median of 5) (target <= %.0f ms: %s)\n",
                p, bound_ms, p <= bound_ms ? "met" : "MISSED");

    // The judge once the list is known: an open stream, a protected one, one listed nowhere.
    xt.set_answer(QStringLiteral("get_live_categories"), categories(500, 20));
    // Puts the whole list back, since the per-category run replaced both answers; the expected
    // verdicts below depend on its category ids.
    xt.set_answer(QStringLiteral("get_live_streams"), streams(STREAMS, 500, true));
    const json account = {{"server", xt.server_url().toStdString()},
                          {"username", xt.username.toStdString()},
                          {"password", xt.password.toStdString()}};
    placement::XtreamLookup lookup;
    lookup.snap = xtream::account_snapshot(account, QString());
    lookup.kind = QStringLiteral("live");
    placement::LockSnapshot lock;
    lock.active = true;
    // Must match the name that categories() gives its protected entries, or stream 1001 would not
    // count as protected.
    lock.protected_list = json::array({"Adult"});
    lock.accounts = json::array({account});
    // The placement is filed under the key of the same account and kind that the judged addresses
    // are built from.
    placement::merge(lock.xtream[placement::kind_key(account, QStringLiteral("live"))],
                     placement::lookup_xtream(lookup));
    // An empty index: the placements in this snapshot come from the lookup alone.
    lock.rows = std::make_shared<placement::RowIndex>();
    const auto address = [&](int id) {
        return xtream::build_stream_url(xt.server_url(), xt.username, xt.password,
                                        QStringLiteral("live"), json(id), QStringLiteral("ts"),
                                        QString());
    };
    // The expected answers follow from the dealing of streams: 1000 is in category 500, which is
    // open, 1001 in category 1, which is protected, and 50,001 is past the last id.
    const struct {
        const char* name;
        QString text;
        placement::LockAnswer answer;
    } cases[] = {
        {"an open stream", address(1000), placement::LockAnswer::Open},
        {"a protected stream", address(1001), placement::LockAnswer::Protected},
        {"a stream listed nowhere", address(STREAMS + 1), placement::LockAnswer::Unplaced}};
    std::printf("  the judge once the list is known (10,000 judgements each):\n");
    for (const auto& c : cases) {
        const int n = 10000;
        bool right = true;
        const auto t0 = Clock::now();
        // The judge stands left of the && so that it runs in every pass. With `right` first, one
        // wrong answer would skip the remaining calls and make the average too low.
        for (int i = 0; i < n; ++i)
            right = placement::judge(lock, c.text).answer == c.answer && right;
        // Total milliseconds to microseconds per call: 50 ms over 10,000 calls is 5 us.
        const double us = ms_since(t0) * 1000 / n;
        std::printf("    %s: %.1f us per judgement%s (target <= 5000 us: %s)\n", c.name, us,
                    right ? "" : " (WRONG ANSWER)", us <= 5000 ? "met" : "MISSED");
    }
    // Missed targets and wrong answers show only in the printed text, not in the exit code.
    return 0;
}
