/*
 * Turns guide time text into epoch seconds and finds the local midnight that bounds the kept
 * history. parse_xmltv_time tries the fixed-width reader first, then a set of patterns on the
 * trimmed text, and last the text with its blanks removed; the first success wins. A nullopt from
 * the fixed-width reader only hands the text on to the slower steps.
 */
#include "guide/xmltv_time.h"

#include "base/pytime.h"
#include "platform/app_constants.h"

#include <ctime>

namespace {

// Compares with ASCII digits directly, since QChar::isDigit also accepts digits of other scripts.
int leading_digits(QStringView s) {
    int n = 0;
    while (n < s.size() && s[n].unicode() >= u'0' && s[n].unicode() <= u'9')
        ++n;
    return n;
}

// Guides often stop compact times at the minute. Matched digit by digit, twelve digits would
// lend the minute's last digit to the seconds (11:30 would read as 11:03:00), so the missing
// seconds are filled in first.
QString with_seconds(const QString& s) {
    // Exactly twelve: "202401051130 +0100" becomes "20240105113000 +0100", while a run of fourteen
    // digits already has its seconds.
    if (leading_digits(s) != 12)
        return s;
    if (s.size() > 12) {
        const QChar c = s[12];
        if (!(c.isSpace() || c == u'+' || c == u'-' || c == u'Z'))
            return s;
    }
    QString out = s;
    out.insert(12, QStringLiteral("00"));
    return out;
}

// The form nearly every guide uses, "YYYYmmddHHMMSS +hhmm" with every field in range, read
// directly; it gives what the general match gives for such text.
std::optional<double> common_form(const QString& s) {
    // The length test comes first, so every index up to 19 is valid below.
    if (s.size() != 20 || s[14] != u' ' || (s[15] != u'+' && s[15] != u'-'))
        return std::nullopt;
    int v[18];
    // `k` skips the blank and the sign, so v[0] to v[13] hold date and time and v[14] to v[17] the
    // zone.
    int k = 0;
    for (int i = 0; i < 20; ++i) {
        if (i == 14 || i == 15)
            continue;
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v[k++] = c - u'0';
    }
    const int year = v[0] * 1000 + v[1] * 100 + v[2] * 10 + v[3];
    const int month = v[4] * 10 + v[5], day = v[6] * 10 + v[7];
    const int hour = v[8] * 10 + v[9], minute = v[10] * 10 + v[11], second = v[12] * 10 + v[13];
    const int oh = v[14] * 10 + v[15], om = v[16] * 10 + v[17];
    // February allows 29 here; the leap year test follows separately.
    static const int mdays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > mdays[month - 1] || hour > 23 ||
        minute > 59 || second > 59 || oh > 23 || om > 59)
        return std::nullopt;
    if (month == 2 && day == 29 && !((year % 4 == 0 && year % 100 != 0) || year % 400 == 0))
        return std::nullopt;
    // The offset is subtracted to reach UTC: "+0100" gives 3600, so 12:00 becomes 11:00.
    const int offset = (s[15] == u'-' ? -1 : 1) * (oh * 3600 + om * 60);
    return static_cast<double>(days_from_civil(year, month, day) * 86400 + hour * 3600 +
                               minute * 60 + second - offset);
}

} // namespace

std::optional<double> parse_xmltv_time(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    if (const auto t = common_form(text))
        return t;
    static const QString patterns[] = {
        QStringLiteral("%Y%m%d%H%M%S %z"),
        QStringLiteral("%Y%m%d%H%M%S%z"),
        QStringLiteral("%Y-%m-%d %H:%M:%S"),
        QStringLiteral("%Y-%m-%d %H:%M"),
    };
    const QString trimmed = with_seconds(text.trimmed());
    for (const QString& pattern : patterns) {
        if (const auto r = py_strptime(trimmed, pattern))
            return py_timestamp(*r);
    }
    // Blanks go before the seconds are filled in, so "20240105 1130" first becomes twelve digits
    // and then "20240105113000".
    QString compact = text;
    compact.remove(u' ');
    compact = with_seconds(compact);
    // Fourteen characters hold a full date and time; anything longer, such as a leftover zone, is
    // refused.
    if (compact.size() > 14)
        return std::nullopt;
    if (const auto r = py_strptime(compact, u"%Y%m%d%H%M%S"))
        return py_timestamp(*r);
    return std::nullopt;
}

// Counts back in calendar days, so a clock change in between does not move the result off
// midnight.
double epg_history_cutoff(double now) {
    const time_t t = static_cast<time_t>(now);
    struct tm tm {};
    localtime_r(&t, &tm);
    int y = 0, m = 0, d = 0;
    civil_from_days(days_from_civil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) -
                        EPG_KEEP_HISTORY_DAYS,
                    y, m, d);
    return py_local_timestamp(y, m, d, 0, 0, 0);
}
