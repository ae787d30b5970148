// The guide panel over the video in the constructed window: the live guide context and who sets
// it, the TV Guide command and the cached listing, closing and the header logo, row fitting,
// the channel list's guide entry, and the server short guide against a loopback server.

#include "adverts/watermark_label.h"
#include "browser/browser_state.h"
#include "browser/channel_model.h"
#include "browser/search_state.h"
#include "guide/epg_index.h"
#include "guide/epg_index_thread.h"
#include "guide/epg_panel_state.h"
#include "guide/guide_state.h"
#include "guide/sidebar_epg_card.h"
#include "library/library_state.h"
#include "logos/logo_access.h"
#include "logos/logo_state.h"
#include "mainwindow/mainwindow.h"
#include "platform/app_paths.h"
#include "playback/playback_state.h"
#include "playlists/playlist_cache.h"
#include "support/pin_answers.h"
#include "support/test_http_server.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"
#include "tv_guide/tv_guide_window.h"
#include "video/fake_player.h"
#include "video/mpv_widget.h"
#include "xtream/xtream_state.h"

#include <QAction>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using Json = nlohmann::ordered_json;

namespace {

QString Q(const char* s) {
    return QString::fromUtf8(s);
}

constexpr double H = 3600.0;
constexpr double M = 60.0;
constexpr double T = 1714564800.0; // 2024-05-01 12:00 UTC

QString local(double t, const char* format) {
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(t)).toString(Q(format));
}

// Twenty-four half-hour programmes from T - 3 h; the one from T is "P6". "P2" has no description,
// "P3" a blank title, "P4" neither title nor description.
EpgProgrammeList schedule() {
    EpgProgrammeList out;
    for (int i = 0; i < 24; ++i)
        out.push_back({T - 3 * H + i * 30 * M, T - 3 * H + (i + 1) * 30 * M,
                       QStringLiteral("P%1").arg(i), QStringLiteral("About P%1").arg(i)});
    out[2].desc.clear();
    out[3].title = Q("   ");
    out[4].title.clear();
    out[4].desc.clear();
    return out;
}

EpgIndexData guide_data(const EpgProgrammeList& list) {
    EpgIndexData d;
    auto shared = std::make_shared<const EpgProgrammeList>(list);
    d.index.set(epg_channel_key(Q("one.tv")), shared);
    d.index.set(epg_channel_key(Q("One Guide")), shared);
    d.channel_names.set(Q("one.tv"), Q("One Guide"));
    return d;
}

const Json ACCOUNT = {{"name", "Acc"},
                      {"server", "http://127.0.0.1:9"},
                      {"username", "alice"},
                      {"password", "s3cret"},
                      {"epg_offset", 3}};

class EpgPanel : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        open_window();
        w->videoWidget->cleanup();
        w->videoWidget->set_player(std::make_unique<FakePlayer>());
        w->resize(1000, 700);
        w->show();
        w->_guide->_epg_clock = [this] { return now; };
    }
    void TearDown() override { w.reset(); }

    void open_playlist(const Json& offset, const EpgProgrammeList& list = schedule()) {
        w->_update_config_value("savedPlaylists",
                                Json{{"Box", Json{{"mode", "url"},
                                                  {"value", "http://lists/box.m3u"},
                                                  {"epg_offset", offset}}}});
        w->current_playlist_key = Q("Box");
        w->current_playlist_name = Q("Box");
        EpgIndexData d = guide_data(list);
        w->_guide->_epg_memory.install(Q("playlist::Box"), std::move(d.index),
                                       std::move(d.channel_names), {});
    }
    void save_account(const Json& account = ACCOUNT) {
        w->_update_config_value("xtreamAccounts", Json::array({account}));
    }
    QWidget* row_widget(int row) const { return w->epgList->itemWidget(w->epgList->item(row)); }
    QStringList row_labels(int row) const {
        QStringList out;
        for (const QLabel* l : row_widget(row)->findChildren<QLabel*>())
            out << l->text();
        return out;
    }
    QList<int> current_rows() const {
        QList<int> out;
        for (int i = 0; i < w->epgList->count(); ++i)
            if (row_widget(i) && row_widget(i)->objectName() == Q("epg_current_item"))
                out << i;
        return out;
    }
    bool panel_shown() const { return !w->epgPanel->isHidden(); }
    // The sidebar in Xtream mode holding one live row "Live Five" of the account "Acc" at
    // 127.0.0.1:9, whose catalogue record has `meta`.
    QListWidgetItem* xtream_live_row(const QVariantMap& meta) {
        w->_xtream->xtream_mode = true;
        w->_xtream->xtream_account = ACCOUNT;
        w->sidebar->clear();
        auto* item = new QListWidgetItem(Q("Shown"));
        item->setData(browser::SidebarItemRoles::Url, Q("http://h/live/5.ts"));
        item->setData(browser::SidebarItemRoles::Name, Q("Live Five"));
        const QVariantMap account{{Q("name"), Q("Acc")},
                                  {Q("server"), Q("http://127.0.0.1:9")},
                                  {Q("username"), Q("alice")}};
        item->setData(browser::SidebarItemRoles::Record, QVariantMap{{Q("kind"), Q("live")},
                                                                     {Q("meta"), meta},
                                                                     {Q("account"), account},
                                                                     {Q("logo"), Q("five.png")}});
        w->sidebar->addItem(item);
        return item;
    }
    // Opens the sidebar's menu on `item` and chooses `choice` in it; the texts of its entries.
    QStringList choose_in_row_menu(QListWidgetItem* item, const QString& choice) {
        QStringList entries;
        w->_library->_run_context_menu = [&](QMenu* menu, const QPoint&) {
            for (QAction* a : menu->actions()) {
                entries << a->text();
                if (a->text() == choice)
                    a->trigger();
            }
        };
        w->show_context_menu(w->sidebar->visualItemRect(item).center());
        w->_library->_run_context_menu = nullptr;
        return entries;
    }
    // The playing channel's context names the guide's "one.tv", and View > TV Guide lists the
    // whole schedule for it.
    void expect_view_menu_lists_schedule() {
        const Json& ctx = w->_guide->_current_live_epg;
        ASSERT_TRUE(ctx.is_object() && !ctx.empty());
        EXPECT_EQ(ctx["tvg_id"], "one.tv");
        ASSERT_TRUE(w->tvGuideAction->isEnabled());
        w->_hide_epg_panel();
        w->tvGuideAction->trigger();
        ASSERT_TRUE(panel_shown());
        EXPECT_EQ(w->epgList->count(), static_cast<int>(schedule().size()));
    }

    double now = T + 10 * M;
};

} // namespace

// ---- The live guide context ----

TEST_F(EpgPanel, TheStoredContextIsCompletedAndNamesItsAccountWithoutThePassword) {
    save_account();
    w->_xtream->xtream_account = ACCOUNT;
    w->_set_current_live_epg(Json{{"stream_id", 7}, {"account", ACCOUNT}, {"channel_name", "N"}});
    const Json& ctx = w->_guide->_current_live_epg;
    EXPECT_EQ(ctx["offset"], 3);
    EXPECT_EQ(ctx["tvg_name"], "N");
    EXPECT_EQ(ctx["account"],
              (Json{{"name", "Acc"}, {"server", "http://127.0.0.1:9"}, {"username", "alice"}}));
    EXPECT_EQ(ctx.dump().find("s3cret"), std::string::npos);
    // The account is read again when used: a changed offset reaches a new context...
    Json changed = ACCOUNT;
    changed["epg_offset"] = -1;
    save_account(changed);
    w->_set_current_live_epg(Json{{"stream_id", 7}, {"account", ACCOUNT}, {"channel_name", "N"}});
    EXPECT_EQ(w->_guide->_current_live_epg["offset"], -1);
    // ...while a context that has its offset keeps it (a recent entry played again).
    w->_set_current_live_epg(Json{{"stream_id", 7}, {"account", ACCOUNT}, {"offset", 3}});
    EXPECT_EQ(w->_guide->_current_live_epg["offset"], 3);
    // A removed account is not brought back, not even from the active one.
    w->_update_config_value("xtreamAccounts", Json::array());
    w->_set_current_live_epg(Json{{"stream_id", 7}, {"account", ACCOUNT}});
    EXPECT_EQ(w->_guide->_current_live_epg["offset"], 0);
    EXPECT_TRUE(w->_live_epg_account(w->_guide->_current_live_epg).is_null());
}

TEST_F(EpgPanel, APlaylistChannelTakesThePlaylistsOwnOffset) {
    open_playlist(-2);
    // Even with an account record left over, the open playlist's entry decides.
    w->_xtream->xtream_account = ACCOUNT;
    w->_set_current_live_epg(Json{{"stream_id", nullptr},
                                  {"account", nullptr},
                                  {"tvg_id", "one.tv"},
                                  {"channel_name", "One"}});
    EXPECT_EQ(w->_guide->_current_live_epg["offset"], -2);
    // A playlist without a saved entry has no offset.
    w->current_playlist_key = Q("Unsaved");
    w->_set_current_live_epg(Json{{"tvg_id", "one.tv"}, {"channel_name", "One"}});
    EXPECT_EQ(w->_guide->_current_live_epg["offset"], 0);
}

TEST_F(EpgPanel, ClearingTheContextClosesThePanelAndAnotherContextLeavesItOpen) {
    open_playlist(0);
    w->_set_current_live_epg(Json{{"tvg_id", "one.tv"}, {"channel_name", "One"}});
    ASSERT_TRUE(w->_show_epg_from_index(w->_guide->_current_live_epg));
    ASSERT_TRUE(panel_shown());
    w->_set_current_live_epg(Json{{"tvg_id", "two.tv"}, {"channel_name", "Two"}});
    EXPECT_TRUE(panel_shown()) << "a panel of another channel stays until TV Guide runs again";
    w->_set_current_live_epg(Json::object());
    EXPECT_FALSE(panel_shown());
    EXPECT_TRUE(w->_guide->_current_live_epg.is_object());
    ASSERT_TRUE(w->_show_epg_from_index(Json{{"tvg_id", "one.tv"}}));
    w->_set_current_live_epg(nullptr);
    EXPECT_FALSE(panel_shown());
    EXPECT_TRUE(w->_guide->_current_live_epg.is_null());
    w->_set_current_live_epg("not a record");
    EXPECT_TRUE(w->_guide->_current_live_epg.is_null());
}

TEST_F(EpgPanel, TheContextIsDerivedFromThePlayingLiveItemOnly) {
    w->_xtream->xtream_mode = true;
    w->_xtream->xtream_account = ACCOUNT;
    w->_xtream->xtream_current_kind = Q("live");
    const std::string url = "http://127.0.0.1:9/live/alice/s3cret/5.ts";
    w->videoWidget->current_url.set(QString::fromStdString(url));
    // The first item with the playing URL decides, even when it has no stream id.
    w->_xtream->xtream_current_items = std::make_shared<const Json>(
        Json::array({Json{{"url", "other"}, {"kind", "live"}, {"stream_id", 1}},
                     Json{{"url", url}, {"kind", "live"}, {"meta", Json::object()}},
                     Json{{"url", url}, {"kind", "live"}, {"stream_id", 5}}}));
    w->_ensure_current_live_epg();
    EXPECT_TRUE(w->_guide->_current_live_epg.is_null());
    w->_xtream->xtream_current_items = std::make_shared<const Json>(
        Json::array({Json{{"url", url}, {"kind", "vod"}, {"stream_id", 1}},
                     Json{{"url", url},
                          {"kind", "live"},
                          {"name", ""},
                          {"meta", Json{{"stream_id", 5}, {"logo", "meta.png"}}}}}));
    w->_playback->current_channel_name.reset();
    w->_ensure_current_live_epg();
    const Json ctx = w->_guide->_current_live_epg;
    EXPECT_EQ(ctx["stream_id"], 5);
    EXPECT_EQ(ctx["channel_name"], "Live");
    EXPECT_EQ(ctx["logo"], "meta.png");
    EXPECT_EQ(ctx["account"]["username"], "alice");
    EXPECT_FALSE(ctx["account"].contains("password"));
    // A context that is set stays, whatever plays.
    w->videoWidget->current_url.set(Q("http://elsewhere"));
    w->_ensure_current_live_epg();
    EXPECT_EQ(w->_guide->_current_live_epg, ctx);
    // Outside the live catalogue nothing is derived.
    w->_set_current_live_epg(nullptr);
    w->videoWidget->current_url.set(QString::fromStdString(url));
    w->_xtream->xtream_current_kind = Q("vod");
    w->_ensure_current_live_epg();
    EXPECT_TRUE(w->_guide->_current_live_epg.is_null());
}

TEST_F(EpgPanel, TheTvGuideCommandStartsDisabledAndTheVideoMenuReevaluatesIt) {
    EXPECT_FALSE(w->tvGuideAction->isEnabled());
    w->_xtream->xtream_mode = true;
    w->_xtream->xtream_account = ACCOUNT;
    w->_xtream->xtream_current_kind = Q("live");
    w->videoWidget->current_url.set(Q("http://h/5.ts"));
    w->_xtream->xtream_current_items = std::make_shared<const Json>(Json::array(
        {Json{{"url", "http://h/5.ts"}, {"kind", "live"}, {"stream_id", 5}, {"name", "Five"}}}));
    auto* menu = new QMenu(w.get());
    w->_add_video_menu_view(menu);
    EXPECT_TRUE(w->tvGuideAction->isEnabled());
    EXPECT_EQ(w->_guide->_current_live_epg["channel_name"], "Five");
    delete menu;
}

// ---- TV Guide command and the cached listing ----

TEST_F(EpgPanel, TheCommandExplainsWhenThereIsNothingToList) {
    w->tvGuideAction->setEnabled(true);
    w->tvGuideAction->trigger();
    ASSERT_EQ(prompts.calls.size(), 1);
    EXPECT_EQ(prompts.calls[0].kind, Q("information"));
    EXPECT_EQ(prompts.calls[0].title, Q("TV Guide"));
    EXPECT_EQ(prompts.calls[0].text, Q("EPG is only available for live Xtream API streams."));
    // A context, but no guide in memory.
    w->_set_current_live_epg(Json{{"tvg_id", "one.tv"}, {"channel_name", "One"}});
    w->tvGuideAction->trigger();
    ASSERT_EQ(prompts.calls.size(), 2);
    EXPECT_EQ(prompts.calls[1].text, Q("No cached TV guide entries for this channel. Update the "
                                       "TV guide from Manage Playlists to refresh the cache."));
    EXPECT_FALSE(panel_shown());
    // An empty record counts as no context.
    w->_set_current_live_epg(Json::object());
    w->_open_epg_for_current();
    EXPECT_EQ(prompts.calls.back().text, Q("EPG is only available for live Xtream API streams."));
}

TEST_F(EpgPanel, TheListingMarksTheProgrammeOnNowAndScrollsItToTheTop) {
    open_playlist(0);
    w->_set_current_live_epg(Json{{"tvg_id", "ONE.TV "}, {"channel_name", "One"}});
    w->_open_epg_for_current();
    EXPECT_TRUE(prompts.calls.isEmpty());
    ASSERT_TRUE(panel_shown());
    ASSERT_EQ(w->epgList->count(), 24);
    EXPECT_EQ(w->epgStatus->text(), Q("24 programmes (cached)"));
    EXPECT_EQ(w->epgTitle->text(), Q("TV Guide - One"));
    EXPECT_EQ(current_rows(), QList<int>{6});
    const EpgProgrammeList s = schedule();
    EXPECT_EQ(row_labels(6), (QStringList{local(s[6].start, "yyyy-MM-dd HH:mm:ss") + Q("  -  ") +
                                              local(s[6].stop, "HH:mm:ss"),
                                          Q("P6"), Q("About P6")}));
    // No description: two labels; a blank title shows the description twice; nothing: "(No
    // title)". Guide text is never markup.
    EXPECT_EQ(row_labels(2).mid(1), QStringList{Q("P2")});
    EXPECT_EQ(row_labels(3).mid(1), (QStringList{Q("About P3"), Q("About P3")}));
    EXPECT_EQ(row_labels(4).mid(1), QStringList{Q("(No title)")});
    for (const QLabel* l : row_widget(6)->findChildren<QLabel*>())
        EXPECT_EQ(l->textFormat(), Qt::PlainText);
    EXPECT_NE(row_widget(6)->styleSheet().indexOf(Q("border-radius: 6px")), -1);
    EXPECT_EQ(row_widget(5)->styleSheet(), Q("background: transparent;"));
    // The current row heads the list's view.
    EXPECT_EQ(w->epgList->visualItemRect(w->epgList->item(6)).top(), 0);
    // The watermark takes no clicks while the panel shows.
    if (w->watermarkOverlay) {
        EXPECT_TRUE(w->watermarkOverlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
}

TEST_F(EpgPanel, ShownTimesAndTheCurrentRowFollowTheOneOffsetRule) {
    const struct {
        long long offset;
        double at;
        QList<int> current;
    } cases[] = {
        {0, T, {6}},           // a start is on now, the stop before it is not
        {0, T + 30 * M, {7}},  //
        {2, T, {2}},           // shifted two hours later: the programme from T - 2 h shows at T
        {-1, T + 10 * M, {8}}, // one hour earlier
        {0, T + 9 * H, {}},    // at the guide's end nothing is current any more
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        now = c.at;
        open_playlist(c.offset);
        w->_set_current_live_epg(Json{{"tvg_id", "one.tv"}, {"channel_name", "One"}});
        ASSERT_TRUE(w->_show_epg_from_index(w->_guide->_current_live_epg));
        EXPECT_EQ(current_rows(), c.current);
        const EpgProgrammeList s = schedule();
        EXPECT_EQ(row_labels(0).value(0), local(s[0].start + c.offset * H, "yyyy-MM-dd HH:mm:ss") +
                                              Q("  -  ") +
                                              local(s[0].stop + c.offset * H, "HH:mm:ss"));
    }
}

TEST_F(EpgPanel, OverlappingProgrammesAreBothCurrentAndTheFirstHeadsTheView) {
    EpgProgrammeList list = schedule();
    list.insert(list.begin() + 6, EpgProgramme{T - 10 * M, T + 20 * M, Q("Overlap"), {}});
    open_playlist(0, list);
    ASSERT_TRUE(w->_show_epg_from_index(Json{{"tvg_id", "one.tv"}, {"channel_name", "One"}}));
    EXPECT_EQ(current_rows(), (QList<int>{6, 7}));
    EXPECT_EQ(w->epgList->visualItemRect(w->epgList->item(6)).top(), 0);
}

TEST_F(EpgPanel, NothingInMemoryOrNothingMatchedLeavesThePanelAsItWas) {
    // No open source, then an open source without its index: false, nothing touched.
    EXPECT_FALSE(w->_show_epg_from_index(Json{{"tvg_id", "one.tv"}}));
    w->current_playlist_key = Q("Box");
    EXPECT_FALSE(w->_show_epg_from_index(Json{{"tvg_id", "one.tv"}}));
    EXPECT_EQ(w->epgList->count(), 0);
    open_playlist(0, {{T, T + H, Q("Only"), {}}});
    ASSERT_TRUE(w->_show_epg_from_index(Json{{"channel_name", "One Guide"}}));
    EXPECT_EQ(w->epgStatus->text(), Q("1 programme (cached)"));
    EXPECT_EQ(w->epgTitle->text(), Q("TV Guide - One Guide"));
    // The name "Channel" is tried for a context without one, and unmatched keys change nothing.
    EXPECT_FALSE(w->_show_epg_from_index(Json{{"tvg_id", "nine.tv"}, {"tvg_name", "Nine"}}));
    EXPECT_EQ(w->epgList->count(), 1);
    EXPECT_EQ(w->epgStatus->text(), Q("1 programme (cached)"));
    EXPECT_TRUE(panel_shown());
}

TEST_F(EpgPanel, ANewIndexOfTheOpenSourceRefillsTheShownListing) {
    open_playlist(0);
    ASSERT_TRUE(w->_show_epg_from_index(Json{{"tvg_id", "one.tv"}, {"channel_name", "One"}}));
    EpgIndexResult result;
    result.key = Q("playlist::Box");
    EpgIndexData d = guide_data({{T, T + H, Q("Fresh"), {}}});
    result.index = d.index;
    result.channel_names = d.channel_names;
    w->_on_epg_index_ready(result);
    ASSERT_EQ(w->epgList->count(), 1);
    EXPECT_EQ(row_labels(0).value(1), Q("Fresh"));
    // Once closed, a new index leaves the panel closed.
    w->epgCloseButton->click();
    result.index = guide_data(schedule()).index;
    w->_on_epg_index_ready(result);
    EXPECT_FALSE(panel_shown());
    EXPECT_EQ(w->epgList->count(), 1);
}

// ---- Closing and the header logo ----

TEST_F(EpgPanel, TheCloseButtonHidesThePanelAndTheWatermarkTakesClicksWhereItShows) {
    open_playlist(0);
    ASSERT_TRUE(w->_show_epg_from_index(Json{{"tvg_id", "one.tv"}}));
    w->epgCloseButton->click();
    EXPECT_FALSE(panel_shown());
    if (w->watermarkOverlay) {
        EXPECT_EQ(w->watermarkOverlay->isEnabled(), !w->watermarkOverlay->isHidden());
    }
    // Closing again has no other effect.
    w->_hide_epg_panel();
    EXPECT_FALSE(panel_shown());
}

// The header shows the context's own logo, kept in shape, and nothing else: a context without a
// logo hides it whatever the channel list's current row shows, and one whose logo is not in yet
// hides it while the logo queue fetches it (also across a clear of the rows).
TEST_F(EpgPanel, TheHeaderLogoIsTheContextsOwn) {
    QPixmap wide(48, 28);
    wide.fill(Qt::red);
    w->_logos->channel_icons.insert(Q("http://h/logo.png"), QIcon(wide));
    w->_update_epg_header_logo(Json{{"logo", "http://h/logo.png"}});
    EXPECT_FALSE(w->epgLogo->isHidden());
    EXPECT_EQ(w->epgLogo->pixmap().size(), QSize(28, 16));
    EXPECT_EQ(w->epgLogo->pixmap().toImage().pixelColor(14, 8), QColor(Qt::red));

    w->sidebar->clear();
    auto* item = new QListWidgetItem(Q("Row"));
    w->sidebar->addItem(item);
    SidebarEpgCard card;
    QPixmap blue(48, 28);
    blue.fill(Qt::blue);
    card.logo = blue;
    set_epg_card(item, card);
    item->setIcon(QIcon(blue));
    w->sidebar->setCurrentItem(item);
    const struct {
        const char* what;
        Json ctx;
    } hidden[] = {
        {"no logo", Json{{"logo", nullptr}}},
        {"no record", Json::object()},
        {"a cached icon without a picture", Json{{"logo", "http://h/null.png"}}},
        {"a logo not in yet", Json{{"logo", "http://127.0.0.1:9/later.png"}}},
    };
    w->_logos->channel_icons.insert(Q("http://h/null.png"), QIcon());
    for (const auto& c : hidden) {
        SCOPED_TRACE(c.what);
        w->_update_epg_header_logo(Json{{"logo", "http://h/logo.png"}});
        ASSERT_FALSE(w->epgLogo->isHidden());
        w->_update_epg_header_logo(c.ctx);
        EXPECT_TRUE(w->epgLogo->isHidden());
        EXPECT_TRUE(w->epgLogo->pixmap().isNull());
    }
    const auto queued = [&](const QString& url) {
        return std::find(w->_logos->icon_queue.begin(), w->_logos->icon_queue.end(), url) !=
                   w->_logos->icon_queue.end() ||
               w->_logos->active_loaders.contains(url);
    };
    EXPECT_TRUE(queued(Q("http://127.0.0.1:9/later.png")));
    w->clear_icon_queue();
    EXPECT_TRUE(queued(Q("http://127.0.0.1:9/later.png"))) << "no row's: still wanted";
    // Once another context is shown, its logo is no longer waited for.
    w->_update_epg_header_logo(Json{{"logo", "http://h/logo.png"}});
    w->clear_icon_queue();
    EXPECT_FALSE(queued(Q("http://127.0.0.1:9/later.png")));
}

// ---- Row fitting ----

TEST_F(EpgPanel, RowsAreFittedToTheListsWidthOnEveryResize) {
    open_playlist(0);
    ASSERT_TRUE(w->_show_epg_from_index(Json{{"tvg_id", "one.tv"}}));
    auto* plain = new QListWidgetItem(Q("A plain row whose text wraps over several lines when the "
                                        "list is narrow enough to make it wrap"));
    w->epgList->addItem(plain);
    const auto check = [&] {
        const int vw = w->epgList->viewport()->width();
        const int item_w = std::max(160, vw - 16);
        const int text_w = std::max(120, item_w - 12);
        QWidget* row = row_widget(0);
        EXPECT_EQ(row->minimumWidth(), item_w);
        EXPECT_EQ(row->maximumWidth(), item_w);
        for (const QLabel* l : row->findChildren<QLabel*>())
            EXPECT_EQ(l->maximumWidth(), text_w);
        EXPECT_EQ(w->epgList->item(0)->sizeHint(), QSize(item_w, row->sizeHint().height() + 8));
        const QRect r = w->epgList->fontMetrics().boundingRect(QRect(0, 0, text_w, 10000),
                                                               Qt::TextWordWrap, plain->text());
        EXPECT_EQ(plain->sizeHint(), QSize(item_w, r.height() + 16));
    };
    for (int width : {420, 260, 600}) {
        SCOPED_TRACE(width);
        w->epgPanel->resize(width, w->epgPanel->height());
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        check();
    }
    // Running again at the same width changes nothing.
    const QSize before = plain->sizeHint();
    w->_relayout_epg_items();
    EXPECT_EQ(plain->sizeHint(), before);
}

// ---- Playback and the recent list ----

TEST_F(EpgPanel, PlaybackSetsTheContextOfAnXtreamLiveRowAndClearsItOnFailureAndEnd) {
    save_account();
    w->_xtream->xtream_account = ACCOUNT;
    const Json xt = {{"kind", "live"},
                     {"meta", Json{{"stream_id", 101}, {"epg_channel_id", "news.de"}}},
                     {"logo", "own.png"}};
    w->_play_channel(Q("http://127.0.0.1:9/live/alice/s3cret/101.ts"), Q("News"), xt);
    const Json ctx = w->_guide->_current_live_epg;
    EXPECT_TRUE(w->tvGuideAction->isEnabled()) << "without opening the video menu first";
    EXPECT_EQ(ctx["stream_id"], 101);
    EXPECT_EQ(ctx["offset"], 3);
    EXPECT_EQ(ctx["tvg_name"], "News");
    // The recent entry keeps the completed context, with the account as a reference only.
    EXPECT_EQ(w->_library->recent_channels[0]["epg_ctx"], ctx);
    EXPECT_EQ(w->config["recentChannels"].dump().find("\"password\""), std::string::npos);

    w->_play_channel(Q("http://127.0.0.1:9/plain.ts"), Q("Plain"));
    EXPECT_TRUE(w->_guide->_current_live_epg.is_null());

    w->_play_channel(Q("http://127.0.0.1:9/live/alice/s3cret/101.ts"), Q("News"), xt);
    open_playlist(0);
    w->_xtream->xtream_account = ACCOUNT;
    ASSERT_TRUE(w->_show_epg_from_index(Json{{"tvg_id", "one.tv"}}));
    w->_on_playback_failed();
    EXPECT_TRUE(w->_guide->_current_live_epg.is_null());
    EXPECT_FALSE(panel_shown());
    EXPECT_FALSE(w->tvGuideAction->isEnabled());

    w->_set_current_live_epg(ctx);
    w->videoWidget->cancel_pending_start();
    w->_on_playback_ended(Q("eof"));
    EXPECT_TRUE(w->_guide->_current_live_epg.is_null());
}

TEST_F(EpgPanel, ARecentLiveEntryPlaysWithItsOwnContextAndOtherSourcesClearIt) {
    save_account();
    w->_xtream->xtream_account = ACCOUNT;
    // An older entry carrying a copy of the account with its password.
    Json old_ctx = {{"stream_id", 5}, {"account", ACCOUNT}, {"channel_name", "Old"}, {"offset", 1}};
    w->_play_single_source(Q("http://127.0.0.1:9/live/alice/s3cret/5.ts"), Q("Old"), Q("Old"),
                           std::nullopt, Q("live"), old_ctx);
    const Json ctx = w->_guide->_current_live_epg;
    EXPECT_EQ(ctx["offset"], 1);
    EXPECT_EQ(ctx["account"]["username"], "alice");
    EXPECT_FALSE(ctx["account"].contains("password"));
    EXPECT_EQ(w->_library->recent_channels[0]["epg_ctx"], ctx);
    // It still reaches the server with the saved account's password.
    EXPECT_NE(w->_build_epg_url(ctx).value_or(QString()).indexOf(Q("password=s3cret")), -1);
    // A film clears the guide of the channel before it.
    w->_play_single_source(Q("http://127.0.0.1:9/movie/alice/s3cret/9.mp4"), Q("Film"), Q("Film"),
                           std::nullopt, Q("movie"));
    EXPECT_TRUE(w->_guide->_current_live_epg.is_null());
}

// Every road that starts a channel leaves a live guide context for it that finds the
// programmes its card shows, and View > TV Guide lists them.
TEST_F(EpgPanel, EveryRoadThatStartsAPlaylistChannelGivesItsGuide) {
    ASSERT_TRUE(w->_load_playlist_data(
        QString(), Q("http://lists/box.m3u"), Q("Box"),
        QList<Channel>{Channel(Q("One"), Q("http://h/1"), Q("News"), QString(), Q("one.tv")),
                       Channel(Q("Two"), Q("http://h/2"), Q("News")),
                       Channel(Q("Three"), Q("http://h/3"), Q("News"), QString(), Q("one.tv"))}));
    open_playlist(0);
    // Shown under the name it plays under.
    const auto lists_programmes = [&](const char* channel) {
        SCOPED_TRACE(channel);
        EXPECT_EQ(w->_guide->_current_live_epg["channel_name"], channel);
        expect_view_menu_lists_schedule();
        EXPECT_EQ(w->epgTitle->text(), Q("TV Guide - ") + Q(channel));
    };
    const auto click = [&](const QString& text) {
        QListWidgetItem* item = row(text);
        ASSERT_TRUE(item) << text.toStdString() << " in " << rows().join(Q("|")).toStdString();
        w->on_sidebar_clicked(item);
    };

    // A search hit, and its own menu's TV Guide.
    w->searchEdit->setText(Q("thr"));
    w->_search->_search_debounce_timer->stop();
    w->_execute_debounced_search();
    ASSERT_TRUE(wait_until(
        [&] { return !w->_search->_scan_worker && w->_search->_pending_search_items.empty(); }));
    click(Q("Three (News)"));
    lists_programmes("Three");
    w->_hide_epg_panel();
    EXPECT_TRUE(choose_in_row_menu(row(Q("Three (News)")), Q("TV Guide")).contains(Q("TV Guide")));
    EXPECT_TRUE(panel_shown());
    w->searchEdit->clear();
    w->_search->_search_debounce_timer->stop();
    w->_execute_debounced_search();

    // Next and previous channel.
    w->show_channels_for(Q("News"));
    click(Q("One"));
    lists_programmes("One");
    w->play_next_channel();
    EXPECT_EQ(w->_guide->_current_live_epg["channel_name"], "Two");
    w->play_next_channel();
    lists_programmes("Three");
    w->play_previous_channel();
    w->play_previous_channel();
    lists_programmes("One");

    // A favourite, and a recent stream of the sidebar's list.
    w->add_to_favorites(Q("http://h/3"), Q("Three"), Q("News"), QString());
    w->show_favorites();
    click(Q("Three (News)"));
    lists_programmes("Three (News)");
    w->show_recent_channels();
    click(Q("One"));
    lists_programmes("One");
}

// An Xtream live channel started by a click or by next and previous has its context at once;
// one started without it is given one when the View menu opens, and both find the programmes
// the row's card shows.
TEST_F(EpgPanel, AnXtreamLiveChannelHasItsGuideOnEveryRoad) {
    save_account();
    w->_xtream->xtream_mode = true;
    w->_xtream->xtream_account = ACCOUNT;
    w->_xtream->xtream_current_kind = Q("live");
    w->_xtream->xtream_level = Q("items");
    w->_browser->showing_categories = false;
    EpgIndexData d = guide_data(schedule());
    w->_guide->_epg_memory.install(Q("xtream::Acc"), std::move(d.index), std::move(d.channel_names),
                                   {});
    w->sidebar->clear();
    Json items = Json::array();
    for (int id : {5, 6}) {
        const QString url = Q("http://127.0.0.1:9/live/alice/s3cret/%1.ts").arg(id);
        const QString name = Q("Live %1").arg(id);
        auto* item = new QListWidgetItem(name);
        item->setData(browser::SidebarItemRoles::Url, url);
        item->setData(browser::SidebarItemRoles::Name, name);
        const QVariantMap meta{{Q("stream_id"), id}, {Q("epg_channel_id"), Q("one.tv")}};
        item->setData(browser::SidebarItemRoles::Record, QVariantMap{{Q("kind"), Q("live")},
                                                                     {Q("meta"), meta},
                                                                     {Q("id"), id},
                                                                     {Q("tvg_id"), Q("one.tv")},
                                                                     {Q("name"), name}});
        w->sidebar->addItem(item);
        items.push_back(Json{{"url", url.toStdString()},
                             {"kind", "live"},
                             {"stream_id", id},
                             {"name", name.toStdString()},
                             {"meta", Json{{"stream_id", id}, {"epg_channel_id", "one.tv"}}}});
    }
    w->_xtream->xtream_current_items = std::make_shared<const Json>(items);
    const auto lists_programmes = [&](int id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(w->_guide->_current_live_epg["stream_id"], id);
        expect_view_menu_lists_schedule();
    };
    w->on_sidebar_clicked(w->sidebar->item(0));
    lists_programmes(5);
    w->play_next_channel();
    lists_programmes(6);

    // Started without the row's record: the View menu derives the context when it opens.
    w->_play_channel(Q("http://127.0.0.1:9/live/alice/s3cret/5.ts"), Q("Live 5"));
    EXPECT_FALSE(w->tvGuideAction->isEnabled());
    QMenu* view = nullptr;
    for (QObject* owner : w->tvGuideAction->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner); menu && menu->parent() != nullptr)
            view = menu;
    ASSERT_TRUE(view);
    Q_EMIT view->aboutToShow();
    lists_programmes(5);
}

// ---- The channel list's guide entry ----

TEST_F(EpgPanel, TvGuideOnAPlaylistRowListsItsProgrammes) {
    open_playlist(0);
    w->sidebar->clear();
    auto* item = new QListWidgetItem(Q("One"));
    item->setData(browser::SidebarItemRoles::Url, Q("http://h/1"));
    item->setData(browser::SidebarItemRoles::Name, Q("One"));
    item->setData(browser::SidebarItemRoles::Record,
                  QVariant::fromValue(Channel(Q("One"), Q("http://h/1"), Q("News"),
                                              Q("http://h/one.png"), Q("one.tv"))));
    w->sidebar->addItem(item);
    EXPECT_TRUE(choose_in_row_menu(item, Q("TV Guide")).contains(Q("TV Guide")));
    EXPECT_EQ(w->_guide->_current_live_epg["tvg_id"], "one.tv");
    EXPECT_EQ(w->_guide->_current_live_epg["logo"], "http://h/one.png");
    ASSERT_TRUE(panel_shown());
    EXPECT_EQ(w->epgTitle->text(), Q("TV Guide - One"));
    EXPECT_EQ(current_rows(), QList<int>{6});
}

TEST_F(EpgPanel, TvGuideOnAnXtreamLiveRowUsesTheRowsAccountAndIds) {
    const QVariantMap meta{{Q("stream_id"), 5}, {Q("epg_channel_id"), Q("five.tv")}};
    QListWidgetItem* item = xtream_live_row(meta);
    w->_open_epg_item(item);
    const Json ctx = w->_guide->_current_live_epg;
    EXPECT_EQ(ctx["stream_id"], 5);
    EXPECT_EQ(ctx["tvg_id"], "five.tv");
    EXPECT_EQ(ctx["tvg_name"], "Live Five");
    EXPECT_EQ(ctx["channel_name"], "Live Five");
    EXPECT_EQ(ctx["account"]["username"], "alice");
    // No guide in memory for the account: the command says so.
    EXPECT_EQ(prompts.calls.back().text,
              Q("No cached TV guide entries for this channel. Update the "
                "TV guide from Manage Playlists to refresh the cache."));
    // A row without an account does nothing.
    w->_set_current_live_epg(nullptr);
    const int calls = prompts.calls.size();
    item->setData(browser::SidebarItemRoles::Record,
                  QVariantMap{{Q("kind"), Q("live")}, {Q("meta"), meta}});
    w->_open_epg_item(item);
    EXPECT_TRUE(w->_guide->_current_live_epg.is_null());
    EXPECT_EQ(prompts.calls.size(), calls);
}

// ---- Rows freed while a dialog or menu is open ----

// A dialog or menu runs an event loop; a background refresh of the open playlist that lands
// meanwhile builds the sidebar anew and frees the row that was clicked. What the click or the
// menu entry does afterwards comes from what it took of the row before.
class EpgPanelRowsFreed : public EpgPanel {
protected:
    void SetUp() override {
        EpgPanel::SetUp();
        open_playlist(0);
        // The saved playlist's copy, which the lock reads its rows from.
        const QString cache = playlist_cache_dir(get_config_dir());
        ASSERT_TRUE(QDir().mkpath(cache));
        QFile copy(QDir(cache).filePath(playlist_cache_file_name(URL)));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write("#EXTM3U\n");
        for (const Channel& ch : channels)
            copy.write((Q("#EXTINF:-1 group-title=\"") + ch.category + Q("\",") + ch.name +
                        Q("\n") + ch.url + Q("\n"))
                           .toUtf8());
        copy.close();
        ASSERT_TRUE(w->_load_playlist_data(QString(), URL, Q("Box"), channels));
        // Each PIN prompt: the refresh lands, then the right PIN is typed.
        pins.lock(*w, "News");
        pins.pins = {Q("1234"), Q("1234")};
        pins.meanwhile = [this] { refresh(); };
    }
    void refresh() {
        w->_apply_refresh_keeping_place(QString(), URL, Q("Box"), channels);
        QCoreApplication::processEvents();
    }
    QListWidgetItem* shown_row(const QString& name) {
        QListWidgetItem* found = nullptr;
        wait_until([&] {
            for (int i = 0; i < w->sidebar->count(); ++i)
                if (w->sidebar->item(i)->data(browser::SidebarItemRoles::Name).toString() == name ||
                    w->sidebar->item(i)->text() == name)
                    found = w->sidebar->item(i);
            return found != nullptr;
        });
        return found;
    }

    const QString URL = Q("http://lists/box.m3u");
    // "One" is listed in Sport and, under the same address, in the protected News.
    const QList<Channel> channels = {
        Channel(Q("One"), Q("http://h/1"), Q("Sport"), Q("http://h/one.png"), Q("one.tv")),
        Channel(Q("One News"), Q("http://h/1"), Q("News")),
        Channel(Q("Two"), Q("http://h/2"), Q("News"))};
    PinAnswers pins;
};

TEST_F(EpgPanelRowsFreed, AClickWhosePinPromptSeesItsRowFreedGoesOnWithTheRowsValues) {
    // A channel row of an open category plays at once, although its address is listed in the
    // protected News too: a saved playlist's row is judged by its own category. The guide
    // context is its row's.
    w->show_channels_for(Q("Sport"));
    QListWidgetItem* one = shown_row(Q("One"));
    ASSERT_NE(one, nullptr);
    Q_EMIT w->sidebar->itemClicked(one);
    // Once the lock has read the saved copy's rows.
    EXPECT_TRUE(wait_until([this] { return w->_playback->current_channel_name.has_value(); }));
    EXPECT_TRUE(pins.prompts.isEmpty());
    EXPECT_EQ(w->_playback->current_channel_name, Q("One"));
    EXPECT_EQ(w->_guide->_current_live_epg["tvg_id"], "one.tv");
    EXPECT_EQ(w->_guide->_current_live_epg["logo"], "http://h/one.png");
    EXPECT_EQ(w->_guide->_current_live_epg["channel_name"], "One");

    // A protected favourite: it plays.
    w->add_to_favorites(Q("http://h/2"), Q("Two"), Q("News"));
    w->show_favorites();
    QListWidgetItem* fav = shown_row(Q("Two (News)"));
    ASSERT_NE(fav, nullptr);
    Q_EMIT w->sidebar->itemClicked(fav);
    EXPECT_EQ(pins.prompts.size(), 1);
    EXPECT_EQ(w->_playback->current_channel_name, Q("Two (News)"));
}

TEST_F(EpgPanelRowsFreed, TvGuideEntriesKeepTheirRowsValuesWhenTheListChangesUnderTheMenu) {
    // A playlist channel row, while the open playlist is refreshed under the menu.
    w->show_channels_for(Q("Sport"));
    QListWidgetItem* one = shown_row(Q("One"));
    ASSERT_NE(one, nullptr);
    std::function<void()> meanwhile = [this] { refresh(); };
    int triggered = 0;
    w->_library->_run_context_menu = [&](QMenu* menu, const QPoint&) {
        meanwhile();
        for (QAction* a : menu->actions())
            if (a->text() == Q("TV Guide")) {
                ++triggered;
                a->trigger();
            }
    };
    w->show_context_menu(w->sidebar->visualItemRect(one).center());
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(w->_guide->_current_live_epg["tvg_id"], "one.tv");
    ASSERT_TRUE(panel_shown());
    EXPECT_EQ(w->epgTitle->text(), Q("TV Guide - One"));
    w->_hide_epg_panel();

    // An Xtream live row, while the list on view is replaced.
    QListWidgetItem* item = xtream_live_row(QVariantMap{{Q("stream_id"), 5}});
    meanwhile = [this] { w->sidebar->clear(); };
    w->show_context_menu(w->sidebar->visualItemRect(item).center());
    EXPECT_EQ(triggered, 2);
    EXPECT_EQ(w->_guide->_current_live_epg["stream_id"], 5);
    EXPECT_EQ(w->_guide->_current_live_epg["channel_name"], "Live Five");
}

// ---- Against a loopback server ----

namespace {

QString b64(const char* text) {
    return QString::fromLatin1(QByteArray(text).toBase64());
}

QString xmltv_time(double t) {
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(t), Qt::UTC)
               .toString(Q("yyyyMMddHHmmss")) +
           Q(" +0000");
}

class EpgPanelServer : public EpgPanel {
protected:
    TestHttpServer server;
    Json account() const {
        return Json{{"name", "Loop"},
                    {"server", server.base_url().toStdString() + "/"},
                    {"username", "alice b"},
                    {"password", "s3cr&t"}};
    }
    QStringList list_texts() const {
        QStringList out;
        for (int i = 0; i < w->epgList->count(); ++i)
            out << w->epgList->item(i)->text();
        return out;
    }
    // Saves the playlist `name` served as `m3u` with its guide served as `xml`, opens it and
    // waits until its guide is indexed.
    void open_served_playlist(const QString& name, const std::string& m3u, const QString& xml) {
        server.set_route(QLatin1Char('/') + name + Q(".m3u"), {{"body", m3u}});
        server.set_route(QLatin1Char('/') + name + Q(".xml"), {{"body", xml.toStdString()}});
        const QString list = server.url(QLatin1Char('/') + name + Q(".m3u"));
        w->_update_config_value(
            "savedPlaylists",
            Json{{name.toStdString(),
                  Json{{"mode", "url"},
                       {"value", list.toStdString()},
                       {"epg_url",
                        server.url(QLatin1Char('/') + name + Q(".xml")).toStdString()}}}});
        w->load_playlist_from_url(list, name);
        ASSERT_TRUE(wait_until([&] { return !w->_browser->categories.isEmpty(); }));
        w->_trigger_playlist_epg_background(name);
        ASSERT_TRUE(wait_until(
            [&] { return w->_guide->_epg_indices.contains(Q("playlist::") + name); }, 20000));
    }
};

} // namespace

TEST_F(EpgPanelServer, APlayingXtreamLiveChannelShowsTheServersShortGuide) {
    ASSERT_TRUE(server.running());
    const double start = T + 20 * M;
    Json listings =
        Json::array({Json{{"title", b64("Morning News").toStdString()},
                          {"description", b64("Headlines").toStdString()},
                          {"start_timestamp", std::to_string(static_cast<long long>(start))},
                          {"stop_timestamp", std::to_string(static_cast<long long>(start + H))}},
                     Json{{"title", "not base64 \xc3\xa9"}, {"start", "soon"}}});
    server.set_route(Q("/player_api.php?action=get_short_epg"),
                     {{"body", Json{{"epg_listings", listings}}.dump()}});
    save_account(account());
    w->_xtream->xtream_account = account();
    const Json xt = {{"kind", "live"}, {"meta", Json{{"stream_id", 77}}}};
    w->_play_channel(Q("http://127.0.0.1:9/live/a/b/77.ts"), Q("News"), xt);
    const Json ctx = w->_guide->_current_live_epg;
    testing::internal::CaptureStdout();
    w->_fetch_and_show_epg(ctx);
    EXPECT_EQ(w->epgStatus->text(), Q("Loading..."));
    EXPECT_EQ(w->epgTitle->text(), Q("TV Guide - News"));
    EXPECT_TRUE(panel_shown());
    const bool listed = wait_until([&] { return w->epgStatus->text() == Q("2 programmes"); });
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(listed);
    // The debug lines (on in this test) name no credentials.
    EXPECT_NE(log.find("[EPG] raw short entry: "), std::string::npos);
    EXPECT_EQ(log.find("s3cr"), std::string::npos);
    EXPECT_EQ(log.find("alice"), std::string::npos);
    EXPECT_EQ(list_texts(),
              (QStringList{local(start, "yyyy-MM-dd HH:mm") + Q(" - ") + local(start + H, "HH:mm") +
                               Q("\nMorning News\nHeadlines"),
                           Q("not base64 \xc3\xa9")}));
    // Plain rows: no widget, no current row.
    EXPECT_EQ(row_widget(0), nullptr);
    // The credentials went out percent-encoded, in the order of the protocol.
    const Json requests = server.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back()["path"],
              "/player_api.php?username=alice%20b&password=s3cr%26t&action=get_short_epg"
              "&stream_id=77");
}

TEST_F(EpgPanelServer, AnEmptyReplyAndAFailureAreShownWithoutCredentials) {
    ASSERT_TRUE(server.running());
    save_account(account());
    const Json ctx = {{"stream_id", 77},
                      {"account", Json{{"name", "Loop"},
                                       {"server", server.base_url().toStdString()},
                                       {"username", "alice b"}}}};
    for (const char* body : {"[]", "{}", R"({"epg_listings": []})"}) {
        SCOPED_TRACE(body);
        server.set_route(Q("/player_api.php"), {{"body", body}});
        w->_fetch_and_show_epg(ctx);
        EXPECT_EQ(w->epgTitle->text(), Q("TV Guide - Live"));
        ASSERT_TRUE(wait_until([&] {
            return w->epgStatus->text() == Q("No EPG available right now for this channel.");
        }));
    }
    server.set_route(Q("/player_api.php"), {{"status", 401}, {"body", "denied"}});
    w->epgPanel->hide();
    w->_fetch_and_show_epg(ctx);
    ASSERT_TRUE(
        wait_until([&] { return w->epgStatus->text().startsWith(Q("Failed to load EPG: ")); }));
    const QString status = w->epgStatus->text();
    EXPECT_EQ(status.indexOf(Q("s3cr")), -1) << status.toStdString();
    EXPECT_EQ(status.indexOf(Q("alice")), -1) << status.toStdString();
    EXPECT_TRUE(panel_shown());
}

TEST_F(EpgPanelServer, WithoutAnAccountOrStreamIdNoRequestIsMade) {
    const struct {
        const char* what;
        Json ctx;
    } cases[] = {
        {"no account", Json{{"stream_id", 77}}},
        {"removed account",
         Json{{"stream_id", 77},
              {"account", Json{{"name", "Gone"}, {"server", "http://x"}, {"username", "u"}}}}},
        {"stream id 0", Json{{"stream_id", 0}, {"account", account()}}},
    };
    save_account(account());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.calls.clear();
        w->_fetch_and_show_epg(c.ctx);
        ASSERT_EQ(prompts.calls.size(), 1);
        EXPECT_EQ(prompts.calls[0].kind, Q("warning"));
        EXPECT_EQ(prompts.calls[0].text, Q("Missing account or stream id for EPG."));
        EXPECT_FALSE(panel_shown());
        EXPECT_EQ(w->_epg_panel->_epg_fetcher, nullptr);
    }
    EXPECT_TRUE(server.requests().empty());
}

// A later request replaces a running one: only its outcome reaches the panel.
TEST_F(EpgPanelServer, ANewRequestCutsTheRunningOneOff) {
    ASSERT_TRUE(server.running());
    save_account(account());
    server.set_route(
        Q("/slow/player_api.php"),
        {{"body", R"({"epg_listings": [{"title": "U2xvdw=="}]})"}, {"delay_headers", 1.0}});
    server.set_route(Q("/player_api.php"),
                     {{"body", R"({"epg_listings": [{"title": "RmFzdA=="}]})"}});
    Json slow_account = account();
    slow_account["server"] = server.base_url().toStdString() + "/slow";
    slow_account["name"] = "Slow";
    w->_update_config_value("xtreamAccounts", Json::array({account(), slow_account}));
    w->_fetch_and_show_epg(Json{{"stream_id", 1}, {"account", slow_account}});
    EPGFetchThread* first = w->_epg_panel->_epg_fetcher;
    w->_fetch_and_show_epg(Json{{"stream_id", 1}, {"account", account()}});
    EXPECT_NE(w->_epg_panel->_epg_fetcher, first);
    ASSERT_TRUE(wait_until([&] { return w->epgStatus->text() == Q("1 programmes"); }));
    // Long enough for the slow reply to have come.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(list_texts(), QStringList{Q("Fast")});
}

// The whole road of a playlist: its guide is downloaded and indexed from the server, the channel
// plays, and TV Guide on its row lists its programmes with the one on now marked.
TEST_F(EpgPanelServer, APlayingPlaylistChannelListsItsProgrammesWithTheCurrentOneMarked) {
    ASSERT_TRUE(server.running());
    now = static_cast<double>(QDateTime::currentSecsSinceEpoch());
    const double base = std::floor(now / 1800.0) * 1800.0 - 2 * H;
    QString xml = Q("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n"
                    "<channel id=\"ch1.tv\"><display-name>First</display-name></channel>\n");
    for (int i = 0; i < 10; ++i)
        xml += Q("<programme start=\"%1\" stop=\"%2\" channel=\"ch1.tv\"><title>Show %3</title>"
                 "</programme>\n")
                   .arg(xmltv_time(base + i * 30 * M), xmltv_time(base + (i + 1) * 30 * M))
                   .arg(i);
    xml += Q("</tv>\n");
    // The channel stays starting while the test looks: a refused address fails at once.
    server.set_route(Q("/1.ts"), {{"no_response", true}, {"stall_seconds", 4}});
    open_served_playlist(Q("news"),
                         "#EXTM3U\n#EXTINF:-1 tvg-id=\"ch1.tv\" group-title=\"News\",First\n" +
                             server.url(Q("/1.ts")).toStdString() + "\n",
                         xml);
    ASSERT_EQ(w->_browser->categories, QStringList{Q("News")});
    w->show_channels_for(Q("News"));
    QListWidgetItem* item = nullptr;
    ASSERT_TRUE(wait_until([&] {
        for (int i = 0; i < w->sidebar->count(); ++i)
            if (w->sidebar->item(i)->data(browser::SidebarItemRoles::Name).toString() == Q("First"))
                item = w->sidebar->item(i);
        return item != nullptr;
    }));
    EXPECT_FALSE(w->tvGuideAction->isEnabled());
    w->on_sidebar_clicked(item);
    EXPECT_EQ(w->_playback->current_channel_name, Q("First"));
    // View > TV Guide follows the context the playing playlist channel now has.
    ASSERT_TRUE(w->tvGuideAction->isEnabled());
    w->tvGuideAction->trigger();
    ASSERT_TRUE(panel_shown());
    EXPECT_EQ(w->epgList->count(), 10);
    w->_hide_epg_panel();
    ASSERT_FALSE(panel_shown());
    w->_library->_run_context_menu = [&](QMenu* menu, const QPoint&) {
        for (QAction* a : menu->actions())
            if (a->text() == Q("TV Guide"))
                a->trigger();
    };
    w->show_context_menu(w->sidebar->visualItemRect(item).center());
    ASSERT_TRUE(panel_shown());
    EXPECT_EQ(w->epgList->count(), 10);
    EXPECT_EQ(w->epgStatus->text(), Q("10 programmes (cached)"));
    const QList<int> current = current_rows();
    ASSERT_EQ(current.size(), 1);
    EXPECT_EQ(row_labels(current[0]).value(1), Q("Show %1").arg(current[0]));
    // The row on now holds the present moment.
    const double start = base + current[0] * 30 * M;
    EXPECT_LE(start, now);
    EXPECT_LT(now, start + 30 * M);
}

namespace {

// A PNG of one colour, as a route of the test server serves it.
Json png_route(QRgb colour) {
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return Json{{"body_b64", bytes.toBase64().toStdString()},
                {"headers", {{"Content-Type", "image/png"}}}};
}

} // namespace

// A channel played from the TV guide window while the channel list's current row is another
// channel: the guide panel's header shows the playing channel's own logo, fetched from the
// server since no row had shown it, and never the current row's.
TEST_F(EpgPanelServer, TheHeaderShowsThePlayingChannelsOwnLogo) {
    ASSERT_TRUE(server.running());
    now = static_cast<double>(QDateTime::currentSecsSinceEpoch());
    w->videoWidget->set_start_timeout_ms(600000); // the channels stay starting while it looks
    const double base = std::floor(now / 1800.0) * 1800.0 - H;
    QString xml = Q("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n");
    for (const char* id : {"news.tv", "sport.tv"})
        xml += Q("<channel id=\"%1\"><display-name>%1</display-name></channel>\n"
                 "<programme start=\"%2\" stop=\"%3\" channel=\"%1\"><title>On %1</title>"
                 "</programme>\n")
                   .arg(Q(id), xmltv_time(base), xmltv_time(base + 4 * H));
    xml += Q("</tv>\n");
    server.set_route(Q("/news.png"), png_route(qRgb(220, 0, 0)));
    server.set_route(Q("/sport.png"), png_route(qRgb(0, 0, 220)));
    const std::string m3u =
        "#EXTM3U\n#EXTINF:-1 tvg-id=\"news.tv\" tvg-logo=\"" +
        server.url(Q("/news.png")).toStdString() + "\" group-title=\"News\",News One\n" +
        server.url(Q("/news.ts")).toStdString() + "\n#EXTINF:-1 tvg-id=\"sport.tv\" tvg-logo=\"" +
        server.url(Q("/sport.png")).toStdString() + "\" group-title=\"Sport\",Sport Arena\n" +
        server.url(Q("/sport.ts")).toStdString() + "\n";
    open_served_playlist(Q("two"), m3u, xml);
    ASSERT_EQ(w->_browser->categories.size(), 2);

    // News One plays from its row, whose logo the list shows.
    w->show_channels_for(Q("News"));
    QListWidgetItem* news = nullptr;
    ASSERT_TRUE(wait_until([&] {
        news = list_row(w->sidebar, Q("News One"));
        return news && logos::cached_logo(*w->_logos, server.url(Q("/news.png")));
    }));
    w->sidebar->setCurrentItem(news);
    w->on_sidebar_clicked(news);
    ASSERT_EQ(w->_playback->current_channel_name, Q("News One"));

    // Sport Arena, from the TV guide window.
    w->_show_global_tv_guide();
    TVGuideWindow* guide = w->_tv_guide_dialog;
    ASSERT_NE(guide, nullptr);
    int sport_row = -1;
    ASSERT_TRUE(wait_until([&] {
        for (size_t i = 0; i < guide->_channels.size(); ++i)
            if (guide->_channels[i].name == Q("Sport Arena"))
                sport_row = static_cast<int>(i);
        return sport_row >= 0;
    }));
    guide->_on_channel_double_clicked(sport_row, 0);
    ASSERT_EQ(w->_playback->current_channel_name, Q("Sport Arena"));
    ASSERT_EQ(w->sidebar->currentItem(), news);
    guide->close();

    w->tvGuideAction->trigger();
    ASSERT_TRUE(panel_shown());
    EXPECT_EQ(w->epgTitle->text(), Q("TV Guide - Sport Arena"));
    const auto logo_colour = [&] {
        const QPixmap shown = w->epgLogo->pixmap();
        return w->epgLogo->isHidden() || shown.isNull()
                   ? QColor()
                   : shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2);
    };
    EXPECT_NE(logo_colour(), QColor(220, 0, 0)) << "News One's logo beside Sport Arena";
    ASSERT_TRUE(wait_until([&] { return logo_colour() == QColor(0, 0, 220); }))
        << "Sport Arena's own logo";
    EXPECT_EQ(w->epgLogo->pixmap().size(), QSize(28, 28));
}

// A request still running when the window goes reaches nothing; its worker is never destroyed
// while it runs and goes on its own once it has ended.
TEST_F(EpgPanelServer, AWindowClosedDuringARequestLeavesItsWorkerToEndOnItsOwn) {
    ASSERT_TRUE(server.running());
    save_account(account());
    server.set_route(Q("/player_api.php"), {{"no_response", true}, {"stall_seconds", 30}});
    w->_fetch_and_show_epg(Json{{"stream_id", 1}, {"account", account()}});
    QPointer<EPGFetchThread> worker = w->_epg_panel->_epg_fetcher;
    ASSERT_FALSE(worker.isNull());
    ASSERT_TRUE(wait_until([&] { return !server.requests().empty(); }));
    w->close();
    w.reset();
    ASSERT_FALSE(worker.isNull());
    EXPECT_TRUE(worker->isRunning());
    server.release_stalls();
    EXPECT_TRUE(wait_until([&] { return worker.isNull(); }));
}
