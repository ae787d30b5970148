/*
 * Matches date and time text against a strptime-style format and turns the result into seconds
 * since the epoch. Matcher recurses over text and format together: match handles one format item
 * and calls itself for the rest, so a failed remainder makes it try another length. py_strptime
 * starts that walk and then checks the limits that need the finished values. py_timestamp applies
 * the parsed offset or, through py_local_timestamp, the process's zone rules.
 */
#include "base/pytime.h"

#include <ctime>
#include <functional>

namespace {

bool is_leap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Needs m in 1-12, since it indexes the table directly; py_strptime tests the month first.
int days_in_month(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && is_leap(y) ? 29 : days[m - 1];
}

// White space as the text functions of the source language see it.
bool is_blank(QChar c) {
    const char16_t u = c.unicode();
    // QChar::isSpace does not count U+001C to U+001F, so they are added by hand.
    return c.isSpace() || (u >= 0x1c && u <= 0x1f);
}

bool is_digit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}
int dval(QChar c) {
    return c.unicode() - u'0';
}

// Failed branches leave their values in r; the branch that succeeds writes its fields again. So r
// counts only once match has returned true with invalid still false.
struct Matcher {
    QStringView text;
    QStringView format;
    StrptimeResult r;
    int zone_text_start = -1;
    int zone_text_end = -1;

    // Each directive offers its candidate lengths in the order the reference regex tries them.
    bool match(qsizetype ti, qsizetype fi) {
        if (fi == format.size())
            return ti == text.size();
        const QChar f = format[fi];
        if (is_blank(f)) {
            qsizetype fe = fi;
            while (fe < format.size() && is_blank(format[fe]))
                ++fe;
            if (ti >= text.size() || !is_blank(text[ti]))
                return false;
            qsizetype te = ti;
            while (te < text.size() && is_blank(text[te]))
                ++te;
            // \s+ is greedy: longest run first.
            for (qsizetype e = te; e > ti; --e)
                if (match(e, fe))
                    return true;
            return false;
        }
        // A lone % at the end of the format has no directive letter and is compared as an ordinary
        // character.
        if (f != u'%' || fi + 1 >= format.size()) {
            if (ti >= text.size())
                return false;
            if (text[ti] != f && text[ti].toCaseFolded() != f.toCaseFolded())
                return false;
            return match(ti + 1, fi + 1);
        }
        const QChar d = format[fi + 1];
        const qsizetype next = fi + 2;
        // Gives -1 unless n digits stand at ti; that is below every lower bound passed to
        // try_field, so the range tests fail.
        auto digits = [&](qsizetype n) {
            if (ti + n > text.size())
                return -1;
            int v = 0;
            for (qsizetype i = 0; i < n; ++i) {
                if (!is_digit(text[ti + i]))
                    return -1;
                v = v * 10 + dval(text[ti + i]);
            }
            return v;
        };
        // A length is kept only if the rest of the format matches too. With "%m%d" and "11", month
        // 11 leaves nothing for the day, so the month is reread as 1 and the day becomes 1.
        auto try_field = [&](int& field, int lo2, int hi2, int lo1, int hi1) {
            const int two = digits(2);
            if (two >= lo2 && two <= hi2) {
                field = two;
                if (match(ti + 2, next))
                    return true;
            }
            const int one = digits(1);
            if (one >= lo1 && one <= hi1) {
                field = one;
                if (match(ti + 1, next))
                    return true;
            }
            return false;
        };
        switch (d.unicode()) {
        case u'%':
            return ti < text.size() && text[ti] == u'%' && match(ti + 1, next);
        case u'Y': {
            const int v = digits(4);
            if (v < 0)
                return false;
            r.year = v;
            return match(ti + 4, next);
        }
        case u'm':
            return try_field(r.month, 1, 12, 1, 9);
        case u'd': {
            if (try_field(r.day, 1, 31, 1, 9))
                return true;
            // " [1-9]": a blank-padded day
            if (ti + 1 < text.size() && text[ti] == u' ' && is_digit(text[ti + 1]) &&
                text[ti + 1] != u'0') {
                r.day = dval(text[ti + 1]);
                return match(ti + 2, next);
            }
            return false;
        }
        case u'H':
            return try_field(r.hour, 0, 23, 0, 9);
        case u'M':
            return try_field(r.minute, 0, 59, 0, 9);
        case u'S':
            // 60 and 61 are taken as two digits here and refused later by py_strptime.
            return try_field(r.second, 0, 61, 0, 9);
        case u'z':
            return match_zone(ti, next);
        default:
            return false;
        }
    }

    bool match_zone(qsizetype ti, qsizetype next) {
        if (ti < text.size() && text[ti] == u'Z') {
            r.utc_offset_seconds = 0;
            zone_text_start = zone_text_end = -1;
            if (match(ti + 1, next))
                return true;
        }
        if (ti >= text.size() || (text[ti] != u'+' && text[ti] != u'-'))
            return false;
        const int sign = text[ti] == u'-' ? -1 : 1;
        auto two = [&](qsizetype at, int max_first) {
            if (at + 2 > text.size() || !is_digit(text[at]) || !is_digit(text[at + 1]))
                return -1;
            if (dval(text[at]) > max_first)
                return -1;
            return dval(text[at]) * 10 + dval(text[at + 1]);
        };
        // Hours up to 99 pass at this point; the limit of 24 is applied only after a full match.
        const int hh = two(ti + 1, 9);
        if (hh < 0)
            return false;
        const qsizetype after_h = ti + 3;
        for (int colon1 = 1; colon1 >= 0; --colon1) {
            qsizetype at = after_h;
            if (colon1) {
                if (at >= text.size() || text[at] != u':')
                    continue;
                ++at;
            }
            // A first digit of at most 5 keeps the minutes, and the seconds below, within 00-59.
            const int mm = two(at, 5);
            if (mm < 0)
                continue;
            at += 2;
            // Optional seconds, with or without a colon, then none.
            for (int variant = 0; variant < 3; ++variant) {
                qsizetype e = at;
                int ss = 0;
                bool colon2 = false;
                if (variant < 2) {
                    colon2 = variant == 0;
                    if (colon2) {
                        if (e >= text.size() || text[e] != u':')
                            continue;
                        ++e;
                    }
                    ss = two(e, 5);
                    if (ss < 0)
                        continue;
                    e += 2;
                }
                if (!match(e, next))
                    continue;
                // A colon after the hours asks for one before the seconds too.
                if (variant < 2 && (colon1 != 0) != colon2)
                    return fail_after_match();
                if (hh >= 24)
                    return fail_after_match();
                // The sign covers the whole sum: -01:30 gives -(3600 + 1800) = -5400.
                r.utc_offset_seconds = sign * (hh * 3600 + mm * 60 + ss);
                return true;
            }
        }
        return false;
    }

    // The first full match decides; an invalid value there is no match at all.
    bool fail_after_match() {
        // Returning true ends the search without trying other readings, and py_strptime then
        // rejects the text. "+05:3015" ends here: a colon after the hours but none before the
        // seconds.
        invalid = true;
        return true;
    }
    bool invalid = false;
};

} // namespace

std::optional<StrptimeResult> py_strptime(QStringView text, QStringView format) {
    Matcher m{text, format, {}};
    if (!m.match(0, 0) || m.invalid)
        return std::nullopt;
    const StrptimeResult& r = m.r;
    // The day's limit depends on the year and month, which may follow it in the format, so it is
    // checked only now. Without %Y the year is 1900, no leap year, and 29 February is refused.
    if (r.month < 1 || r.month > 12 || r.day < 1 || r.day > days_in_month(r.year, r.month))
        return std::nullopt;
    if (r.hour > 23 || r.minute > 59 || r.second > 59)
        return std::nullopt;
    if (r.year < 1)
        return std::nullopt;
    return r;
}

// Years are counted from 1 March, which puts the leap day last, in eras of 400 years or 146097
// days. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 +
// 135080 - 719468 = 0.
long long days_from_civil(int y, int m, int d) {
    y -= m <= 2;
    // Integer division truncates towards zero, so negative years are shifted by 399 to round down;
    // yoe then stays within 0-399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civil_from_days(long long z, int& year, int& month, int& day) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year before, so they add one: day 0 has y
    // 1969 and month 1, giving 1970.
    year = static_cast<int>(y + (month <= 2));
}

namespace {

// Reads the fields as if they were UTC, so subtracting an instant from its local reading gives the
// zone offset.
long long naive_seconds(int y, int mo, int d, int h, int mi, int s) {
    return days_from_civil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}

// The local wall-clock time of instant u, as naive seconds.
long long local_of(long long u) {
    const time_t t = static_cast<time_t>(u);
    struct tm tm {};
    localtime_r(&t, &tm);
    return naive_seconds(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                         tm.tm_sec);
}

} // namespace

double py_local_timestamp(int year, int month, int day, int hour, int minute, int second) {
    // Solve local(u) == t for u; with two solutions take the earlier, in a gap use the offset
    // from before the gap.
    const long long t = naive_seconds(year, month, day, hour, minute, second);
    const long long a = local_of(t) - t;
    const long long u1 = t - a;
    const long long t1 = local_of(u1);
    long long b;
    if (t1 == t) {
        // u1 fits, but a repeated hour has an earlier fit, which the offset of a day before
        // reveals. If +2 h becomes +1 h at 01:00 UTC, 02:30 gives u1 = 01:30 UTC and u2 = 00:30
        // UTC, and u2 wins.
        const long long u2 = u1 - 86400;
        b = local_of(u2) - u2;
        if (a == b)
            return static_cast<double>(u1);
    } else {
        b = t1 - u1;
    }
    const long long u2 = t - b;
    const long long t2 = local_of(u2);
    if (t2 == t)
        return static_cast<double>(u2);
    if (t1 == t)
        return static_cast<double>(u1);
    // Neither fits, so t lies in a gap. The smaller offset, from before the change, gives the
    // later instant: with +1 h turning into +2 h, 02:30 yields 01:30 and 00:30 UTC, and 01:30 is
    // returned.
    return static_cast<double>(std::max(u1, u2));
}

double py_timestamp(const StrptimeResult& r) {
    // Tests whether an offset is present, not whether it is nonzero, so Z does not fall through to
    // local time.
    if (r.utc_offset_seconds)
        return static_cast<double>(
            naive_seconds(r.year, r.month, r.day, r.hour, r.minute, r.second) -
            *r.utc_offset_seconds);
    return py_local_timestamp(r.year, r.month, r.day, r.hour, r.minute, r.second);
}
