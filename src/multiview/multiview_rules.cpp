/*
 * Answers the multiview control's questions from plain values, with MenuDebounce's last time as
 * the only state kept. The checks on saved data build on each other: is_usable_saved_state()
 * counts through streams_with_url(), which asks stream_url(), so they agree on what a stream is.
 * JSON of the wrong shape gives an empty, zero or false answer instead of an exception.
 */
#include "multiview/multiview_rules.h"

#include <QUrl>

#include <algorithm>
#include <chrono>
#include <vector>

namespace multiview {

using Json = nlohmann::ordered_json;

QString stream_url(const Json& entry) {
    if (!entry.is_object())
        return QString();
    // find() is used because operator[] on a const object requires the key to exist.
    const auto it = entry.find("url");
    if (it == entry.end() || !it->is_string())
        return QString();
    return QString::fromStdString(it->get<std::string>());
}

int streams_with_url(const Json& streams) {
    if (!streams.is_array())
        return 0;
    int n = 0;
    for (const Json& entry : streams)
        if (!stream_url(entry).isEmpty())
            ++n;
    return n;
}

bool is_usable_saved_state(const Json& state) {
    if (!state.is_object() || state.empty())
        return false;
    const auto layout = state.find("layout_id");
    if (layout == state.end() || !layout->is_string() || layout->get<std::string>().empty())
        return false;
    const auto streams = state.find("streams");
    if (streams == state.end() || !streams->is_array() || streams->empty())
        return false;
    return streams_with_url(*streams) > 0;
}

const MultiviewLayout* replacement_layout(int wanted) {
    std::vector<const MultiviewLayout*> candidates;
    for (const MultiviewLayout& layout : MULTIVIEW_LAYOUTS)
        if (static_cast<int>(layout.cells.size()) >= wanted)
            candidates.push_back(&layout);
    // The stable sort keeps table order among equals: for 3 wanted and sizes 9, 4, 4, the first
    // layout of 4 wins.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const MultiviewLayout* a, const MultiviewLayout* b) {
                         return a->cells.size() < b->cells.size();
                     });
    return candidates.empty() ? nullptr : candidates.front();
}

QString name_from_url(const QString& url) {
    const QUrl parsed(url);
    if (!parsed.isValid())
        return QString();
    const QString path = parsed.path(QUrl::FullyDecoded);
    if (path.isEmpty() || path == QLatin1String("/"))
        return QString();
    // "/live/news.hd.m3u8" gives "news.hd.m3u8", then "news"; a path ending in "/" gives an empty
    // name.
    const QString last = path.section(QLatin1Char('/'), -1);
    return last.section(QLatin1Char('.'), 0, 0);
}

QRect toolbar_geometry(const QSize& grid, const QSize& hint) {
    // A grid 800 wide and a hint of 900 give a width of 780 at x = 10.
    const int w = std::min(hint.width(), grid.width() - 20);
    const int h = hint.height();
    // The width leaves at least 20 px, so the difference is never negative.
    const int x = (grid.width() - w) / 2;
    const int y = grid.height() - h - 10;
    return QRect(x, y, w, h);
}

bool MenuDebounce::allow(double now) {
    // With 0.3 s, a menu at 10.0 refuses one at 10.2 but allows one at 10.35, as the refusal did
    // not restart the wait.
    if (last_ && now - *last_ < interval_)
        return false;
    last_ = now;
    return true;
}

double monotonic_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace multiview
