#pragma once
// Reading a playlist file (the user's file or a cached copy) as text, in slices when it is
// large so that the reading thread can pause and notice a cancellation.

#include <QString>
#include <atomic>
#include <functional>
#include <optional>

inline constexpr qint64 READ_SLICE = 4194304; // 4 MiB

// Reads the file as UTF-8, dropping invalid byte sequences without a trace and keeping a
// byte-order mark as U+FEFF. A file of at most `slice_bytes` bytes is read in one piece (read
// once more when that fails); a larger one slice by slice, a character split between slices
// decoded whole, testing `cancelled` after each slice (empty text once it is set) and then
// calling `pause`. nullopt with `error` set when the file cannot be read.
std::optional<QString> read_playlist_file(const QString& path, const std::atomic<bool>& cancelled,
                                          const std::function<void()>& pause, QString* error,
                                          qint64 slice_bytes = READ_SLICE);
