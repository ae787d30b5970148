#pragma once
// The buffer bar's figures, its seek targets and label texts, and the hover band at the bottom
// of the video. Plain logic: the window reads its player and widgets, calls these and applies
// the answers.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace buffer_rules {

// (start, end) in seconds, end not before start.
using Range = std::pair<double, double>;
using Ranges = std::vector<Range>;

// A loose value as a finite number: numbers and flags by value (true 1.0, false 0.0), text as
// a whole decimal literal with blanks around it allowed; nullopt for anything else.
std::optional<double> to_float(const std::optional<QVariant>& val);

// The entries of a `seekable-ranges` value that are ranges: maps with numeric "start" and "end"
// (libmpv's shape) or lists of exactly two numbers; the others are skipped.
Ranges seekable_ranges(const QVariant& value);

// Reads one player property by its libmpv name; nullopt when it has no value or the read failed.
using PropertyReader = std::function<std::optional<QVariant>(const QString& name)>;

struct BufferState {
    double play_pos = 0.0;
    double duration = 0.0;
    std::optional<double> cache_seconds;
    Ranges seekable_ranges;
    double progress_percent = 0.0;
    double fill_percent = 0.0;
};

// One poll of the player. A position or duration that has a value but no numeric reading keeps
// the one in `previous`.
BufferState poll(const PropertyReader& read, const BufferState& previous, bool cache_fill_enabled);

// The play position as a percentage of the duration, within 0 to 100; 0 without a duration.
double progress_percent(double pos, double duration);

// From the earliest start to the latest end; nullopt without ranges.
std::optional<Range> seekable_window(const Ranges& ranges);
bool can_seek(double duration, const Ranges& ranges);
// Where a seek at `ratio` of the bar goes (the ratio clamped to 0 to 1): that fraction of the
// duration, else of the seekable window when it is not empty; nullopt when there is neither.
std::optional<double> seek_target(double ratio, double duration, const Ranges& ranges);

// The texts of the elapsed-time, cache and remaining-time labels. The templates are the
// translated "Cache: {n}s", "Cache: --" and "Live".
struct LabelTexts {
    QString left;
    QString cache;
    QString right;
};
LabelTexts label_texts(double pos, double duration, std::optional<double> cache,
                       const QString& cache_template, const QString& cache_unknown,
                       const QString& live);

// The band along the bottom of the video container that brings the toolbar up.
struct BandMetrics {
    int threshold = 220;            // smallest height
    int margin_above_toolbar = 220; // how far it reaches above the toolbar's height
    int windowed_extra = 60;        // more height outside full screen
};
// Whether `p` (container coordinates) lies in the band of a container with rectangle `rect`;
// both edges included. `toolbar_height` is nullopt without a toolbar.
bool band_contains(const QRect& rect, const QPoint& p, std::optional<int> toolbar_height,
                   bool fullscreen, const BandMetrics& metrics = {});

} // namespace buffer_rules
