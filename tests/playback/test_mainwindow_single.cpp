// Single sources, resume positions, the Open Stream dialog and drops in the constructed window
// (no display server: the player is real but draws nowhere).
#include "config/config_state.h"
#include "controls/toolbar_state.h"
#include "library/library_menus.h"
#include "library/library_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "playback/playback_state.h"
#include "playback/resume_state.h"
#include "playlists/playlist_state.h"
#include "recording/recording_state.h"
#include "support/fake_prompter.h"
#include "support/spy_wait.h"
#include "support/test_files.h"
#include "support/test_http_server.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "video/fake_player.h"
#include "video/mpv_widget.h"
#include "xtream/xtream_state.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using json = nlohmann::ordered_json;

QString Q(const char* text) {
    return QString::fromUtf8(text);
}

// Answers questions from its queue, and first runs what a test wants to happen while the
// question is open (in the program: what the modal loop delivers meanwhile).
class PromptWithEvents : public FakePrompter {
public:
    std::function<void()> while_asking;
    QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton default_button) override {
        last_buttons = buttons;
        last_default = default_button;
        if (while_asking)
            while_asking();
        return FakePrompter::question(parent, title, text, buttons, default_button);
    }
    QMessageBox::StandardButtons last_buttons;
    QMessageBox::StandardButton last_default = QMessageBox::NoButton;
};

class SingleSource : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        set_prompter(&fake); // the base's Installed puts the real one back at the end
        open_window();
        ASSERT_TRUE(tmp.isValid());
        w->_resume->_resume_clock = [this] { return now; };
        w->_resume->_resume_steady_clock = [this] { return steady; };
        w->_xtream->xtream_account = json{{"server", "http://srv:8080"}, {"username", "ann"}};
    }
    void TearDown() override { w.reset(); }
    // What a confirmed playback looks like to the position slot.
    void confirm_start() { w->videoWidget->_starting_new_playback = false; }
    QString media_file(const char* name) {
        const QString path = tmp.filePath(Q(name));
        write_file(path, "not really media");
        return path;
    }
    json stored(const QString& key) const {
        const auto it = w->_resume->resume_positions.find(key.toStdString());
        return it == w->_resume->resume_positions.end() ? json() : *it;
    }
    // Time passes on both clocks.
    void pass(double seconds) {
        now += seconds;
        steady += seconds;
    }
    // The wall clock, and the monotonic one that times the saves.
    double now = 1'700'000'000.0;
    double steady = 50.0;
    QTemporaryDir tmp;
    PromptWithEvents fake;
};

TEST_F(SingleSource, StateOfAStart) {
    const QString clip = media_file("clip.mkv");
    w->_play_single_source(clip, Q("clip.mkv"), std::nullopt, std::nullopt, Q("movie"));
    EXPECT_TRUE(w->_playback->direct_local_playback) << "an existing file plays directly";
    EXPECT_EQ(w->_resume->current_resume_key, std::nullopt) << "a local film gets no key";
    EXPECT_EQ(fake.count(Q("question")), 0);
    EXPECT_EQ(w->_playback->last_local_dir, QFileInfo(tmp.path()).canonicalFilePath());
    EXPECT_EQ(w->config["lastLocalDir"], QFileInfo(tmp.path()).canonicalFilePath().toStdString());
    EXPECT_EQ(w->_playback->current_channel_index, -1);
    EXPECT_EQ(w->videoWidget->current_url.get(), clip);
    EXPECT_EQ(w->windowTitle(), Q("clip.mkv"));

    w->_playback->last_paused_position = 50.0; // a pause of the item before
    w->_play_single_source(Q("http://h/film.mp4"), Q("Film"), std::nullopt, std::nullopt, Q("vod"));
    EXPECT_EQ(w->_playback->last_paused_position, std::nullopt) << "does not carry over";
    EXPECT_FALSE(w->_playback->direct_local_playback);
    EXPECT_EQ(w->_resume->current_resume_key, Q("http://h/film.mp4"))
        << "a URL of type vod keys itself";
    EXPECT_EQ(w->_library->recent_channels[0]["resume_key"], "http://h/film.mp4");
    EXPECT_EQ(w->_library->recent_channels[0]["type"], "vod");
    w->_play_single_source(Q("http://h/film.mp4"), Q("Film"));
    EXPECT_EQ(w->_resume->current_resume_key, std::nullopt) << "the same URL without a type";

    // No label and no record name.
    w->_play_single_source(Q("http://h/x"));
    EXPECT_EQ(w->_playback->current_channel_name, Q("Stream"));
    EXPECT_EQ(w->config["lastChannel"], json({{"name", "Stream"}, {"url", "http://h/x"}}));
    EXPECT_EQ(w->_library->recent_channels[0]["name"], "Stream");
    // A record name wins for the channel name, the recents and the title.
    w->_play_single_source(Q("http://h/y"), Q("Shown"), Q("Recorded"));
    EXPECT_EQ(w->_playback->current_channel_name, Q("Recorded"));
    EXPECT_EQ(w->windowTitle(), Q("Recorded"));
    EXPECT_EQ(w->_library->recent_channels[0]["name"], "Recorded");
}

TEST_F(SingleSource, RecordingPathStatusLineAndRecentRows) {
    // Automatic recording off: no first path, the provider is handed over anyway.
    w->_play_single_source(Q("http://h/a"), Q("A"));
    EXPECT_EQ(w->videoWidget->_pending_record_path, std::nullopt);
    ASSERT_TRUE(static_cast<bool>(w->videoWidget->record_path_provider.get()));
    EXPECT_EQ(w->videoWidget->record_path_provider.get()(), std::nullopt);
    // On: the first path is named after what plays, asked for before the player starts.
    w->record_dir = tmp.filePath(Q("rec"));
    w->_recording->record_enabled = true;
    w->_play_single_source(Q("http://h/b"), Q("Shown"), Q("Film B"));
    ASSERT_TRUE(w->videoWidget->_pending_record_path.has_value());
    EXPECT_TRUE(QFileInfo(*w->videoWidget->_pending_record_path).fileName().startsWith(Q("Film")));
    EXPECT_TRUE(w->videoWidget->_pending_record_path->endsWith(Q(".ts")));
    w->_recording->record_enabled = false;

    // The status line of an earlier failure is cleared.
    w->show_status(Q("x"), true);
    w->_play_single_source(Q("http://h/c"), Q("C"));
    EXPECT_FALSE(w->statusLabel->isVisibleTo(w.get()));

    // A recent entry whose URL a row of the loaded list holds plays as that row; one with a
    // stored key plays as a single source even then. (The first view's category rows go.)
    w->sidebar->clear();
    auto* row = new QListWidgetItem(Q("Row"));
    row->setData(Qt::UserRole, Q("http://h/row"));
    row->setData(Qt::UserRole + 1, Q("Row name"));
    w->sidebar->addItem(row);
    library::RecentSelection sel;
    sel.url = Q("http://h/row");
    sel.name = Q("Recent name");
    sel.label = Q("Recent name (Last played)");
    w->on_recent_channel_selected(sel);
    EXPECT_EQ(w->_playback->current_channel_index, 0);
    EXPECT_EQ(w->_playback->current_channel_name, Q("Row name"));
    sel.resume_key = Q("http://h/row");
    sel.entry_type = Q("vod");
    w->on_recent_channel_selected(sel);
    EXPECT_EQ(w->_playback->current_channel_index, -1);
    EXPECT_EQ(w->_resume->current_resume_key, Q("http://h/row"));
    EXPECT_EQ(w->windowTitle(), Q("Recent name"));
}

TEST_F(SingleSource, DetailReturnOnlyWhenArmed) {
    w->_xtream->xtream_mode = true;
    w->_xtream->detail_context = json{{"type", "movie"}};
    w->_play_single_source(Q("http://h/f"), Q("F"));
    EXPECT_FALSE(w->_xtream->detail_return_active);
    w->_xtream->detail_return_armed = true;
    w->_play_single_source(Q("http://h/f"), Q("F"));
    EXPECT_TRUE(w->_xtream->detail_return_active);
    EXPECT_FALSE(w->_xtream->detail_return_armed) << "the arming is used up";
    EXPECT_EQ(w->_library->recent_channels[0]["type"], "movie")
        << "the type comes from the detail page";
    w->_play_single_source(Q("http://h/g"), Q("G"));
    EXPECT_FALSE(w->_xtream->detail_return_active);
}

TEST_F(SingleSource, LiveGuideContextOnlyForLiveEntries) {
    const json ctx = {{"stream_id", 5}, {"channel_name", "News"}};
    w->_play_single_source(Q("http://h/live"), Q("News"), Q("News"), std::nullopt, Q("live"), ctx);
    // The entry keeps the context as the guide completed it.
    EXPECT_EQ(
        w->_library->recent_channels[0]["epg_ctx"],
        (json{{"stream_id", 5}, {"channel_name", "News"}, {"offset", 0}, {"tvg_name", "News"}}));
    // Live without a context, from a detail page carrying a stream id: built from it.
    w->_xtream->detail_context = json{{"type", "live"}, {"meta", {{"stream_id", 77}}}};
    w->_play_single_source(Q("http://h/live2"), Q("Two"), std::nullopt, std::nullopt, Q("live"));
    EXPECT_EQ(w->_library->recent_channels[0]["epg_ctx"]["stream_id"], 77);
    EXPECT_EQ(w->_library->recent_channels[0]["epg_ctx"]["account"]["username"],
              w->_xtream->xtream_account["username"]);
    EXPECT_FALSE(w->_library->recent_channels[0]["epg_ctx"]["account"].contains("password"));
    EXPECT_EQ(w->_library->recent_channels[0]["epg_ctx"]["channel_name"], "Two");
    // A film carries none.
    w->_xtream->detail_context = json::object();
    w->_play_single_source(Q("http://h/film"), Q("Film"), std::nullopt, std::nullopt, Q("movie"),
                           ctx);
    EXPECT_FALSE(w->_library->recent_channels[0].contains("epg_ctx"));
}

TEST_F(SingleSource, ResumeQuestionAndStartPosition) {
    const auto key = w->_resume_key_for_movie(42);
    ASSERT_EQ(key, Q("http://srv:8080|ann|movie|42"));
    w->_resume->resume_positions[key->toStdString()] =
        json{{"position", 754.2}, {"duration", 5400}, {"updated", 1.0}};
    const json before = w->_resume->resume_positions;

    fake.question_answers = {QMessageBox::Yes};
    w->_play_single_source(Q("http://h/movie/42.mkv"), Q("Film"), Q("Film"), key);
    ASSERT_EQ(fake.count(Q("question")), 1);
    EXPECT_EQ(fake.last(Q("question"))->title, Q("Resume Playback"));
    EXPECT_EQ(fake.last(Q("question"))->text, Q("Resume from 12:34? (Total 1:30:00)"));
    EXPECT_EQ(fake.last_buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(fake.last_default, QMessageBox::Yes);
    EXPECT_EQ(w->_resume->pending_seek_position, 754.2);
    EXPECT_EQ(w->_resume->current_resume_key, key);
    EXPECT_EQ(w->_library->recent_channels[0]["resume_key"], key->toStdString());

    fake.question_answers = {QMessageBox::No};
    w->_play_single_source(Q("http://h/movie/42.mkv"), Q("Film"), Q("Film"), key);
    EXPECT_EQ(w->_resume->pending_seek_position, std::nullopt) << "No starts from the beginning";
    EXPECT_EQ(w->_resume->resume_positions, before) << "the question never changes the map";
    // A position too close to the end asks nothing.
    w->_resume->resume_positions[key->toStdString()]["position"] = 5390;
    w->_play_single_source(Q("http://h/movie/42.mkv"), Q("Film"), Q("Film"), key);
    EXPECT_EQ(fake.count(Q("question")), 2);
    EXPECT_EQ(w->_resume->pending_seek_position, std::nullopt);
}

// While the question for the next item is open, the item still playing keeps reporting; its
// positions stay with its own key. The resumed item's first report (from before its seek)
// replaces nothing.
TEST_F(SingleSource, StrayReportsNeverReachTheNewKey) {
    const QString first = *w->_resume_key_for_movie(1);
    const QString second = *w->_resume_key_for_movie(2);
    w->_play_single_source(Q("http://h/1.mkv"), Q("One"), Q("One"), first);
    confirm_start();
    w->_on_playback_position(600.0, 3000.0);
    ASSERT_EQ(stored(first)["position"], 600.0);
    w->_resume->resume_positions[second.toStdString()] =
        json{{"position", 1200.0}, {"duration", 2400.0}, {"updated", 5.0}};

    fake.question_answers = {QMessageBox::Yes};
    fake.while_asking = [this] {
        pass(6);
        w->_on_playback_position(610.0, 3000.0);
    };
    w->_play_single_source(Q("http://h/2.mkv"), Q("Two"), Q("Two"), second);
    fake.while_asking = nullptr;
    EXPECT_EQ(stored(second)["position"], 1200.0) << "the first film's report went to the second";
    EXPECT_EQ(stored(first)["position"], 610.0);
    ASSERT_EQ(w->_resume->pending_seek_position, 1200.0);

    // The player reports from before the seek: at once after the request, and once confirmed
    // while the seek is still pending.
    pass(6);
    w->_on_playback_position(0.4, 2400.0);
    confirm_start();
    w->_on_playback_position(0.8, 2400.0);
    EXPECT_EQ(stored(second)["position"], 1200.0);
    // The seek was issued, but a report taken before it landed is still queued: it never
    // lowers the stored place; reports from the resumed place count again.
    w->videoWidget->cleanup();
    w->videoWidget->set_player(std::make_unique<FakePlayer>());
    w->_on_playback_started();
    EXPECT_FALSE(w->_resume->pending_seek_position);
    pass(6);
    w->_on_playback_position(0.9, 2400.0);
    EXPECT_EQ(stored(second)["position"], 1200.0);
    w->_on_playback_position(1206.0, 2400.0);
    EXPECT_EQ(stored(second)["position"], 1206.0);
}

// Only the report from before the resume seek is kept out: when the seek does not land (or the
// user goes back at once), playback from the earlier place is stored again.
TEST_F(SingleSource, ReportsBelowTheResumePlaceCountOnceTheSeekIsIssued) {
    const QString key = *w->_resume_key_for_movie(3);
    for (const double first_report : {0.9, 700.0}) {
        SCOPED_TRACE(first_report);
        w->_resume->resume_positions[key.toStdString()] =
            json{{"position", 1200.0}, {"duration", 2400.0}, {"updated", 5.0}};
        fake.question_answers = {QMessageBox::Yes};
        w->_play_single_source(Q("http://h/3.mkv"), Q("Three"), Q("Three"), key);
        ASSERT_EQ(w->_resume->pending_seek_position, 1200.0);
        confirm_start();
        w->videoWidget->cleanup();
        w->videoWidget->set_player(std::make_unique<FakePlayer>());
        w->_on_playback_started();
        pass(6);
        w->_on_playback_position(first_report, 2400.0);
        EXPECT_EQ(stored(key)["position"], 1200.0) << "a report queued before the seek";
        pass(6);
        w->_on_playback_position(first_report + 5.0, 2400.0);
        EXPECT_EQ(stored(key)["position"], first_report + 5.0);
        pass(6);
        w->_on_playback_position(first_report + 10.0, 2400.0);
        EXPECT_EQ(stored(key)["position"], first_report + 10.0);
    }
}

TEST_F(SingleSource, ARecentEntryWithoutANameNeverShowsItsCredentials) {
    const QString url = Q("http://user:secret@h/movie/1.mkv");
    // An unnamed recent entry comes with its URL as label and name.
    w->_play_single_source(url, url, url);
    EXPECT_FALSE(w->windowTitle().contains(Q("secret"))) << w->windowTitle().toStdString();
    EXPECT_FALSE(w->_playback->current_channel_name->contains(Q("secret")));
    EXPECT_EQ(w->config["lastChannel"]["url"], url.toStdString()); // the player needs it whole
    EXPECT_EQ(w->config["lastChannel"]["name"].get<std::string>().find("secret"),
              std::string::npos);
}

// After the wall clock steps back (a time sync, a manual change) positions are still saved
// every five seconds, not only once the clock has caught up.
TEST_F(SingleSource, AWallClockStepBackDoesNotHoldBackTheSaves) {
    const QString key = *w->_resume_key_for_episode(7, 902);
    w->_play_single_source(Q("http://h/ep2.mkv"), Q("Ep"), Q("Ep"), key);
    confirm_start();
    w->_on_playback_position(100.0, 400.0);
    ASSERT_EQ(w->config["resumePositions"][key.toStdString()]["position"], 100.0);
    now -= 3600;
    for (double pos : {110.0, 120.0, 130.0}) {
        SCOPED_TRACE(pos);
        pass(6);
        w->_on_playback_position(pos, 400.0);
        EXPECT_EQ(w->config["resumePositions"][key.toStdString()]["position"], pos);
        EXPECT_EQ(w->config["resumePositions"][key.toStdString()]["updated"], now);
    }
}

TEST_F(SingleSource, PositionReportsAndHandOver) {
    const QString key = *w->_resume_key_for_episode(7, 901);
    EXPECT_EQ(key, Q("http://srv:8080|ann|series|7|ep|901"));
    w->_play_single_source(Q("http://h/ep.mkv"), Q("Ep"), Q("Ep"), key);
    confirm_start();
    w->_on_playback_position(100.0, 400.0);
    EXPECT_EQ(w->_toolbar->_buffer_progress_percent, 25.0);
    EXPECT_EQ(w->config["resumePositions"][key.toStdString()]["position"], 100.0)
        << "the first accepted report goes to the store at once";
    pass(4.9);
    w->_on_playback_position(120.0, 400.0);
    EXPECT_EQ(stored(key)["position"], 120.0);
    EXPECT_EQ(w->config["resumePositions"][key.toStdString()]["position"], 100.0);
    pass(0.1);
    w->_on_playback_position(130.0, 400.0);
    EXPECT_EQ(w->config["resumePositions"][key.toStdString()]["position"], 130.0);
    EXPECT_TRUE(w->_cfg->_config_dirty_keys.count("resumePositions"));

    // 501 entries at a save: the oldest goes.
    for (int i = 0; i < 500; ++i)
        w->_resume->resume_positions["k" + std::to_string(i)] =
            json{{"position", 5}, {"duration", 60}, {"updated", 10 + i}};
    pass(5);
    w->_on_playback_position(200.0, 400.0);
    EXPECT_EQ(w->_resume->resume_positions.size(), 500u);
    EXPECT_FALSE(w->_resume->resume_positions.contains("k0"));
    EXPECT_TRUE(w->_resume->resume_positions.contains(key.toStdString()));

    // A local file: the buffer bar moves, nothing is stored.
    const QString clip = media_file("ep.mkv");
    w->_play_single_source(clip, Q("ep"), Q("ep"), Q("local-key"));
    confirm_start();
    w->_on_playback_position(50.0, 100.0);
    EXPECT_EQ(w->_toolbar->_buffer_play_pos, 50.0);
    EXPECT_EQ(w->_toolbar->_buffer_progress_percent, 50.0);
    EXPECT_FALSE(w->_resume->resume_positions.contains("local-key"));
}

TEST_F(SingleSource, RecentMenuReplaysWithTheStoredKeyAndType) {
    const QString key = *w->_resume_key_for_movie(9);
    w->_resume->resume_positions[key.toStdString()] =
        json{{"position", 300.0}, {"duration", 3600.0}, {"updated", 1.0}};
    w->add_recent_channel(Q("Film"), Q("http://h/9.mkv"), key, Q("movie"));
    ASSERT_FALSE(w->recentMenu->actions().isEmpty());
    fake.question_answers = {QMessageBox::Yes};
    w->recentMenu->actions()[0]->trigger();
    EXPECT_EQ(fake.count(Q("question")), 1) << "the stored key finds its position";
    EXPECT_EQ(w->_resume->current_resume_key, key);
    EXPECT_EQ(w->_resume->pending_seek_position, 300.0);
    EXPECT_EQ(w->_library->recent_channels[0]["resume_key"], key.toStdString())
        << "not the URL form";
    EXPECT_EQ(w->_library->recent_channels[0]["type"], "movie");
    EXPECT_EQ(w->_library->recent_channels[0]["name"], "Film");
}

TEST_F(SingleSource, LastLocalFolder) {
    EXPECT_EQ(w->_get_last_local_dir(), QDir::homePath()) << "nothing stored";
    w->config["lastLocalDir"] = tmp.path().toStdString();
    EXPECT_EQ(w->_get_last_local_dir(), tmp.path());
    w->config["lastLocalDir"] = tmp.filePath(Q("gone")).toStdString();
    EXPECT_EQ(w->_get_last_local_dir(), QDir::homePath()) << "a removed folder";
    w->config["lastLocalDir"] = 5;
    EXPECT_EQ(w->_get_last_local_dir(), QDir::homePath()) << "no text";
    QDir().mkpath(QDir::home().filePath(Q("Films")));
    w->config["lastLocalDir"] = "~/Films";
    EXPECT_EQ(w->_get_last_local_dir(), QDir::home().filePath(Q("Films")));

    // The next start opens the file dialog in the folder of the last local file played.
    w->_play_single_source(media_file("a.mkv"));
    w->_flush_config_now();
    w.reset();
    MainWindow again;
    EXPECT_EQ(again._playback->last_local_dir, QFileInfo(tmp.path()).canonicalFilePath());
}

// ---- Open Stream dialog ----

struct Dialog {
    std::unique_ptr<QDialog> dialog;
    QTabWidget* tabs;
    QLineEdit* url;
    QLineEdit* path;
    QPushButton* browse;
    QDialogButtonBox* buttons;
    explicit Dialog(MainWindow& w) : dialog(w._build_open_stream_dialog()) {
        tabs = dialog->findChild<QTabWidget*>(Q("openStreamTabs"));
        url = dialog->findChild<QLineEdit*>(Q("openStreamUrlEdit"));
        path = dialog->findChild<QLineEdit*>(Q("openStreamPathEdit"));
        browse = dialog->findChild<QPushButton*>(Q("openStreamBrowseButton"));
        buttons = dialog->findChild<QDialogButtonBox*>();
    }
    void ok() { buttons->button(QDialogButtonBox::Ok)->click(); }
};

// The dialog opens with typing in its URL field: a URL and Enter play it. The File page's
// first control takes the focus when that page is chosen.
TEST_F(SingleSource, OpenStreamTakesATypedUrlAndEnter) {
    Dialog d(*w);
    d.dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.dialog.get()));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), d.url);
    QTest::keyClicks(QApplication::focusWidget(), Q("http://127.0.0.1:9/typed.ts"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(fake.count(Q("warning")), 0);
    EXPECT_EQ(d.dialog->result(), int(QDialog::Accepted));
    EXPECT_EQ(w->videoWidget->current_url.get(), Q("http://127.0.0.1:9/typed.ts"));

    Dialog again(*w);
    again.dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(again.dialog.get()));
    again.tabs->setCurrentIndex(1);
    EXPECT_EQ(QApplication::focusWidget(), again.browse);
}

// A stream started while a film or series page is shown brings the video page forward, as the
// page's own Watch does, whichever road started it.
TEST_F(SingleSource, AStreamStartedOverADetailPageShowsTheVideoPage) {
    const std::vector<std::pair<const char*, std::function<void()>>> roads = {
        {"open stream",
         [&] {
             Dialog d(*w);
             d.url->setText(Q("http://127.0.0.1:9/opened.ts"));
             d.ok();
         }},
        {"single source", [&] { w->_play_single_source(Q("http://127.0.0.1:9/b.ts"), Q("B")); }},
        {"channel", [&] { w->_play_channel(Q("http://127.0.0.1:9/c.ts"), Q("C")); }},
    };
    for (const auto& [name, start] : roads) {
        SCOPED_TRACE(name);
        w->_show_detail_page();
        ASSERT_EQ(w->rightStack->currentIndex(), 1);
        start();
        EXPECT_EQ(w->rightStack->currentIndex(), 0);
        EXPECT_FALSE(w->_xtream->showing_detail);
    }
}

TEST_F(SingleSource, OpenStreamDialog) {
    Dialog d(*w);
    ASSERT_TRUE(d.tabs && d.url && d.path && d.browse && d.buttons);
    EXPECT_EQ(d.dialog->windowTitle(), Q("Open Stream"));
    EXPECT_EQ(d.dialog->minimumSize(), QSize(520, 200));
    ASSERT_EQ(d.tabs->count(), 2);
    EXPECT_EQ(d.tabs->tabText(0), Q("URL"));
    EXPECT_EQ(d.tabs->tabText(1), Q("File"));
    EXPECT_EQ(d.tabs->currentIndex(), 0);
    EXPECT_TRUE(d.path->isReadOnly());
    EXPECT_TRUE(d.url->placeholderText().startsWith(Q("https://")));
    EXPECT_TRUE(d.url->placeholderText().endsWith(Q("/stream")));

    d.url->setText(Q("   "));
    d.ok();
    ASSERT_EQ(fake.count(Q("warning")), 1);
    EXPECT_EQ(fake.last(Q("warning"))->title, Q("Open Stream"));
    EXPECT_EQ(fake.last(Q("warning"))->text, Q("Please enter a stream URL."));
    EXPECT_EQ(d.dialog->result(), 0) << "the dialog stays open";
    EXPECT_EQ(d.url->text(), Q("   "));

    d.url->setText(Q("  http://h/live.ts \n"));
    d.ok();
    EXPECT_EQ(d.dialog->result(), QDialog::Accepted);
    EXPECT_EQ(w->videoWidget->current_url.get(), Q("http://h/live.ts"));
    EXPECT_EQ(w->_playback->current_channel_name, Q("Stream"));

    Dialog f(*w);
    f.tabs->setCurrentIndex(1);
    f.ok();
    EXPECT_EQ(fake.last(Q("warning"))->text, Q("Please choose a local file."));
    EXPECT_EQ(f.dialog->result(), 0);
}

TEST_F(SingleSource, OpenStreamBrowsePlaysAtOnce) {
    const QString list = media_file("list.m3u");
    w->_playback->last_local_dir = tmp.path();
    Dialog d(*w);
    d.tabs->setCurrentIndex(1);
    d.browse->click(); // cancelled
    EXPECT_EQ(fake.last(Q("get_open_file_name"))->title, Q("Select Media File"));
    EXPECT_EQ(fake.last(Q("get_open_file_name"))->text, tmp.path()) << "opens in the last folder";
    EXPECT_EQ(d.dialog->result(), 0);
    EXPECT_EQ(w->videoWidget->current_url.get(), std::nullopt);

    fake.file_answers = {list};
    d.browse->click();
    EXPECT_EQ(d.dialog->result(), QDialog::Accepted) << "closed without OK";
    EXPECT_EQ(d.path->text(), list);
    EXPECT_EQ(w->videoWidget->current_url.get(), list) << "a chosen playlist is played as media";
    EXPECT_TRUE(w->_playlists->_playlist_workers.empty());
    EXPECT_EQ(w->_playback->current_channel_name, Q("list.m3u"));
}

TEST_F(SingleSource, OpenStreamActionIsConnected) {
    ASSERT_NE(w->openStreamAction, nullptr);
    EXPECT_EQ(w->openStreamAction->shortcut(), QKeySequence(Q("Ctrl+O")));
    // Runs the dialog modally; cancel it from inside its loop.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(top))
                d->reject();
    });
    guard.start(3000);
    w->openStreamAction->trigger();
    EXPECT_TRUE(guard.isActive()) << "the dialog was not modal or did not close";
    EXPECT_EQ(w->videoWidget->current_url.get(), std::nullopt) << "Cancel plays nothing";
}

// ---- Drops ----

class Drops : public SingleSource {
protected:
    // Delivers a drop of `data` to the window; answers whether it was accepted.
    bool drop(QMimeData* data) {
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.get(), &enter);
        entered = enter.isAccepted();
        QDropEvent ev(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.get(), &ev);
        const bool accepted = ev.isAccepted();
        delete data;
        return accepted;
    }
    static QMimeData* urls(const QList<QUrl>& list) {
        auto* d = new QMimeData;
        d->setUrls(list);
        return d;
    }
    static QMimeData* text(const QString& t) {
        auto* d = new QMimeData;
        d->setText(t);
        return d;
    }
    bool entered = false;
};

TEST_F(Drops, EachItemTakesItsRoad) {
    // A local media file plays under its stem.
    const QString clip = media_file("clip.mkv");
    EXPECT_TRUE(drop(urls({QUrl::fromLocalFile(clip), QUrl::fromLocalFile(media_file("b.mp4"))})));
    EXPECT_TRUE(entered);
    EXPECT_EQ(w->videoWidget->current_url.get(), clip) << "only the first of several files";
    EXPECT_EQ(w->_playback->current_channel_name, Q("clip"));
    EXPECT_TRUE(w->_playback->direct_local_playback);

    // A folder takes the file road under its name.
    QDir(tmp.path()).mkdir(Q("Films"));
    EXPECT_TRUE(drop(urls({QUrl::fromLocalFile(tmp.filePath(Q("Films")))})));
    EXPECT_EQ(w->videoWidget->current_url.get(), tmp.filePath(Q("Films")));
    EXPECT_EQ(w->_playback->current_channel_name, Q("Films"));
    EXPECT_FALSE(w->_playback->direct_local_playback) << "a folder is no local file";

    // A remote URL plays as a stream.
    EXPECT_TRUE(drop(urls({QUrl(Q("http://127.0.0.1:9/live.ts"))})));
    EXPECT_EQ(w->videoWidget->current_url.get(), Q("http://127.0.0.1:9/live.ts"));
    EXPECT_EQ(w->_playback->current_channel_name, Q("Stream"));

    // Junk text is handed to the player as a stream name, never run.
    const QString marker = tmp.filePath(Q("ran"));
    const QString junk = Q("$(touch %1); touch %1 `touch %1`").arg(marker);
    QSignalSpy failed(w->videoWidget, &MPVWidget::playbackFailed);
    EXPECT_TRUE(drop(text(junk + Q("\nsecond line"))));
    EXPECT_EQ(w->videoWidget->current_url.get(), junk);
    wait_for_records(failed, 1, 3000); // the player has tried it
    EXPECT_FALSE(QFileInfo::exists(marker));

    // Nothing usable goes to the base class (the failure above may have started the offline
    // clip meanwhile).
    const auto before = w->videoWidget->current_url.get();
    auto* empty = new QMimeData;
    empty->setData(Q("application/x-other"), "x");
    EXPECT_FALSE(drop(empty));
    EXPECT_FALSE(entered);
    EXPECT_FALSE(drop(text(Q("   \n  "))));
    EXPECT_EQ(w->videoWidget->current_url.get(), before);
}

TEST_F(Drops, PlaylistsLoadIntoTheSidebar) {
    const QString list = tmp.filePath(Q("Mine.M3U8"));
    write_file(list, "#EXTM3U\n#EXTINF:-1,One\nhttp://h/1\n");
    QSignalSpy loaded(w.get(), &MainWindow::playlistDataLoaded);
    EXPECT_TRUE(drop(urls({QUrl::fromLocalFile(list)})));
    ASSERT_TRUE(wait_until([&] { return loaded.count() == 1; }));
    EXPECT_EQ(w->videoWidget->current_url.get(), std::nullopt) << "nothing plays";

    TestHttpServer server;
    ASSERT_TRUE(server.running());
    server.set_route(Q("/get.m3u"), {{"body", "#EXTM3U\n#EXTINF:-1,Two\nhttp://h/2\n"}});
    EXPECT_TRUE(drop(text(server.url(Q("/get.m3u")) + Q("\nhttp://h/other"))));
    ASSERT_TRUE(wait_until([&] { return loaded.count() == 2; }));
    EXPECT_EQ(server.requests().size(), 1u);
    // A query after the playlist name: a stream.
    EXPECT_TRUE(drop(urls({QUrl(server.url(Q("/get.m3u?user=a")))})));
    EXPECT_EQ(w->videoWidget->current_url.get(), server.url(Q("/get.m3u?user=a")));
}

} // namespace
