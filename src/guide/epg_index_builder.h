#pragma once
// Turns an XMLTV guide file into a guide index, streaming the file through expat; and the check
// a downloaded guide passes before it replaces the installed one.

#include "guide/epg_index.h"

#include <QString>
#include <atomic>
#include <functional>
#include <optional>
#include <stdexcept>

// A guide that cannot be read or is not well-formed XML, or hostile markup.
class EpgIndexError : public std::runtime_error {
public:
    explicit EpgIndexError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Display-name keys kept per channel; more are ignored (each writes the channel's programmes
// into the index file once more).
inline constexpr int EPG_MAX_NAME_KEYS = 32;

struct EpgBuildOptions {
    // Read between elements; once set during the parse the build stops and gives nullopt.
    const std::atomic<bool>* cancelled = nullptr;
    // Called before every EPG_INDEX_YIELD_EVERY-th element and channel; by default it gives way
    // to other threads without sleeping.
    std::function<void()> pause;
    // Programmes that ended before it are dropped; by default the history cut-off of now.
    std::optional<double> cutoff;
};

// Builds the index of the guide at `path`. nullopt when cancellation was seen while the file was
// read; throws EpgIndexError when the file is missing, unreadable, empty, not well-formed
// anywhere, or uses entity declarations or absurd nesting.
std::optional<EpgIndexData> build_epg_index(const QString& path,
                                            const EpgBuildOptions& options = {});

struct XmltvCheck {
    bool ok = false;
    QString error;         // why the file is not a usable guide, when !ok
    qint64 channels = 0;   // elements whose lower-cased tag ends with "channel"
    qint64 programmes = 0; // ... with "programme"
};

// Whether the file at `path` is a well-formed XMLTV guide (root element "tv") with at least one
// channel or programme. A truncated, malformed or non-guide file fails.
XmltvCheck check_xmltv_file(const QString& path);
