#pragma once
// The rules of the TV guide grid without widgets: where a programme's cell sits in a day of
// half-hour columns, its text and tooltip, which programme covers a column, the footer text, the
// rows in view, the now marker and the scroll to now, the search order, and the playback entries
// of an Xtream account's live streams.

#include "guide/epg_index_maps.h"
#include "tv_guide/tv_guide_rows.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

// The time frame of a populated day: half-hour headings over columns of one minute each, so
// that every programme gets a cell over its own times.
struct GuideDayFrame {
    double day_start = 0;
    double day_end = 0;
    int slot_seconds = 1800; // one heading
    int slot_count = 48;
    int column_seconds = 60; // one timeline column
    int column_count = 1440;
    int columns_per_slot() const { return slot_seconds / column_seconds; }
};
GuideDayFrame guide_day_frame(double day_start, int slot_minutes);

// One programme's cell: its first column and how many columns it spans.
struct GuideCell {
    int column = 0;
    int span = 1;
    size_t index = 0; // position of the programme in the row's list
    bool operator==(const GuideCell&) const = default;
};
// The cells of one row, in list order (sorted by start): every programme with time inside the
// day gets one, from the minute of its start to the minute that holds its stop, both clipped to
// the day. Where programmes overlap, or start within one minute, the later start wins: the
// earlier cell ends where the next begins, and a later cell starts at least one column after
// the one before.
std::vector<GuideCell> guide_row_cells(const EpgProgrammeList& programmes,
                                       const GuideDayFrame& frame);
// The cell that covers column `col`, or nullopt.
std::optional<size_t> guide_cell_at(const std::vector<GuideCell>& cells, int col);

// Local "HH:mm" texts for times of one span, from the zone's offsets looked up once: a grid's
// labels and tooltips cost no time-zone conversion each. Outside the span, and for a time that is
// not finite, it gives what epg_clock_text gives.
class GuideLocalClock {
public:
    GuideLocalClock() = default;
    GuideLocalClock(double from, double to);
    QString text(double t) const;

private:
    struct Piece {
        long long from = 0; // in force from this second on
        int offset = 0;     // seconds east of UTC
    };
    std::vector<Piece> _pieces;
    long long _from = 0;
    long long _to = -1;
};

// "%H:%M" of the start of every heading, from `clock` when given.
QStringList guide_slot_labels(const GuideDayFrame& frame, const GuideLocalClock* clock = nullptr);

// The title cut to what `width` pixels hold, 9 per character ("..." in the last three);
// empty when not even that fits.
QString guide_cell_text(const QString& title, int width);
// Rich text: the title in bold, the programme's own times, and up to 200 characters of its
// description; guide texts escaped. The times come from `clock` when given.
QString guide_cell_tooltip(const EpgProgramme& p, const GuideLocalClock* clock = nullptr);
// On air when start <= now < stop.
bool guide_is_current(const EpgProgramme& p, double now);

// The footer's rich text for a channel and the programme under the pointer (none: the channel
// line alone, from the translated "Channel: {name}"). Guide texts are escaped.
QString guide_footer_text(const QString& channel_name, const EpgProgramme* p,
                          const QString& channel_line);

// The details box's rich text; escaped likewise.
QString guide_details_text(const QString& channel_name, const EpgProgramme& p,
                           const QString& channel_line, const QString& time_line);

// The rows in view widened by `buffer` rows each way, clamped to the grid; (0, -1) for none.
std::pair<int, int> guide_visible_rows(int count, int row_height, int top, int height, int buffer);

// The marker's x in the viewport, or nullopt when it is hidden (another day, or now outside the
// day's first 1440 minutes).
std::optional<int> guide_marker_x(double now, double day_start, int day_offset, int slot_minutes,
                                  int slot_width, int hscroll);
// The horizontal scroll value that puts now in the middle of the view (never below 0).
int guide_scroll_target(double now, double day_start, int slot_minutes, int column_width,
                        int viewport_width);

// The date label's text ("%A, %b %d, %Y" with English names).
QString guide_date_text(const QDate& date);

// ---- Search ----
struct GuideSearchPos {
    int row = -1;
    int index = -1;
    bool operator==(const GuideSearchPos&) const = default;
};
// `query` is already trimmed and lower-cased.
bool guide_matches(const EpgProgramme& p, const QString& query);
// The next hit after `last`: the rest of its row, the following rows wrapping round, then its row
// again from the start; nullopt when nothing matches.
std::optional<GuideSearchPos> guide_search_next(const std::map<int, EpgProgrammeList>& programs,
                                                int total, const QString& query,
                                                GuideSearchPos last);

// ---- Xtream live streams ----
// Adds an entry under each stream's lower-cased, trimmed `epg_channel_id` to `mapping`, and gives
// the first row of that id the stream's name and, when it has none, its logo. A falsy reply is
// no stream; any other reply that is not a list of records throws std::runtime_error, after the
// entries before the fault were written.
// Each entry keeps `account` (the account's name) and the stream's `category_id`.
void guide_apply_live_streams(const nlohmann::ordered_json& reply, const QString& server,
                              const QString& username, const QString& password,
                              const QString& live_extension,
                              QHash<QString, GuidePlaybackEntry>& mapping,
                              std::vector<GuideChannelRow>& channels,
                              const QString& account = QString());
// A `get_live_categories` reply as category id -> name; a falsy reply has none, any other that
// is not a list of records throws std::runtime_error.
QHash<QString, QString> guide_live_category_names(const nlohmann::ordered_json& reply);
