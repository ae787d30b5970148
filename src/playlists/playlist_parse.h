#pragma once
// Recognising downloaded playlist text, and parsing large playlists in slices so that the thread
// doing it can pause and notice a cancellation between slices.

#include "playlists/m3u_parser.h"

#include <QList>
#include <QStringView>
#include <atomic>
#include <functional>

// Lengths here count characters (code points) of the decoded text, not UTF-16 units.
inline constexpr qsizetype PARSE_SLICE = 2097152;
inline constexpr qsizetype PLAYLIST_HEAD_CHARS = 2048;       // refused beginnings and header
inline constexpr qsizetype PLAYLIST_ENTRY_SCAN_CHARS = 8192; // entry tag anywhere in here

// Whether text a server returned is a playlist: HTML, XML and JSON replies are refused even
// when they hold entry tags; a header or an early entry tag accepts; otherwise any parsed
// channel does. Pure; looks at no more than the first 8192 characters.
bool looks_like_playlist(QStringView text, const QList<Channel>& channels);

// Steps through one text slice by slice. Every slice after the first begins at a line feed
// followed by "#EXTINF" found at or after `slice_chars` characters into the rest, so the joined
// records equal one parse_m3u over the whole text (only category sharing is per slice). A text
// without such a cut after that point is one slice. The text must outlive the parser.
class M3uSliceParser {
public:
    explicit M3uSliceParser(QStringView data, qsizetype slice_chars = PARSE_SLICE);
    bool at_end() const { return pos_ >= data_.size(); }
    // Parses the next slice and appends its records; nothing when at the end.
    void parse_next_slice();
    int slices_parsed() const { return slices_; }
    const QList<Channel>& channels() const { return out_; }
    QList<Channel> take_channels() { return std::move(out_); }

private:
    QStringView data_;
    qsizetype slice_;
    qsizetype pos_ = 0; // UTF-16 index where the next slice begins
    int slices_ = 0;
    QList<Channel> out_;
};

// The fetch worker's parse: a text of at most `slice_chars` characters in one parse_m3u call,
// with no cancellation test and no pause; a longer one slice by slice, testing `cancelled` after
// each slice (returning the records so far once it is set) and then calling `pause` (the worker
// sleeps 1 ms there), after the last slice too.
QList<Channel> parse_m3u_sliced(QStringView data, const std::atomic<bool>& cancelled,
                                const std::function<void()>& pause,
                                qsizetype slice_chars = PARSE_SLICE);

// After the first slice of a sliced parse (`done` of `total` units or bytes read), reserves
// room for the records the whole text likely holds, so that the list grows once rather than
// step by step; a tenth is added for the estimate's error.
void reserve_for_whole(QList<Channel>& out, qsizetype done, qsizetype total);

// Code points in `s` (a surrogate pair counts once).
qsizetype code_point_count(QStringView s);
