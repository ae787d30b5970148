// The channel browser's decisions: the sidebar click for every row kind and view, where Back
// leads, the search restore, the playlist search rows and limits, and the Sort menu.
#include "base/pysem.h"
#include "browser/browser_nav.h"
#include "browser/channel_model.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace browser;
using A = ClickAction;

QString S(const char* s) {
    return QString::fromUtf8(s);
}

QVariantMap M(std::initializer_list<std::pair<const char*, QVariant>> kv) {
    QVariantMap m;
    for (const auto& [k, v] : kv)
        m.insert(QString::fromUtf8(k), v);
    return m;
}

// Views as the flags describe them.
ClickContext category_list(const char* search = "") {
    // The values go by position: text of the search box, then the flags for a category list, watch
    // later, the recent list and Xtream, as the helpers below show by setting them.
    return {S(search), true, false, false, false};
}
ClickContext channel_list(const char* search = "") {
    return {S(search), false, false, false, false};
}
ClickContext recent_list() {
    return {QString(), false, false, true, false};
}
ClickContext watch_later_list() {
    return {QString(), false, true, false, false};
}
ClickContext xtream_items(const char* search = "") {
    return {S(search), false, false, false, true};
}
// The one view here with two flags set: a category list and Xtream at once, which is what parts it
// from xtream_items.
ClickContext xtream_categories(const char* search = "") {
    return {S(search), true, false, false, true};
}

// One click and the answer wanted of decide_click. The loop compares step and action; fields that
// matter to a single case go into its check.
struct ClickCase {
    const char* label;
    // Filled by position: the row's record or URL, its name, a third value, the entry type and the
    // text shown. The third value is the Xtream record in an item list but the resume key in the
    // recent list, so it means something only together with ctx.
    ClickedRow row;
    ClickContext ctx;
    // Names the rule that decided. Several rules end in the same action, for example PlayChannel
    // from both xtream live item and stream row, so the action alone would not show which one was
    // taken.
    const char* step;
    ClickAction action;
    // May be null when step and action say it all; the loop tests for that, because calling an
    // empty std::function throws.
    std::function<void(const ClickDecision&)> check;
};

TEST(ClickDispatch, EveryRowKindInEveryView) {
    // Shared by several cases, so that the same record can be clicked in different views: xcat
    // ends in three different steps.
    const QVariant cat_news = SidebarRowData::category(S("News"));
    const QVariant xcat = SidebarRowData::xtream_cat(S("vod"), S("7"), S("Films"));
    const std::vector<ClickCase> cases = {
        {"category row, blank search: nothing remembered, no scroll stored",
         {cat_news, {}, {}, {}, S("News")},
         category_list(),
         "category record",
         A::ShowChannels,
         [](const ClickDecision& d) {
             EXPECT_EQ(d.category, S("News"));
             // remember_search with no search_before says that no search led here. That is not the
             // same as remember_search false, where the decision asks for nothing to be
             // remembered.
             EXPECT_TRUE(d.remember_search);
             EXPECT_FALSE(d.search_before.has_value());
             EXPECT_TRUE(d.clear_search);
             EXPECT_EQ(d.pin_category, S("News"));
             EXPECT_TRUE(d.store_scroll.isEmpty());
             EXPECT_EQ(d.debug_line, S("Category selected from search: News"));
         }},
        {"category hit of a search keeps the text with its blanks",
         {cat_news, {}, {}, {}, S("📁 News")},
         channel_list("  bbc "),
         "category record",
         A::ShowChannels,
         [](const ClickDecision& d) { EXPECT_EQ(d.search_before, S("  bbc ")); }},
        {"category hit while the box holds blanks only remembers nothing",
         {cat_news, {}, {}, {}, S("📁 News")},
         channel_list("   "),
         "category record",
         A::ShowChannels,
         [](const ClickDecision& d) {
             // Three blanks count as no search, while "  bbc " in the case above is kept whole,
             // blanks included: trimming decides whether there is a text, not what is remembered.
             EXPECT_TRUE(d.remember_search);
             EXPECT_FALSE(d.search_before.has_value());
         }},
        {"category record without a value does nothing, box untouched",
         {SidebarRowData::category(QString()), {}, {}, {}, S("x")},
         category_list("abc"),
         "category record",
         A::None,
         [](const ClickDecision& d) {
             // The step is still the record's, but without a category the box keeps abc and
             // nothing is to be remembered, so a click that opens nothing does not lose the
             // search.
             EXPECT_FALSE(d.clear_search);
             EXPECT_FALSE(d.remember_search);
         }},
        {"Xtream category hit of a search",
         {xcat, {}, {}, {}, S("Films")},
         xtream_categories("fil"),
         "xtream category hit",
         A::LoadXtreamItems,
         [](const ClickDecision& d) {
             EXPECT_EQ(d.kind, S("vod"));
             EXPECT_EQ(d.id, S("7"));
             EXPECT_EQ(d.name, S("Films"));
             // The text fil makes this a search hit. The same record under a blank box is the
             // plain list row tested below, which stores the scroll position and leaves the search
             // alone.
             EXPECT_EQ(d.search_before, S("fil"));
             EXPECT_TRUE(d.clear_search);
             EXPECT_TRUE(d.store_scroll.isEmpty());
             EXPECT_EQ(d.pin_category, S("Films"));
         }},
        {"Xtream kind row of the root",
         {SidebarRowData::xtream_root(S("series")), {}, {}, {}, S("SERIES")},
         xtream_categories(),
         "xtream root row",
         A::LoadXtreamCategories,
         [](const ClickDecision& d) { EXPECT_EQ(d.kind, S("series")); }},
        {"starred Xtream category on the root: no scroll stored",
         {SidebarRowData::xtream_fav_category(S("live"), S("12"), S("Sport")),
          {},
          {},
          {},
          S("⭐ Sport")},
         xtream_categories(),
         "xtream favourite category",
         A::LoadXtreamItems,
         [](const ClickDecision& d) {
             EXPECT_EQ(d.id, S("12"));
             // Taken from the record, not from the row's text, which has a star in front: the
             // pinned name must not carry the mark.
             EXPECT_EQ(d.name, S("Sport"));
             EXPECT_EQ(d.pin_category, S("Sport"));
             EXPECT_TRUE(d.store_scroll.isEmpty());
         }},
        {"Xtream category in its list, blank search: scroll stored, search untouched",
         {xcat, {}, {}, {}, S("Films")},
         xtream_categories(" "),
         "xtream category row",
         A::LoadXtreamItems,
         [](const ClickDecision& d) {
             // The box holds one blank, which counts as no search, so the row belongs to the list
             // itself and its place is stored under the key xtream; a category of the playlist
             // uses playlist.
             EXPECT_EQ(d.store_scroll, S("xtream"));
             EXPECT_FALSE(d.remember_search);
             EXPECT_FALSE(d.clear_search);
         }},
        {"pseudo favourites",
         {SidebarRowData::pseudo(S("favorites")), {}, {}, {}, S("x")},
         category_list(),
         "pseudo category",
         A::ShowFavorites,
         [](const ClickDecision& d) {
             EXPECT_EQ(d.debug_line, S("Pseudo-category selected: Favorite Streams"));
         }},
        {"pseudo recent",
         {SidebarRowData::pseudo(S("recent")), {}, {}, {}, S("x")},
         category_list(),
         "pseudo category",
         A::ShowRecent,
         nullptr},
        {"pseudo watch later",
         {SidebarRowData::pseudo(S("watchlater")), {}, {}, {}, S("x")},
         category_list(),
         "pseudo category",
         A::ShowWatchLater,
         nullptr},
        {"pseudo with another value",
         {SidebarRowData::pseudo(S("other")), {}, {}, {}, S("x")},
         category_list(),
         "pseudo category",
         A::None,
         nullptr},
        {"category-list row without a record: marks removed",
         {{}, {}, {}, {}, S("⭐ 🔒 Sports ")},
         category_list(),
         "category by text",
         A::ShowChannels,
         [](const ClickDecision& d) {
             // Without a record the row's text is all there is: the star, the lock and the outer
             // blanks go, so "⭐ 🔒 Sports " gives Sports.
             EXPECT_EQ(d.category, S("Sports"));
             EXPECT_EQ(d.pin_category, S("Sports"));
             EXPECT_EQ(d.store_scroll, S("playlist"));
             EXPECT_EQ(d.debug_line, S("Category selected: Sports"));
         }},
        {"watch-later series without series_id uses its id",
         {M({{"type", S("series")},
             {"series_id", S("")},
             {"id", 42},
             {"name", S("Show")},
             {"key", S("k1")},
             {"meta", M({{"a", 1}})}}),
          {},
          {},
          {},
          S("Show (Series)")},
         watch_later_list(),
         "watch later entry",
         A::ShowSeriesDetail,
         [](const ClickDecision& d) {
             // An entry can ask for the account check without opening a page: the episode below
             // has action None and still sets this, while the row with no entry does not.
             EXPECT_TRUE(d.ensure_xtream_account);
             // The empty series_id counts as missing, so the number 42 under id is used, as text.
             EXPECT_EQ(d.id, S("42"));
             EXPECT_EQ(d.name, S("Show"));
             EXPECT_EQ(d.meta.value(S("a")).toInt(), 1);
         }},
        {"watch-later film without any id: warning and removal by key",
         {M({{"type", S("movie")}, {"key", S("k2")}, {"name", S("Film")}}), {}, {}, {}, S("F")},
         watch_later_list(),
         "watch later entry",
         A::WarnAndRemoveWatchLater,
         [](const ClickDecision& d) { EXPECT_EQ(d.remove_key, S("k2")); }},
        {"watch-later film opens its page",
         {M({{"type", S("movie")}, {"stream_id", 9}}), {}, {}, {}, S("F")},
         watch_later_list(),
         "watch later entry",
         A::ShowMovieDetail,
         [](const ClickDecision& d) {
             EXPECT_EQ(d.id, S("9"));
             EXPECT_TRUE(d.meta.isEmpty());
         }},
        {"watch-later episode with an id: only the account check",
         {M({{"type", S("episode")}, {"stream_id", 5}}), {}, {}, {}, S("E")},
         watch_later_list(),
         "watch later entry",
         A::None,
         [](const ClickDecision& d) { EXPECT_TRUE(d.ensure_xtream_account); }},
        {"watch-later row without an entry",
         {S("http://x"), {}, {}, {}, S("E")},
         watch_later_list(),
         "watch later entry",
         A::None,
         [](const ClickDecision& d) { EXPECT_FALSE(d.ensure_xtream_account); }},
        {"Xtream live row: its record goes with it, for the channel's guide",
         {S("http://x/live/1.ts"),
          S("One"),
          M({{"kind", S("live")}, {"meta", M({{"stream_id", 1}})}}),
          {},
          S("One")},
         xtream_items(),
         "xtream live item",
         A::PlayChannel,
         [](const ClickDecision& d) {
             EXPECT_EQ(d.url, S("http://x/live/1.ts"));
             EXPECT_EQ(d.name, S("One"));
             // Set together with a stream to play: the next case has no URL, so nothing plays and
             // the flag stays false.
             EXPECT_TRUE(d.set_channel_index);
             EXPECT_TRUE(d.pass_xt_meta);
             EXPECT_EQ(d.xt_meta,
                       QVariant(M({{"kind", S("live")}, {"meta", M({{"stream_id", 1}})}})));
         }},
        {"Xtream live row without URL",
         {{}, S("One"), M({{"kind", S("live")}}), {}, S("One")},
         xtream_items(),
         "xtream live item",
         A::None,
         [](const ClickDecision& d) { EXPECT_FALSE(d.set_channel_index); }},
        {"Xtream film row: the vod_id when stream_id is missing",
         {S("u"),
          {},
          M({{"kind", S("vod")}, {"meta", M({{"vod_id", 77}, {"id", 3}})}}),
          {},
          S("Film")},
         xtream_items(),
         "xtream film item",
         A::ShowMovieDetail,
         [](const ClickDecision& d) {
             // vod_id comes before id when stream_id is missing: 77 is taken and 3 is passed over.
             EXPECT_EQ(d.id, S("77"));
             EXPECT_EQ(d.name, S("Film")); // the row text without a name role
         }},
        {"Xtream film row without metadata does nothing",
         {S("u"), S("Film"), M({{"kind", S("vod")}}), {}, S("Film")},
         xtream_items(),
         "xtream film item",
         A::None,
         nullptr},
        {"Xtream series row",
         {S("u"),
          S("Show"),
          M({{"kind", S("series")}, {"meta", M({{"series_id", S("s5")}, {"id", 1}})}}),
          {},
          S("Show")},
         xtream_items("sh"),
         "xtream series item",
         A::ShowSeriesDetail,
         [](const ClickDecision& d) { EXPECT_EQ(d.id, S("s5")); }},
        {"Xtream row of another kind plays with its record",
         {S("http://x/a"), S("A"), M({{"kind", S("radio")}}), {}, S("A")},
         xtream_items(),
         "stream row",
         A::PlayChannel,
         [](const ClickDecision& d) {
             // The kind radio fits none of the live, film and series rules, so the row falls
             // through to the general stream rule, which still hands its record on.
             EXPECT_TRUE(d.pass_xt_meta);
             EXPECT_EQ(variant_map(d.xt_meta).value(S("kind")).toString(), S("radio"));
         }},
        {"Xtream category outside a category list (fallthrough guard)",
         {xcat, {}, {}, {}, S("Films")},
         xtream_items(),
         "stray xtream category",
         A::LoadXtreamItems,
         [](const ClickDecision& d) {
             // The view flags say item list, yet the record is a category. The record wins and its
             // items are loaded, where the stream rule would find a map in the place of a URL.
             EXPECT_EQ(d.debug_line, S("Xtream category clicked (fallthrough guard): Films"));
             EXPECT_EQ(d.pin_category, S("Films"));
         }},
        {"recent live row plays without its resume key",
         {S("http://r/1"), S("Live"), S("key-1"), S("live"), S("Live (Last played)")},
         recent_list(),
         "recent entry",
         A::PlaySingleSource,
         [](const ClickDecision& d) {
             EXPECT_EQ(d.url, S("http://r/1"));
             EXPECT_EQ(d.record_name, S("Live"));
             // The row does carry key-1; its entry type live is what keeps the key back, as the
             // episode row below shows.
             EXPECT_FALSE(d.resume_key.has_value());
             EXPECT_TRUE(d.set_channel_index);
         }},
        {"recent episode row hands its resume key on",
         {S("http://r/2"), S("Ep"), S("key-2"), S("episode"), S("Ep")},
         recent_list(),
         "recent entry",
         A::PlaySingleSource,
         [](const ClickDecision& d) {
             ASSERT_TRUE(d.resume_key.has_value());
             EXPECT_EQ(d.resume_key->toString(), S("key-2"));
         }},
        {"recent row without URL",
         {{}, S("Ep"), {}, {}, S("Ep")},
         recent_list(),
         "recent entry",
         A::None,
         nullptr},
        {"favourite row plays under its text",
         {S("http://f/1"), {}, {}, {}, S("Fav (News)")},
         channel_list(),
         "stream row",
         A::PlayChannel,
         [](const ClickDecision& d) {
             EXPECT_EQ(d.name, S("Fav (News)"));
             // True together with an invalid xt_meta: the flag says that the value goes along, not
             // that the row had a record, so the two have to be read together.
             EXPECT_TRUE(d.pass_xt_meta);
             EXPECT_FALSE(d.xt_meta.isValid());
         }},
        {"playlist channel row",
         {S("http://c/1"), S("BBC"), QVariant(), {}, S("BBC")},
         channel_list(),
         "stream row",
         A::PlayChannel,
         [](const ClickDecision& d) { EXPECT_EQ(d.name, S("BBC")); }},
        {"channel search hit while results are listed",
         {S("http://c/2"), S("CNN"), M({{"name", S("CNN")}}), {}, S("CNN (News)")},
         channel_list("cn"),
         "stream row",
         A::PlayChannel,
         nullptr},
        {"record of an unknown type outside the category list",
         {M({{"type", S("mystery")}}), {}, {}, {}, S("?")},
         channel_list(),
         "stream row",
         A::None,
         [](const ClickDecision& d) { EXPECT_FALSE(d.set_channel_index); }},
        {"information row of an empty list carries nothing",
         {{}, {}, {}, {}, S("(No favorites yet)")},
         channel_list(),
         "stream row",
         A::None,
         nullptr},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.label);
        const ClickDecision d = decide_click(c.row, c.ctx);
        EXPECT_EQ(d.step, S(c.step));
        EXPECT_EQ(d.action, c.action);
        if (c.check)
            c.check(d);
    }
}

struct BackCase {
    const char* label;
    BackContext ctx;
    BackPlan expected;
};

// Starts from a default context, so a case names only what differs from the plain playlist
// category list. f is called at once and must not be empty.
BackContext ctx_with(std::function<void(BackContext&)> f) {
    BackContext c;
    f(c);
    return c;
}

// Three questions are settled side by side: whether the video page comes back, whether a search is
// tried first, and which view follows. Xtream mode picks the view by level, a playlist by the list
// on show and the previous view.
TEST(BackNavigation, WhereBackLeadsFromEveryView) {
    auto plan = [](bool video, bool restore, BackView v, bool clear_flags, const char* text = "",
                   const char* category = "", bool clear_prev = false) {
        BackPlan p;
        p.show_video_page = video;
        p.try_restore_search = restore;
        p.view = v;
        p.clear_list_flags = clear_flags;
        p.put_search_text = S(text);
        p.category = S(category);
        p.clear_previous_view = clear_prev;
        return p;
    };
    const std::vector<BackCase> cases = {
        {"playlist category list", {}, plan(false, false, BackView::CategoryList, true)},
        {"flat list of a playlist without categories",
         ctx_with([](BackContext& c) { c.only_default_category = true; }),
         plan(false, false, BackView::FlatList, true)},
        {"category opened from search results: restore first, else the category list",
         ctx_with([](BackContext& c) { c.has_search_before = true; }),
         plan(false, true, BackView::CategoryList, true)},
        {"detail page over an Xtream item list with cached categories",
         ctx_with([](BackContext& c) {
             // The detail page adds only show_video_page; the view is the one the item list
             // beneath would lead to, here the categories already at hand.
             c.showing_detail = true;
             c.xtream_mode = true;
             c.xtream_level = S("items");
             c.xtream_categories_cached = true;
         }),
         plan(true, false, BackView::XtreamCachedCategories, false)},
        {"Xtream item list opened from search results", ctx_with([](BackContext& c) {
             // Both answers are in the plan: the restore to try and the view to show if it does
             // not happen, so the caller needs no second decision.
             c.has_search_before = true;
             c.xtream_mode = true;
             c.xtream_level = S("items");
             c.xtream_categories_cached = true;
         }),
         plan(false, true, BackView::XtreamCachedCategories, false)},
        {"Xtream item list whose categories are not cached", ctx_with([](BackContext& c) {
             c.xtream_mode = true;
             c.xtream_level = S("items");
         }),
         plan(false, false, BackView::XtreamLoadCategories, false)},
        {"Xtream category list", ctx_with([](BackContext& c) {
             // Back climbs one level at a time: items lead to the categories, these to the root.
             c.xtream_mode = true;
             c.xtream_level = S("category_list");
         }),
         plan(false, false, BackView::XtreamRoot, false)},
        {"Xtream root, and its lists", ctx_with([](BackContext& c) {
             c.xtream_mode = true;
             // Xtream mode outranks the list flags. With favourites showing and a previous view
             // recorded, the plan still goes to the root and asks for neither the flags nor the
             // record to be cleared.
             c.showing_favorites = true;
             c.has_previous_view = true;
         }),
         plan(false, false, BackView::XtreamRoot, false)},
        {"favourites opened from category News with bbc in the box", ctx_with([](BackContext& c) {
             // The previous view has a category, so its channels come back with bbc in the box,
             // and the record is used up: clear_previous_view is true only in the plans that
             // return to such a view.
             c.showing_favorites = true;
             c.has_previous_view = true;
             c.previous_category = S("News");
             c.previous_search_text = S("bbc");
         }),
         plan(false, false, BackView::ChannelsOf, true, "bbc", "News", true)},
        {"recent list opened from the category list", ctx_with([](BackContext& c) {
             c.showing_recent = true;
             // No previous category is given, so the return leads to the category list instead of
             // ChannelsOf.
             c.has_previous_view = true;
         }),
         plan(false, false, BackView::CategoryList, true, "", "", true)},
        {"watch later opened from the flat list", ctx_with([](BackContext& c) {
             c.showing_watch_later = true;
             c.has_previous_view = true;
             c.only_default_category = true;
         }),
         plan(false, false, BackView::FlatList, true, "", "", true)},
        {"a list without a view to return to keeps the (absent) record",
         ctx_with([](BackContext& c) { c.showing_favorites = true; }),
         plan(false, false, BackView::CategoryList, true)},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.label);
        const BackPlan p = plan_back(c.ctx);
        EXPECT_EQ(p.show_video_page, c.expected.show_video_page);
        EXPECT_EQ(p.try_restore_search, c.expected.try_restore_search);
        EXPECT_EQ(p.view, c.expected.view);
        EXPECT_EQ(p.clear_list_flags, c.expected.clear_list_flags);
        EXPECT_EQ(p.put_search_text, c.expected.put_search_text);
        EXPECT_EQ(p.category, c.expected.category);
        EXPECT_EQ(p.clear_previous_view, c.expected.clear_previous_view);
    }
}

// What a remembered search brings back depends on the mode: a playlist needs a category to be
// open, Xtream needs the items level and a kind, and the cache only chooses between showing and
// loading.
TEST(BackNavigation, SearchRestoreByMode) {
    struct Case {
        const char* label;
        std::optional<QString> text;
        bool xtream;
        const char* level;
        // Without a kind the Xtream item list gives None although categories are cached: there
        // would be no telling whose categories to show.
        const char* kind;
        bool cached;
        bool category_open;
        SearchRestore expected;
    };
    const std::vector<Case> cases = {
        {"nothing remembered", std::nullopt, false, "root", "", false, true, SearchRestore::None},
        {"an empty text", S(""), false, "root", "", false, true, SearchRestore::None},
        {"playlist with a category open", S("news"), false, "root", "", false, true,
         SearchRestore::PlaylistCategoryList},
        {"playlist with no category open", S("news"), false, "root", "", false, false,
         SearchRestore::None},
        {"Xtream items with cached categories", S("fil"), true, "items", "vod", true, false,
         SearchRestore::XtreamCachedCategories},
        {"Xtream items, nothing cached", S("fil"), true, "items", "vod", false, false,
         SearchRestore::XtreamLoadCategories},
        {"Xtream items without a kind", S("fil"), true, "items", "", true, false,
         SearchRestore::None},
        {"Xtream category list", S("fil"), true, "category_list", "vod", true, false,
         SearchRestore::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(
            plan_search_restore(c.text, c.xtream, S(c.level), S(c.kind), c.cached, c.category_open),
            c.expected);
    }
}

// ---- Playlist search ----

std::vector<Channel> sample() {
    // The stream numbers are chosen for exact matching: 123 must hit /123.ts and /123?x=1, with
    // the extension and the query cut off, but not /0123.ts. The unnamed channel can be found by
    // its number alone, and Newsroom has no category.
    return {
        Channel(S("bbc one"), S("http://h/live/1.ts"), S("News")),
        Channel(S("BBC News"), S("http://h/live/2"), S("News")),
        Channel(S("Sport 12"), S("http://h/live/123.ts"), S("Sport")),
        Channel(S("Kids"), S("http://h/live/0123.ts"), S("Kids")),
        Channel(QString(), S("http://h/x/123?x=1"), S("  ")),
        Channel(S("Newsroom"), S("http://h/live/9.ts"), QString()),
    };
}

// Hits are positions in the channel list, so chs has to be the very list that was searched, in the
// same order.
QStringList names_of(const PlaylistSearchHits& h, const std::vector<Channel>& chs) {
    QStringList out;
    for (size_t i : h.channels)
        out << chs[i].name;
    return out;
}

// Typed text is trimmed and lowered first, then looked for in category and channel names; text of
// three or more digits is also compared with stream numbers. An open category narrows the search
// to its channels and switches category rows off.
TEST(PlaylistSearch, RowsByTextScopeAndOpenCategory) {
    const std::vector<Channel> chs = sample();
    const QStringList cats = {S("News"), S("Sport"), S("Kids")};
    struct Case {
        const char* label;
        const char* raw;
        std::optional<QString> open;
        const char* scope;
        QStringList categories;
        // Names of the rows wanted. With news, bbc one stays out although its category is News:
        // the channel's own name has to hold the text.
        QStringList channels;
    };
    const std::vector<Case> cases = {
        {"trimmed, ignoring case", " BBC ", std::nullopt, "all", {}, {S("bbc one"), S("BBC News")}},
        {"categories first, then channels in file order",
         "news",
         std::nullopt,
         "all",
         {S("News")},
         {S("BBC News"), S("Newsroom")}},
        {"two digits match names only", "12", std::nullopt, "all", {}, {S("Sport 12")}},
        {"three digits also match stream ids, exactly",
         "123",
         std::nullopt,
         "all",
         {},
         {S("Sport 12"), QString()}},
        {"scope categories: no channel rows", "news", std::nullopt, "categories", {S("News")}, {}},
        {"scope channels: no category rows",
         "news",
         std::nullopt,
         "channels",
         {},
         {S("BBC News"), S("Newsroom")}},
        {"a category open: its channels only, whatever the scope",
         "news",
         S("News"),
         "categories",
         {},
         {S("BBC News")}},
        {"no hit", "zzz", std::nullopt, "all", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const PlaylistSearchHits h =
            search_playlist(normalise_search_text(S(c.raw)), cats, chs, c.open, S(c.scope));
        EXPECT_EQ(h.categories, c.categories);
        EXPECT_EQ(names_of(h, chs), c.channels);
        EXPECT_FALSE(h.note());
    }
}

// A name matches exactly when its lowered text holds the lowered search text, whatever
// the letters: plain ASCII, accented, dotted capital I, final sigma, long s, the Kelvin sign.
TEST(PlaylistSearch, ANameMatchesWhenItsLoweredTextHoldsTheSearch) {
    // İstanbul lowers to i followed by the combining dot U+0307, so a plain istanbul finds only
    // the undotted name. The characters @, [, ` and { stand directly beside A, Z, a and z.
    const QStringList names = {
        S("BBC One"),       S("ÄRGER TV"),      S("İstanbul"), S("ΣΟΦΟΣ"),   S("Straße"),
        S("Kelvin \u212A"), S("long \u017F s"), S("istanbul"), S("STRASSE"), S("Sport 12"),
        S("AAAB x"),        S("aab"),           S("xyzAB"),    S("[Z]"),     S("@`{")};
    // ASCII ones too: a start that repeats, a hit at the very end, a text longer than a name,
    // the characters just beside the letters.
    const QStringList searches = {S("bbc"),      S("ärger"),   S("i\u0307stanbul"),
                                  S("istanbul"), S("σοφος"),   S("ß"),
                                  S("ss"),       S("k"),       S("\u017F"),
                                  S("s"),        S("sport 1"), S("x"),
                                  S("aab"),      S("ab"),      S("b x"),
                                  S("xyzab"),    S("aaab x!"), S("[z]"),
                                  S("@`{"),      S("`")};
    std::vector<Channel> chs;
    for (const QString& n : names)
        chs.emplace_back(n, S("http://h/") + QString::number(chs.size()), S("G"));
    for (const QString& raw : searches) {
        const QString text = normalise_search_text(raw);
        SCOPED_TRACE(text.toStdString());
        // Worked out the plain way, one contains per name, to hold the search against. The 15
        // names stay below the row limit, so the two lists can be equal in full.
        QStringList expected;
        for (const QString& n : names)
            if (py_lower(n).contains(text))
                expected << n;
        const PlaylistSearchHits h = search_playlist(text, {S("G")}, chs, std::nullopt, S("all"));
        EXPECT_EQ(names_of(h, chs), expected);
    }
}

// At most 500 channel rows are returned, while match_count goes on counting; the note is due when
// the two differ.
TEST(PlaylistSearch, ChannelRowsAreLimitedAndCountedCategoriesAreNot) {
    struct Case {
        int matches;
        size_t rows;
        bool note;
    };
    // 500 and 501 sit on either side of the limit: exactly 500 matches fit, so there is nothing
    // left out to mention.
    for (const Case& c : {Case{1234, 500, true}, Case{500, 500, false}, Case{501, 500, true}}) {
        SCOPED_TRACE(c.matches);
        std::vector<Channel> chs;
        for (int i = 0; i < c.matches; ++i)
            chs.emplace_back(S("hit %1").arg(i), S("http://h/%1").arg(i), S("G"));
        chs.emplace_back(S("other"), S("http://h/o"), S("G"));
        const PlaylistSearchHits h =
            search_playlist(S("hit"), {S("G")}, chs, std::nullopt, S("all"));
        EXPECT_EQ(h.channels.size(), c.rows);
        EXPECT_EQ(h.match_count, static_cast<size_t>(c.matches));
        EXPECT_EQ(h.note(), c.note);
        // The last row kept is number 499, counted from 0, in all three cases: the first 500 in
        // file order stay.
        EXPECT_EQ(chs[h.channels.back()].name, S("hit 499"));
    }
    // 30 category hits and 600 channel matches.
    QStringList cats;
    std::vector<Channel> chs;
    for (int i = 0; i < 30; ++i)
        cats << S("tv cat %1").arg(i);
    for (int i = 0; i < 600; ++i)
        chs.emplace_back(S("tv %1").arg(i), S("http://h/%1").arg(i), cats[i % 30]);
    const PlaylistSearchHits h = search_playlist(S("tv"), cats, chs, std::nullopt, S("all"));
    // All 30 category rows stay beside the 500 channel rows, so the limit is for channels alone
    // and not shared.
    EXPECT_EQ(h.categories.size(), 30);
    EXPECT_EQ(h.channels.size(), 500u);
    EXPECT_TRUE(h.note());
    EXPECT_EQ(
        fill_search_note(S("Showing the first {shown} of {total} matches."), 500, h.match_count),
        S("Showing the first 500 of 600 matches."));
    // Commas are set every three digits from the right, so 500 stays bare and 1234 becomes 1,234.
    EXPECT_EQ(fill_search_note(S("{shown}/{total}"), 500, 1234), S("500/1,234"));
    EXPECT_EQ(thousands(1234567), S("1,234,567"));
    EXPECT_EQ(thousands(999), S("999"));
}

// Taken a few categories and channels at a time, the scan ends with the very hits of the whole
// search, and what it has found at each step is the start of them, in their order.
TEST(PlaylistSearch, AScanInSlicesFindsTheWholeSearchsHitsInOrder) {
    QStringList cats;
    std::vector<Channel> chs;
    for (int i = 0; i < 7; ++i)
        cats << S("tv cat %1").arg(i);
    // The eighth category, and it holds tv as well. The channels below are dealt out over all
    // eight, 100 to each.
    cats << S("Locked tv");
    // Every fifth channel is named other, which leaves 640 of 800 with tv in the name, 80 of them
    // in Locked tv. Even without those 80 there are 560, above the 500 rows a search returns.
    for (int i = 0; i < 800; ++i)
        chs.emplace_back(i % 5 ? S("tv %1").arg(i) : S("other %1").arg(i),
                         S("http://h/live/%1.ts").arg(i), cats[i % cats.size()]);
    // No digits in the name, so 123456 can find it by its stream number only.
    chs.emplace_back(S("by id"), S("http://h/live/123456.ts"), cats[0]);
    struct Case {
        const char* text;
        std::optional<QString> open;
        const char* scope;
    };
    const std::vector<Case> cases = {
        {"tv", std::nullopt, "all"},      {"tv", std::nullopt, "categories"},
        {"tv", std::nullopt, "channels"}, {"tv 1", S("tv cat 3"), "all"},
        {"123456", std::nullopt, "all"},  {"zzz", std::nullopt, "all"}};
    const QSet<QString> locked = {S("Locked tv")};
    for (const Case& c : cases) {
        const PlaylistSearchHits whole =
            search_playlist(S(c.text), cats, chs, c.open, S(c.scope), locked);
        // A budget of 1 stops as often as it can; 100,000 is more than the 8 categories and 801
        // channels together.
        for (size_t budget : {size_t{1}, size_t{3}, size_t{64}, size_t{100000}}) {
            SCOPED_TRACE(std::string(c.text) + " " + c.scope + " budget " + std::to_string(budget));
            // The scan is given the channels at each step, not here. Its hits are positions in
            // that list, so the same unchanged list has to be passed until it is done.
            PlaylistSearchScan scan(S(c.text), cats, c.open, S(c.scope), locked);
            int steps = 0;
            // False means there is more to look through, so the body sees unfinished hits only.
            while (!scan.step(chs, budget)) {
                ++steps;
                ASSERT_LT(steps, 100000);
                const PlaylistSearchHits& part = scan.hits();
                ASSERT_LE(part.categories.size(), whole.categories.size());
                EXPECT_EQ(part.categories, whole.categories.mid(0, part.categories.size()));
                // Has to stop the test when it fails: std::equal with three iterators takes the
                // second range to be as long as the first and would read past its end.
                ASSERT_LE(part.channels.size(), whole.channels.size());
                EXPECT_TRUE(
                    std::equal(part.channels.begin(), part.channels.end(), whole.channels.begin()));
                // Channels are looked at only once every category has been.
                if (!part.channels.empty()) {
                    EXPECT_EQ(part.categories, whole.categories);
                }
            }
            EXPECT_TRUE(scan.done());
            EXPECT_EQ(scan.hits().categories, whole.categories);
            EXPECT_EQ(scan.hits().channels, whole.channels);
            EXPECT_EQ(scan.hits().match_count, whole.match_count);
            // A budget of 1 must have paused at least once, or the checks in the loop body were
            // never run.
            if (budget == 1) {
                EXPECT_GT(steps, 0);
            }
        }
        // Split over parts looked through apart (as on several threads), then put together.
        for (size_t parts : {size_t{2}, size_t{3}, size_t{7}, chs.size() + 3}) {
            SCOPED_TRACE(std::string(c.text) + " " + c.scope + " parts " + std::to_string(parts));
            std::vector<PlaylistSearchHits> found;
            for (size_t k = 0; k < parts; ++k) {
                PlaylistSearchScan scan(S(c.text), cats, c.open, S(c.scope), locked);
                // Set before the first step, with k counted from 0. In the last round 804 parts
                // share 801 channels, so some parts have none and must still finish.
                scan.limit_to_part(k, parts, chs.size());
                while (!scan.step(chs, 37)) {
                }
                found.push_back(scan.hits());
            }
            const PlaylistSearchHits merged = merge_hits(std::move(found));
            // Each part was given the full category list, yet a category may appear only once in
            // the result.
            EXPECT_EQ(merged.categories, whole.categories);
            EXPECT_EQ(merged.channels, whole.channels);
            // For tv the counts of the parts add up past 500, while the merged rows are cut to 500
            // again.
            EXPECT_EQ(merged.match_count, whole.match_count);
        }
    }
    // The cases hold hits of every kind: categories, channels past the limit, an id.
    const PlaylistSearchHits tv =
        search_playlist(S("tv"), cats, chs, std::nullopt, S("all"), locked);
    EXPECT_EQ(tv.categories.size(), 8);
    EXPECT_TRUE(tv.note());
    EXPECT_EQ(
        search_playlist(S("123456"), cats, chs, std::nullopt, S("all"), locked).channels.size(),
        1u);
}

TEST(PlaylistSearch, HitTextsAndClearedView) {
    const Channel grouped(S("BBC"), S("u"), S(" News "));
    const Channel blank(S("Odd"), S("u"), S("   "));
    EXPECT_EQ(channel_hit_text(grouped, false), S("BBC (News)"));
    // True drops the category even though there is one. The blank category below has nothing to
    // show, so no empty brackets appear.
    EXPECT_EQ(channel_hit_text(grouped, true), S("BBC"));
    EXPECT_EQ(channel_hit_text(blank, false), S("Odd"));
    EXPECT_EQ(cleared_search_view(true, true), ClearedSearchView::ChannelsOfCategory);
    EXPECT_EQ(cleared_search_view(false, true), ClearedSearchView::FlatList);
    EXPECT_EQ(cleared_search_view(false, false), ClearedSearchView::CategoryList);
    EXPECT_EQ(normalise_search_text(S("  ÄBC\t")), S("äbc"));
    EXPECT_TRUE(normalise_search_text(S("   ")).isEmpty());
    EXPECT_STREQ(xtream_search_placeholder(S("live")), "Search channels...");
    EXPECT_STREQ(xtream_search_placeholder(S("vod")), "Search movies...");
    EXPECT_STREQ(xtream_search_placeholder(S("series")), "Search series...");
    // Kinds are compared with case, so LIVE gets the general text like an absent kind.
    EXPECT_STREQ(xtream_search_placeholder(S("LIVE")), "Search streams...");
    EXPECT_STREQ(xtream_search_placeholder(QString()), "Search streams...");
}

// ---- Sort menu ----

TEST(SortMenu, WhichListTheMenuIsForAndWhatIsRedisplayed) {
    struct Case {
        const char* label;
        bool xtream;
        const char* level;
        bool kind;
        bool showing_categories;
        // Stays true for search results inside a category and for a library list opened from one,
        // so it does not by itself prove that the category's channels are on view.
        bool category_open;
        bool for_categories;
        SortRedisplay on_category_change;
        SortRedisplay on_channel_change;
        // Rows that leave it out get false. It overrides an open category: for favourites opened
        // from one the answer is None, since showing that category's channels would replace the
        // list on view.
        bool library_list = false; // favourites, recent streams or watch later on view
    };
    using R = SortRedisplay;
    const std::vector<Case> cases = {
        {"playlist category list", false, "root", false, true, false, true, R::ShowCategories,
         R::None},
        {"channels of a category", false, "root", false, false, true, false, R::None,
         R::ShowChannels},
        {"flat list", false, "root", false, false, false, false, R::None, R::None},
        {"search results inside a category", false, "root", false, false, true, false, R::None,
         R::ShowChannels},
        {"Xtream root", true, "root", false, true, false, true, R::None, R::None},
        {"Xtream category list", true, "category_list", true, true, false, true,
         R::XtreamLoadCategories, R::None},
        {"Xtream item list", true, "items", true, false, true, false, R::None, R::XtreamItems},
        // A list of the library opened from a category shows no channels of that category.
        {"favourites opened from a category", false, "root", false, false, true, false, R::None,
         R::None, true},
        {"watch later opened from an Xtream item list", true, "items", true, false, true, false,
         R::None, R::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(
            sort_menu_for_categories(c.xtream, S(c.level), c.showing_categories, c.category_open),
            c.for_categories);
        EXPECT_EQ(category_sort_redisplay(c.xtream, S(c.level), c.kind, c.showing_categories,
                                          c.category_open),
                  c.on_category_change);
        // Takes no level: the mode and an open category settle it, unless a library list is on
        // view.
        EXPECT_EQ(channel_sort_redisplay(c.xtream, c.category_open, c.library_list),
                  c.on_channel_change);
    }
}

TEST(Values, EmptinessRecordsAndIds) {
    EXPECT_TRUE(variant_empty(QVariant()));
    EXPECT_TRUE(variant_empty(QVariant(false)));
    // 0 counts as missing like false and the empty text, but the text 0 below is a value.
    EXPECT_TRUE(variant_empty(QVariant(0)));
    EXPECT_TRUE(variant_empty(QVariant(S(""))));
    EXPECT_TRUE(variant_empty(QVariant(QVariantMap())));
    EXPECT_FALSE(variant_empty(QVariant(7)));
    EXPECT_FALSE(variant_empty(QVariant(S("0"))));
    EXPECT_TRUE(is_record_of(SidebarRowData::category(S("x")), "category"));
    EXPECT_FALSE(is_record_of(SidebarRowData::category(S("x")), "Category"));
    // The right word alone is not enough: a plain string is no record.
    EXPECT_FALSE(is_record_of(QVariant(S("category")), "category"));
    // A hash passes as well as a map, since a QVariant may hold either.
    QVariantHash h;
    h.insert(S("type"), S("pseudo"));
    EXPECT_TRUE(is_record_of(h, "pseudo"));
    EXPECT_EQ(id_text(QVariant(42)), S("42"));
    EXPECT_EQ(id_text(QVariant(S("s5"))), S("s5"));
}

} // namespace
