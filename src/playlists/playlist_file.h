#pragma once
// Reading a playlist file (the user's file or a cached copy) as text, in slices when it is
// large so that the reading thread can pause and notice a cancellation.

#include "playlists/m3u_parser.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>

inline constexpr qint64 READ_SLICE = 4194304; // 4 MiB

// The text of a playlist file's bytes: a byte-order mark names the encoding (UTF-8, UTF-16 LE
// or BE) and is dropped, and invalid UTF-8 after a UTF-8 mark is dropped without a trace;
// without a mark, the bytes are UTF-8 when they are valid UTF-8 and Latin-1 otherwise.
QString decode_playlist_file(QByteArrayView bytes);

// Reads the file decoded as decode_playlist_file does. A file of at most `slice_bytes` bytes is
// read in one piece (read once more when that fails); a larger one slice by slice, a character
// split between slices decoded whole, testing `cancelled` after each slice (empty text once it
// is set) and then calling `pause`. nullopt with `error` set when the file cannot be read.
std::optional<QString> read_playlist_file(const QString& path, const std::atomic<bool>& cancelled,
                                          const std::function<void()>& pause, QString* error,
                                          qint64 slice_bytes = READ_SLICE);

// The channels of a playlist file: what parse_m3u_sliced gives for the text read_playlist_file
// reads. A file larger than `slice_bytes` that is valid UTF-8 is decoded and parsed slice by
// slice straight from its mapped bytes, so its whole text is never held; after each slice
// `cancelled` is tested (the channels so far are returned once it is set) and `pause` called.
// Other files take the text road. nullopt with `error` set when the file cannot be read.
std::optional<QList<Channel>> read_playlist_channels(const QString& path,
                                                     const std::atomic<bool>& cancelled,
                                                     const std::function<void()>& pause,
                                                     QString* error,
                                                     qint64 slice_bytes = READ_SLICE);
