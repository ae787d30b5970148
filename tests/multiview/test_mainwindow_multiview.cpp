// The main window's multiview control without a display server: entering, switching and
// leaving with the grid's own cells, every player a fake (each new cell gets one during the
// transition's event flush, before the grid starts its players), so the routing is read from the
// commands sent; the saved grid and its restore, the toolbar over the grid, the cell menu,
// maximising a cell and the guard of a transition. Real players in the grid:
// test_mainwindow_multiview_mpv.
#include "adverts/embedded_adverts.h"
#include "adverts/watermark_state.h"
#include "browser/browser_state.h"
#include "config/config_state.h"
#include "controls/toolbar_state.h"
#include "library/library_menus.h"
#include "library/placement_state.h"
#include "library/profile_state.h"
#include "mainwindow/menu_state.h"
#include "multiview/channel_picker_dialog.h"
#include "multiview/fake_cell_players.h"
#include "multiview/layout_thumbnail_widget.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_state.h"
#include "multiview/multiview_widget.h"
#include "playback/playback_state.h"
#include "support/menu_texts.h"
#include "support/pin_answers.h"
#include "support/qt_print.h"
#include "support/test_xtream_server.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "theme/theme.h"
#include "video/fake_libmpv.h"
#include "video/fake_player.h"
#include "video/mpv_player.h"
#include "video/mpv_widget.h"
#include "video/placeholder_video_widget.h"
#include "video/unanswering_player.h"
#include "xtream/xtream_state.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <gtest/gtest.h>

#include <QScopeGuard>
#include <QThread>

#include <atomic>
#include <fstream>
#include <mutex>

using namespace Qt::Literals::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

QString source(int n) {
    return u"av://lavfi:color=c=0x%1:size=96x64:rate=5"_s.arg(n * 0x101010 % 0xffffff, 6, 16,
                                                              QLatin1Char('0'));
}

// The texts of the popup menu that `open` shows, in order ("-" for a separator); empty when
// none opened. The popup is closed without choosing.
QStringList popup_texts(const std::function<void()>& open) {
    QStringList texts;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* a : menu->actions())
            texts << (a->isSeparator() ? u"-"_s : a->text());
        menu->close();
    });
    poll.start();
    open();
    poll.stop();
    return texts;
}

// Chooses the entry `text` of the popup that `open` shows.
void popup_choose(const std::function<void()>& open, const QString& text) {
    QTimer::singleShot(100, [text] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* a : menu->actions())
            if (a->text() == text) {
                menu->close();
                a->trigger();
                return;
            }
        menu->close();
    });
    open();
}

// From a timer while the channel picker is open: waits for its groups, lets `before` act on it
// (open a group), then double-clicks the channel `name`; a channel not listed rejects the
// picker and fails.
void pick_in_picker(const QString& name,
                    const std::function<void(ChannelPickerDialog&)>& before = {}) {
    ChannelPickerDialog* picker = nullptr;
    ASSERT_TRUE(wait_until([&] {
        picker = qobject_cast<ChannelPickerDialog*>(QApplication::activeModalWidget());
        return picker && picker->tree->topLevelItemCount() > 0;
    }));
    if (before)
        before(*picker);
    const auto found = picker->tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty()) {
        picker->reject();
        FAIL() << "not listed: " << name.toStdString();
    }
    picker->_on_item_double_clicked(found.first(), 0);
}

class MultiviewWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        open_window();
        w->setWindowTitle(u"multiview control test"_s);
        w->setGeometry(100, 100, 1000, 640);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->videoWidget->cleanup();
        auto player = std::make_unique<FakePlayer>();
        fake = player.get();
        w->videoWidget->set_player(std::move(player));
        fake->properties.insert(u"mute"_s, false);
        fake->properties.insert(u"volume"_s, 100.0);
        start_fake_cell_players(
            fake_cells, [this] { return w.get(); }, &no_player_cells,
            [this]() -> std::unique_ptr<FakePlayer> {
                if (!unanswering_cells)
                    return std::make_unique<FakePlayer>();
                return std::make_unique<UnansweringPlayer>();
            });
    }
    void TearDown() override {
        fake_cells.stop();
        close_window();
    }

    MultiViewWidget* grid() const { return w->multiview_widget; }
    MultiViewCell* cell(int i) const { return grid()->cells.at(i); }
    PlayerHandle* cell_player(int i) const {
        return cell(i)->player_widget ? cell(i)->player_widget->player() : nullptr;
    }
    FakePlayer* cell_fake(int i) const { return dynamic_cast<FakePlayer*>(cell_player(i)); }
    // The value of the last "set" of `name` the cell's player received; empty when none.
    QString last_set(int i, const QString& name) const {
        const QList<QStringList>& sent = cell_fake(i)->commands;
        for (auto it = sent.crbegin(); it != sent.crend(); ++it)
            if (it->size() == 3 && it->at(0) == u"set"_s && it->at(1) == name)
                return it->at(2);
        return QString();
    }
    bool cell_muted(int i) const { return last_set(i, u"mute"_s) == u"yes"_s; }
    double cell_volume(int i) const {
        bool ok = false;
        const double v = last_set(i, u"volume"_s).toDouble(&ok);
        return ok ? v : -1.0;
    }
    void enter(const QString& id) {
        w->_enter_multiview_layout(id);
        ASSERT_TRUE(w->multiview_active);
        ASSERT_TRUE(grid());
        for (int i = 0; i < grid()->cells.size(); ++i)
            ASSERT_TRUE(cell_fake(i)) << "cell " << i;
    }
    QStringList cell_urls() const {
        QStringList urls;
        for (MultiViewCell* c : grid()->cells)
            urls << c->channel_url;
        return urls;
    }
    QList<QStringList> main_sent(const QString& name) const {
        QList<QStringList> out;
        for (const QStringList& c : fake->commands)
            if (!c.isEmpty() && c.first() == name)
                out << c;
        return out;
    }
    Json saved() const {
        const auto it = w->config.find("lastMultiView");
        return it == w->config.end() ? Json() : *it;
    }
    // The streams the main player was asked to load since its commands were last cleared.
    QStringList main_loads() const {
        QStringList urls;
        for (const QStringList& load : main_sent(u"loadfile"_s))
            urls << load.value(1);
        return urls;
    }
    // The value of the last "set" of `name` the main player received; empty when none.
    QString main_last_set(const QString& name) const {
        for (auto it = fake->commands.crbegin(); it != fake->commands.crend(); ++it)
            if (it->size() == 3 && it->at(0) == u"set"_s && it->at(1) == name)
                return it->at(2);
        return QString();
    }
    // Leaves a 2x2 grid whose active cell `index` plays source(index), the main player's
    // commands cleared just before; its resume is then due.
    void leave_playing(int index) {
        enter(u"2x2"_s);
        grid()->play_in_cell(index, source(index), u"Cell"_s);
        ASSERT_TRUE(wait_until([&] { return cell(index)->channel_url == source(index); }, 2000));
        grid()->set_active_cell(index);
        fake->commands.clear();
        w->_exit_multiview();
        ASSERT_FALSE(w->multiview_active);
    }
    // The main player replaced by one whose core does not answer, unmuted at `volume`.
    UnansweringPlayer* unanswering_main(double volume) {
        w->videoWidget->cleanup();
        auto main = std::make_unique<UnansweringPlayer>();
        UnansweringPlayer* stuck = main.get();
        main->properties.insert(u"mute"_s, false);
        main->properties.insert(u"volume"_s, volume);
        main->properties.insert(u"sub-margin-y"_s, 22);
        fake = stuck;
        w->videoWidget->set_player(std::move(main));
        return stuck;
    }
    // Until a timer started now, due after the resume's, fires.
    void past_the_resume() {
        bool fired = false;
        QTimer::singleShot(MULTIVIEW_RESUME_DELAY_MS + 10, w.get(), [&fired] { fired = true; });
        ASSERT_TRUE(wait_until([&] { return fired; }, 5000));
    }

    FakePlayer* fake = nullptr;
    QTimer fake_cells;
    // Cells whose player cannot be made.
    QSet<int> no_player_cells;
    // New cells get players whose core does not answer.
    bool unanswering_cells = false;
};

} // namespace

TEST_F(MultiviewWindow, EnteringCarriesTheMainStreamAndOnlyTheActiveCellIsHeard) {
    fake->properties.insert(u"mute"_s, true);
    fake->properties.insert(u"volume"_s, 60.0);
    w->videoWidget->current_url.set(u"file:///nonexistent/daneth/sport/news.m3u8"_s);
    enter(u"2x2"_s);

    EXPECT_FALSE(main_sent(u"stop"_s).isEmpty());
    EXPECT_FALSE(w->videoWidget->isVisibleTo(w.get()));
    if (w->videoPlaceholder) {
        EXPECT_FALSE(w->videoPlaceholder->isVisibleTo(w.get()));
    }
    if (w->videoPlaceholderVideo) {
        EXPECT_FALSE(w->videoPlaceholderVideo->isVisibleTo(w.get()));
    }
    EXPECT_EQ(grid()->geometry(), w->video_container->rect());
    // Without a channel name the stream is named after the URL's last segment.
    EXPECT_EQ(cell(0)->channel_url, u"file:///nonexistent/daneth/sport/news.m3u8"_s);
    EXPECT_EQ(cell(0)->channel_name, u"news"_s);
    EXPECT_TRUE(cell_muted(0));
    EXPECT_NEAR(cell_volume(0), 60.0, 1e-4);
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(cell_muted(i)) << i;
    EXPECT_TRUE(w->toolbar_mute_btn->isChecked());
    EXPECT_EQ(w->toolbar_volume_slider->value(), 60);
    EXPECT_EQ(w->toolbar_volume_label->text(), u"60%"_s);

    // A second entry changes nothing.
    MultiViewWidget* first = grid();
    w->_enter_multiview_with_config(*multiview_layout(u"3x3"_s));
    EXPECT_EQ(grid(), first);
    EXPECT_EQ(grid()->get_layout_id(), u"2x2"_s);
}

TEST_F(MultiviewWindow, SoundFollowsTheActiveCellAndTheToolbarDrivesTheGridValues) {
    fake->properties.insert(u"volume"_s, 87.9);
    enter(u"2x2"_s);
    const int before = fake->commands.size();
    grid()->set_active_cell(2);
    EXPECT_EQ(last_set(2, u"mute"_s), u"no"_s);
    EXPECT_NEAR(cell_volume(2), 87.9, 1e-4);
    EXPECT_TRUE(cell_muted(0));
    EXPECT_EQ(w->toolbar_volume_slider->value(), 87);
    EXPECT_EQ(w->toolbar_volume_label->text(), u"87%"_s);

    // The mute button and the slider act on the active cell only, never on the main player.
    w->toolbar_mute_btn->click();
    EXPECT_TRUE(cell_muted(2));
    EXPECT_TRUE(w->_multiview->global_muted());
    w->toolbar_volume_slider->setValue(40);
    EXPECT_NEAR(cell_volume(2), 40.0, 1e-4);
    EXPECT_EQ(last_set(2, u"mute"_s), u"no"_s);
    EXPECT_FALSE(w->_multiview->global_muted());
    EXPECT_FALSE(w->toolbar_mute_btn->isChecked());
    EXPECT_EQ(w->toolbar_volume_label->text(), u"40%"_s);
    EXPECT_EQ(fake->commands.size(), before);

    // Another active cell takes over the same values; the earlier one goes silent.
    grid()->set_active_cell(1);
    EXPECT_EQ(last_set(1, u"mute"_s), u"no"_s);
    EXPECT_NEAR(cell_volume(1), 40.0, 1e-4);
    EXPECT_TRUE(cell_muted(2));
}

TEST_F(MultiviewWindow, ChannelsPlayedInMultiviewGoToTheActiveCellAndAreRoutedLater) {
    enter(u"2x2"_s);
    const QString title = w->windowTitle();
    grid()->set_active_cell(3);
    w->_play_channel(source(1), u"Red"_s);
    EXPECT_TRUE(wait_until([&] { return cell(3)->channel_url == source(1); }, 2000));
    w->_play_single_source(source(2), u"Green"_s);
    EXPECT_TRUE(wait_until([&] { return cell(3)->channel_url == source(2); }, 2000));
    EXPECT_EQ(cell(3)->channel_name, u"Green"_s);
    EXPECT_EQ(w->windowTitle(), title);
    EXPECT_TRUE(main_sent(u"loadfile"_s).isEmpty());

    // A pick for another cell plays there muted and the routing repeats 200 ms later.
    w->on_channel_selected(0, source(3), u"Blue"_s, QString());
    EXPECT_TRUE(wait_until([&] { return cell(0)->channel_url == source(3); }, 2000));
    QTest::qWait(300);
    EXPECT_TRUE(cell_muted(0));
    EXPECT_EQ(last_set(3, u"mute"_s), u"no"_s);
}

TEST_F(MultiviewWindow, SwitchingKeepsTheStreamsByPosition) {
    enter(u"2x2"_s);
    grid()->play_in_cell(1, source(1), u"One"_s, u"logo1"_s);
    grid()->play_in_cell(3, source(3), u"Three"_s);
    grid()->set_active_cell(3);

    w->_switch_multiview_layout(u"1x2_horizontal"_s);
    EXPECT_EQ(grid()->get_layout_id(), u"1x2_horizontal"_s);
    EXPECT_TRUE(wait_until(
        [&] {
            return cell_urls() == QStringList{source(1), source(3)};
        },
        2000))
        << cell_urls().join(u' ').toStdString();
    EXPECT_EQ(cell(0)->channel_logo, u"logo1"_s);
    EXPECT_EQ(grid()->active_cell_index, 0);
    EXPECT_EQ(last_set(0, u"mute"_s), u"no"_s);
    EXPECT_TRUE(cell_muted(1));
    // The toolbar sits over the new grid, 10 px above its bottom.
    const QRect bar = w->floatingToolbar->geometry();
    EXPECT_EQ(bar.bottom() + 1, grid()->height() - 10);
    EXPECT_EQ(bar.x(), (grid()->width() - bar.width()) / 2);
    EXPECT_TRUE(w->floatingToolbar->isVisibleTo(w.get()));

    // The same layout again changes nothing.
    MultiViewCell* kept = cell(0);
    w->_switch_multiview_layout(u"1x2_horizontal"_s);
    EXPECT_EQ(cell(0), kept);
    // An unknown id only closes the chooser.
    QDialog chooser(w.get());
    chooser.show();
    w->_switch_multiview_layout(u"9x9"_s, &chooser);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(grid()->get_layout_id(), u"1x2_horizontal"_s);
}

TEST_F(MultiviewWindow, LeavingSavesTheGridAndResumesTheActiveStream) {
    fake->properties.insert(u"mute"_s, true);
    fake->properties.insert(u"volume"_s, 70.0);
    enter(u"2x2"_s);
    grid()->play_in_cell(1, source(1), u"One"_s);
    grid()->play_in_cell(3, source(3), u"Three"_s);
    ASSERT_TRUE(wait_until([&] { return cell(1)->channel_url == source(1); }, 2000));
    grid()->set_active_cell(1);
    fake->commands.clear();

    w->_exit_multiview();
    EXPECT_FALSE(w->multiview_active);
    EXPECT_EQ(w->multiview_widget, nullptr);
    EXPECT_FALSE(w->_multiview_cell_fullscreen);
    EXPECT_TRUE(w->videoWidget->isVisibleTo(w.get()));
    ASSERT_TRUE(wait_until([&] { return !main_sent(u"loadfile"_s).isEmpty(); }, 2000));
    QTest::qWait(20);
    const QList<QStringList> loads = main_sent(u"loadfile"_s);
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(loads[0].value(1), source(1));
    // The grid's mute and volume reach the main player.
    EXPECT_TRUE(fake->commands.contains(QStringList{u"set"_s, u"mute"_s, u"yes"_s}));
    EXPECT_TRUE(fake->commands.contains(QStringList{u"set"_s, u"volume"_s, u"70.0"_s}));

    const Json state = saved();
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state.dump(), Json::parse(R"({"layout_id":"2x2","streams":[
        {"url":"","name":"","logo":""},
        {"url":")" + source(1).toStdString() +
                                        R"(","name":"One","logo":""},
        {"url":"","name":"","logo":""},
        {"url":")" + source(3).toStdString() +
                                        R"(","name":"Three","logo":""}],
        "active_cell":1})")
                                .dump());
    EXPECT_TRUE(w->restoreMultiviewAction->isEnabled());
    // The save started at once, not after the debounce (the leave does not wait for it).
    EXPECT_TRUE(wait_until(
        [&] {
            std::ifstream file((w->config_dir + u"/config.json"_s).toStdString());
            const Json on_disk = Json::parse(file, nullptr, false);
            return on_disk.is_object() && on_disk["lastMultiView"] == state;
        },
        1500));
}
// The leave's own turn ends the grid; the stream resumes after the window's repaint, unless the
// user asked the main player for something else first.
TEST_F(MultiviewWindow, TheResumeFollowsTheLeavesTurnAndGivesWayToANewerRequest) {
    leave_playing(1);
    EXPECT_TRUE(main_loads().isEmpty()) << "the leave's own turn started the stream";
    ASSERT_TRUE(wait_until([&] { return !main_loads().isEmpty(); }, 2000));
    EXPECT_EQ(main_loads(), QStringList{source(1)});

    // A stop asked before the resume stands.
    leave_playing(2);
    w->_stop_playback();
    past_the_resume();
    EXPECT_TRUE(main_loads().isEmpty());
    EXPECT_FALSE(w->videoWidget->current_url.get().has_value());

    // So does a channel played before it.
    leave_playing(3);
    w->_play_channel(source(5), u"Five"_s);
    past_the_resume();
    EXPECT_EQ(main_loads(), QStringList{source(5)});

    // And a grid entered again: its cells keep the streams.
    leave_playing(0);
    enter(u"2x2"_s);
    past_the_resume();
    EXPECT_TRUE(w->multiview_active);
    EXPECT_TRUE(main_loads().isEmpty());
}

// Every road into the main player, asked before the resume of the grid left is due, stands: the
// main player ends with that road's stream and never loads the cell's.
TEST_F(MultiviewWindow, EveryRoadIntoTheMainPlayerAskedBeforeTheResumeStands) {
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    const auto media_file = [&](const QString& name) {
        const QString path = files.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    };
    const QString browsed = media_file(u"browsed.mp4"_s);
    const QString dropped = media_file(u"dropped.mkv"_s);
    const Json account = {{"name", "Acc"},
                          {"server", "http://127.0.0.1:9"},
                          {"username", "user"},
                          {"password", "secret"}};
    const auto open_stream = [&](const std::function<void(QDialog&)>& fill) {
        std::unique_ptr<QDialog> dialog(w->_build_open_stream_dialog());
        fill(*dialog);
    };
    const auto sidebar_row = [&](const QString& text) {
        EXPECT_TRUE(wait_until([&] { return row(text) != nullptr; }, 2000)) << text.toStdString();
        return row(text);
    };
    const auto film_url = [&] {
        w->_xtream->xtream_account = account;
        return w->_xtream_build_url(u"vod"_s, "55", u"mkv"_s);
    };
    const auto episode_url = [&] {
        w->_xtream->xtream_account = account;
        return w->_xtream_build_url(u"series"_s, "901", u"mkv"_s);
    };

    const struct {
        const char* name;
        QString url;                  // what the road plays
        std::function<void()> before; // set up before the grid is entered
        std::function<void()> ask;    // asked after the leave, before the resume
    } roads[] = {
        {"Open Stream, a typed address", source(20), nullptr,
         [&] {
             open_stream([](QDialog& d) {
                 d.findChild<QLineEdit*>(u"openStreamUrlEdit"_s)->setText(source(20));
                 d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
             });
         }},
        {"Open Stream, a browsed file", browsed, nullptr,
         [&] {
             prompts.file_answers = {browsed};
             open_stream([](QDialog& d) {
                 d.findChild<QPushButton*>(u"openStreamBrowseButton"_s)->click();
             });
         }},
        {"a dropped file", dropped, nullptr,
         [&] { w->_handle_dropped_urls({QUrl::fromLocalFile(dropped)}); }},
        {"a dropped address", source(21), nullptr, [&] { w->_handle_url_drop(source(21)); }},
        {"a recent stream of the Recent menu", source(22), nullptr,
         [&] {
             library::RecentSelection recent;
             recent.url = source(22);
             recent.name = recent.label = u"Recent"_s;
             w->on_recent_channel_selected(recent);
         }},
        {"the video menu's recent stream", source(23),
         [&] { w->add_recent_channel(u"Menu recent"_s, source(23)); },
         [&] {
             QMenu menu;
             w->_add_video_menu_view(&menu);
             QMenu* recents = nullptr;
             for (QMenu* sub : menu.findChildren<QMenu*>())
                 if (sub->title() == u"Recent Streams"_s)
                     recents = sub;
             ASSERT_TRUE(recents);
             for (QAction* a : recents->actions())
                 if (a->text().startsWith(u"Menu recent"_s)) {
                     a->trigger();
                     return;
                 }
             ADD_FAILURE() << "no entry for the recent stream";
         }},
        {"a row of the recent list", source(24),
         [&] {
             w->add_recent_channel(u"Row recent"_s, source(24));
             w->show_recent_channels();
             sidebar_row(u"Row recent"_s);
         },
         [&] { w->on_sidebar_clicked(row(u"Row recent"_s)); }},
        {"a row of the favourites", source(25),
         [&] {
             w->add_to_favorites(source(25), u"Favourite"_s);
             w->show_favorites();
             sidebar_row(u"Favourite"_s);
         },
         [&] { w->on_sidebar_clicked(row(u"Favourite"_s)); }},
        {"an Xtream film's Watch", film_url(), nullptr,
         [&] {
             w->_xtream->xtream_account = account;
             w->_render_movie_detail(u"55"_s, u"A Film"_s, Json::object(),
                                     Json{{"movie_data", {{"container_extension", "mkv"}}}});
             w->detailWatchButton->click();
         }},
        {"an Xtream episode's Watch", episode_url(), nullptr,
         [&] {
             w->_xtream->xtream_account = account;
             w->_render_series_detail(
                 u"7"_s, u"A Series"_s, Json::object(),
                 Json::parse(R"({"episodes": {"1": [{"id": "901", "title": "Pilot",
                                                      "container_extension": "mkv"}]}})"));
             w->detailWatchButton->click();
         }},
        {"the start-up's Play last stream", source(26), nullptr,
         [&] {
             w->_menus->startup_action = "lastChannel";
             w->config["lastChannel"] = {{"name", "Last"}, {"url", source(26).toStdString()}};
             w->_run_startup_action();
         }},
        {"a restart of the stream", source(27),
         [&] { w->videoWidget->current_url.set(source(27)); },
         [&] {
             w->_playback->current_channel_index = -1;
             w->restart_current_playback();
         }},
        {"the recording's restart", source(28),
         [&] { w->videoWidget->current_url.set(source(28)); },
         [&] {
             // As when the main player reports the stream it plays.
             w->videoWidget->playback_started = true;
             fake->properties.insert(u"idle-active"_s, false);
             fake->properties.insert(u"path"_s, source(28));
             w->on_record_toggled(true);
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        if (road.before)
            road.before();
        leave_playing(1);
        road.ask();
        past_the_resume();
        EXPECT_EQ(main_loads().join(u' ').toStdString(), road.url.toStdString());
        EXPECT_FALSE(w->multiview_active);
        w->on_record_toggled(false);
        fake->properties.remove(u"idle-active"_s);
        fake->properties.remove(u"path"_s);
    }
}

// A play asked for before the resume is due and waiting on its PIN when it is due stands too:
// the cell's stream is not started behind the prompt, and the grid's toolbar does not stay up
// over the idle main player meanwhile.
TEST_F(MultiviewWindow, APlayWaitingOnItsPinWhenTheResumeIsDueStands) {
    leave_playing(1);
    PinAnswers pins;
    pins.lock(*w, "Adult");
    pins.pins = {u"1234"_s};
    std::optional<bool> toolbar_at_the_resume;
    pins.meanwhile = [&] {
        past_the_resume();
        toolbar_at_the_resume = w->floatingToolbar->isVisibleTo(w.get());
    };
    w->_handle_url_drop(source(20));
    ASSERT_TRUE(wait_until([&] { return !pins.prompts.isEmpty(); }, 5000));
    past_the_resume();
    EXPECT_EQ(pins.prompts.size(), 1);
    EXPECT_EQ(main_loads().join(u' ').toStdString(), source(20).toStdString());
    ASSERT_TRUE(toolbar_at_the_resume.has_value());
    EXPECT_FALSE(*toolbar_at_the_resume);
}

// That play refused at its prompt leaves the main window idle: the idle placeholder shows there,
// as after a plain stop, not the empty area the grid left.
TEST_F(MultiviewWindow, APlayRefusedAtItsPinAfterTheResumeGaveWayLeavesTheIdlePlaceholder) {
    leave_playing(1);
    PinAnswers pins;
    pins.lock(*w, "Adult");
    pins.meanwhile = [&] { past_the_resume(); };
    w->_handle_url_drop(source(20));
    ASSERT_TRUE(wait_until([&] { return !pins.prompts.isEmpty(); }, 5000));
    past_the_resume();
    EXPECT_TRUE(main_loads().isEmpty()) << main_loads().join(u' ').toStdString();
    QWidget* idle = w->videoPlaceholderVideo ? static_cast<QWidget*>(w->videoPlaceholderVideo)
                                             : static_cast<QWidget*>(w->videoPlaceholder);
    ASSERT_TRUE(idle);
    EXPECT_TRUE(wait_until([&] { return idle->isVisibleTo(w.get()); }, 2000));
}

// The grid's sound goes with the main player whichever stream plays there next: a muted grid's
// next channel, played before the resume or after it, is muted under a toolbar that says so.
TEST_F(MultiviewWindow, AMutedGridsMuteStaysWithTheChannelsPlayedAfterIt) {
    enter(u"2x2"_s);
    grid()->play_in_cell(1, source(1), u"One"_s);
    ASSERT_TRUE(wait_until([&] { return cell(1)->channel_url == source(1); }, 2000));
    grid()->set_active_cell(1);
    w->toolbar_volume_slider->setValue(40);
    w->toolbar_mute_btn->click();
    ASSERT_TRUE(w->_multiview->global_muted());
    fake->commands.clear();
    w->_exit_multiview();
    w->_play_channel(source(5), u"Five"_s);
    past_the_resume();
    ASSERT_EQ(main_loads().join(u' ').toStdString(), source(5).toStdString());
    EXPECT_EQ(main_last_set(u"mute"_s).toStdString(), "yes");
    EXPECT_EQ(main_last_set(u"volume"_s).toStdString(), "40.0");
    EXPECT_TRUE(w->toolbar_mute_btn->isChecked());
    EXPECT_EQ(w->toolbar_volume_slider->value(), 40);

    w->_play_channel(source(6), u"Six"_s);
    EXPECT_EQ(main_loads(), (QStringList{source(5), source(6)}))
        << main_loads().join(u' ').toStdString();
    EXPECT_EQ(main_last_set(u"mute"_s).toStdString(), "yes");
    EXPECT_TRUE(w->toolbar_mute_btn->isChecked());
}

// A grid whose sound was left as it came leaves nothing of it to write: a close with no change
// pending then writes no file.
TEST_F(MultiviewWindow, AGridLeftWithItsSoundUnchangedLeavesNoSoundToWrite) {
    // The sound the main player reports (the fake reports none: full and not muted).
    w->save_volume(100.0);
    w->save_mute(false);
    w->_flush_config_now();
    enter(u"2x2"_s);
    grid()->play_in_cell(1, source(1), u"One"_s);
    ASSERT_TRUE(wait_until([&] { return cell(1)->channel_url == source(1); }, 2000));
    grid()->set_active_cell(1);
    w->_flush_config_now();
    w->_exit_multiview();
    const config::KeySet& dirty = w->_cfg->_config_store.dirty_keys;
    EXPECT_EQ(dirty.count("volume") + dirty.count("muted"), 0u);
    EXPECT_EQ(w->config.value("volume", Json()), Json(100.0));

    // A sound changed in the grid is still stored by the leave.
    enter(u"2x2"_s);
    grid()->play_in_cell(1, source(1), u"One"_s);
    ASSERT_TRUE(wait_until([&] { return cell(1)->channel_url == source(1); }, 2000));
    grid()->set_active_cell(1);
    w->toolbar_volume_slider->setValue(40);
    w->_flush_config_now();
    w->_exit_multiview();
    EXPECT_EQ(w->config.value("volume", Json()), Json(40.0));
}

// The menu's Mute in a grid mutes what plays there, as the tool bar's speaker does: the grid's
// mute and its heard cell, never the hidden main player. The menu's tick and the speaker show
// one state in the grid, after the heard cell changes, after the leave (which hands the grid's
// mute to the main player) and in the next grid.
TEST_F(MultiviewWindow, TheMenusMuteInAGridMutesTheGridAndTheLeaveKeepsIt) {
    // The main player takes a mute as libmpv does: its mute reads back as set.
    fake->refuse = [this](const QStringList& args) {
        if (args.size() == 3 && args[0] == u"set"_s && args[1] == u"mute"_s)
            fake->properties.insert(u"mute"_s, args[2] == u"yes"_s);
        return false;
    };
    const auto menu_mute = [this] {
        emit w->audioMenu->aboutToShow();
        QAction* mute = action_named(w->audioMenu, u"Mute"_s);
        EXPECT_TRUE(mute);
        return mute ? mute : new QAction(w.get());
    };
    const auto shown = [&](bool muted) {
        const bool tick = menu_mute()->isChecked();
        const bool speaker = w->toolbar_mute_btn->isChecked();
        if (tick == muted && speaker == muted)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "menu's tick " << tick << ", speaker " << speaker;
    };
    enter(u"2x2"_s);
    grid()->play_in_cell(1, source(1), u"One"_s);
    ASSERT_TRUE(wait_until([&] { return cell(1)->channel_url == source(1); }, 2000));
    grid()->set_active_cell(1);
    fake->commands.clear();
    ASSERT_TRUE(shown(false));

    menu_mute()->trigger();
    EXPECT_TRUE(cell_muted(1));
    EXPECT_TRUE(w->_multiview->global_muted());
    EXPECT_TRUE(shown(true));
    EXPECT_TRUE(main_last_set(u"mute"_s).isEmpty()) << "the hidden main player is left alone";

    // The speaker unmutes what the menu muted, and the other way round.
    w->toolbar_mute_btn->click();
    EXPECT_EQ(last_set(1, u"mute"_s), u"no"_s);
    EXPECT_TRUE(shown(false));
    w->toolbar_mute_btn->click();
    menu_mute()->trigger();
    EXPECT_EQ(last_set(1, u"mute"_s), u"no"_s);
    EXPECT_TRUE(shown(false));
    w->_toggle_mute();
    EXPECT_TRUE(cell_muted(1));
    EXPECT_TRUE(shown(true));
    // Another heard cell keeps the grid's mute.
    grid()->set_active_cell(2);
    EXPECT_TRUE(cell_muted(2));
    EXPECT_TRUE(cell_muted(1));
    EXPECT_TRUE(shown(true));
    EXPECT_TRUE(main_last_set(u"mute"_s).isEmpty());

    // The leave gives the main player the grid's mute.
    w->_exit_multiview();
    past_the_resume();
    ASSERT_EQ(main_loads(), QStringList{source(1)});
    EXPECT_EQ(main_last_set(u"mute"_s), u"yes"_s);
    EXPECT_TRUE(shown(true));

    // Outside a grid the menu's Mute is the main player's; the next grid starts from it.
    menu_mute()->trigger();
    EXPECT_EQ(main_last_set(u"mute"_s), u"no"_s);
    EXPECT_TRUE(shown(false));
    enter(u"2x2"_s);
    EXPECT_EQ(last_set(0, u"mute"_s), u"no"_s);
    EXPECT_TRUE(shown(false));
}

// A close in multiview ends once the grid's players have ended and its save is on disk: the
// window is not destroyed before, or its save would go on into the next window's fresh profile
// (the next test's), which then read the closed window's settings.
TEST_F(MultiviewWindow, AWindowClosedInMultiviewGoesWithNoSaveStillRunning) {
    auto saving = std::make_shared<std::atomic<int>>(0);
    w->_cfg->_config_store.step_hook = [saving](config::SaveStep s) {
        if (s != config::SaveStep::TempWritten)
            return;
        ++*saving;
        QThread::msleep(300);
        --*saving;
    };
    enter(u"2x2"_s);
    grid()->play_in_cell(0, source(1), u"One"_s);
    close_window();
    EXPECT_EQ(saving->load(), 0) << "a save of the closed window still runs";
}

// The leave's save starts at once and the window does not wait for it: with a saver that takes
// 300 ms, the save is still under way when each user road out of a grid has returned, and the
// file holds the grid once it is done. A second grid left
// while the first one's save runs is written after it, and the close's flush waits for both.
TEST_F(MultiviewWindow, LeavingDoesNotWaitForTheSaveAndTheFileHoldsTheGrid) {
    w->_flush_config_now();
    std::atomic<int> saving{0};
    std::atomic<int> saves{0};
    w->_cfg->_config_store.step_hook = [&](config::SaveStep s) {
        if (s != config::SaveStep::TempWritten)
            return;
        ++saving;
        QThread::msleep(300);
        --saving;
        ++saves;
    };
    const std::string path = (w->config_dir + u"/config.json"_s).toStdString();
    const auto on_disk = [&path] {
        std::ifstream file(path);
        const Json disk = Json::parse(file, nullptr, false);
        return disk.is_object() && disk.contains("lastMultiView") ? disk["lastMultiView"] : Json();
    };
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"Exit Multi-View", [this] { w->_exit_multiview(); }},
        {"Stop", [this] { w->toolbar_stop_btn->click(); }},
    };
    int round = 0;
    for (const auto& [road, leave] : roads) {
        SCOPED_TRACE(road);
        enter(u"2x2"_s);
        grid()->play_in_cell(round + 1, source(round + 1), u"One"_s);
        const int before = saves;
        // How long the leave holds the window is bench_multiview_enter's figure.
        leave();
        const bool still_saving = w->_cfg->_config_saving;
        EXPECT_FALSE(w->multiview_active);
        EXPECT_TRUE(still_saving) << "the leave waited for its save";
        ASSERT_TRUE(wait_until([&] { return saves > before && !w->_cfg->_config_saving; }, 5000));
        EXPECT_EQ(on_disk(), saved());
        EXPECT_EQ(on_disk()["streams"][round + 1]["url"], source(round + 1).toStdString());
        ++round;
    }

    // Two leaves in a row, then a close in multiview: each grid's save follows the one before,
    // and the window has not gone before the last one is on disk.
    enter(u"2x2"_s);
    grid()->play_in_cell(0, source(7), u"First"_s);
    w->_exit_multiview(false, true);
    enter(u"1x2_vertical"_s);
    grid()->play_in_cell(1, source(8), u"Second"_s);
    w->_exit_multiview(false, true);
    enter(u"3x3"_s);
    grid()->play_in_cell(8, source(9), u"Third"_s);
    w->close();
    ASSERT_TRUE(wait_until([&] { return !w->isVisible(); }, 10000));
    EXPECT_EQ(saving.load(), 0);
    EXPECT_EQ(on_disk(), saved());
    EXPECT_EQ(on_disk()["layout_id"], "3x3");
    EXPECT_EQ(on_disk()["streams"][8]["url"], source(9).toStdString());
}

TEST_F(MultiviewWindow, TheMemoryFreedByTheGridGoesBackToTheSystemAwayFromTheGuiThread) {
    std::atomic<int> releases{0};
    std::atomic<QThread*> released_on{nullptr};
    w->_multiview->_release_free_memory = [&] {
        released_on = QThread::currentThread();
        ++releases;
    };
    enter(u"2x2"_s);
    grid()->play_in_cell(0, source(0), u"Zero"_s);
    w->_exit_multiview();
    ASSERT_TRUE(wait_until([&] { return releases.load() > 0; }, 3000));
    EXPECT_EQ(releases.load(), 1);
    EXPECT_NE(released_on.load(), qApp->thread());
    EXPECT_NE(released_on.load(), nullptr);
}

TEST_F(MultiviewWindow, StopLeavesWithoutResumingAndAnIdleGridKeepsTheOlderState) {
    const Json older = Json::parse(R"({"layout_id":"3x3","streams":[{"url":"http://x/1"}],
                                       "active_cell":0})");
    w->config["lastMultiView"] = older;
    w->videoWidget->current_url.set(source(5));
    enter(u"2x2"_s);
    grid()->play_in_cell(0, QString());
    ASSERT_TRUE(wait_until([&] { return cell(0)->channel_url.isEmpty(); }, 2000));
    fake->commands.clear();
    w->toolbar_stop_btn->click();
    EXPECT_FALSE(w->multiview_active);
    EXPECT_TRUE(main_sent(u"loadfile"_s).isEmpty());
    EXPECT_EQ(saved(), older);
    EXPECT_TRUE(w->_should_show_placeholder());

    // Leaving when off does nothing.
    w->_exit_multiview();
    EXPECT_TRUE(main_sent(u"loadfile"_s).isEmpty());
}

TEST_F(MultiviewWindow, RestoreReplaysByPositionIntoAReplacementLayout) {
    w->config["lastMultiView"] = Json::parse(R"({"layout_id":"gone","streams":[
        {"url":")" + source(1).toStdString() +
                                             R"(","name":"A","logo":""},
        {"url":"","name":"","logo":""},
        {"url":")" + source(2).toStdString() +
                                             R"(","name":"B","logo":""},
        {"url":")" + source(3).toStdString() +
                                             R"(","name":"C","logo":""}],
        "active_cell":2})");
    w->_restore_last_multiview();
    ASSERT_TRUE(w->multiview_active);
    EXPECT_EQ(grid()->get_layout_id(), u"1+2_left"_s);
    // Three cells: the entry at position 3 has no cell.
    EXPECT_TRUE(wait_until(
        [&] {
            return cell_urls() == QStringList{source(1), QString(), source(2)};
        },
        2000))
        << cell_urls().join(u' ').toStdString();
    EXPECT_EQ(grid()->active_cell_index, 2);
    QTest::qWait(400);
    EXPECT_EQ(last_set(2, u"mute"_s), u"no"_s);
    EXPECT_TRUE(cell_muted(0));
}

// The cells' players are new and busy bringing up their video outputs, the main player is
// busy too: entering a saved grid waits for none of them, and every cell's stream is sent.
TEST_F(MultiviewWindow, RestoringAGridWaitsForNoPlayer) {
    UnansweringPlayer* stuck_main = unanswering_main(80.0);
    unanswering_cells = true;
    Json streams = Json::array();
    for (int i = 1; i <= 4; ++i)
        streams.push_back({{"url", source(i).toStdString()}, {"name", "S"}, {"logo", ""}});
    w->_restore_multiview_state({{"layout_id", "2x2"}, {"streams", streams}, {"active_cell", 1}});
    ASSERT_TRUE(w->multiview_active);
    QTest::qWait(400); // the audio routing that follows
    QStringList waits = stuck_main->waited();
    QStringList loads;
    for (int i = 0; i < grid()->cells.size(); ++i) {
        auto* stuck = dynamic_cast<UnansweringPlayer*>(cell_player(i));
        ASSERT_TRUE(stuck) << "cell " << i;
        for (const QString& wait : stuck->waited())
            waits << u"cell %1: "_s.arg(i) + wait;
        for (const QStringList& c : stuck->commands)
            if (c.value(0) == u"loadfile"_s)
                loads << c.value(1);
        stuck->answer_again();
    }
    stuck_main->answer_again();
    EXPECT_EQ(waits.join(u", "_s).toStdString(), "");
    EXPECT_EQ(loads, (QStringList{source(1), source(2), source(3), source(4)}));
    EXPECT_EQ(grid()->active_cell_index, 1);
    EXPECT_EQ(last_set(1, u"volume"_s), u"80.0"_s);
}

// Leaving by either of the user's roads, the main player busy (opening the resumed stream,
// say): neither the leave nor what comes back after it (the toolbar over the picture, the
// subtitles lifted above it, the idle placeholder) waits for that player.
TEST_F(MultiviewWindow, LeavingAGridWaitsForNoPlayer) {
    UnansweringPlayer* stuck = unanswering_main(100.0);
    const struct {
        const char* road;
        std::function<void()> leave;
        bool resumes;
    } roads[] = {
        {"Ctrl+S", [&] { QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier); }, false},
        {"M, \"Exit Multi-View\"",
         [&] {
             prompts.choice_answers = {1};
             QTest::keyClick(w.get(), Qt::Key_M);
         },
         true},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        enter(u"2x2"_s);
        grid()->play_in_cell(0, source(1), u"One"_s);
        ASSERT_TRUE(wait_until([&] { return cell(0)->channel_url == source(1); }, 2000));
        fake->commands.clear();
        fake->sets.clear();
        stuck->stop_answering();
        r.leave();
        EXPECT_FALSE(w->multiview_active);
        past_the_resume();
        QTest::qWait(300); // the overlays' layouts after it
        EXPECT_EQ(stuck->waited().join(u", "_s).toStdString(), "");
        EXPECT_EQ(main_loads(), r.resumes ? QStringList{source(1)} : QStringList());
        // The toolbar came over the resumed stream, the subtitles above it.
        const bool lifted = std::any_of(fake->sets.begin(), fake->sets.end(), [](const auto& s) {
            return s.first == u"sub-margin-y"_s && s.second.toInt() > 22;
        });
        if (r.resumes) {
            EXPECT_TRUE(lifted);
        }
        stuck->answer_again();
    }
}

// A saved playlist of `rows` (address, group), saved under `name` as a file of `dir`.
void save_playlist(MainWindow& w, const QTemporaryDir& dir, const char* name,
                   const QList<QPair<QString, QString>>& rows) {
    const QString path = dir.filePath(QString::fromLatin1(name) + u".m3u"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray text = "#EXTM3U\n";
    for (const auto& [url, group] : rows)
        text += "#EXTINF:-1 group-title=\"" + group.toUtf8() + "\",Row\n" + url.toUtf8() + "\n";
    f.write(text);
    Json saved = w.config.value("savedPlaylists", Json::object());
    saved[name] = {{"url", path.toStdString()}};
    w._update_config_value("savedPlaylists", saved);
}

// A saved grid holding streams that the lock keeps asks once, before any cell plays, naming the
// cells it is for: the right PIN plays every cell, a refusal leaves those cells empty and plays
// the others. A cell opens by the saved playlist that lists it in an open group; one listed
// there but stored elsewhere under a protected category (its favourite) is locked too, as is one
// of no saved source.
TEST_F(MultiviewWindow, RestoringProtectedStreamsAsksOnceBeforeAnyCellPlays) {
    PinAnswers pins;
    pins.lock(*w, "Adult");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString open_one = u"http://127.0.0.1:9/open_one.ts"_s;
    const QString locked = u"http://127.0.0.1:9/locked.ts"_s;
    const QString old = u"http://127.0.0.1:9/old.ts"_s;
    save_playlist(*w, dir, "Saved",
                  {{open_one, u"Free"_s}, {locked, u"Adult"_s}, {old, u"Misc"_s}});
    w->add_to_favorites(old, u"Old"_s, u"Adult"_s, QString());
    const auto cell_of = [](const QString& url, const char* name, const char* category) {
        Json c = {{"url", url.toStdString()}, {"name", name}, {"logo", ""}};
        if (*category)
            c["category"] = category;
        return c;
    };
    const Json state = {{"layout_id", "2x2"},
                        {"streams", Json::array({cell_of(open_one, "Free", "Free"),
                                                 cell_of(locked, "Locked", ""),
                                                 {{"url", ""}, {"name", ""}, {"logo", ""}},
                                                 cell_of(old, "Old", "")})},
                        {"active_cell", 0}};
    bool played_before_asked = false;
    const auto answer = w->_profile->_run_pin_dialog;
    w->_profile->_run_pin_dialog = [&, answer](QDialog& d) {
        played_before_asked = w->multiview_widget && cell_urls() != QStringList(4, QString());
        return answer(d);
    };
    const QString category_prompt =
        u"Multi-View: Locked, Old\nCategory: Adult\nEnter PIN to access this category:"_s;
    const struct {
        const char* name;
        std::deque<QString> pins;
        QStringList urls;
    } cases[] = {
        {"right", {u"1234"_s}, {open_one, locked, QString(), old}},
        {"wrong", {u"0000"_s}, {open_one, QString(), QString(), QString()}},
        {"cancel", {}, {open_one, QString(), QString(), QString()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->config["lastMultiView"] = state;
        pins.pins = c.pins;
        pins.prompts.clear();
        w->_restore_last_multiview();
        ASSERT_TRUE(wait_until([&] { return w->multiview_active && grid(); }, 20000));
        EXPECT_EQ(pins.prompts, QStringList{category_prompt});
        EXPECT_FALSE(played_before_asked);
        EXPECT_TRUE(wait_until([&] { return cell_urls() == c.urls; }, 2000))
            << cell_urls().join(u' ').toStdString();
        w->_exit_multiview(false, false);
    }

    // A cell of no saved source: the prompt says so.
    {
        SCOPED_TRACE("a cell of no saved source");
        Json unplaced = state;
        unplaced["streams"][1] = cell_of(source(2), "Elsewhere", "Free");
        w->config["lastMultiView"] = unplaced;
        pins.pins.clear();
        pins.prompts.clear();
        w->_restore_last_multiview();
        ASSERT_TRUE(wait_until([&] { return w->multiview_active && grid(); }, 20000));
        EXPECT_EQ(pins.prompts,
                  QStringList{u"Multi-View: Elsewhere, Old\nThis address is in none of your "
                              u"playlists or accounts. Enter the PIN to play it:"_s});
        EXPECT_TRUE(wait_until(
            [&] {
                return cell_urls() == QStringList{open_one, QString(), QString(), QString()};
            },
            2000))
            << cell_urls().join(u' ').toStdString();
        w->_exit_multiview(false, false);
    }

    // Nothing protected in the grid: no question.
    w->_update_config_value("protectedCategories", Json::array({"Other"}));
    w->config["lastMultiView"] = state;
    pins.prompts.clear();
    w->_restore_last_multiview();
    ASSERT_TRUE(wait_until([&] { return w->multiview_active && grid(); }, 20000));
    EXPECT_TRUE(pins.prompts.isEmpty());
    EXPECT_TRUE(wait_until(
        [&] {
            return cell_urls() == QStringList{open_one, locked, QString(), old};
        },
        2000));
}

// A saved grid's cells are placed before any of them plays: a cell saved without its category
// (by an older version) by its account's own lists or a saved playlist's copy, asking the PIN
// when that places it in a protected category or nothing can place it; a cell saved with its
// category by that category.
TEST_F(MultiviewWindow, ARestoredGridPlacesTheCellsSavedWithoutTheirCategory) {
    PinAnswers pins;
    pins.lock(*w, "Adult");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString playlist = dir.filePath(u"saved.m3u"_s);
    const QString late = u"http://127.0.0.1:9/late.ts"_s;
    const QString free_row = u"http://127.0.0.1:9/free.ts"_s;
    {
        QFile f(playlist);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#EXTM3U\n#EXTINF:-1 group-title=\"Adult\",Late\n" + late.toStdString() +
                 "\n#EXTINF:-1 group-title=\"Free\",Free\n" + free_row.toStdString() + "\n")
                    .c_str());
    }
    w->_update_config_value("savedPlaylists", Json{{"Saved", {{"url", playlist.toStdString()}}}});
    enum class Server { Adult, Open, Failing, None };
    enum class Asks { No, Category, Unplaced };
    const struct {
        const char* name;
        Server server;
        const char* category; // saved with the cell; none when empty
        Asks asks;
    } cases[] = {
        {"no category, placed by the account in Adult", Server::Adult, "", Asks::Category},
        {"no category, placed by the account in an open category", Server::Open, "", Asks::No},
        {"no category, the account's server does not answer", Server::Failing, "", Asks::Category},
        {"no category, placed by a saved playlist's copy", Server::None, "", Asks::Category},
        {"no category, of no known source (left)", Server::None, "", Asks::Unplaced},
        {"saved with its protected category, of no known source", Server::None, "Adult",
         Asks::Unplaced},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server each time: what the window learnt of one account stays for the run.
        TestXtreamServer xt;
        xt.set_answer(u"get_live_categories"_s,
                      Json::array({{{"category_id", "1"}, {"category_name", "News"}},
                                   {{"category_id", "9"}, {"category_name", "Adult"}}}));
        xt.set_answer(u"get_live_streams"_s,
                      Json::array({{{"stream_id", 6},
                                    {"name", "Six"},
                                    {"category_id", c.server == Server::Adult ? "9" : "1"}}}));
        if (c.server == Server::Failing)
            xt.set_action(u"get_live_categories"_s, TestXtreamServer::failing(500));
        w->_update_config_value("xtreamAccounts",
                                Json::array({{{"name", "Acc"},
                                              {"server", xt.server_url().toStdString()},
                                              {"username", xt.username.toStdString()},
                                              {"password", xt.password.toStdString()}}}));
        QString url = source(10 + round++);
        if (c.server != Server::None)
            url = xt.server_url() + xt.stream_path(u"live"_s, u"6.ts"_s);
        else if (std::string(c.name).find("playlist") != std::string::npos)
            url = late;
        Json cell = {{"url", url.toStdString()}, {"name", "Cell"}, {"logo", ""}};
        if (*c.category)
            cell["category"] = c.category;
        w->config["lastMultiView"] = {{"layout_id", "1x2_horizontal"},
                                      {"streams", Json::array({cell,
                                                               {{"url", free_row.toStdString()},
                                                                {"name", "Free"},
                                                                {"category", "Free"}}})},
                                      {"active_cell", 0}};
        pins.pins.clear(); // refused
        pins.prompts.clear();
        w->_restore_last_multiview();
        ASSERT_TRUE(wait_until([&] { return w->multiview_active && grid(); }, 20000));
        // A lookup that failed cannot name the category.
        const QString why =
            c.asks == Asks::Category
                ? (c.server == Server::Failing ? QString() : u"Category: Adult\n"_s) +
                      u"Enter PIN to access this category:"_s
                : u"This address is in none of your playlists or accounts. "
                  u"Enter the PIN to play it:"_s;
        EXPECT_EQ(pins.prompts,
                  c.asks == Asks::No ? QStringList{} : QStringList{u"Multi-View: Cell\n"_s + why});
        const QStringList expected{c.asks == Asks::No ? url : QString(), free_row};
        EXPECT_TRUE(wait_until([&] { return cell_urls() == expected; }, 2000))
            << cell_urls().join(u' ').toStdString();
        w->_exit_multiview(false, false);
    }
}

// An old grid's cell saved without its category stays guarded when its playlist's copy is gone:
// with no copy at all nothing places it and it asks; a copy loaded later places it, and the
// saved cell keeps the category, so that clearing the cache leaves it guarded.
TEST_F(MultiviewWindow, AnOldGridStaysGuardedWhenItsPlaylistsCopyIsGone) {
    PinAnswers pins;
    pins.lock(*w, "Adult");
    const QString late = u"http://127.0.0.1:9/late.ts"_s;
    const QString playlist = u"http://127.0.0.1:9/saved.m3u"_s;
    w->_update_config_value("savedPlaylists", Json{{"Saved", {{"url", playlist.toStdString()}}}});
    const Json old_grid = {
        {"layout_id", "1x2_horizontal"},
        {"streams", Json::array({{{"url", late.toStdString()}, {"name", "Late"}, {"logo", ""}},
                                 {{"url", ""}, {"name", ""}, {"logo", ""}}})},
        {"active_cell", 0}};
    const QString category_prompt =
        u"Multi-View: Late\nCategory: Adult\nEnter PIN to access this category:"_s;
    const auto restore = [&](std::deque<QString> given, const QString& prompt,
                             const QStringList& expected) {
        pins.pins = std::move(given);
        pins.prompts.clear();
        w->_restore_last_multiview();
        ASSERT_TRUE(wait_until([&] { return w->multiview_active && grid(); }, 20000));
        EXPECT_EQ(pins.prompts, QStringList{prompt});
        EXPECT_TRUE(wait_until([&] { return cell_urls() == expected; }, 2000))
            << cell_urls().join(u' ').toStdString();
        w->_exit_multiview(false, false);
    };
    {
        SCOPED_TRACE("no copy at all");
        w->config["lastMultiView"] = old_grid;
        restore({},
                u"Multi-View: Late\nThis address is in none of your playlists or accounts. "
                u"Enter the PIN to play it:"_s,
                {QString(), QString()});
    }
    {
        SCOPED_TRACE("the copy loaded since");
        const std::optional<QString> copy = w->_playlist_cache_path(playlist);
        ASSERT_TRUE(copy);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(*copy).absolutePath()));
        QFile f(*copy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#EXTM3U\n#EXTINF:-1 group-title=\"Adult\",Late\n" + late.toStdString() + "\n")
                    .c_str());
        f.close();
        w->config["lastMultiView"] = old_grid;
        restore({u"1234"_s}, category_prompt, {late, QString()});
        EXPECT_EQ(w->config["lastMultiView"]["streams"][0]["category"], "Adult");
    }
    {
        SCOPED_TRACE("the copy cleared in the run");
        w->clear_playlist_cache();
        restore({}, category_prompt, {QString(), QString()});
        EXPECT_EQ(w->config["lastMultiView"]["streams"][0]["category"], "Adult");
    }
}

// Each cell's category goes into the saved grid: the one the lock found it in when it played
// (its road's group, else the group of the saved playlist's row that placed it); a cell of no
// category is saved as before, whatever else stores its stream under one.
TEST_F(MultiviewWindow, TheSavedGridKeepsEachCellsCategory) {
    w->config["favorites"] =
        Json::array({{{"name", "Kid"}, {"url", source(5).toStdString()}, {"category", "Kids"}}});
    enter(u"2x2"_s);
    grid()->play_in_cell(0, source(5), u"Kid"_s);
    w->on_channel_selected(2, source(2), u"Two"_s, QString(), u"Adult"_s);
    w->on_channel_selected(3, source(3), u"Three"_s, QString());
    ASSERT_TRUE(wait_until([&] { return cell(3)->channel_url == source(3); }, 2000));
    w->_exit_multiview(false, true);
    const Json streams = saved()["streams"];
    ASSERT_EQ(streams.size(), 4u);
    EXPECT_EQ(streams[0], Json::parse(R"({"url":")" + source(5).toStdString() +
                                      R"(","name":"Kid","logo":""})"));
    EXPECT_EQ(streams[2].value("category", ""), "Adult");
    EXPECT_EQ(streams[3], Json::parse(R"({"url":")" + source(3).toStdString() +
                                      R"(","name":"Three","logo":""})"));
    EXPECT_EQ(streams[1], Json::parse(R"({"url":"","name":"","logo":""})"));

    // With the lock on, a cell given none is saved under the group of the row that placed it.
    PinAnswers pins;
    pins.lock(*w, "Adult");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString news = u"http://127.0.0.1:9/news.ts"_s;
    save_playlist(*w, dir, "Saved", {{news, u"News"_s}});
    enter(u"2x2"_s);
    w->on_channel_selected(3, news, u"Three"_s, QString());
    ASSERT_TRUE(wait_until([&] { return cell(3)->channel_url == news; }, 5000));
    EXPECT_TRUE(pins.prompts.isEmpty());
    w->_exit_multiview(false, true);
    const Json again = saved()["streams"];
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(again[3].value("category", ""), "News");
    EXPECT_FALSE(again[0].contains("category"));
}

// A channel of a protected category chosen in the picker asks in the picker only, when its
// category is opened; a chosen channel whose category was not opened there asks where it starts.
TEST_F(MultiviewWindow, APickedChannelOfAProtectedCategoryAsksOnce) {
    PinAnswers pins;
    pins.lock(*w, "Adult");
    w->_browser->channels = {Channel(u"Locked One"_s, source(2), u"Adult"_s),
                             Channel(u"Free One"_s, source(1), u"Free"_s)};
    enter(u"2x2"_s);
    pins.pins = {u"1234"_s};
    QTimer::singleShot(0, [&] {
        pick_in_picker(u"Locked One"_s, [](ChannelPickerDialog& picker) {
            picker._on_item_double_clicked(picker.tree->topLevelItem(0), 0); // the locked group
        });
    });
    w->_pick_channel_for_cell(2);
    EXPECT_EQ(pins.prompts, QStringList{u"Enter PIN to access this category:"_s});
    EXPECT_TRUE(wait_until([&] { return cell(2)->channel_url == source(2); }, 2000));

    // Handed over without the picker's opening, the same stream asks where it starts.
    pins.prompts.clear();
    w->on_channel_selected(1, source(2), u"Locked One"_s, QString(), u"Adult"_s);
    EXPECT_EQ(pins.prompts.size(), 1);
    QTest::qWait(200);
    EXPECT_TRUE(cell(1)->channel_url.isEmpty());
}

// A cell whose player cannot be made shows its error, on a restore and on a picked channel; the
// other cells play and the window goes on.
TEST_F(MultiviewWindow, ACellWithoutAPlayerShowsItsErrorOnRestoreAndOnAPickedChannel) {
    no_player_cells = {1};
    w->config["lastMultiView"] = Json::parse(R"({"layout_id":"2x2","streams":[
        {"url":")" + source(1).toStdString() +
                                             R"(","name":"A","logo":""},
        {"url":")" + source(2).toStdString() +
                                             R"(","name":"B","logo":""}],
        "active_cell":0})");
    w->_restore_last_multiview();
    QTest::qWait(400);
    ASSERT_TRUE(w->multiview_active);
    EXPECT_EQ(cell(0)->channel_url, source(1));
    EXPECT_FALSE(cell_player(1));
    EXPECT_TRUE(cell(1)->placeholder->text().contains(u"Failed to load"_s))
        << cell(1)->placeholder->text().toStdString();
    EXPECT_EQ(cell(1)->channel_url, source(2)) << "kept for a retry";

    w->on_channel_selected(1, source(3), u"C"_s, QString());
    QTest::qWait(300);
    EXPECT_FALSE(cell_player(1));
    EXPECT_TRUE(cell(1)->placeholder->text().contains(u"Failed to load"_s));
    w->on_channel_selected(2, source(4), u"D"_s, QString());
    EXPECT_TRUE(wait_until([&] { return cell(2)->channel_url == source(4); }, 2000));
}

TEST_F(MultiviewWindow, RestoreIsRefusedInPictureInPictureAndWithoutAUsableState) {
    w->config["lastMultiView"] = Json::parse(R"({"layout_id":"2x2","streams":[{"url":""}]})");
    w->_restore_last_multiview();
    EXPECT_FALSE(w->multiview_active);

    w->config["lastMultiView"] = Json::parse(R"({"layout_id":"2x2","streams":[{"url":"x"}]})");
    w->pip_active = true;
    w->_restore_last_multiview();
    w->toggle_multiview();
    EXPECT_FALSE(w->multiview_active);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    w->pip_active = false;

    // Thirteen streams fit no layout once the saved one is gone.
    Json many = Json::array();
    for (int i = 0; i < 13; ++i)
        many.push_back({{"url", "http://x/" + std::to_string(i)}, {"name", ""}, {"logo", ""}});
    w->config["lastMultiView"] = {{"layout_id", "gone"}, {"streams", many}, {"active_cell", 0}};
    w->_restore_last_multiview();
    EXPECT_FALSE(w->multiview_active);
}

TEST_F(MultiviewWindow, ChooserEntersTheClickedLayoutAndOffersTheSavedGrid) {
    w->config["lastMultiView"] = Json::parse(R"({"layout_id":"1x2_vertical","streams":[{"url":")" +
                                             source(1).toStdString() + R"("}],"active_cell":0})");
    QStringList captions;
    bool restore_offered = false;
    double restore_contrast = 0.0;
    QTimer::singleShot(200, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), u"Multi-View"_s);
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->styleSheet() == u"font-size: 10px;"_s &&
                label->property(theme::HINT_PROPERTY).toBool())
                captions << label->text();
        auto* restore = dialog->findChild<QPushButton*>(u"multiviewRestoreButton"_s);
        restore_offered = restore;
        if (restore) {
            // Its white words read on its green (4.5:1).
            const QImage shot = restore->grab().toImage();
            const QString fill = shot.pixelColor(shot.width() / 2, 3).name();
            double strongest = 1.0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    strongest = std::max(strongest,
                                         theme::contrast_ratio(shot.pixelColor(x, y).name(), fill));
            restore_contrast = strongest;
        }
        QWidget* thumb = nullptr;
        for (QWidget* child : dialog->findChildren<QWidget*>())
            if (child->toolTip() == u"3x2 Grid"_s)
                thumb = child;
        ASSERT_TRUE(thumb);
        QTest::mouseClick(thumb, Qt::LeftButton);
    });
    w->toggle_multiview();
    EXPECT_EQ(captions,
              (QStringList{u"1+1 Horizontal"_s, u"1+1 Vertical"_s, u"2x2 Grid"_s, u"1+2 Left"_s,
                           u"1+2 Top"_s, u"1+3"_s, u"3x2 Grid"_s, u"3x3 Grid"_s, u"4x3 Grid"_s}));
    EXPECT_TRUE(restore_offered);
    EXPECT_GE(restore_contrast, 4.5);
    ASSERT_TRUE(w->multiview_active);
    EXPECT_EQ(grid()->get_layout_id(), u"3x2"_s);

    // In multiview the command asks first; "Change Layout" opens the chooser to switch, without
    // the restore block.
    prompts.choice_answers = {0};
    restore_offered = true;
    QStringList current;
    QString current_style;
    QTimer::singleShot(200, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        restore_offered = dialog->findChild<QPushButton*>(u"multiviewRestoreButton"_s);
        // The running layout is marked among the nine.
        for (LayoutThumbnailWidget* thumb : dialog->findChildren<LayoutThumbnailWidget*>())
            if (thumb->is_current) {
                current << thumb->layout_id;
                current_style = thumb->styleSheet();
            }
        for (QWidget* child : dialog->findChildren<QWidget*>())
            if (child->toolTip() == u"2x2 Grid"_s) {
                QTest::mouseClick(child, Qt::LeftButton);
                return;
            }
    });
    w->toggle_multiview();
    EXPECT_EQ(prompts.choice_buttons.value(0),
              (QStringList{u"Change Layout"_s, u"Exit Multi-View"_s, u"Cancel"_s}));
    EXPECT_FALSE(restore_offered);
    EXPECT_EQ(current, QStringList{u"3x2"_s});
    EXPECT_TRUE(current_style.contains(u"#4CAF50"_s)) << current_style.toStdString();
    EXPECT_EQ(grid()->get_layout_id(), u"2x2"_s);

    // Closing the box keeps multiview; "Exit Multi-View" leaves it.
    prompts.choice_answers = {-1};
    w->toggle_multiview();
    EXPECT_TRUE(w->multiview_active);
    prompts.choice_answers = {1};
    w->toggle_multiview();
    EXPECT_FALSE(w->multiview_active);
}

// A right click over the video where no cell lies opens no menu at all and says so.
TEST_F(MultiviewWindow, ARightClickBesideEveryCellShowsNoMenu) {
    enter(u"2x2"_s);
    const QPoint outside = w->mapToGlobal(QPoint(-20, -20));
    bool shown = true;
    testing::internal::CaptureStdout();
    const QStringList texts = popup_texts([&] { shown = w->_show_video_context_menu(outside); });
    const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_FALSE(shown);
    EXPECT_TRUE(texts.isEmpty());
    EXPECT_TRUE(w->_active_video_menu.isNull());
    EXPECT_TRUE(
        out.contains(u"[MultiView] Right-click at (%1, %2), cell_index=None"_s.arg(outside.x())
                         .arg(outside.y())))
        << out.toStdString();
    EXPECT_TRUE(out.contains(u"[MultiView] No cell at position - falling through"_s));
    // The player widget's own signal takes the same road.
    EXPECT_TRUE(popup_texts([&] { w->_on_video_right_click(outside); }).isEmpty());
}

TEST_F(MultiviewWindow, CellMenuIsDebouncedAndShowsTheEntriesOfTheCell) {
    double now = 100.0;
    w->_multiview->_menu_clock = [&] { return now; };
    enter(u"2x2"_s);
    grid()->play_in_cell(1, source(1), u"One"_s);
    ASSERT_TRUE(wait_until([&] { return !cell(1)->channel_url.isEmpty(); }, 2000));
    const QPoint at = cell(0)->mapToGlobal(QPoint(10, 10));

    EXPECT_EQ(popup_texts([&] { w->_show_multiview_cell_menu(0, at); }),
              (QStringList{u"Change Stream..."_s, u"-"_s, u"Set as Active (Audio)"_s,
                           u"Maximize Cell"_s, u"-"_s, u"Exit Multi-View"_s}));
    now = 100.1;
    EXPECT_TRUE(popup_texts([&] { Q_EMIT cell(1)->right_clicked(at); }).isEmpty());
    now = 100.35;
    EXPECT_EQ(
        popup_texts([&] { Q_EMIT cell(1)->right_clicked(at); }),
        (QStringList{u"Change Stream..."_s, u"Remove Stream"_s, u"-"_s, u"Set as Active (Audio)"_s,
                     u"Maximize Cell"_s, u"-"_s, u"Exit Multi-View"_s}));

    // "Maximize Cell" keeps full screen off; every menu then offers "Restore Grid".
    now = 101.0;
    popup_choose([&] { w->_show_multiview_cell_menu(1, at); }, u"Maximize Cell"_s);
    EXPECT_TRUE(grid()->is_cell_maximized());
    EXPECT_EQ(grid()->active_cell_index, 1);
    EXPECT_FALSE(w->is_fullscreen);
    now = 102.0;
    EXPECT_TRUE(
        popup_texts([&] { w->_show_multiview_cell_menu(3, at); }).contains(u"Restore Grid"_s));

    // After a switch, connecting again leaves each new cell one menu.
    w->_switch_multiview_layout(u"3x3"_s);
    w->_connect_multiview_cell_menus();
    w->_multiview->_menu_clock = [&] { return now += 1.0; };
    EXPECT_EQ(popup_texts([&] { Q_EMIT cell(8)->right_clicked(at); }).size(), 6);

    // "Remove Stream" stops that cell; "Exit Multi-View" leaves without resuming.
    grid()->play_in_cell(4, source(4), u"Four"_s);
    ASSERT_TRUE(wait_until([&] { return !cell(4)->channel_url.isEmpty(); }, 2000));
    popup_choose([&] { w->_show_multiview_cell_menu(4, at); }, u"Remove Stream"_s);
    EXPECT_TRUE(cell(4)->channel_url.isEmpty());
    fake->commands.clear();
    popup_choose([&] { w->_show_multiview_cell_menu(4, at); }, u"Exit Multi-View"_s);
    EXPECT_TRUE(wait_until([&] { return !w->multiview_active; }, 2000));
    EXPECT_TRUE(main_sent(u"loadfile"_s).isEmpty());
}

TEST_F(MultiviewWindow, CellUnderAPointAndThePickerRefusalWithoutSources) {
    enter(u"2x2"_s);
    EXPECT_EQ(w->_get_multiview_cell_at_pos(cell(3)->mapToGlobal(QPoint(2, 2))), 3);
    EXPECT_EQ(w->_get_multiview_cell_at_pos(QPoint(-5000, -5000)), std::nullopt);

    w->_pick_channel_for_cell(2);
    ASSERT_EQ(prompts.count(u"warning"_s), 1);
    EXPECT_EQ(prompts.last(u"warning"_s)->title, u"No Sources"_s);
    EXPECT_EQ(prompts.last(u"warning"_s)->text,
              u"No playlists or Xtream API accounts configured.\n"
              u"Please add a playlist or Xtream API account first."_s);
}

TEST_F(MultiviewWindow, DoubleClickMaximisesIntoFullScreenAndBack) {
    enter(u"2x2"_s);
    Q_EMIT grid()->cell_double_clicked(2);
    EXPECT_TRUE(grid()->is_cell_maximized());
    EXPECT_TRUE(grid()->is_chrome_hidden());
    EXPECT_EQ(grid()->active_cell_index, 2);
    EXPECT_TRUE(w->is_fullscreen);
    EXPECT_TRUE(w->_multiview_cell_fullscreen);
    // Any index restores.
    Q_EMIT grid()->cell_double_clicked(0);
    EXPECT_FALSE(grid()->is_cell_maximized());
    EXPECT_FALSE(w->is_fullscreen);
    EXPECT_EQ(grid()->active_cell_index, 2);

    // Leaving full screen another way restores the grid too; the grid fits the container.
    Q_EMIT grid()->cell_double_clicked(1);
    ASSERT_TRUE(w->is_fullscreen);
    w->toggle_fullscreen();
    EXPECT_FALSE(grid()->is_chrome_hidden());
    EXPECT_FALSE(w->_multiview_cell_fullscreen);
    EXPECT_TRUE(wait_until([&] { return grid()->geometry() == w->video_container->rect(); }, 2000));

    // Already in full screen: the second double click keeps it.
    w->toggle_fullscreen();
    ASSERT_TRUE(w->is_fullscreen);
    Q_EMIT grid()->cell_double_clicked(3);
    EXPECT_FALSE(w->_multiview_cell_fullscreen);
    Q_EMIT grid()->cell_double_clicked(3);
    EXPECT_FALSE(grid()->is_cell_maximized());
    EXPECT_TRUE(w->is_fullscreen);
}

TEST_F(MultiviewWindow, RequestsDuringATransitionWaitForTheGrid) {
    // A timer that fires in the middle of entering asks for full screen and a channel.
    QTimer::singleShot(0, w.get(), [&] {
        w->toggle_fullscreen();
        w->_play_channel(source(7), u"Late"_s);
    });
    enter(u"2x2"_s);
    EXPECT_FALSE(w->is_fullscreen);
    EXPECT_TRUE(wait_until([&] { return w->is_fullscreen; }, 2000));
    EXPECT_TRUE(wait_until([&] { return cell(0)->channel_url == source(7); }, 2000));
    EXPECT_TRUE(main_sent(u"loadfile"_s).isEmpty());
}

TEST_F(MultiviewWindow, AFailedEntryLeavesTheMainPlayerInCharge) {
    w->videoWidget->current_url.set(source(6));
    // An existing grid is reused; its window probe fails while the players start.
    w->multiview_widget = new MultiViewWidget(w->video_container);
    w->multiview_widget->_window_is_mapped = [](qint64) -> bool {
        throw std::runtime_error("probe broke");
    };
    w->_enter_multiview_layout(u"2x2"_s);
    EXPECT_FALSE(w->multiview_active);
    EXPECT_EQ(w->multiview_widget, nullptr);
    EXPECT_TRUE(w->videoWidget->isVisibleTo(w.get()));
    const QList<QStringList> loads = main_sent(u"loadfile"_s);
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(loads[0].value(1), source(6));
    // Multiview can be entered afterwards.
    enter(u"1x2_vertical"_s);
}

TEST_F(MultiviewWindow, ClosingTheWindowSavesAndResumesNothing) {
    enter(u"2x2"_s);
    grid()->play_in_cell(2, source(2), u"Two"_s);
    ASSERT_TRUE(wait_until([&] { return !cell(2)->channel_url.isEmpty(); }, 2000));
    // The close releases the main player: its commands are counted while it exists.
    int loads = 0;
    fake->refuse = [&loads](const QStringList& args) {
        loads += args.value(0) == u"loadfile"_s;
        return false;
    };
    w->close();
    EXPECT_FALSE(w->multiview_active);
    // The main player ends beside the cells' players; the window goes once all have.
    ASSERT_TRUE(wait_until([&] { return !w->isVisible(); }, 5000));
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(saved()["streams"][2]["url"], source(2).toStdString());
}

// The close in multiview ends every player off the GUI thread, the main player's among them:
// its output's end waits in the gate for the cells' there, not on the GUI thread, and the
// window goes once all have ended, one output at a time.
TEST_F(MultiviewWindow, ClosingInMultiviewEndsTheMainPlayerBesideTheCellsOffTheGuiThread) {
    auto& rec = fake_libmpv::record();
    rec.reset();
    {
        std::lock_guard lock(rec.mutex);
        rec.step_time = std::chrono::milliseconds(80);
    }
    fake_cells.stop();
    const auto fake_api = [] { return fake_libmpv::api(); };
    QTimer real_cells; // players of the fake libmpv, made as the program makes them
    QObject::connect(&real_cells, &QTimer::timeout, [&] {
        if (grid())
            for (MultiViewCell* c : grid()->cells)
                c->player_widget->player_api = fake_api;
    });
    real_cells.start(0);
    w->videoWidget->cleanup();
    w->videoWidget->player_api = fake_api;
    w->videoWidget->create_player();
    const int main_player =
        fake_libmpv::of(dynamic_cast<MpvPlayer*>(w->videoWidget->player())->raw_handle())->number;
    w->_enter_multiview_layout(u"2x2"_s);
    ASSERT_TRUE(w->multiview_active);
    ASSERT_TRUE(wait_until(
        [&] {
            return std::all_of(grid()->cells.begin(), grid()->cells.end(), [](MultiViewCell* c) {
                return c->player_widget->player() != nullptr;
            });
        },
        10000));
    w->close();
    ASSERT_TRUE(wait_until([&] { return !w->isVisible(); }, 10000));
    const std::thread::id gui = std::this_thread::get_id();
    bool main_ended = false;
    for (const fake_libmpv::Step& step : rec.steps_of(fake_libmpv::Step::Ending)) {
        main_ended = main_ended || step.player == main_player;
        EXPECT_NE(step.thread, gui) << "player " << step.player << " ended on the GUI thread";
    }
    EXPECT_TRUE(main_ended);
    EXPECT_EQ(rec.count(fake_libmpv::Step::Ending), 5);
    EXPECT_EQ(rec.most_at_once(), 1);
    EXPECT_EQ(MpvPlayer::live_count(), 0);
}

TEST_F(MultiviewWindow, StreamInformationDescribesTheActiveCell) {
    enter(u"2x2"_s);
    grid()->play_in_cell(1, source(1), u"One"_s);
    ASSERT_TRUE(wait_until([&] { return cell(1)->channel_url == source(1); }, 2000));
    grid()->set_active_cell(1);
    const auto [player, url] = w->get_current_player_info();
    EXPECT_EQ(player, cell_player(1));
    EXPECT_EQ(url, source(1));
    // An active index outside the cells gives nothing, never the main player.
    grid()->active_cell_index = 7;
    EXPECT_EQ(w->get_current_player_info().first, nullptr);
}

// A message over a grid is drawn over the grid's top edge: the grid and its cells keep their
// place and size, inside the video page, before, while and after it shows, also when it was
// already up as the grid came; back in the single view it is a strip above the video again.
TEST_F(MultiviewWindow, AStatusMessageNeitherMovesNorCutsTheGrid) {
    QWidget* page = w->video_container->parentWidget();
    const QRect page_rect(QPoint(0, 0), page->size());
    const auto places = [&] {
        QList<QRect> out{QRect(grid()->mapTo(page, QPoint(0, 0)), grid()->size())};
        for (MultiViewCell* c : grid()->cells)
            out << QRect(c->mapTo(page, QPoint(0, 0)), c->size());
        return out;
    };
    const auto settle = [&] {
        QApplication::processEvents();
        spin(80); // the overlays' layout after a transition
    };
    const auto over_the_grid = [&] {
        const QRect line(w->statusLabel->mapTo(page, QPoint(0, 0)), w->statusLabel->size());
        return w->statusLabel->isVisible() && line.top() == 0 && line.width() == page->width() &&
               line.height() > 0 && w->video_container->childAt(line.center()) == w->statusLabel;
    };

    for (const bool message_at_entry : {false, true}) {
        SCOPED_TRACE(message_at_entry ? "a message already up" : "no message at entry");
        w->clear_status();
        if (message_at_entry)
            w->show_status(u"Channel offline"_s, true);
        enter(u"3x3"_s);
        settle();
        const QList<QRect> before = places();
        EXPECT_EQ(before.first(), page_rect) << "the grid fills the video page";

        w->_playback->_no_sound_told = false;
        w->_note_audio_output(u"null"_s);
        settle();
        EXPECT_TRUE(over_the_grid());
        EXPECT_EQ(places(), before);
        w->resize(1040, 660);
        settle();
        const QList<QRect> resized = places();
        EXPECT_EQ(resized.first(), QRect(QPoint(0, 0), page->size()));
        EXPECT_TRUE(over_the_grid());

        w->clear_status();
        settle();
        EXPECT_FALSE(w->statusLabel->isVisible());
        EXPECT_EQ(places(), resized);
        w->show_status(u"Channel offline"_s, true);
        settle();
        EXPECT_TRUE(over_the_grid());
        EXPECT_EQ(places(), resized);

        w->_exit_multiview(false, false);
        settle();
        w->resize(1000, 640);
        settle();
    }

    // The single view: the message is a strip above the video, the video below it.
    w->show_status(u"Channel offline"_s, true);
    settle();
    ASSERT_TRUE(w->statusLabel->isVisible());
    EXPECT_EQ(w->statusLabel->parentWidget(), page);
    EXPECT_EQ(w->statusLabel->geometry().top(), 0);
    EXPECT_EQ(w->video_container->geometry().top(), w->statusLabel->geometry().bottom() + 1);
    w->clear_status();
    settle();
    EXPECT_EQ(w->video_container->geometry(), page_rect);
}

// The stream a grid's leave resumes starts in a turn the window's repaint where the grid was
// may share: the advert's next image is loaded and laid out in a turn after the start.
TEST_F(MultiviewWindow, TheResumedStreamStartsBeforeItsAdvertIsPicked) {
    ASSERT_GE(w->_watermark->_watermark_entries.size(), 2u) << "the built-in adverts";
    enter(u"2x2"_s);
    grid()->play_in_cell(1, source(1), u"One"_s);
    ASSERT_TRUE(wait_until([&] { return cell(1)->channel_url == source(1); }, 2000));
    grid()->set_active_cell(1);
    const std::optional<QString> advert = w->_watermark->watermark_image_path;
    std::optional<std::optional<QString>> advert_at_start;
    fake->refuse = [&](const QStringList& args) {
        if (args.value(0) == u"loadfile"_s && !advert_at_start)
            advert_at_start = w->_watermark->watermark_image_path;
        return false;
    };
    w->_exit_multiview();
    ASSERT_TRUE(wait_until([&] { return advert_at_start.has_value(); }, 2000));
    EXPECT_EQ(*advert_at_start, advert) << "no advert image was loaded in the start's turn";
    EXPECT_TRUE(wait_until([&] { return w->_watermark->watermark_image_path != advert; }, 2000))
        << "the next advert comes after the start";
    fake->refuse = nullptr;
}

namespace {

// A cell whose stream ended reconnects by itself as the same play: the PIN given for it lasts
// (what it expands still opens), and the leave resumes it in the main player with no prompt.
TEST_F(MultiviewWindow, ACellsOwnReconnectKeepsThePinOfItsPlay) {
    PinAnswers pins;
    pins.lock(*w, "Adult");
    pins.pins = {u"1234"_s};
    enter(u"2x2"_s);
    const QString url = source(7);
    w->on_channel_selected(0, url, u"Late"_s, QString(), u"Adult"_s);
    ASSERT_EQ(pins.prompts.size(), 1);
    ASSERT_TRUE(wait_until([&] { return cell(0)->channel_url == url; }, 2000));
    grid()->set_active_cell(0);
    MPVWidget* player = cell(0)->player_widget;
    const auto loads = [&] {
        int n = 0;
        for (const QStringList& c : cell_fake(0)->commands)
            n += !c.isEmpty() && c.first() == u"loadfile"_s && c.value(1) == url;
        return n;
    };
    const int before = loads();
    const QString entry = u"http://127.0.0.1:9/entry.ts"_s;
    ASSERT_TRUE(player->load_judge.get()(url, entry));
    player->_starting_new_playback = false;
    Q_EMIT player->streamEnded();
    Q_EMIT player->playbackEnded(u"eof"_s);
    ASSERT_TRUE(wait_until([&] { return loads() > before; }, 5000)) << "the cell reconnects";
    EXPECT_TRUE(player->load_judge.get()(url, entry)) << "the same play, with its PIN";

    pins.prompts.clear();
    fake->commands.clear();
    w->_exit_multiview();
    ASSERT_FALSE(w->multiview_active);
    past_the_resume();
    EXPECT_TRUE(pins.prompts.isEmpty()) << "the leave carries the PIN";
    EXPECT_EQ(main_loads(), QStringList{url});
}

// A play waiting on the lock's lookup is dropped when its place moves on: another play there
// (waiting or not), a stop, its cell changed or cleared, a layout switch, the grid left or
// entered. The lookup's answer then starts nothing, and shows no prompt: an open stream that
// would have played and a protected one that would have asked alike.
TEST_F(MultiviewWindow, APlayWaitingOnTheLookupIsDroppedWhenItsPlaceMovesOn) {
    PinAnswers pins;
    pins.lock(*w, "Adult");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString free_row = u"http://127.0.0.1:9/free.ts"_s;
    save_playlist(*w, dir, "Saved", {{free_row, u"Free"_s}});
    ASSERT_TRUE(wait_until(
        [&] { return w->_judge_stream(free_row).answer == placement::LockAnswer::Open; }, 20000));
    const auto play_free = [&] { w->_play_channel(free_row, u"Free"_s, nullptr, u"Free"_s); };
    enum class Where { Main, ActiveCell, Cell1 };
    const struct {
        const char* name;
        Where where;
        std::function<void()> move_on;
    } cases[] = {
        {"a saved row played", Where::Main, play_free},
        {"the player stopped", Where::Main, [&] { w->_stop_playback(); }},
        {"a grid entered", Where::Main, [&] { enter(u"2x2"_s); }},
        {"the active cell's row played", Where::ActiveCell, play_free},
        {"the cell changed", Where::Cell1,
         [&] { w->on_channel_selected(1, free_row, u"Free"_s, QString(), u"Free"_s); }},
        {"the cell cleared", Where::Cell1, [&] { cell(1)->stop_stream(); }},
        {"the layout switched", Where::Cell1, [&] { w->_switch_multiview_layout(u"3x3"_s); }},
        {"the grid left", Where::Cell1, [&] { w->_exit_multiview(false, false); }},
    };
    const Json categories = Json::array({{{"category_id", "1"}, {"category_name", "News"}},
                                         {{"category_id", "9"}, {"category_name", "Adult"}}});
    for (const auto& c : cases)
        for (const bool locked : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (locked ? ", a protected stream" : ", open"));
            // A new server each time: what the window learnt of one account stays for the run.
            TestXtreamServer xt;
            xt.set_action(u"get_live_categories"_s, TestXtreamServer::slow(1.5, categories));
            xt.set_answer(u"get_live_streams"_s,
                          Json::array({{{"stream_id", 2}, {"name", "Two"}, {"category_id", "1"}},
                                       {{"stream_id", 6}, {"name", "Six"}, {"category_id", "9"}}}));
            w->_update_config_value("xtreamAccounts",
                                    Json::array({{{"name", "Acc"},
                                                  {"server", xt.server_url().toStdString()},
                                                  {"username", xt.username.toStdString()},
                                                  {"password", xt.password.toStdString()}}}));
            const QString url =
                xt.server_url() + xt.stream_path(u"live"_s, locked ? u"6.ts"_s : u"2.ts"_s);
            if (c.where != Where::Main)
                enter(u"2x2"_s);
            pins.pins.clear();
            pins.prompts.clear();
            // Typed in Open Stream (in a grid: for the active cell), or picked for cell 2.
            if (c.where == Where::Cell1)
                w->on_channel_selected(1, url, u"Two"_s, QString(), QString());
            else
                w->_play_single_source(url, u"Stream"_s);
            ASSERT_FALSE(w->_profile->_placement.lookups.isEmpty()) << "the play waits";
            c.move_on();
            fake->commands.clear();
            ASSERT_TRUE(
                wait_until([&] { return w->_profile->_placement.lookups.isEmpty(); }, 20000));
            spin(300);
            EXPECT_TRUE(pins.prompts.isEmpty()) << pins.prompts.join(u" | ").toStdString();
            EXPECT_FALSE(main_loads().contains(url)) << main_loads().join(u' ').toStdString();
            if (grid()) {
                EXPECT_FALSE(cell_urls().contains(url)) << cell_urls().join(u' ').toStdString();
                w->_exit_multiview(false, false);
            }
            w->_stop_playback();
        }
}

} // namespace

namespace {

// A saved list holds one address under an open and a protected group: picked from the picker's
// current playlist, it plays under the open group only when that playlist is the saved copy; from
// a list that is not saved (dropped, opened by its address) it is judged as any other text, and
// the protected group asks.
TEST_F(MultiviewWindow, APickedRowOfAListThatIsNotSavedIsJudgedAsAnyText) {
    PinAnswers pins;
    pins.lock(*w, "Adult");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString both = u"http://127.0.0.1:9/both.ts"_s;
    save_playlist(*w, dir, "Both", {{both, u"Free"_s}, {both, u"Adult"_s}});
    const QString saved = dir.filePath(u"Both.m3u"_s);
    ASSERT_TRUE(wait_until(
        [&] { return w->_judge_stream(both).answer != placement::LockAnswer::Pending; }, 20000));
    enter(u"2x2"_s);
    const struct {
        const char* name;
        QString source;
        bool opens;
    } lists[] = {
        {"the saved copy", saved, true},
        {"a dropped list", u"http://127.0.0.1:9/dropped.m3u"_s, false},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        cell(2)->stop_stream();
        pins.pins.clear();
        pins.prompts.clear();
        w->_browser->channels = {Channel(u"Both"_s, both, u"Free"_s)};
        w->current_playlist_source = list.source;
        QTimer::singleShot(0, [&] { pick_in_picker(u"Both"_s); });
        w->_pick_channel_for_cell(2);
        EXPECT_EQ(pins.prompts, list.opens ? QStringList{}
                                           : QStringList{u"Category: Adult\nEnter PIN to access "
                                                         u"this category:"_s});
        spin(300);
        EXPECT_EQ(cell(2)->channel_url, list.opens ? both : QString());
    }
}

} // namespace

// The leave's advert pick checks and reads its file off the GUI thread, and still notices a file
// that went away or changed since the grid was entered; the Stop road picks nothing.
TEST_F(MultiviewWindow, LeavingChecksAndReadsTheAdvertsFileOffTheGuiThread) {
    enum class File { Kept, Deleted, Replaced };
    const struct {
        const char* what;
        bool resume;
        File file;
    } cases[] = {
        {"Exit Multi-View, the file as it was", true, File::Kept},
        {"Exit Multi-View, the file deleted", true, File::Deleted},
        {"Exit Multi-View, the file replaced", true, File::Replaced},
        {"Stop", false, File::Kept},
    };
    const QString builtin = get_resource_path(QString::fromLatin1(EMBEDDED_WATERMARKS[0].image));
    const QString builtin_click = QString::fromLatin1(EMBEDDED_WATERMARKS[0].click);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString png = dir.filePath(u"advert.png"_s);
        ASSERT_TRUE(QImage(30, 20, QImage::Format_RGB32).save(png, "PNG"));
        enter(u"2x2"_s);
        grid()->play_in_cell(1, source(1), u"One"_s);
        ASSERT_TRUE(wait_until([&] { return cell(1)->channel_url == source(1); }, 2000));
        grid()->set_active_cell(1);
        WatermarkState& s = *w->_watermark;
        // The next pick is the second advert: the first was the last one shown.
        s._watermark_entries = {
            watermark::WatermarkEntry{builtin, {}, {}, builtin_click, true},
            watermark::WatermarkEntry{png, {}, {}, u"https://b.example"_s, true}};
        s._last_watermark_index = 0;
        if (c.file == File::Deleted) {
            ASSERT_TRUE(QFile::remove(png));
        } else if (c.file == File::Replaced) {
            ASSERT_TRUE(QImage(50, 10, QImage::Format_RGB32).save(png, "PNG"));
        }
        std::mutex mutex;
        QStringList on_gui;
        int elsewhere = 0;
        watermark::file_probe = [&](const QString& path) {
            const std::lock_guard lock(mutex);
            if (QThread::currentThread() == qApp->thread())
                on_gui << path;
            else
                ++elsewhere;
        };
        const auto unprobe = qScopeGuard([] { watermark::file_probe = nullptr; });
        w->_exit_multiview(c.resume);
        if (c.resume) {
            const QString path = c.file == File::Deleted ? builtin : png;
            const QSize size = c.file == File::Deleted    ? QSize(160, 64)
                               : c.file == File::Replaced ? QSize(50, 10)
                                                          : QSize(30, 20);
            EXPECT_TRUE(wait_until(
                [&] { return s.watermark_image_path == path && s.watermark_hit_size == size; },
                3000))
                << "shown: " << s.watermark_image_path.value_or(QString()).toStdString() << " "
                << s.watermark_hit_size.width() << "x" << s.watermark_hit_size.height();
            EXPECT_EQ(s.watermark_click_url,
                      c.file == File::Deleted ? builtin_click : u"https://b.example"_s);
            const std::lock_guard lock(mutex);
            EXPECT_GT(elsewhere, 0) << "the pick looked at its file";
        } else {
            ASSERT_TRUE(wait_until([&] { return !w->multiview_widget; }, 2000));
            spin(300);
        }
        watermark::file_probe = nullptr;
        EXPECT_TRUE(on_gui.isEmpty()) << on_gui.join(u", "_s).toStdString();
    }
}
