#include "playlists/playlist_parse.h"

#include "base/pysem.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Index of the first high surrogate in [from, to), or `to`.
qsizetype find_high_surrogate(QStringView s, qsizetype from, qsizetype to) {
    const char16_t* p = s.utf16();
    qsizetype i = from;
#if defined(__SSE2__)
    // High surrogates are exactly the units with (c & 0xFC00) == 0xD800.
    const __m128i mask_bits = _mm_set1_epi16(static_cast<short>(0xFC00));
    const __m128i high = _mm_set1_epi16(static_cast<short>(0xD800));
    while (i + 8 <= to) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i hit = _mm_cmpeq_epi16(_mm_and_si128(v, mask_bits), high);
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
        if (mask)
            return i + __builtin_ctz(mask) / 2;
        i += 8;
    }
#endif
    while (i < to && !QChar::isHighSurrogate(p[i]))
        ++i;
    return i;
}

// UTF-16 index reached after stepping over `count` code points from `from` (or the end).
qsizetype advance_code_points(QStringView s, qsizetype from, qsizetype count) {
    const qsizetype n = s.size();
    if (count >= n - from)
        return n;
    // At least `count` units; each surrogate pair inside pushes the end one unit further.
    qsizetype end = from + count;
    qsizetype k = find_high_surrogate(s, from, std::min(end, n));
    while (k < end && k < n) {
        if (k + 1 < n && s[k + 1].isLowSurrogate()) {
            ++k;
            ++end;
        }
        k = find_high_surrogate(s, k + 1, std::min(end, n));
    }
    return end < n ? end : n;
}

// The first `count` code points of `s`.
QStringView head(QStringView s, qsizetype count) {
    return s.first(advance_code_points(s, 0, count));
}

bool starts_with_refused(QStringView lowered) {
    for (QStringView refused : {QStringView(u"<!doctype"), QStringView(u"<html"),
                                QStringView(u"<?xml"), QStringView(u"{"), QStringView(u"[")})
        if (lowered.startsWith(refused))
            return true;
    return false;
}

} // namespace

void reserve_for_whole(QList<Channel>& out, qsizetype done, qsizetype total) {
    if (done <= 0 || done >= total || out.isEmpty())
        return;
    // At most one record per 32 units: a misleading first slice (a dense start before a long
    // tail of comments) reserves no more than about the size of the text itself.
    const double likely = static_cast<double>(out.size()) * static_cast<double>(total) / done;
    const double bound = static_cast<double>(total) / 32;
    out.reserve(static_cast<qsizetype>(std::min(likely * 1.1, bound)));
}

qsizetype code_point_count(QStringView s) {
    qsizetype count = s.size();
    for (qsizetype k = find_high_surrogate(s, 0, s.size()); k < s.size();
         k = find_high_surrogate(s, k + 1, s.size())) {
        if (k + 1 < s.size() && s[k + 1].isLowSurrogate()) {
            --count;
            ++k;
        }
    }
    return count;
}

bool looks_like_playlist(QStringView text, const QList<Channel>& channels) {
    QStringView start = head(text, PLAYLIST_HEAD_CHARS);
    qsizetype skip = 0;
    while (skip < start.size()) {
        const char16_t c = start[skip].unicode();
        if (c != 0xFEFF && c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
            break;
        ++skip;
    }
    const QString lowered = py_lower(start.sliced(skip));
    if (starts_with_refused(lowered))
        return false;
    if (lowered.startsWith(u"#extm3u"))
        return true;
    if (py_lower(head(text, PLAYLIST_ENTRY_SCAN_CHARS)).contains(u"#extinf"))
        return true;
    return !channels.isEmpty();
}

M3uSliceParser::M3uSliceParser(QStringView data, qsizetype slice_chars)
    : data_(data), slice_(slice_chars) {}

void M3uSliceParser::parse_next_slice() {
    const qsizetype total = data_.size();
    if (pos_ >= total)
        return;
    qsizetype end = advance_code_points(data_, pos_, slice_);
    if (end < total) {
        const qsizetype nxt = data_.indexOf(u"\n#EXTINF", end);
        end = nxt >= 0 ? nxt + 1 : total;
    }
    parse_m3u_into(data_.sliced(pos_, end - pos_), out_);
    if (slices_ == 0)
        reserve_for_whole(out_, end, total);
    pos_ = end;
    ++slices_;
}

QList<Channel> parse_m3u_sliced(QStringView data, const std::atomic<bool>& cancelled,
                                const std::function<void()>& pause, qsizetype slice_chars) {
    // Each character takes one or two units, so only a text of up to twice the slice in units
    // needs counting.
    if (data.size() <= slice_chars ||
        (data.size() <= 2 * slice_chars && code_point_count(data) <= slice_chars))
        return parse_m3u(data);
    M3uSliceParser parser(data, slice_chars);
    while (!parser.at_end()) {
        parser.parse_next_slice();
        if (cancelled.load())
            break;
        if (pause)
            pause();
    }
    return parser.take_channels();
}
