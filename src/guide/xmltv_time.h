#pragma once
// Guide times: the time attributes of XMLTV programmes and the history cut-off of an index build.

#include <QString>
#include <optional>

// Seconds since the epoch of a guide time attribute, or nullopt when the text is empty or has no
// accepted form: "YYYYmmddHHMMSS +zzzz", the same without the blank, "YYYY-mm-dd HH:MM:SS",
// "YYYY-mm-dd HH:MM"; else the text with its spaces removed as "YYYYmmddHHMMSS" in local time.
// Times without a zone are local time. A compact time that stops at the minute (twelve digits)
// reads as that minute with zero seconds.
std::optional<double> parse_xmltv_time(const QString& text);

// Local midnight at the start of the day EPG_KEEP_HISTORY_DAYS days before the local day of
// `now` (seconds since the epoch). Programmes that ended before it are not indexed.
double epg_history_cutoff(double now);
