/*
 * Turns plain inputs (a clicked row's values, view flags, a search text) into plans or results the
 * window acts on. decide_click tries its rules in a fixed order and the first that fits fills the
 * ClickDecision; plan_back and plan_search_restore do the same for Back. Rows are read through the
 * variant helpers at the top, so a missing key or a value of the wrong type reads as empty.
 * Playlist search is the one part with state: a PlaylistSearchScan is set up, perhaps limited to a
 * part, then stepped until done, and merge_hits joins the parts. Nothing here touches a widget.
 */
#include "browser/browser_nav.h"

#include "base/pysem.h"
#include "platform/helpers.h"

#include <QVariantHash>

#include <algorithm>
#include <limits>

namespace browser {

// ---- Values ----

bool is_variant_map(const QVariant& v) {
    // Tests the stored type itself, not whether the value could be converted, so an invalid
    // QVariant is not a map either.
    const int id = v.metaType().id();
    return id == QMetaType::QVariantMap || id == QMetaType::QVariantHash;
}

// Gives callers one container type to look keys up in. Because anything else yields an empty map,
// they may read keys without a check: a missing key gives an invalid QVariant, whose text is
// empty.
QVariantMap variant_map(const QVariant& v) {
    if (v.metaType().id() == QMetaType::QVariantMap)
        return v.toMap();
    if (v.metaType().id() == QMetaType::QVariantHash) {
        QVariantMap out;
        const QVariantHash h = v.toHash();
        for (auto it = h.cbegin(); it != h.cend(); ++it)
            out.insert(it.key(), it.value());
        return out;
    }
    return {};
}

// Zero counts as empty, which is why an id of 0 is treated as no id wherever ids are picked below.
bool variant_empty(const QVariant& v) {
    return !py_truth(v);
}

bool is_record_of(const QVariant& v, const char* type) {
    if (!is_variant_map(v))
        return false;
    // The stored type must be a text as well: toString alone would turn a number into text and
    // could match by accident.
    const QVariant t = variant_map(v).value(QStringLiteral("type"));
    return t.metaType().id() == QMetaType::QString && t.toString() == QLatin1String(type);
}

QString id_text(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return QString();
    // Floating-point ids take their text from py_float_repr instead of Qt's own conversion; the
    // other types go through toString.
    if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float)
        return py_float_repr(v.toDouble());
    return v.toString();
}

namespace {

// Unlike toString, this does not convert: a number or a map gives an empty text. The stream row
// rule relies on it to tell a URL from other row data.
QString text_of(const QVariant& v) {
    return v.metaType().id() == QMetaType::QString ? v.toString() : QString();
}

// The value itself when it is not empty, else the text.
QString or_text(const QVariant& v, const QString& fallback) {
    // Only emptiness selects the fallback. A non-empty value without a text form, such as a map,
    // still gives an empty text.
    return variant_empty(v) ? fallback : v.toString();
}

// The first non-empty of the keys' values; the last one when all are empty.
QVariant first_non_empty(const QVariantMap& m, std::initializer_list<const char*> keys) {
    QVariant last;
    for (const char* k : keys) {
        // Kept outside the test so that, when nothing is found, the caller gets an empty value it
        // can check with variant_empty.
        last = m.value(QLatin1String(k));
        if (!variant_empty(last))
            return last;
    }
    return last;
}

QString key_text(const QVariantMap& m, const char* key) {
    return m.value(QLatin1String(key)).toString();
}

// The key names are parameters because favourite records hold "category_id" and "category_name"
// where category rows hold "id" and "name". pin_category is set even when the name is empty, so
// the optional holds a value for each Xtream category opened this way.
void open_xtream_items(ClickDecision& d, const QVariantMap& rec, const char* id_key,
                       const char* name_key) {
    d.action = ClickAction::LoadXtreamItems;
    d.kind = key_text(rec, "kind");
    d.id = id_text(rec.value(QLatin1String(id_key)));
    d.name = or_text(rec.value(QLatin1String(name_key)), QString());
    d.pin_category = d.name;
}

bool is_blank(const QString& s) {
    return py_strip(s).isEmpty();
}

} // namespace

// ---- Sidebar click ----

ClickDecision decide_click(const ClickedRow& row, const ClickContext& ctx) {
    // The order of the rules matters, since one row can fit several: an "xtream-cat" record is
    // handled in three places, depending on the search text and the flags. A return with the
    // action still None means the click opens nothing.
    ClickDecision d;
    const QVariant& data = row.data;
    // Text of spaces alone counts as no search, but a remembered search keeps the text as typed,
    // untrimmed.
    const bool blank_search = is_blank(ctx.search_text);

    // A playlist category, from the category list or a search hit, whatever the flags.
    if (is_record_of(data, "category")) {
        d.step = QStringLiteral("category record");
        const QString category = key_text(variant_map(data), "value");
        // Leaves before any search field is set, so a record without a name neither clears the box
        // nor replaces the remembered text.
        if (category.isEmpty())
            return d;
        // Set for a blank box too. search_before then stays unset, so the plan says to remember
        // "no search" instead of keeping an older text that Back would bring up again.
        d.remember_search = true;
        if (!blank_search)
            d.search_before = ctx.search_text;
        d.clear_search = true;
        d.pin_category = category;
        d.debug_line = QStringLiteral("Category selected from search: ") + category;
        d.action = ClickAction::ShowChannels;
        d.category = category;
        return d;
    }

    // An Xtream category found by a category search.
    if (is_record_of(data, "xtream-cat") && !blank_search) {
        // With a blank box the same record is a plain list row, handled further down, where there
        // is no search to remember.
        d.step = QStringLiteral("xtream category hit");
        open_xtream_items(d, variant_map(data), "id", "name");
        d.remember_search = true;
        d.search_before = ctx.search_text;
        d.clear_search = true;
        d.debug_line = QStringLiteral("Xtream category selected from search: ") + d.name;
        return d;
    }

    // Navigation rows of a category list.
    if (ctx.showing_categories && blank_search) {
        // Empty when the row's data is not a map; the record tests below then fail and the row is
        // taken by its text.
        const QVariantMap rec = variant_map(data);
        if (is_record_of(data, "xtream-root")) {
            d.step = QStringLiteral("xtream root row");
            d.action = ClickAction::LoadXtreamCategories;
            d.kind = key_text(rec, "kind");
        } else if (is_record_of(data, "xtream-fav-category")) {
            d.step = QStringLiteral("xtream favourite category");
            open_xtream_items(d, rec, "category_id", "category_name");
        } else if (is_record_of(data, "xtream-cat")) {
            d.step = QStringLiteral("xtream category row");
            open_xtream_items(d, rec, "id", "name");
            // Set only for a category's own row. The favourite category row above leaves the
            // scroll position unstored.
            d.store_scroll = QStringLiteral("xtream");
        } else if (is_record_of(data, "pseudo")) {
            d.step = QStringLiteral("pseudo category");
            // A value other than the three below leaves the action at None, and the return after
            // the chain keeps later rules from seeing the row.
            const QString value = key_text(rec, "value");
            if (value == QLatin1String("favorites")) {
                d.debug_line = QStringLiteral("Pseudo-category selected: Favorite Streams");
                d.action = ClickAction::ShowFavorites;
            } else if (value == QLatin1String("recent")) {
                d.debug_line = QStringLiteral("Pseudo-category selected: Recent Streams");
                d.action = ClickAction::ShowRecent;
            } else if (value == QLatin1String("watchlater")) {
                d.debug_line = QStringLiteral("Pseudo-category selected: Watch Later");
                d.action = ClickAction::ShowWatchLater;
            }
        } else {
            // The last resort within a category list: the row carries no known record, so its
            // visible text is the category name.
            d.step = QStringLiteral("category by text");
            QString category = row.text;
            // The marks are decoration, not part of the name, and must go before it is used for
            // the PIN gate or the channel lookup. "⭐ 🔒 News" becomes "🔒 News", then "News".
            category.remove(QStringLiteral("⭐ ")).remove(QStringLiteral("🔒 "));
            category = py_strip(category).toString();
            d.pin_category = category;
            d.debug_line = QStringLiteral("Category selected: ") + category;
            d.store_scroll = QStringLiteral("playlist");
            d.action = ClickAction::ShowChannels;
            d.category = category;
        }
        return d;
    }

    // A watch-later entry opens its detail page.
    if (ctx.showing_watch_later) {
        // Tested after the category list rule, so with both flags set and a blank box the category
        // list wins.
        d.step = QStringLiteral("watch later entry");
        if (!is_variant_map(data))
            return d;
        d.entry = variant_map(data);
        d.ensure_xtream_account = true;
        const QString type = key_text(d.entry, "type");
        // Series are stored under "series_id", other types under "stream_id"; the plain "id" is
        // the fallback. A series with series_id 0 and id 42 opens as "42".
        QVariant id = d.entry.value(type == QLatin1String("series") ? QStringLiteral("series_id")
                                                                    : QStringLiteral("stream_id"));
        if (variant_empty(id))
            id = d.entry.value(QStringLiteral("id"));
        if (variant_empty(id)) {
            // Without an id there is no detail page to ask for, so the plan carries the entry's
            // key for its removal instead.
            d.action = ClickAction::WarnAndRemoveWatchLater;
            d.remove_key = key_text(d.entry, "key");
            return d;
        }
        d.id = id_text(id);
        d.name = d.entry.value(QStringLiteral("name")).toString();
        d.meta = d.entry.contains(QStringLiteral("meta"))
                     ? variant_map(d.entry.value(QStringLiteral("meta")))
                     : QVariantMap();
        // For another type the action stays None although id, name and meta are filled in.
        if (type == QLatin1String("movie"))
            d.action = ClickAction::ShowMovieDetail;
        else if (type == QLatin1String("series"))
            d.action = ClickAction::ShowSeriesDetail;
        return d;
    }

    // Xtream item rows.
    QVariant xt_meta;
    // xt_meta is declared outside this block because the stream row rule at the end hands it on;
    // outside Xtream mode it stays invalid.
    if (ctx.xtream_mode) {
        xt_meta = row.meta;
        if (is_variant_map(xt_meta)) {
            const QVariantMap m = variant_map(xt_meta);
            const QString kind = key_text(m, "kind");
            const QVariant meta_v = m.value(QStringLiteral("meta"));
            const QVariantMap meta = variant_empty(meta_v) ? QVariantMap() : variant_map(meta_v);
            const QString name = or_text(row.name, row.text);
            if (kind == QLatin1String("live")) {
                d.step = QStringLiteral("xtream live item");
                const QString url = or_text(data, QString());
                // Returns instead of falling through, so a live item without a URL does nothing.
                if (url.isEmpty())
                    return d;
                d.set_channel_index = true;
                d.action = ClickAction::PlayChannel;
                d.url = url;
                d.name = name;
                // The row's record gives the playing channel its guide context.
                d.pass_xt_meta = true;
                d.xt_meta = xt_meta;
                return d;
            }
            // Rows of other kinds, or without a map as meta, fall through to the rules below and
            // may still play as plain stream rows.
            if (kind == QLatin1String("vod") || kind == QLatin1String("series")) {
                const bool vod = kind == QLatin1String("vod");
                d.step =
                    vod ? QStringLiteral("xtream film item") : QStringLiteral("xtream series item");
                // The order of the keys is the order of preference. For a film with stream_id 0
                // and vod_id 7, the 0 counts as empty and 7 is used.
                const QVariant id = vod ? first_non_empty(meta, {"stream_id", "vod_id", "id"})
                                        : first_non_empty(meta, {"series_id", "stream_id", "id"});
                if (variant_empty(id))
                    return d;
                d.action = vod ? ClickAction::ShowMovieDetail : ClickAction::ShowSeriesDetail;
                d.id = id_text(id);
                d.name = name;
                d.meta = meta;
                return d;
            }
        }
    }

    // Stream rows and every other case.
    const QString name = or_text(row.name, row.text);
    // Reached only with a blank box and neither the category list nor watch later on view. Without
    // this rule the record would count as a stream row, give no URL and leave the click without
    // effect.
    if (is_record_of(data, "xtream-cat")) {
        d.step = QStringLiteral("stray xtream category");
        open_xtream_items(d, variant_map(data), "id", "name");
        d.debug_line = QStringLiteral("Xtream category clicked (fallthrough guard): ") + d.name;
        return d;
    }
    if (ctx.showing_recent) {
        d.step = QStringLiteral("recent entry");
        if (variant_empty(data))
            return d;
        d.set_channel_index = true;
        d.action = ClickAction::PlaySingleSource;
        // Here the data is converted with toString, while the stream row rule accepts only a
        // stored text.
        d.url = data.toString();
        d.name = name;
        d.record_name = name;
        static const QStringList resumable = {QStringLiteral("movie"), QStringLiteral("series"),
                                              QStringLiteral("episode"), QStringLiteral("vod")};
        // Only these entry types get a resume key, and only when the row has one; otherwise the
        // optional stays unset, which differs from holding a null value.
        if (resumable.contains(text_of(row.type)) && row.meta.isValid() && !row.meta.isNull())
            d.resume_key = row.meta;
        return d;
    }
    d.step = QStringLiteral("stream row");
    // Row data that is not a text, such as an unhandled record, ends here as an empty URL and
    // plays nothing.
    const QString url = text_of(data);
    if (url.isEmpty())
        return d;
    d.set_channel_index = true;
    d.action = ClickAction::PlayChannel;
    d.url = url;
    d.name = name;
    d.pass_xt_meta = true;
    d.xt_meta = xt_meta;
    return d;
}

// ---- Back ----

BackPlan plan_back(const BackContext& ctx) {
    BackPlan p;
    // These two settings do not depend on the view chosen below. That view is still needed when a
    // search is to be restored, because plan_search_restore may answer None.
    p.show_video_page = ctx.showing_detail;
    p.try_restore_search = ctx.has_search_before;
    if (ctx.xtream_mode) {
        // Back climbs one level at a time: items lead to the kind's categories, and any other
        // level to the root. This branch returns before the list flags and the previous view are
        // considered.
        if (ctx.xtream_level == QLatin1String("items"))
            p.view = ctx.xtream_categories_cached ? BackView::XtreamCachedCategories
                                                  : BackView::XtreamLoadCategories;
        else
            p.view = BackView::XtreamRoot;
        return p;
    }
    p.clear_list_flags = true;
    const bool in_list = ctx.showing_favorites || ctx.showing_recent || ctx.showing_watch_later;
    // The previous view counts only while a library list is on view; elsewhere in playlist mode it
    // is left untouched.
    if (in_list && ctx.has_previous_view) {
        p.put_search_text = ctx.previous_search_text;
        p.clear_previous_view = true;
        // With no previous category the search text is still put back, but the view comes from the
        // last choice below: the top list.
        if (!ctx.previous_category.isEmpty()) {
            p.view = BackView::ChannelsOf;
            p.category = ctx.previous_category;
            return p;
        }
    }
    // A playlist whose only category is the default one goes straight to the flat list, as
    // cleared_search_view also does.
    p.view = ctx.only_default_category ? BackView::FlatList : BackView::CategoryList;
    return p;
}

SearchRestore plan_search_restore(const std::optional<QString>& text, bool xtream_mode,
                                  const QString& xtream_level, const QString& xtream_kind,
                                  bool xtream_categories_cached, bool category_open) {
    if (!text || text->isEmpty())
        return SearchRestore::None;
    if (xtream_mode) {
        // Only an item list has a category to step out of, and the kind is needed to know which
        // categories to show or fetch.
        if (xtream_level != QLatin1String("items") || xtream_kind.isEmpty())
            return SearchRestore::None;
        return xtream_categories_cached ? SearchRestore::XtreamCachedCategories
                                        : SearchRestore::XtreamLoadCategories;
    }
    return category_open ? SearchRestore::PlaylistCategoryList : SearchRestore::None;
}

// ---- Playlist search ----

QString normalise_search_text(const QString& text) {
    return py_lower(py_strip(text));
}

namespace {
// Only 0 to 9 count; digits of other scripts do not. An empty text is not a number.
bool all_digits(const QString& s) {
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !s.isEmpty();
}

bool is_ascii(QStringView s) {
    for (QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Whether ASCII `name` holds ASCII `text` (lower-case), its capitals taken as small letters.
bool ascii_lowered_contains(QStringView name, QStringView text) {
    const qsizetype n = text.size();
    // Also keeps the end pointer below valid: with a text longer than the name, name.size() - n
    // would be negative.
    if (n > name.size())
        return false;
    // Must come before text[0] is read.
    if (n == 0)
        return true;
    const auto lower = [](char16_t c) {
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
    };
    const char16_t first = text[0].unicode();
    const char16_t* at = name.utf16();
    // The last start at which the whole text still fits. For a name of 10 and a text of 3 it is
    // offset 7, comparing positions 7 to 9.
    const char16_t* const last = at + (name.size() - n);
    const char16_t* const want = text.utf16();
    for (; at <= last; ++at) {
        // Only the name is lowered here, so a capital in the search text would never match.
        if (lower(*at) != first)
            continue;
        qsizetype k = 1;
        while (k < n && lower(at[k]) == want[k])
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

// Whether `name`, lowered as the search text is, contains `text`. Most names are ASCII: those
// are compared in place, without a lowered copy of each name at every search.
bool lowered_contains(const QString& name, const QString& text, bool text_is_ascii) {
    if (!is_ascii(name))
        return py_lower(name).contains(text);
    // An ASCII name stays ASCII when lowered, so it cannot hold a text with other characters and
    // needs no comparison.
    return text_is_ascii && ascii_lowered_contains(name, text);
}
} // namespace

PlaylistSearchScan::PlaylistSearchScan(const QString& text, const QStringList& categories,
                                       const std::optional<QString>& current_category,
                                       const QString& scope, const QSet<QString>& locked)
    : _text(text), _categories(categories), _current_category(current_category), _locked(locked) {
    // An open category overrides the scope: its channels are searched even with scope
    // "categories", and category names are not.
    const bool category_open = current_category.has_value();
    const bool all = scope == QLatin1String("all");
    _scan_categories = !category_open && (all || scope == QLatin1String("categories"));
    _scan_channels = category_open || all || scope == QLatin1String("channels");
    // "123" also searches by stream id, while "12" or "12a" goes by name alone.
    _id_query = text.size() >= SEARCH_ID_MIN_DIGITS && all_digits(text);
    _text_is_ascii = is_ascii(text);
}

// The next positions are kept between calls, so each call resumes where the last stopped. Both
// phases share one budget: with 10 categories left and a budget of 25, up to 15 channels follow in
// the same call. Once done, further calls change nothing.
bool PlaylistSearchScan::step(const std::vector<Channel>& channels, size_t budget) {
    if (_done)
        return true;
    if (_scan_categories) {
        for (; budget > 0 && _next_category < _categories.size(); --budget) {
            const QString& name = _categories[_next_category++];
            if (py_lower(name).contains(_text))
                _hits.categories << name;
        }
        // Channels wait until the categories are finished.
        if (_next_category < _categories.size())
            return false;
    }
    if (_scan_channels) {
        const size_t last = std::min(channels.size(), _end_channel);
        // The budget is capped before the addition because search_playlist passes the largest
        // size_t: from position 200 the sum would wrap round to 199 and the scan would never
        // advance.
        const size_t end = std::min(last, _next_channel + std::min(budget, channels.size()));
        for (size_t i = _next_channel; i < end; ++i) {
            const Channel& ch = channels[i];
            // With a category open only its own channels pass and the locked set is not consulted;
            // otherwise channels of locked categories are skipped, and do not add to the match
            // count either.
            if (_current_category ? ch.category != *_current_category
                                  : _locked.contains(ch.category))
                continue;
            // The id is tried only when the name fails, so one channel counts once. In a URL
            // without "/", lastIndexOf gives -1 and the whole text is taken as the last segment.
            bool match = !ch.name.isEmpty() && lowered_contains(ch.name, _text, _text_is_ascii);
            // The stream id starts the URL's last segment: only a segment that starts with the
            // text can match by id, so most URLs are passed over without being taken apart.
            if (!match && _id_query && !ch.url.isEmpty() &&
                QStringView(ch.url).mid(ch.url.lastIndexOf(QLatin1Char('/')) + 1).startsWith(_text))
                match = stream_id_from_url(ch.url) == _text;
            if (!match)
                continue;
            // Counts first, then stores: match 500 is still kept, while match 501 only raises the
            // count, which is what makes note() true.
            if (++_hits.match_count > SEARCH_RESULT_LIMIT)
                continue;
            _hits.channels.push_back(i);
        }
        _next_channel = end;
        if (_next_channel < last)
            return false;
    }
    _done = true;
    return true;
}

// Call this before the first step, as it moves the start position; parts must not be 0. Each part
// ends where the next begins, so no channel is missed or searched twice: 10 channels in 3 parts
// give 0 to 2, 3 to 5 and 6 to 9.
void PlaylistSearchScan::limit_to_part(size_t part, size_t parts, size_t channel_count) {
    _next_channel = channel_count * part / parts;
    _end_channel = channel_count * (part + 1) / parts;
    // Otherwise each part would report the same category hits and merge_hits would list them
    // repeatedly.
    if (part != 0)
        _scan_categories = false;
}

// Each part applies the limit on its own, so it is applied again here. Parts with 300 and 400 hits
// give the first 300 and then 200 of the second, with a match count of 700, as one scan of the
// whole list would.
PlaylistSearchHits merge_hits(std::vector<PlaylistSearchHits> parts) {
    PlaylistSearchHits out;
    for (PlaylistSearchHits& part : parts) {
        out.categories += part.categories;
        for (const size_t at : part.channels) {
            // Leaves only the inner loop; the counts of the remaining parts must still be added.
            if (out.channels.size() >= SEARCH_RESULT_LIMIT)
                break;
            out.channels.push_back(at);
        }
        out.match_count += part.match_count;
    }
    return out;
}

PlaylistSearchHits search_playlist(const QString& text, const QStringList& categories,
                                   const std::vector<Channel>& channels,
                                   const std::optional<QString>& current_category,
                                   const QString& scope, const QSet<QString>& locked) {
    PlaylistSearchScan scan(text, categories, current_category, scope, locked);
    // With this budget one step reaches the end of both phases, so the result needs no check of
    // done().
    scan.step(channels, std::numeric_limits<size_t>::max());
    return scan.hits();
}

QString channel_hit_text(const Channel& ch, bool category_open) {
    // Trimmed first, so a category of spaces alone adds no empty brackets.
    const QString category = py_strip(ch.category).toString();
    if (category_open || category.isEmpty())
        return ch.name;
    return ch.name + QStringLiteral(" (") + category + QLatin1Char(')');
}

QString thousands(size_t n) {
    QString digits = QString::number(static_cast<qulonglong>(n));
    // Works from the right, so a comma already put in does not shift the places still to come:
    // 1234567 becomes 1234,567 and then 1,234,567. The signed index goes to 0 or below for up to
    // three digits, and the loop ends without a comma.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return digits;
}

QString fill_search_note(const QString& note_template, size_t shown, size_t total) {
    QString s = note_template;
    // The numbers put in consist of digits and commas, so the first replacement cannot create a
    // "{total}" for the second.
    s.replace(QStringLiteral("{shown}"), thousands(shown));
    s.replace(QStringLiteral("{total}"), thousands(total));
    return s;
}

ClearedSearchView cleared_search_view(bool category_open, bool only_default_category) {
    // Checked first: an open category keeps its channels on view even in a playlist with only the
    // default category.
    if (category_open)
        return ClearedSearchView::ChannelsOfCategory;
    return only_default_category ? ClearedSearchView::FlatList : ClearedSearchView::CategoryList;
}

// QT_TRANSLATE_NOOP only marks the texts for extraction, so the caller must translate the result
// in the "MainWindow" context.
const char* xtream_search_placeholder(const QString& kind) {
    if (kind == QLatin1String("live"))
        return QT_TRANSLATE_NOOP("MainWindow", "Search channels...");
    if (kind == QLatin1String("vod"))
        return QT_TRANSLATE_NOOP("MainWindow", "Search movies...");
    if (kind == QLatin1String("series"))
        return QT_TRANSLATE_NOOP("MainWindow", "Search series...");
    return QT_TRANSLATE_NOOP("MainWindow", "Search streams...");
}

// ---- Sort menu ----

bool sort_menu_for_categories(bool xtream_mode, const QString& xtream_level,
                              bool showing_categories, bool category_open) {
    // In Xtream mode the level alone decides, and the two playlist flags are ignored.
    if (xtream_mode)
        return xtream_level == QLatin1String("root") ||
               xtream_level == QLatin1String("category_list");
    return showing_categories && !category_open;
}

SortRedisplay category_sort_redisplay(bool xtream_mode, const QString& xtream_level,
                                      bool xtream_kind_set, bool showing_categories,
                                      bool category_open) {
    // Narrower than sort_menu_for_categories: the root level has the category menu too, but a new
    // order redraws nothing there. A category list also needs its kind set, since that is what
    // gets loaded again.
    if (xtream_mode)
        return xtream_level == QLatin1String("category_list") && xtream_kind_set
                   ? SortRedisplay::XtreamLoadCategories
                   : SortRedisplay::None;
    return showing_categories && !category_open ? SortRedisplay::ShowCategories
                                                : SortRedisplay::None;
}

SortRedisplay channel_sort_redisplay(bool xtream_mode, bool category_open, bool library_list) {
    // Both conditions are tested before the mode, so they hold for Xtream items as well as
    // playlist channels.
    if (!category_open || library_list)
        return SortRedisplay::None;
    return xtream_mode ? SortRedisplay::XtreamItems : SortRedisplay::ShowChannels;
}

} // namespace browser
