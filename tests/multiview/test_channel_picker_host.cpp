// The channel picker over a fake host: what it asks of the window for each road (the open
// playlist, a saved playlist, an Xtream account, the parental lock, the source chosen last) and
// what it makes of the answers.
#include "multiview/channel_picker_dialog.h"
#include "multiview/channel_picker_host.h"
#include "multiview/channel_picker_load_thread.h"
#include "picker_view.h"

#include "support/test_http_server.h"
#include "support/test_xtream_server.h"
#include "support/wait_until.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Decodes the literal as UTF-8, which the lock sign in the parental lock's expected rows needs to
// compare equal.
QString S(const char* s) {
    return QString::fromUtf8(s);
}

// A test fills the public fields, usually before the dialog opens, and the overrides answer
// straight from them. What the dialog asks or writes is kept in updates, pin_titles and
// asked_channels_of for the test to check afterwards.
class FakePickerHost : public ChannelPickerHost {
public:
    QString open_name;
    std::vector<Channel> open_channels;
    // Reads and writes share this object: a value the dialog saves is what a later
    // _get_config_dict for that key finds.
    Json record = Json::object();
    Json accounts = Json::array();
    QString user_agent = S("Fake Agent/2.0");
    std::optional<std::map<QString, QString>> proxies;
    QString live_extension = S("ts");
    QStringList locked;
    QStringList pins_given; // the answers to the PIN prompts, in order; none: refused
    QStringList pin_titles;
    std::vector<std::pair<std::string, Json>> updates;
    // Mutable because the override that notes the name is const.
    mutable QStringList asked_channels_of;

    QString _open_playlist_name() const override { return open_name; }
    // Returns a pointer into the host's own vector, so it holds only while the host lives and the
    // vector is left unchanged. Any name but the open one gives null. An open playlist without
    // channels still gives a pointer, to an empty vector, and a null and an empty QString compare
    // equal here.
    const std::vector<Channel>* _open_playlist_channels(const QString& name) const override {
        asked_channels_of << name;
        return name == open_name ? &open_channels : nullptr;
    }
    // A missing key and a value that is not an object both read as an empty object, so the caller
    // never has to handle null.
    Json _get_config_dict(const std::string& key) const override {
        const auto it = record.find(key);
        return it != record.end() && it->is_object() ? *it : Json::object();
    }
    Json _get_xtream_accounts() const override { return accounts; }
    // The copy into updates has to come first, because the second line moves the value away.
    void _update_config_value(const std::string& key, Json value, bool) override {
        updates.emplace_back(key, value);
        record[key] = std::move(value);
    }
    // The saved entry's "file" wins over its "url", as a stored copy does.
    QString _playlist_entry_source(const Json& entry) const override {
        if (entry.contains("file"))
            return QString::fromStdString(entry["file"].get<std::string>());
        // An entry with neither member gives a null string, which is how the "Unnamed" playlist
        // below comes to have no source.
        return entry.contains("url") ? QString::fromStdString(entry["url"].get<std::string>())
                                     : QString();
    }
    QString _entry_user_agent(const Json&) const override { return user_agent; }
    std::optional<std::map<QString, QString>> _entry_proxies(const Json&) const override {
        return proxies;
    }
    QString _xtream_live_extension() const override { return live_extension; }
    bool _is_category_protected(const QString& name) const override {
        return locked.contains(name);
    }
    // The title is noted before the answer is known, so refused prompts count too. Each prompt
    // uses up one answer, right or wrong. The empty check must come first, since takeFirst may not
    // be called on an empty list.
    bool _verify_parental_pin(const QString& title) override {
        pin_titles << title;
        return !pins_given.isEmpty() && pins_given.takeFirst() == S("1234");
    }
};

// Two channels in two categories, so a full load reads "2 channels" with the rows "News (1)" and
// "Sport (1)".
const QByteArray PLAYLIST = "#EXTM3U\n"
                            "#EXTINF:-1 group-title=\"News\",One\n"
                            "http://127.0.0.1:9/one.ts\n"
                            "#EXTINF:-1 group-title=\"Sport\",Two\n"
                            "http://127.0.0.1:9/two.ts\n";

class ChannelPickerHostTest : public ::testing::Test {
protected:
    // The dialog must go before the fixture's members do. Left to the destructor it would outlive
    // emitted, which is declared after it and which the connected lambda writes to.
    void TearDown() override { picker.reset(); }

    // The host has to be filled in before this call, as the tests read the source list as soon as
    // it returns. A picker still open is destroyed only after the new one has been built.
    ChannelPickerDialog& open_picker() {
        picker = std::make_unique<ChannelPickerDialog>(host, nullptr);
        // The dialog is its own context object, so the connection ends with it. Only the address
        // is kept of the three arguments.
        QObject::connect(
            picker.get(), &ChannelPickerDialog::channel_selected, picker.get(),
            [this](const QString& url, const QString&, const QString&) { emitted << url; });
        picker->show();
        return *picker;
    }
    bool wait_status(const QString& text) { return picker_view::wait_status(*picker, text); }
    bool wait_idle() { return picker_view::wait_idle(*picker); }
    QStringList sources() const { return picker_view::entries(picker->source_combo); }
    QStringList top_rows() const { return picker_view::rows(picker->tree, true); }
    QTreeWidgetItem* row(const QString& text) const { return picker_view::row(picker->tree, text); }
    // The slash added to the server address makes the account look as a user may type it; the
    // loader has to join its path to it without doubling the slash.
    Json account(const TestXtreamServer& xt) const {
        return {{"name", "Acc"},
                {"server", (xt.server_url() + S("/")).toStdString()},
                {"username", xt.username.toStdString()},
                {"password", xt.password.toStdString()}};
    }

    // Declared before the picker, which holds on to it, so that it is destroyed later.
    FakePickerHost host;
    std::unique_ptr<ChannelPickerDialog> picker;
    QStringList emitted;
};

// The open playlist is offered only while it has channels, under its name or a stand-in, and
// choosing from it writes the source back through the host.
TEST_F(ChannelPickerHostTest, TheOpenPlaylistComesFromTheHost) {
    host.record["savedPlaylists"] = {{"Saved", {{"url", "http://127.0.0.1:9/s.m3u"}}}};
    open_picker();
    EXPECT_EQ(sources(), QStringList{S("Playlist: Saved")}) << "no channels, no entry";
    // The first dialog goes before open_channels is replaced, because the host hands out a pointer
    // to that very vector.
    picker.reset();

    host.open_channels = {Channel(S("BBC"), S("http://127.0.0.1:9/bbc"), S("News")),
                          Channel(S("Sky"), S("http://127.0.0.1:9/sky"), S("Sport"))};
    auto& d = open_picker();
    EXPECT_EQ(sources(), (QStringList{S("Current: Current Playlist"), S("Playlist: Saved")}));
    ASSERT_TRUE(wait_status(S("2 channels")));
    EXPECT_EQ(top_rows(), (QStringList{S("News (1)"), S("Sport (1)")}));
    EXPECT_TRUE(host.asked_channels_of.contains(QString())) << "asked by the open name";

    d.tree->setCurrentItem(row(S("Sky")));
    d.select_btn->click();
    EXPECT_EQ(emitted, QStringList{S("http://127.0.0.1:9/sky")});
    ASSERT_EQ(host.updates.size(), 1u);
    EXPECT_EQ(host.updates[0].first, "channelPickerLastSource");
    EXPECT_EQ(host.updates[0].second, Json::parse(R"({"type":"current","name":null})"));
}

// A saved playlist loads from what the host says its source is; the source chosen last is read
// from the host's record and opened first.
TEST_F(ChannelPickerHostTest, ASavedPlaylistLoadsFromTheSourceTheHostNames) {
    QTemporaryDir dir;
    const QString file = dir.filePath(S("list.m3u"));
    {
        // The inner scope closes the file, so its bytes are on disk before the picker reads them.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(PLAYLIST);
    }
    // The open playlist stands first in the list and has one channel. A status of "2 channels"
    // therefore shows that the file was loaded and not this one.
    host.open_name = S("Open");
    host.open_channels = {Channel(S("BBC"), S("http://127.0.0.1:9/bbc"), S("News"))};
    // ordered_json keeps the order of insertion, so behind the open playlist at index 0 these take
    // the indexes 1, 2 and 3. "Stored" has both members, and its file has to win over its url.
    host.record["savedPlaylists"] = {
        {"Empty", Json::object()},
        {"Stored", {{"url", "http://127.0.0.1:9/never.m3u"}, {"file", file.toStdString()}}},
        {"Unnamed", {{"other", 1}}}};
    host.record["channelPickerLastSource"] = {{"type", "playlist"}, {"name", "Stored"}};
    auto& d = open_picker();
    EXPECT_EQ(sources(), (QStringList{S("Current: Open"), S("Playlist: Empty"),
                                      S("Playlist: Stored"), S("Playlist: Unnamed")}));
    ASSERT_TRUE(wait_status(S("2 channels")));
    ASSERT_TRUE(wait_idle());
    EXPECT_EQ(d.source_combo->currentText(), S("Playlist: Stored"));
    EXPECT_EQ(top_rows(), (QStringList{S("News (1)"), S("Sport (1)")}));

    // An entry that is an empty object counts as not found, while one that has members but no
    // source gets a message of its own.
    const std::vector<std::pair<int, QString>> refusals = {{1, S("Playlist not found.")},
                                                           {3, S("No source URL for playlist.")}};
    for (const auto& [index, status] : refusals) {
        d.source_combo->setCurrentIndex(index);
        // Read without a wait: the refusal has to be made inside the index change, with no load
        // left running.
        EXPECT_EQ(d.status_label->text(), status);
        EXPECT_FALSE(d._loading);
    }
}

// An Xtream account's requests go with the User-Agent and proxy the host gives for it, and its
// streams play with the host's live extension.
TEST_F(ChannelPickerHostTest, XtreamRequestsGoTheHostsRoad) {
    TestXtreamServer xt;
    TestHttpServer::Options as_proxy;
    as_proxy.proxy = true;
    TestHttpServer proxy(as_proxy);
    ASSERT_TRUE(proxy.running());
    const QString proxy_url = S("http://127.0.0.1:") + QString::number(proxy.port());
    // Both schemes go to the same proxy, so no request can slip past it by its scheme.
    host.proxies = std::map<QString, QString>{{S("http"), proxy_url}, {S("https"), proxy_url}};
    host.live_extension = S("m3u8");
    host.accounts = Json::array({account(xt)});
    auto& d = open_picker();
    ASSERT_TRUE(wait_status(S("3 categories. Select one to see channels.")));
    // The first load has to be over before the category change starts the next one.
    ASSERT_TRUE(wait_idle());
    d.category_combo->setCurrentIndex(1);
    ASSERT_TRUE(wait_status(S("2 channels")));
    ASSERT_TRUE(wait_idle());
    d.tree->setCurrentItem(row(S("News Two")));
    d.select_btn->click();
    ASSERT_EQ(emitted.size(), 1);
    // "News Two" is stream 102. The fake's default extension is ts, so the ending m3u8 can come
    // only from the value set above.
    EXPECT_TRUE(emitted[0].endsWith(S("/102.m3u8"))) << emitted[0].toStdString();

    const Json proxied = proxy.requests();
    // One request for the categories and one for the streams of the chosen category. A load that
    // went round the proxy would leave fewer here.
    ASSERT_EQ(proxied.size(), 2u);
    for (const Json& r : proxied)
        EXPECT_EQ(r["headers"].value("User-Agent", ""), "Fake Agent/2.0");
    ASSERT_FALSE(host.updates.empty());
    // Only the last write is compared, and it has to hold the category as well as the account.
    EXPECT_EQ(host.updates.back().second,
              Json::parse(R"({"type":"xtream","name":"Acc","category_id":"1"})"));
}

// The host says which categories are locked and checks the PIN; the dialog asks it under its
// own title, and only when a locked category is opened.
TEST_F(ChannelPickerHostTest, TheParentalLockIsTheHosts) {
    host.open_channels = {Channel(S("BBC"), S("http://127.0.0.1:9/bbc"), S("News")),
                          Channel(S("Sky"), S("http://127.0.0.1:9/sky"), S("Sport"))};
    host.locked = {S("News")};
    auto& d = open_picker();
    ASSERT_TRUE(wait_status(S("2 channels")));
    // A locked category shows no count, and filling the tree must not ask for the PIN.
    EXPECT_EQ(top_rows(), (QStringList{S("🔒 News"), S("Sport (1)")}));
    EXPECT_TRUE(host.pin_titles.isEmpty());

    // pins_given is still empty, so the host refuses this prompt.
    d._on_item_double_clicked(d.tree->topLevelItem(0), 0);
    EXPECT_EQ(host.pin_titles, QStringList{S("Enter PIN to access this category")});
    EXPECT_EQ(top_rows().first(), S("🔒 News")) << "refused: still locked";

    host.pins_given = {S("1234")};
    // The item is fetched from the tree again, not kept from before, so the test holds even if the
    // refusal rebuilt the rows. The second prompt shows that a refusal is not remembered.
    d._on_item_double_clicked(d.tree->topLevelItem(0), 0);
    EXPECT_EQ(host.pin_titles.size(), 2);
    // Unlocking adds the count, here 1 for BBC, but the lock sign stays.
    EXPECT_EQ(top_rows().first(), S("🔒 News (1)"));
    EXPECT_TRUE(d.is_category_unlocked(S("News")));
}

} // namespace
