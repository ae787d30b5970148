#pragma once
// The channel browser's decisions, free of widgets: what a click on a sidebar row does, where
// Back leads, which rows a playlist search yields, and which list the Sort menu is for. The
// window gathers the inputs from its rows and flags, and carries out the answer.

#include "playlists/m3u_parser.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <limits>
#include <optional>
#include <vector>

namespace browser {

// ---- Values ----

// Absent, null, false, zero, an empty text or an empty collection.
bool variant_empty(const QVariant& v);
// A map (QVariantMap or QVariantHash) whose "type" is the text `type` exactly.
bool is_record_of(const QVariant& v, const char* type);
// A map value as a QVariantMap; an empty map for anything else.
QVariantMap variant_map(const QVariant& v);
bool is_variant_map(const QVariant& v);
// An id turned into text: integers in decimal, texts unchanged.
QString id_text(const QVariant& v);

// ---- Sidebar click ----

// What the click reads of the clicked row (roles Qt::UserRole .. Qt::UserRole + 3).
struct ClickedRow {
    QVariant data; // U: row record, stream URL or watch-later entry
    QVariant name; // U + 1
    QVariant meta; // U + 2: Xtream row meta, resume key, Channel record or hit map
    QVariant type; // U + 3: entry type of a recent row
    QString text;  // the row's text
};

// What the click reads of the window.
struct ClickContext {
    QString search_text; // as typed
    bool showing_categories = true;
    bool showing_watch_later = false;
    bool showing_recent = false;
    bool xtream_mode = false;
};

enum class ClickAction {
    None,
    ShowChannels,         // category
    LoadXtreamCategories, // kind
    LoadXtreamItems,      // kind, id, name
    ShowFavorites,
    ShowRecent,
    ShowWatchLater,
    WarnAndRemoveWatchLater, // remove_key: the entry has no id
    ShowMovieDetail,         // id, name, meta
    ShowSeriesDetail,        // id, name, meta
    PlayChannel,             // url, name, and xt_meta when pass_xt_meta
    PlaySingleSource,        // url, name, record_name, resume_key
};

// One click's plan, carried out in this order: the PIN gate (a refusal changes nothing),
// remember the search text, clear the search box, make the entry's Xtream account current, the
// debug line, store the category scroll, set the channel index, then the action.
struct ClickDecision {
    QString step; // which rule decided, e.g. "category record", "recent entry", "stream row"
    ClickAction action = ClickAction::None;
    bool remember_search = false;
    std::optional<QString> search_before; // written to _search_before_category
    bool clear_search = false;
    bool ensure_xtream_account = false;
    QVariantMap entry; // the watch-later entry
    std::optional<QString> pin_category;
    QString debug_line;
    QString store_scroll; // "", "playlist" or "xtream"
    bool set_channel_index = false;
    QString category;
    QString kind, id, name;
    QVariantMap meta;
    QString url;
    bool pass_xt_meta = false;
    QVariant xt_meta;
    QString record_name;
    std::optional<QVariant> resume_key;
    QString remove_key;
};

ClickDecision decide_click(const ClickedRow& row, const ClickContext& ctx);

// ---- Back ----

struct BackContext {
    bool showing_detail = false;
    bool has_search_before = false;
    bool xtream_mode = false;
    QString xtream_level = QStringLiteral("root");
    bool xtream_categories_cached = false; // the open kind's categories are cached, non-empty
    bool showing_favorites = false;
    bool showing_recent = false;
    bool showing_watch_later = false;
    bool has_previous_view = false;
    QString previous_search_text;
    QString previous_category;
    bool only_default_category = false;
};

enum class BackView {
    XtreamCachedCategories, // show_xtream_categories of the open kind, keeping the video page
    XtreamLoadCategories,   // load_xtream_categories of the open kind
    XtreamRoot,             // show_xtream_root, keeping the video page
    ChannelsOf,             // show_channels_for(category)
    FlatList,
    CategoryList,
};

struct BackPlan {
    bool show_video_page = false;    // a detail page was open
    bool try_restore_search = false; // first try the search remembered before a category
    BackView view = BackView::CategoryList;
    bool clear_list_flags = false;
    QString put_search_text; // put into the box before the view, when not empty
    QString category;        // for ChannelsOf
    bool clear_previous_view = false;
};

BackPlan plan_back(const BackContext& ctx);

// What Back does with a remembered search text.
enum class SearchRestore {
    None,                   // nothing restored: Back goes on
    XtreamCachedCategories, // show the cached categories of the kind, then the text
    XtreamLoadCategories,   // fetch the kind's categories, then the text
    PlaylistCategoryList,   // leave the category, then the text
};

SearchRestore plan_search_restore(const std::optional<QString>& text, bool xtream_mode,
                                  const QString& xtream_level, const QString& xtream_kind,
                                  bool xtream_categories_cached, bool category_open);

// ---- Playlist search ----

inline constexpr size_t SEARCH_RESULT_LIMIT = 500;
inline constexpr int SEARCH_ID_MIN_DIGITS = 3;

// Trimmed and lower-cased, as every search compares.
QString normalise_search_text(const QString& text);

struct PlaylistSearchHits {
    QStringList categories;       // category rows, in first-appearance order
    std::vector<size_t> channels; // positions in the channel list of the rows to build
    size_t match_count = 0;       // every channel match, also beyond the limit
    bool note() const { return match_count > SEARCH_RESULT_LIMIT; }
};

// The playlist search taken a slice at a time: the search's worker (SearchScanThread) steps it
// off the GUI thread and looks at its cancel flag between slices; a long list is split into
// parts (limit_to_part), one scan per thread, whose hits merge_hits puts together. Categories
// first, then channels in list order; once done, its hits are search_playlist's, and hits only
// grow, in their final order, as it goes on.
class PlaylistSearchScan {
public:
    // `text` already normalised and not empty; `scope` "all", "categories" or "channels".
    // Channels of a `locked` category are never hits unless that category is the open one.
    PlaylistSearchScan(const QString& text, const QStringList& categories,
                       const std::optional<QString>& current_category, const QString& scope,
                       const QSet<QString>& locked = {});
    // Looks at up to `budget` more categories and channels; `channels` is the list every step
    // of one scan is given. Returns done().
    bool step(const std::vector<Channel>& channels, size_t budget);
    // Looks only at part `part` of `parts` (from 0) of a list of `channel_count` channels, the
    // parts near-equal runs in list order, and at the categories only in the first part: one
    // part of a search split over threads, put together by merge_hits.
    void limit_to_part(size_t part, size_t parts, size_t channel_count);
    bool done() const { return _done; }
    const PlaylistSearchHits& hits() const { return _hits; }

private:
    QString _text;
    QStringList _categories;
    std::optional<QString> _current_category;
    QSet<QString> _locked;
    bool _scan_categories = false;
    bool _scan_channels = false;
    bool _id_query = false;
    bool _text_is_ascii = false;
    qsizetype _next_category = 0;
    size_t _next_channel = 0;
    size_t _end_channel = std::numeric_limits<size_t>::max();
    bool _done = false;
    PlaylistSearchHits _hits;
};

// The hits of a search whose channels were looked through in parts, given in channel order.
PlaylistSearchHits merge_hits(std::vector<PlaylistSearchHits> parts);

// The whole search in one go.
PlaylistSearchHits search_playlist(const QString& text, const QStringList& categories,
                                   const std::vector<Channel>& channels,
                                   const std::optional<QString>& current_category,
                                   const QString& scope, const QSet<QString>& locked = {});

// A channel hit's text: the name, with " (category)" while no category is open.
QString channel_hit_text(const Channel& ch, bool category_open);
// Fills "{shown}" and "{total}" of the note, with "," between thousands.
QString fill_search_note(const QString& note_template, size_t shown, size_t total);
QString thousands(size_t n);

enum class ClearedSearchView { ChannelsOfCategory, FlatList, CategoryList };
ClearedSearchView cleared_search_view(bool category_open, bool only_default_category);

// The search scopes of the scope menu, in menu order.
struct SearchScopeChoice {
    const char* value;
    const char* label;
};
inline constexpr SearchScopeChoice SEARCH_SCOPES[] = {
    {"all", QT_TRANSLATE_NOOP("MainWindow", "All")},
    {"categories", QT_TRANSLATE_NOOP("MainWindow", "Categories")},
    {"channels", QT_TRANSLATE_NOOP("MainWindow", "Channels")}};

// The untranslated placeholder of an Xtream kind's item search.
const char* xtream_search_placeholder(const QString& kind);

// ---- Sort menu ----

bool sort_menu_for_categories(bool xtream_mode, const QString& xtream_level,
                              bool showing_categories, bool category_open);

enum class SortRedisplay {
    None,
    XtreamLoadCategories,
    ShowCategories,
    XtreamItems,
    ShowChannels,
};
SortRedisplay category_sort_redisplay(bool xtream_mode, const QString& xtream_level,
                                      bool xtream_kind_set, bool showing_categories,
                                      bool category_open);
// A channel order change redraws the open category's channels only when they are what the list
// shows: not while a list of the library (favourites, recent streams, watch later) is on view.
SortRedisplay channel_sort_redisplay(bool xtream_mode, bool category_open, bool library_list);

} // namespace browser
