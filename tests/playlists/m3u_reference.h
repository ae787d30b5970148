#pragma once
// A slow, literal reading of the playlist rules, used as the oracle for the fast parser in the
// random-input tests: split lines, strip, then look each value up in the plainest way.

#include "base/pysem.h"
#include "playlist_gen.h"

#include <QStringList>
#include <vector>

namespace m3u_reference {

inline std::optional<QString> marker_value(const QString& line, const QString& marker) {
    const QStringList parts = line.split(marker);
    if (parts.size() < 2)
        return std::nullopt;
    return parts[1].split(u'"')[0];
}

inline bool i_like(QChar c) {
    return c == u'i' || c == u'I' || c == QChar(0x130) || c == QChar(0x131);
}

inline std::optional<QString> tvg_id_search(const QString& line) {
    for (qsizetype i = 0; i + 8 <= line.size(); ++i) {
        const QString head = line.mid(i, 8);
        if (head.left(4).compare(u"tvg-", Qt::CaseInsensitive) != 0 || !i_like(head[4]) ||
            head.mid(5).compare(u"d=\"", Qt::CaseInsensitive) != 0)
            continue;
        const qsizetype close = line.indexOf(u'"', i + 8);
        if (close >= 0)
            return line.mid(i + 8, close - i - 8);
    }
    return std::nullopt;
}

// The first comma outside double quotes; the last comma when none is outside them.
inline qsizetype title_comma(const QString& line) {
    const QStringList parts = line.split(u'"');
    qsizetype at = 0;
    for (qsizetype k = 0; k < parts.size(); ++k) {
        if (k % 2 == 0 && parts[k].contains(u','))
            return at + parts[k].indexOf(u',');
        at += parts[k].size() + 1;
    }
    return line.lastIndexOf(u',');
}

inline QString present(const QString& s) {
    return s.isNull() ? QStringLiteral("") : s;
}

// Line splitting one unit at a time, independent of the parser's block scan.
inline QList<QStringView> split_lines(QStringView s) {
    QList<QStringView> lines;
    qsizetype i = 0;
    while (i < s.size()) {
        const qsizetype start = i;
        while (i < s.size() && !py_is_line_boundary(s[i].unicode()))
            ++i;
        lines.append(s.sliced(start, i - start));
        if (i < s.size())
            i += (s[i] == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') ? 2 : 1;
    }
    return lines;
}

inline std::vector<playlist_gen::Expected> parse(const QString& data) {
    std::vector<playlist_gen::Expected> out;
    playlist_gen::Expected cur;
    for (QStringView raw : split_lines(data)) {
        const QString line = py_strip(raw).toString();
        if (line.startsWith(u"#EXTINF")) {
            if (const auto v = marker_value(line, QStringLiteral("tvg-name=\"")))
                cur.name = present(*v);
            else
                cur.name = present(line.mid(title_comma(line) + 1));
            const auto g = marker_value(line, QStringLiteral("group-title=\""));
            cur.category = present(g ? py_strip(*g).toString() : QString());
            const auto l = marker_value(line, QStringLiteral("tvg-logo=\""));
            cur.logo = l ? present(*l) : QString();
            cur.tvg_id = QString();
            if (py_lower(line).contains(u"tvg-id=\""))
                if (const auto id = tvg_id_search(line))
                    cur.tvg_id = present(*id);
        } else if (line.startsWith(u"http")) {
            playlist_gen::Expected r = cur;
            r.url = line;
            out.push_back(r);
        }
    }
    return out;
}

} // namespace m3u_reference
