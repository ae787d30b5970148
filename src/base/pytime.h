#pragma once
// strptime-like matching of date and time text and the conversion of a local wall-clock time to
// seconds since the epoch, with the exact rules stored stamps and guide files rely on.

#include <QString>
#include <QStringView>
#include <optional>

struct StrptimeResult {
    int year = 1900;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::optional<int> utc_offset_seconds; // set when the format had %z
};

// Matches `text` as a whole against `format`. Supported: %Y (four digits), %m %d %H %M %S (one or
// two digits; two are tried first), %z (+hhmm, +hh:mm, optional seconds, or Z), %%; a run of
// blanks in the format matches one or more white-space characters; other characters match
// themselves, ignoring letter case. The date and time must be valid (seconds 0-59, the day within
// its month, the offset under 24 hours). nullopt when the text does not match.
std::optional<StrptimeResult> py_strptime(QStringView text, QStringView format);

// Seconds since the epoch of a local wall-clock time under the process's zone rules (TZ). A time
// that occurs twice (clocks turned back) gives the earlier instant; a time in a gap (clocks
// turned forward) is read with the offset in force before the gap.
double py_local_timestamp(int year, int month, int day, int hour, int minute, int second);

// The instant of a strptime result: at its offset when it has one, else as local time.
double py_timestamp(const StrptimeResult& r);

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
long long days_from_civil(int year, int month, int day);
void civil_from_days(long long days, int& year, int& month, int& day);
