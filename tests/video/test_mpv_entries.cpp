// Real libmpv in a player widget under the X server: every entry libmpv expands from a list
// (a served playlist, a data: list, a list inside a list) is judged before anything of it is
// fetched, the entries the owner loads itself are not, and a refused one waits for the owner's
// answer without failing or timing out.
#include "support/spy_wait.h"
#include "support/test_http_server.h"
#include "support/test_media.h"
#include "support/wait_until.h"
#include "support/x_server.h"
#include "video/mpv_player.h"
#include "video/mpv_widget.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace {

QString S(const char* s) {
    return QString::fromUtf8(s);
}

QString list_of(const QStringList& entries) {
    QString text = S("#EXTM3U\n");
    for (const QString& entry : entries)
        text += S("#EXTINF:-1,Entry\n") + entry + S("\n");
    return text;
}

QString data_list(const QStringList& entries) {
    return S("data://application/x-mpegurl;base64,") +
           QString::fromLatin1(list_of(entries).toUtf8().toBase64());
}

// A player widget whose judge refuses the entries named in `refused` and records every call.
struct Judged {
    Judged() {
        window = std::make_unique<QWidget>();
        window->resize(320, 240);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        widget = new MPVWidget(window.get());
        layout->addWidget(widget);
        widget->player()->set_property(S("ao"), S("null"));
        widget->set_start_timeout_ms(1500);
        widget->load_judge.set([this](const QString& play, const QString& entry) {
            std::lock_guard lock(mutex);
            calls.push_back({play, entry});
            return !refused.contains(entry);
        });
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    std::vector<std::pair<QString, QString>> judged() {
        std::lock_guard lock(mutex);
        return calls;
    }
    void refuse(const QStringList& entries) {
        std::lock_guard lock(mutex);
        refused = entries;
    }

    std::mutex mutex;
    QStringList refused;
    std::vector<std::pair<QString, QString>> calls;
    std::unique_ptr<QWidget> window;
    MPVWidget* widget = nullptr;
};

class MpvEntries : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_OR_FAIL_IN_CI(x_server::missing_xcb());
        const nlohmann::ordered_json ts = {{"body_file", test_media::mpegts().toStdString()},
                                           {"headers", {{"Content-Type", "video/mp2t"}}}};
        server.set_route(S("/a.ts"), ts);
        server.set_route(S("/b.ts"), ts);
        serve_list(S("/list.m3u"), {a(), b()});
        serve_list(S("/outer.m3u"), {server.url(S("/list.m3u"))});
    }
    void serve_list(const QString& path, const QStringList& entries) {
        server.set_route(path, {{"body", list_of(entries).toStdString()},
                                {"headers", {{"Content-Type", "audio/x-mpegurl"}}}});
    }
    QString a() const { return server.url(S("/a.ts")); }
    QString b() const { return server.url(S("/b.ts")); }
    // How often the server was asked for `path`.
    int gets(const char* path) const {
        int n = 0;
        for (const auto& r : server.requests())
            if (r.value("path", "") == path)
                ++n;
        return n;
    }

    TestHttpServer server;
};

// Each road to a list: a served playlist, a data: list, and a list inside a list. The first
// entry is refused: nothing of it, nor of the entry after it, is fetched; the owner hears of it
// once, and the play neither fails nor times out while the answer is awaited. Answered "go on"
// once the judge lets it open, the play starts again and plays it.
TEST_F(MpvEntries, AnExpandedEntryIsJudgedBeforeItIsFetched) {
    const struct {
        const char* name;
        QString play;
    } roads[] = {
        {"served list", server.url(S("/list.m3u"))},
        {"data: list", data_list({a(), b()})},
        {"list inside a list", server.url(S("/outer.m3u"))},
    };
    for (const auto& road : roads) {
        const QString& play = road.play;
        SCOPED_TRACE(std::string(road.name) + ": " + play.left(60).toStdString());
        server.clear_requests();
        Judged j;
        j.refuse({a()});
        QSignalSpy refused(j.widget, &MPVWidget::loadRefused);
        QSignalSpy started(j.widget, &MPVWidget::playbackStarted);
        QSignalSpy failed(j.widget, &MPVWidget::playbackFailed);
        j.widget->play(play);
        ASSERT_TRUE(wait_for_records(refused, 1, 10000));
        EXPECT_EQ(refused[0][0].toString(), play);
        EXPECT_EQ(refused[0][1].toString(), a());
        EXPECT_TRUE(j.widget->refusal_is(play, a()));
        QTest::qWait(2500); // past the start timeout
        EXPECT_EQ(gets("/a.ts"), 0);
        EXPECT_EQ(gets("/b.ts"), 0) << "nothing after the refused entry opens either";
        EXPECT_EQ(refused.count(), 1);
        EXPECT_EQ(started.count(), 0);
        EXPECT_EQ(failed.count(), 0) << "the refusal waits for its answer";
        // Only entries libmpv expanded are judged, never the play's own address.
        for (const auto& [judged_play, entry] : j.judged()) {
            EXPECT_EQ(judged_play, play);
            EXPECT_NE(entry, play);
        }

        j.refuse({});
        j.widget->answer_refusal(true);
        ASSERT_TRUE(wait_for_records(started, 1, 10000));
        EXPECT_GE(gets("/a.ts"), 1);
        EXPECT_FALSE(j.widget->refusal_is(play, a()));
        EXPECT_EQ(failed.count(), 0);
    }
}

// Answered "stay closed", nothing more of the play opens; an owner that loads its entries
// itself (a grid cell) has its play started again by its own load when it goes on.
TEST_F(MpvEntries, TheOwnersAnswerEndsOrStartsThePlayAgain) {
    const QString list = server.url(S("/list.m3u"));
    {
        Judged j;
        j.refuse({a()});
        QSignalSpy refused(j.widget, &MPVWidget::loadRefused);
        j.widget->play(list);
        ASSERT_TRUE(wait_for_records(refused, 1, 10000));
        const int asked = gets("/list.m3u");
        j.widget->answer_refusal(false);
        QTest::qWait(1000);
        EXPECT_EQ(gets("/list.m3u"), asked) << "not started again";
        EXPECT_EQ(gets("/a.ts") + gets("/b.ts"), 0);
        EXPECT_FALSE(j.widget->refusal_is(list, a()));
    }
    server.clear_requests();
    {
        Judged j;
        j.refuse({a()});
        QSignalSpy refused(j.widget, &MPVWidget::loadRefused);
        QSignalSpy started(j.widget, &MPVWidget::playbackStarted);
        j.widget->player()->command_async({S("loadfile"), list, S("replace")});
        ASSERT_TRUE(wait_for_records(refused, 1, 10000));
        EXPECT_EQ(refused[0][0].toString(), list);
        const int asked = gets("/list.m3u");
        EXPECT_EQ(gets("/a.ts"), 0);
        j.refuse({});
        j.widget->answer_refusal(true);
        ASSERT_TRUE(wait_for_records(started, 1, 10000));
        EXPECT_GT(gets("/list.m3u"), asked) << "its own load started it again";
        EXPECT_GE(gets("/a.ts"), 1);
    }
}

// An entry the judge lets open costs the judge's call alone: the list plays as it does with
// no judge, and a new play of the owner's is never taken for an entry of the last one.
TEST_F(MpvEntries, AnOpenEntryPlaysAndANewPlayIsTheOwnersOwn) {
    Judged j;
    QSignalSpy started(j.widget, &MPVWidget::playbackStarted);
    QSignalSpy refused(j.widget, &MPVWidget::loadRefused);
    j.widget->play(server.url(S("/list.m3u")));
    ASSERT_TRUE(wait_for_records(started, 1, 10000));
    EXPECT_GE(gets("/a.ts"), 1);
    ASSERT_FALSE(j.judged().empty());
    EXPECT_EQ(j.judged()[0].second, a());
    // Refused as an expanded entry, the same address loaded by the owner plays.
    j.refuse({a(), b()});
    const std::size_t judged = j.judged().size();
    j.widget->play(a());
    ASSERT_TRUE(wait_for_records(started, 2, 10000));
    EXPECT_EQ(refused.count(), 0);
    EXPECT_EQ(j.judged().size(), judged) << "the owner's own load is not judged";
}

// A grid's leave ends a cell's player on a thread of its own (end_player_elsewhere) while
// libmpv waits in the hook for the judge of an expanded entry. The judge, held until the
// player has left the widget, still closes the entry; nothing crashes, the refusal of a player
// that is gone is told to nobody, the player ends once the judge has answered, and the process
// goes on playing.
TEST_F(MpvEntries, AJudgeHeldWhileThePlayerEndsElsewhereStillClosesTheEntry) {
    Judged j;
    std::mutex mutex;
    std::condition_variable changed;
    bool judging = false;
    bool answer = false;
    j.widget->load_judge.set([&](const QString&, const QString&) {
        std::unique_lock lock(mutex);
        judging = true;
        changed.notify_all();
        changed.wait(lock, [&] { return answer; });
        return false;
    });
    QSignalSpy refused(j.widget, &MPVWidget::loadRefused);
    j.widget->play(server.url(S("/list.m3u")));
    ASSERT_TRUE(wait_until(
        [&] {
            std::lock_guard lock(mutex);
            return judging;
        },
        10000));
    bool ended = false;
    ASSERT_TRUE(j.widget->end_player_elsewhere([&] { ended = true; }));
    EXPECT_EQ(j.widget->player(), nullptr);
    {
        std::lock_guard lock(mutex);
        answer = true;
    }
    changed.notify_all();
    ASSERT_TRUE(wait_until([&] { return ended; }, 10000));
    QTest::qWait(200);
    EXPECT_EQ(gets("/a.ts"), 0) << "the entry stays closed";
    EXPECT_EQ(gets("/b.ts"), 0);
    EXPECT_EQ(refused.count(), 0) << "nobody is asked about a player that is gone";

    Judged next;
    QSignalSpy started(next.widget, &MPVWidget::playbackStarted);
    next.widget->play(a());
    EXPECT_TRUE(wait_for_records(started, 1, 10000));
}

} // namespace
