#include "guide/xmltv_time.h"

#include "app/constants.h"
#include "app/pytime.h"

#include <ctime>

namespace {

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

} // namespace

std::optional<double> parse_xmltv_time(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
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
    QString compact = text;
    compact.remove(u' ');
    compact = with_seconds(compact);
    if (compact.size() > 14)
        return std::nullopt;
    if (const auto r = py_strptime(compact, u"%Y%m%d%H%M%S"))
        return py_timestamp(*r);
    return std::nullopt;
}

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
