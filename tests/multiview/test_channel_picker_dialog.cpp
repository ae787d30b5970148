// The channel picker over a main window: its source list, the loads of each source kind against
// the loopback and test Xtream servers, the tree and its filter, the selection and what it
// remembers, the error path, the overlay and closing while a load runs.
#include "multiview/channel_picker_dialog.h"

#include "browser/browser_state.h"
#include "multiview/channel_picker_load_thread.h"
#include "picker_view.h"

#include "support/pin_answers.h"
#include "support/test_http_server.h"
#include "support/test_paths.h"
#include "support/test_xtream_server.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {

using Json = nlohmann::ordered_json;

QString Q(const char* s) {
    return QString::fromUtf8(s);
}

struct Emitted {
    QString url;
    QString name;
    QString logo;
    QString category;
};

const QByteArray PLAYLIST = "#EXTM3U\n"
                            "#EXTINF:-1 tvg-logo=\"http://logo/one.png\" group-title=\"News\",One\n"
                            "http://127.0.0.1:9/one.ts\n"
                            "#EXTINF:-1 group-title=\"Sport\",Two\n"
                            "http://127.0.0.1:9/two.ts\n";

class ChannelPickerTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        open_window();
    }
    void TearDown() override {
        picker.reset();
        WindowTest::TearDown();
    }

    void set_channels(const std::vector<Channel>& channels, const QString& name = Q("Home")) {
        w->_browser->channels = channels;
        w->current_playlist_name = name;
    }

    // Builds the picker and shows it, as the opener's modal loop would.
    ChannelPickerDialog& open_picker(bool show = true) {
        picker = std::make_unique<ChannelPickerDialog>(*w, w.get());
        QObject::connect(picker.get(), &ChannelPickerDialog::channel_selected, picker.get(),
                         [this](const QString& url, const QString& name, const QString& logo) {
                             emitted.push_back({url, name, logo,
                                                picker->selected_channel
                                                    ? picker->selected_channel->category
                                                    : QString()});
                         });
        if (show)
            picker->show();
        return *picker;
    }

    bool wait_idle(int ms = 15000) { return picker_view::wait_idle(*picker, ms); }
    bool wait_status(const QString& text, int ms = 15000) {
        return picker_view::wait_status(*picker, text, ms);
    }
    QStringList sources() const { return picker_view::entries(picker->source_combo); }
    QStringList categories() const { return picker_view::entries(picker->category_combo); }
    // Top-level rows, each followed by its children indented by two blanks.
    QStringList tree_rows() const { return picker_view::rows(picker->tree); }
    QTreeWidgetItem* channel_row(const QString& text) const {
        return picker_view::row(picker->tree, text);
    }

    Json account(const TestXtreamServer& xt, const char* name = "Acc") const {
        return {{"name", name},
                {"server", (xt.server_url() + Q("/")).toStdString()},
                {"username", xt.username.toStdString()},
                {"password", xt.password.toStdString()}};
    }

    std::unique_ptr<ChannelPickerDialog> picker;
    std::vector<Emitted> emitted;
};

std::vector<Channel> sample_channels() {
    return {Channel(Q("BBC One"), Q("http://127.0.0.1:9/bbc"), Q("News"), Q("http://logo/bbc")),
            Channel(Q("Sky Sport"), Q("http://127.0.0.1:9/sky"), Q("Sport")),
            Channel(Q("CNN"), Q("http://127.0.0.1:9/cnn"), Q("News")),
            Channel(Q("Weather"), Q("http://127.0.0.1:9/wx"), QString())};
}

TEST_F(ChannelPickerTest, SourcesAreListedInOrderWithoutLoading) {
    set_channels(sample_channels());
    TestXtreamServer xt;
    w->_update_config_value("savedPlaylists", {{"beta", {{"url", "http://127.0.0.1:9/b"}}},
                                               {"{name}", {{"url", "http://127.0.0.1:9/n"}}},
                                               {"alpha", {{"url", "http://127.0.0.1:9/a"}}},
                                               {"Alpha", {{"url", "http://127.0.0.1:9/A"}}}});
    Json nameless = account(xt, "");
    Json incomplete = account(xt, "Half");
    incomplete.erase("password");
    w->_update_config_value("xtreamAccounts", {account(xt), nameless, incomplete});

    auto& d = open_picker(false);
    const QString server = xt.server_url() + Q("/");
    EXPECT_EQ(sources(),
              (QStringList{Q("Current: Home"), Q("Playlist: Alpha"), Q("Playlist: alpha"),
                           Q("Playlist: beta"), Q("Playlist: {name}"), Q("Xtream API: Acc"),
                           Q("Xtream API: ") + server}));
    EXPECT_EQ(ChannelPickerDialog::source_pair(d.source_combo->itemData(0)),
              std::make_pair(Q("current"), QString()));
    EXPECT_TRUE(ChannelPickerDialog::source_pair(d.source_combo->itemData(0))->second.isNull());
    EXPECT_EQ(ChannelPickerDialog::source_pair(d.source_combo->itemData(4)),
              std::make_pair(Q("playlist"), Q("{name}")));
    EXPECT_EQ(ChannelPickerDialog::source_pair(d.source_combo->itemData(6)),
              std::make_pair(Q("xtream"), server));
    EXPECT_EQ(d.source_combo->currentIndex(), 0);

    // Nothing loads while the dialog is being built.
    EXPECT_EQ(d.status_label->text(), Q("Select a source to load channels..."));
    EXPECT_FALSE(d._loading);
    EXPECT_TRUE(d.current_channels.isEmpty());
    EXPECT_EQ(d.tree->topLevelItemCount(), 0);
    EXPECT_FALSE(d.select_btn->isEnabled());
    EXPECT_TRUE(d.category_label->isHidden());
    EXPECT_TRUE(d.category_combo->isHidden());
    EXPECT_TRUE(d.current_source_type.isNull());
    EXPECT_EQ(d.windowTitle(), Q("Select Channel"));
    EXPECT_EQ(d.minimumSize(), QSize(500, 600));
    const QRect area = d.screen()->availableGeometry();
    if (area.width() >= 700 && area.height() >= 800)
        EXPECT_EQ(d.size(), QSize(550, 650));
    else
        EXPECT_LE(d.height(), area.height());

    // The first load runs from the event loop: the current channels.
    ASSERT_TRUE(wait_status(Q("4 channels")));
    EXPECT_TRUE(xt.http.requests().empty());
    EXPECT_TRUE(emitted.empty());
}

TEST_F(ChannelPickerTest, NoSourcesLeavesTheListEmpty) {
    auto& d = open_picker();
    EXPECT_EQ(d.source_combo->count(), 0);
    EXPECT_EQ(d.source_combo->currentIndex(), -1);
    EXPECT_TRUE(d.source_combo->isEnabled());
    spin(200);
    EXPECT_EQ(d.status_label->text(), Q("No playlists or accounts configured."));
    EXPECT_FALSE(d._loading);
}

TEST_F(ChannelPickerTest, CurrentChannelsAreGroupedFilteredAndSelected) {
    set_channels(sample_channels());
    auto& d = open_picker();
    ASSERT_TRUE(wait_status(Q("4 channels")));
    EXPECT_EQ(d.current_source_type, Q("current"));
    EXPECT_EQ(tree_rows(), (QStringList{Q("News (2)"), Q("  BBC One"), Q("  CNN"), Q("Sport (1)"),
                                        Q("  Sky Sport"), Q("Uncategorized (1)"), Q("  Weather")}));
    for (int i = 0; i < d.tree->topLevelItemCount(); ++i)
        EXPECT_TRUE(d.tree->topLevelItem(i)->isExpanded()); // three categories

    // The filter matches names and categories, ignoring case.
    const std::vector<std::pair<QString, QStringList>> filters = {
        {Q("cnn"), {Q("News (1)"), Q("  CNN")}},
        {Q("SPORT"), {Q("Sport (1)"), Q("  Sky Sport")}},
        {Q("uncat"), {Q("Uncategorized (1)"), Q("  Weather")}},
        {Q(" "), {Q("News (1)"), Q("  BBC One"), Q("Sport (1)"), Q("  Sky Sport")}},
        {Q("zzz"), {}},
    };
    for (const auto& [text, expected] : filters) {
        d.search_input->setText(text);
        EXPECT_EQ(tree_rows(), expected) << text.toStdString();
    }
    d.search_input->clear();

    // A category row chooses nothing; a channel row enables Select; typing drops the choice.
    d.tree->setCurrentItem(d.tree->topLevelItem(0));
    EXPECT_FALSE(d.select_btn->isEnabled());
    EXPECT_FALSE(d.selected_channel);
    d._on_item_double_clicked(d.tree->topLevelItem(0), 0);
    EXPECT_TRUE(emitted.empty());
    EXPECT_TRUE(d.isVisible());
    d.tree->setCurrentItem(channel_row(Q("CNN")));
    EXPECT_TRUE(d.select_btn->isEnabled());
    d.search_input->setText(Q("b"));
    EXPECT_FALSE(d.select_btn->isEnabled());
    EXPECT_FALSE(d.selected_channel);

    d.tree->setCurrentItem(channel_row(Q("BBC One")));
    ASSERT_TRUE(d.select_btn->isEnabled());
    d.select_btn->click();
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0].url, Q("http://127.0.0.1:9/bbc"));
    EXPECT_EQ(emitted[0].name, Q("BBC One"));
    EXPECT_EQ(emitted[0].logo, Q("http://logo/bbc"));
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(w->config["channelPickerLastSource"],
              Json::parse(R"({"type":"current","name":null})"));
}

// A protected category is listed as the sidebar lists it, locked: its channels are neither
// shown nor found by the filter until the PIN is given, and a channel chosen from it carries
// its category.
TEST_F(ChannelPickerTest, AProtectedPlaylistCategoryIsListedOnlyWithThePin) {
    set_channels(sample_channels());
    PinAnswers pins;
    pins.lock(*w, "News");
    auto& d = open_picker();
    ASSERT_TRUE(wait_status(Q("4 channels")));
    EXPECT_EQ(tree_rows(), (QStringList{Q("🔒 News"), Q("Sport (1)"), Q("  Sky Sport"),
                                        Q("Uncategorized (1)"), Q("  Weather")}));
    QTreeWidgetItem* locked = d.tree->topLevelItem(0);
    EXPECT_EQ(locked->toolTip(0), Q("News (Protected)"));
    EXPECT_TRUE(pins.prompts.isEmpty()) << "listing asks nothing";
    d.search_input->setText(Q("cnn"));
    EXPECT_EQ(tree_rows(), QStringList{}) << "no channel of it is found";
    d.search_input->setText(Q("new"));
    EXPECT_EQ(tree_rows(), QStringList{Q("🔒 News")}) << "the category itself is";
    d.search_input->clear();

    // Refused: it stays locked.
    d._on_item_double_clicked(d.tree->topLevelItem(0), 0);
    ASSERT_EQ(pins.prompts, QStringList{Q("Enter PIN to access this category:")});
    EXPECT_EQ(tree_rows().first(), Q("🔒 News"));
    EXPECT_EQ(d.tree->topLevelItem(0)->childCount(), 0);
    // Expanding it asks too; the right PIN lists its channels.
    pins.pins = {Q("1234")};
    d.tree->topLevelItem(0)->setExpanded(true);
    ASSERT_TRUE(wait_until([&] { return pins.prompts.size() == 2; }));
    EXPECT_EQ(tree_rows(), (QStringList{Q("🔒 News (2)"), Q("  BBC One"), Q("  CNN"), Q("Sport (1)"),
                                        Q("  Sky Sport"), Q("Uncategorized (1)"), Q("  Weather")}));
    d.search_input->setText(Q("cnn"));
    EXPECT_EQ(tree_rows(), (QStringList{Q("🔒 News (1)"), Q("  CNN")}));
    EXPECT_EQ(pins.prompts.size(), 2) << "unlocked for the dialog's life";

    d.tree->setCurrentItem(channel_row(Q("CNN")));
    d.select_btn->click();
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0].url, Q("http://127.0.0.1:9/cnn"));
    EXPECT_EQ(emitted[0].category, Q("News"));
    EXPECT_TRUE(d.is_category_unlocked(Q("News")));
    EXPECT_FALSE(d.is_category_unlocked(Q("Sport")));
}

TEST_F(ChannelPickerTest, TreeGroupingRules) {
    auto& d = open_picker(false);
    auto rows_of = [&](const std::vector<const char*>& cats, const QString& filter = QString()) {
        d.current_source_type = Q("playlist");
        d.current_channels.clear();
        int n = 0;
        for (const char* c : cats) {
            const QString number = QString::number(++n);
            d.current_channels.append(
                Channel(Q("Ch") + number, Q("http://127.0.0.1:9/") + number, c ? Q(c) : QString()));
        }
        d._populate_tree(filter);
        QStringList out;
        for (int i = 0; i < d.tree->topLevelItemCount(); ++i)
            out << d.tree->topLevelItem(i)->text(0) +
                       (d.tree->topLevelItem(i)->isExpanded() ? Q("+") : Q("-"));
        return out;
    };
    // Code-point order; an empty or missing category and a literal "Uncategorized" share a row.
    EXPECT_EQ(rows_of({"apple", "Zoo", nullptr, "", "Uncategorized"}),
              (QStringList{Q("Uncategorized (3)+"), Q("Zoo (1)+"), Q("apple (1)+")}));
    // Four categories stay collapsed, unless a filter is typed.
    EXPECT_EQ(rows_of({"a", "b", "c", "d"}),
              (QStringList{Q("a (1)-"), Q("b (1)-"), Q("c (1)-"), Q("d (1)-")}));
    EXPECT_EQ(rows_of({"a", "b", "c", "d"}, Q("ch")),
              (QStringList{Q("a (1)+"), Q("b (1)+"), Q("c (1)+"), Q("d (1)+")}));
    // The count of buckets includes those the filter emptied.
    EXPECT_EQ(rows_of({"a", "b", "c", "d"}, Q("ch1")), (QStringList{Q("a (1)+")}));
    // An Xtream source lists flat and matches names only.
    d.current_source_type = Q("xtream");
    d._populate_tree(Q("news"), true);
    EXPECT_EQ(d.tree->topLevelItemCount(), 0);
    d._populate_tree(QString(), true);
    EXPECT_EQ(d.tree->topLevelItemCount(), 4);
    EXPECT_EQ(d.tree->topLevelItem(0)->childCount(), 0);
}

TEST_F(ChannelPickerTest, SavedPlaylistsLoadFromFileAndUrl) {
    TestHttpServer server;
    server.set_route(Q("/list.m3u"), {{"body", PLAYLIST.toStdString()},
                                      {"headers", {{"Content-Type", "text/plain"}}}});
    QTemporaryDir dir;
    const QString file = dir.filePath(Q("list.m3u"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(PLAYLIST).replace("One", "Local"));
    }
    w->_update_config_value("savedPlaylists",
                            {{"File", {{"path", file.toStdString()}}},
                             {"Web", {{"url", server.url(Q("/list.m3u")).toStdString()}}}});
    w->_update_config_value("channelPickerLastSource", {{"type", "playlist"}, {"name", "Web"}});

    auto& d = open_picker();
    ASSERT_TRUE(wait_status(Q("2 channels")));
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(d.source_combo->currentIndex(), 1);
    EXPECT_EQ(server.requests().size(), 1u); // one load, though two roads reach it
    EXPECT_EQ(tree_rows(), (QStringList{Q("News (1)"), Q("  One"), Q("Sport (1)"), Q("  Two")}));
    EXPECT_TRUE(d.source_combo->isEnabled());
    EXPECT_TRUE(d.loading_overlay->isHidden());

    d.source_combo->setCurrentIndex(0);
    ASSERT_TRUE(wait_until([&] { return channel_row(Q("Local")) != nullptr; }));
    ASSERT_TRUE(wait_idle());
    d._on_item_double_clicked(channel_row(Q("Local")), 0);
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0].url, Q("http://127.0.0.1:9/one.ts"));
    EXPECT_EQ(emitted[0].name, Q("Local"));
    EXPECT_EQ(emitted[0].logo, Q("http://logo/one.png"));
    EXPECT_EQ(w->config["channelPickerLastSource"],
              Json::parse(R"({"type":"playlist","name":"File"})"));
}

TEST_F(ChannelPickerTest, FailingSourcesShowRedactedErrors) {
    TestHttpServer server;
    server.set_route(Q("/gone.m3u"), {{"status", 404}, {"body", "missing"}});
    QTemporaryDir dir;
    w->_update_config_value(
        "savedPlaylists",
        {{"Bad",
          {{"url", server.url(Q("/gone.m3u?username=alice&password=s3cret")).toStdString()}}},
         {"Deleted", {{"path", dir.filePath(Q("deleted.m3u")).toStdString()}}},
         {"Empty", {{"name", "x"}}}});
    auto& d = open_picker();
    ASSERT_TRUE(wait_until([&] { return d.status_label->text().startsWith(Q("Error: ")); }));
    ASSERT_TRUE(wait_idle());
    const QString shown = d.status_label->text();
    EXPECT_TRUE(shown.startsWith(Q("Error: 404 Client Error: "))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(Q("s3cret"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(Q("alice"))) << shown.toStdString();
    EXPECT_TRUE(d.loading_overlay->isHidden());
    EXPECT_TRUE(d.source_combo->isEnabled());
    EXPECT_EQ(d.tree->topLevelItemCount(), 0);

    // A stored file that has gone is asked for as a URL, and fails.
    d.source_combo->setCurrentIndex(1);
    ASSERT_TRUE(wait_idle());
    EXPECT_TRUE(d.status_label->text().startsWith(Q("Error: ")))
        << d.status_label->text().toStdString();

    d.source_combo->setCurrentIndex(2);
    EXPECT_EQ(d.status_label->text(), Q("No source URL for playlist."));
    EXPECT_FALSE(d._loading);
    EXPECT_FALSE(d._load_thread);
    EXPECT_TRUE(d.loading_overlay->isHidden());

    d._loading = true;
    d._load_m3u_playlist(Q("Nobody"));
    EXPECT_EQ(d.status_label->text(), Q("Playlist not found."));
    EXPECT_FALSE(d._loading);
}

TEST_F(ChannelPickerTest, XtreamCategoriesThenStreams) {
    TestXtreamServer xt;
    TestHttpServer::Options as_proxy;
    as_proxy.proxy = true;
    TestHttpServer proxy(as_proxy);
    ASSERT_TRUE(proxy.running());
    w->_update_config_value(
        "savedProxies",
        {{"Lo", {{"type", "http"}, {"host", "127.0.0.1"}, {"port", proxy.port()}}}});
    Json acc = account(xt);
    acc["userAgent"] = {{"enabled", true}, {"value", "Acc Agent/1.0"}};
    acc["proxy"] = {{"enabled", true}, {"name", "Lo"}};
    w->_update_config_value("xtreamAccounts", {acc});
    auto& d = open_picker();
    ASSERT_TRUE(wait_status(Q("3 categories. Select one to see channels.")));
    ASSERT_TRUE(wait_idle());
    EXPECT_FALSE(d.category_combo->isHidden());
    EXPECT_EQ(categories(),
              (QStringList{Q("-- Select a category --"), Q("News"), Q("Sport"), Q("Dropped")}));
    EXPECT_EQ(d.search_input->placeholderText(), Q("Search within category..."));
    EXPECT_EQ(d.tree->topLevelItemCount(), 0);

    d.category_combo->setCurrentIndex(1);
    ASSERT_TRUE(wait_status(Q("2 channels")));
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(tree_rows(), (QStringList{Q("News One"), Q("News Two")}));
    d.search_input->setText(Q("two"));
    EXPECT_EQ(tree_rows(), (QStringList{Q("News Two")}));
    d.search_input->setText(Q("news"));
    EXPECT_EQ(tree_rows(), (QStringList{Q("News One"), Q("News Two")}));

    d.tree->setCurrentItem(channel_row(Q("News Two")));
    d.select_btn->click();
    ASSERT_EQ(emitted.size(), 1u);
    // The address the catalogue of the same account plays.
    w->load_xtream_account(Q("Acc"), xt.username, xt.password, xt.server_url());
    EXPECT_EQ(emitted[0].url, w->_xtream_build_url(Q("live"), Json("102"), QString()));
    EXPECT_EQ(emitted[0].url, xt.server_url() + Q("/live/user%20one/p%40ss%2Fword/102.ts"));
    EXPECT_EQ(emitted[0].name, Q("News Two"));
    EXPECT_EQ(emitted[0].logo, Q(""));
    EXPECT_EQ(w->config["channelPickerLastSource"],
              Json::parse(R"({"type":"xtream","name":"Acc","category_id":"1"})"));

    const Json api = xt.api_requests();
    ASSERT_EQ(api.size(), 2u);
    EXPECT_EQ(api[1]["query"].back(), Json::parse(R"(["category_id","1"])"));
    // Both went through the account's proxy with its User-Agent.
    const Json proxied = proxy.requests();
    ASSERT_EQ(proxied.size(), 2u);
    for (const Json& r : proxied)
        EXPECT_EQ(r["headers"].value("User-Agent", ""), "Acc Agent/1.0");
}

// An Xtream category that is protected is marked in the category list; choosing it asks
// before its streams are asked for, a refusal goes back to the list as it was, and a channel
// chosen from it carries the category's name.
TEST_F(ChannelPickerTest, AProtectedXtreamCategoryAsksBeforeItsStreamsAreLoaded) {
    TestXtreamServer xt;
    w->_update_config_value("xtreamAccounts", {account(xt)});
    PinAnswers pins;
    pins.lock(*w, "Sport");
    auto& d = open_picker();
    ASSERT_TRUE(wait_status(Q("3 categories. Select one to see channels.")));
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(categories(),
              (QStringList{Q("-- Select a category --"), Q("News"), Q("🔒 Sport"), Q("Dropped")}));
    EXPECT_EQ(d.category_combo->itemData(2, Qt::ToolTipRole).toString(), Q("Sport (Protected)"));

    d.category_combo->setCurrentIndex(2);
    ASSERT_EQ(pins.prompts, QStringList{Q("Enter PIN to access this category:")});
    EXPECT_EQ(d.category_combo->currentIndex(), 0);
    EXPECT_FALSE(d._loading);
    spin(100);
    EXPECT_EQ(xt.api_requests().size(), 1u) << "no streams asked for";

    pins.pins = {Q("1234")};
    d.category_combo->setCurrentIndex(2);
    ASSERT_TRUE(wait_status(Q("2 channels")));
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(pins.prompts.size(), 2);
    d.tree->setCurrentItem(channel_row(Q("News One")));
    d.select_btn->click();
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0].category, Q("Sport"));
    EXPECT_TRUE(d.is_category_unlocked(Q("Sport")));
}

TEST_F(ChannelPickerTest, XtreamRemembersItsCategory) {
    TestXtreamServer xt;
    w->_update_config_value("xtreamAccounts", {account(xt, "Other"), account(xt)});
    struct Case {
        Json stored;
        QString current; // the category shown once the picker has settled
        std::size_t requests;
    };
    const std::vector<Case> cases = {
        {2, Q("Sport"), 2},                         // matches the number 2
        {"2", Q("-- Select a category --"), 1},     // a text never matches a number
        {nullptr, Q("-- Select a category --"), 1}, // none remembered
    };
    for (const Case& c : cases) {
        xt.http.clear_requests();
        Json last = {{"type", "xtream"}, {"name", "Acc"}};
        if (!c.stored.is_null())
            last["category_id"] = c.stored;
        w->_update_config_value("channelPickerLastSource", last);
        auto& d = open_picker();
        ASSERT_TRUE(wait_until([&] { return !d.category_combo->isHidden(); }));
        spin(300);
        ASSERT_TRUE(wait_idle());
        EXPECT_EQ(d.source_combo->currentText(), Q("Xtream API: Acc"));
        EXPECT_EQ(d.category_combo->currentText(), c.current) << c.stored.dump();
        EXPECT_EQ(xt.api_requests().size(), c.requests) << c.stored.dump();
        EXPECT_TRUE(d._pending_category_id.is_null());
        if (c.requests == 2) {
            EXPECT_EQ(d.status_label->text(), Q("2 channels"));
        }
    }
}

TEST_F(ChannelPickerTest, XtreamFailuresAndMissingAccounts) {
    TestXtreamServer xt;
    xt.set_action(Q("get_live_categories"), TestXtreamServer::failing(500));
    Json blank = account(xt, "Blank");
    blank["username"] = " ";
    w->_update_config_value("xtreamAccounts", {account(xt), blank});
    auto& d = open_picker();
    ASSERT_TRUE(wait_until([&] { return d.status_label->text().startsWith(Q("Error: ")); }));
    ASSERT_TRUE(wait_idle());
    const QString shown = d.status_label->text();
    EXPECT_TRUE(shown.startsWith(Q("Error: 500 Server Error: "))) << shown.toStdString();
    for (const char* secret : {"p@ss", "p%40ss", "user%20one", "user+one"})
        EXPECT_FALSE(shown.contains(Q(secret))) << shown.toStdString();
    EXPECT_TRUE(d.category_combo->isHidden());
    EXPECT_TRUE(d.source_combo->isEnabled());

    // An account without a name is found under the server it is listed by.
    Json nameless = account(xt, "");
    w->config["xtreamAccounts"] = Json::array({nameless});
    xt.http.clear_requests();
    d._loading = true;
    d._load_xtream_categories(QString::fromStdString(nameless["server"].get<std::string>()));
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(xt.api_requests().size(), 1u);
    EXPECT_EQ(d.xtream_account["server"], nameless["server"]);
    w->config["xtreamAccounts"] = Json::array({account(xt), blank});

    // A user name of blanks is no empty user name: the request is made.
    xt.http.clear_requests();
    d.source_combo->setCurrentIndex(1);
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(xt.api_requests().size(), 1u);

    const std::vector<std::pair<Json, QString>> refused = {
        {Json::array(), Q("Account not found.")},
        {Json::array({{{"name", "Acc"}, {"server", "///"}, {"username", "u"}, {"password", "p"}}}),
         Q("Invalid account credentials.")},
    };
    for (const auto& [accounts, text] : refused) {
        w->config["xtreamAccounts"] = accounts;
        xt.http.clear_requests();
        d._loading = true;
        d._load_xtream_categories(Q("Acc"));
        EXPECT_EQ(d.status_label->text(), text);
        EXPECT_FALSE(d._loading);
        EXPECT_TRUE(d.loading_overlay->isHidden());
        spin(100);
        EXPECT_TRUE(xt.http.requests().empty());
    }
}

// A reply the player cannot use is told in the words the main window uses for it, never in the
// JSON library's own text; the reader's text goes to the debug line only.
TEST_F(ChannelPickerTest, UnusableXtreamRepliesAreToldInTheWindowsWords) {
    TestXtreamServer xt;
    w->_update_config_value("xtreamAccounts", {account(xt)});
    const struct {
        const char* action;
        const char* body;
        const char* shown;
    } cases[] = {
        {"get_live_categories", "[{\"category_id\": 1e999}]",
         "Error: The server's reply is not data the player can read."},
        {"get_live_categories", "<html><body>Maintenance</body></html>",
         "Error: The server sent a web page instead of data."},
        {"get_live_categories", "{\"user_info\": {\"auth\": 0}}",
         "Error: The server refused the user name or password."},
        {"get_live_streams", "[{\"stream_id\": 1e999}]",
         "Error: The server's reply is not data the player can read."},
        {"get_live_streams", "{\"a\": 1}",
         "Error: The server's reply is not the list that was asked for."},
    };
    xt.set_answer(Q("get_live_categories"),
                  Json::parse(R"([{"category_id": "1", "category_name": "News"}])"));
    auto& d = open_picker();
    ASSERT_TRUE(wait_until([&] { return !d.category_combo->isHidden(); }));
    ASSERT_TRUE(wait_idle());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        xt.set_raw_answer(Q(c.action), Q(c.body));
        d._loading = true;
        if (c.action == std::string("get_live_categories"))
            d._load_xtream_categories(Q("Acc"));
        else
            d._load_xtream_streams(Json("1"));
        ASSERT_TRUE(wait_until([&] { return d.status_label->text().startsWith(Q("Error: ")); }));
        EXPECT_EQ(d.status_label->text().toStdString(), std::string(c.shown));
        d.status_label->clear();
        ASSERT_TRUE(wait_idle());
    }
}

TEST_F(ChannelPickerTest, OverlayCoversTheDialogAndLocksInputs) {
    set_channels(sample_channels());
    auto& d = open_picker();
    ASSERT_TRUE(wait_status(Q("4 channels")));
    for (const QString& message : {QString(), Q("")}) {
        d._show_loading(message);
        EXPECT_EQ(d.loading_label->text(), Q("Loading..."));
    }
    d._show_loading(Q("Loading playlist:\nWeb"));
    EXPECT_EQ(d.loading_label->text(), Q("Loading playlist:\nWeb"));
    EXPECT_FALSE(d.loading_overlay->isHidden());
    EXPECT_EQ(d.loading_overlay->geometry(), d.rect());
    for (QWidget* input : std::initializer_list<QWidget*>{d.source_combo, d.category_combo,
                                                          d.search_input, d.tree, d.select_btn})
        EXPECT_FALSE(input->isEnabled());
    EXPECT_TRUE(d.cancel_btn->isEnabled());
    d.resize(d.width() + 40, d.height() + 30);
    spin(50);
    EXPECT_EQ(d.loading_overlay->geometry(), d.rect());

    d._hide_loading();
    for (QWidget* input :
         std::initializer_list<QWidget*>{d.source_combo, d.category_combo, d.search_input, d.tree})
        EXPECT_TRUE(input->isEnabled());
    EXPECT_FALSE(d.select_btn->isEnabled());
    d.resize(d.width() - 20, d.height() - 10);
    spin(50);
    EXPECT_EQ(d.loading_overlay->geometry(), d.rect());
}

TEST_F(ChannelPickerTest, ClosingStopsARunningLoad) {
    TestHttpServer server;
    server.set_route(Q("/slow.m3u"), {{"body", PLAYLIST.toStdString()}, {"delay_headers", 30}});
    w->_update_config_value("savedPlaylists",
                            {{"Slow", {{"url", server.url(Q("/slow.m3u")).toStdString()}}}});
    for (const char* how : {"reject", "close", "destroy"}) {
        auto& d = open_picker();
        ASSERT_TRUE(wait_until([&] { return !server.requests().empty(); })) << how;
        QPointer<ChannelPickerLoadThread> thread = d._load_thread;
        ASSERT_TRUE(thread) << how;
        if (how == std::string("reject"))
            d.cancel_btn->click();
        else if (how == std::string("close"))
            d.close();
        else
            picker.reset();
        if (picker) {
            EXPECT_EQ(d.result(), QDialog::Rejected) << how;
            EXPECT_FALSE(d._load_thread) << how;
            EXPECT_FALSE(d.isVisible()) << how;
        }
        // The load is stopped, not run out: the loader's thread ends, long before the reply
        // would come, and the loader goes away; nothing reaches the dialog.
        EXPECT_TRUE(wait_until([&] { return thread.isNull(); })) << how;
        if (picker) {
            EXPECT_EQ(d.tree->topLevelItemCount(), 0) << how;
        }
        EXPECT_TRUE(emitted.empty());
        server.clear_requests();
        picker.reset();
    }
    server.release_stalls();
}

} // namespace

namespace {

TEST(ChannelPickerExit, EndingWhileALoadWaitsIsClean) {
    TestHttpServer server;
    server.set_route(Q("/never-answers.m3u"), {{"no_response", true}});
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedChannels);
    probe.start(test_paths::build_dir() + Q("/tests/picker_exit_probe"),
                {server.url(Q("/never-answers.m3u"))});
    ASSERT_TRUE(probe.waitForStarted(5000));
    const bool ended = probe.waitForFinished(15000);
    if (!ended)
        probe.kill();
    EXPECT_TRUE(ended);
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_FALSE(server.requests().empty());
    server.release_stalls();
}

} // namespace
