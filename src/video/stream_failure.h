#pragma once
// Why a stream could not be played, read from what libmpv and its network layer log while it
// opens the stream, so the window can tell the user in plain words.

#include <QString>

enum class StreamFailureKind {
    Unknown,      // the stream failed without a cause we can name
    HttpStatus,   // the server answered with an HTTP error (`http_status`)
    Refused,      // nothing listens at the address
    UnknownHost,  // the server's name does not resolve
    NotMedia,     // the reply is not a stream libmpv can play (an HTML page, junk)
    NoAnswer,     // the server never answered before the start timer ran out
    UnsafePlayer, // no player: libmpv would not check the servers' certificates
};

struct StreamFailure {
    StreamFailureKind kind = StreamFailureKind::Unknown;
    int http_status = 0;
    bool operator==(const StreamFailure& other) const {
        return kind == other.kind && http_status == other.http_status;
    }
};

// The cause one log line names, or Unknown for a line that names none.
StreamFailure stream_failure_from_log(const QString& message);
// The cause an end-file event's `file_error` text names, or Unknown.
StreamFailure stream_failure_from_file_error(const QString& file_error);
// Which of two causes to keep: a named cause is never replaced by Unknown, and the first named
// cause stays (the later lines of one failure only repeat it in vaguer words).
StreamFailure merge_stream_failure(const StreamFailure& kept, const StreamFailure& next);
