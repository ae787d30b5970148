// The window's players include the grid's cells, and the cells get the remembered entry's
// proxy and user agent.
#include "config/config_state.h"
#include "mainwindow/mainwindow.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_widget.h"
#include "platform/app_constants.h"
#include "platform/app_paths.h"
#include "video/fake_player.h"
#include "video/mpv_widget.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using json = nlohmann::ordered_json;

QStringList sets_of(const FakePlayer* fake) {
    QStringList out;
    for (const QStringList& c : fake->commands)
        if (c.value(0) == QLatin1String("set"))
            out << c.value(1) + QLatin1Char('=') + c.value(2);
    return out;
}

TEST(MultiviewNetwork, CellPlayersJoinTheWindowsPlayersAndGetTheEntrysValues) {
    QDir(get_config_dir()).removeRecursively();
    MainWindow w;
    EXPECT_EQ(w.multiview_widget, nullptr);
    w._apply_network_to_multiview_cells(); // no grid: nothing happens
    ASSERT_EQ(w._all_players().size(), 1u);

    auto* grid = new MultiViewWidget(w.video_container);
    w.multiview_widget = grid;
    grid->setup_grid(*multiview_layout(QStringLiteral("2x2")));
    std::vector<FakePlayer*> fakes;
    for (int i = 0; i < 3; ++i) { // cell 3 has not started its player
        auto fake = std::make_unique<FakePlayer>();
        fakes.push_back(fake.get());
        grid->cells[i]->player_widget->set_player(std::move(fake));
    }
    const auto players = w._all_players();
    ASSERT_EQ(players.size(), 4u);
    EXPECT_EQ(players[0], w.videoWidget->player());
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(players[i + 1], fakes[i]);

    w._update_config_value("savedProxies",
                           {{"office", {{"type", "http"}, {"host", "127.0.0.1"}, {"port", 3128}}}});
    const json entry = {{"userAgent", {{"enabled", true}, {"value", "Box/2"}}},
                        {"proxy", {{"enabled", true}, {"name", "office"}}}};
    // A source load reaches the cells too.
    w._apply_entry_network_to_player(entry);
    for (FakePlayer* f : fakes)
        EXPECT_EQ(sets_of(f), (QStringList{QStringLiteral("http-proxy=http://127.0.0.1:3128"),
                                           QStringLiteral("user-agent=Box/2")}));

    // The grid built anew: the remembered entry goes to the cells only. A player refusing the
    // proxy still gets its user agent.
    for (FakePlayer* f : fakes)
        f->commands.clear();
    fakes[1]->refused_sets.insert(QStringLiteral("http-proxy"));
    w._apply_network_to_multiview_cells();
    EXPECT_EQ(sets_of(fakes[0]), (QStringList{QStringLiteral("http-proxy=http://127.0.0.1:3128"),
                                              QStringLiteral("user-agent=Box/2")}));
    EXPECT_EQ(sets_of(fakes[1]), (QStringList{QStringLiteral("http-proxy=http://127.0.0.1:3128"),
                                              QStringLiteral("user-agent=Box/2")}));
    EXPECT_EQ(w.videoWidget->player()->get_property(QStringLiteral("user-agent"))->toString(),
              QStringLiteral("Box/2"));

    // No entry remembered: no proxy and the default user agent.
    w._apply_entry_network_to_player(nullptr);
    for (FakePlayer* f : fakes)
        f->commands.clear();
    w._apply_network_to_multiview_cells();
    EXPECT_EQ(sets_of(fakes[2]),
              (QStringList{QStringLiteral("http-proxy="),
                           QStringLiteral("user-agent=") + DEFAULT_PLAYLIST_USER_AGENT}));

    // Grid gone: the main player alone.
    grid->cleanup();
    w.multiview_widget = nullptr;
    EXPECT_EQ(w._all_players().size(), 1u);
}

// A stream of a stored Xtream account is asked for with that account's User-Agent and proxy,
// whatever source the window has loaded; any other stream with the loaded entry's.
TEST(MultiviewNetwork, ACellAsksForAnXtreamStreamAsItsAccount) {
    QDir(get_config_dir()).removeRecursively();
    MainWindow w;
    auto* grid = new MultiViewWidget(w.video_container);
    w.multiview_widget = grid;
    grid->setup_grid(*multiview_layout(QStringLiteral("2x2")));
    std::vector<FakePlayer*> fakes;
    for (int i = 0; i < 3; ++i) {
        auto fake = std::make_unique<FakePlayer>();
        fakes.push_back(fake.get());
        grid->cells[i]->player_widget->set_player(std::move(fake));
    }
    w._update_config_value("savedProxies",
                           {{"office", {{"type", "http"}, {"host", "127.0.0.1"}, {"port", 3128}}}});
    w._update_config_value("xtreamAccounts",
                           {{{"name", "Acc"},
                             {"server", "http://127.0.0.1:9/panel"},
                             {"username", "u@x"},
                             {"password", "p/w"},
                             {"userAgent", {{"enabled", true}, {"value", "Acc/1"}}},
                             {"proxy", {{"enabled", true}, {"name", "office"}}}}});
    w._apply_entry_network_to_player({{"userAgent", {{"enabled", true}, {"value", "Box/2"}}}});
    for (FakePlayer* f : fakes)
        f->commands.clear();

    const QString xtream_url = QStringLiteral("http://127.0.0.1:9/panel/live/u%40x/p%2Fw/7.ts");
    w._play_in_multiview_cell(0, xtream_url, QStringLiteral("Seven"));
    w._play_in_multiview_cell(1, QStringLiteral("http://127.0.0.1:9/other.ts"),
                              QStringLiteral("Other"));
    EXPECT_EQ(sets_of(fakes[0]), (QStringList{QStringLiteral("http-proxy=http://127.0.0.1:3128"),
                                              QStringLiteral("user-agent=Acc/1")}));
    EXPECT_EQ(sets_of(fakes[1]),
              (QStringList{QStringLiteral("http-proxy="), QStringLiteral("user-agent=Box/2")}));
    EXPECT_EQ(grid->cells[0]->channel_url, xtream_url);

    // Applied again to the whole grid, each cell keeps its stream's entry.
    for (FakePlayer* f : fakes)
        f->commands.clear();
    w._apply_network_to_multiview_cells();
    EXPECT_EQ(sets_of(fakes[0]), (QStringList{QStringLiteral("http-proxy=http://127.0.0.1:3128"),
                                              QStringLiteral("user-agent=Acc/1")}));
    EXPECT_EQ(sets_of(fakes[2]),
              (QStringList{QStringLiteral("http-proxy="), QStringLiteral("user-agent=Box/2")}));
    grid->cleanup();
    w.multiview_widget = nullptr;
}

} // namespace
