/*
 * Wraps a message by measuring it with a Qt font sized as the player's own text would be at the
 * picture's height. fit_osd_text turns the picture's size into a font and a line width, then hands
 * each existing line to fit_line, which fills lines greedily with the pieces that pieces_of cuts.
 * Nothing is kept between calls.
 */
#include "controls/osd_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double MPV_OSD_FONT_SIZE = 55.0;
constexpr double MPV_OSD_MARGIN_X = 25.0;
constexpr double MPV_SCALED_HEIGHT = 720.0;

bool breaks_after(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('/') || c == QLatin1Char('\\') ||
           c == QLatin1Char('_') || c == QLatin1Char('-');
}

// The text cut after each break character: the pieces a line is made of.
QStringList pieces_of(const QString& line) {
    QStringList out;
    int start = 0;
    for (int i = 0; i < line.size(); ++i) {
        if (breaks_after(line[i])) {
            out << line.mid(start, i + 1 - start);
            start = i + 1;
        }
    }
    if (start < line.size())
        out << line.mid(start);
    return out;
}

// One line broken into lines that fit `room`.
QStringList fit_line(const QString& line, const QFontMetricsF& metrics, double room) {
    const auto fits = [&](const QString& s) {
        // Trimmed, so the space that ends a piece does not push out a word that fits without it.
        return metrics.horizontalAdvance(s.trimmed()) <= room;
    };
    QStringList lines;
    QString current;
    for (const QString& piece : pieces_of(line)) {
        if (fits(current + piece)) {
            current += piece;
            continue;
        }
        if (!current.isEmpty())
            lines << std::exchange(current, QString());
        if (fits(piece)) {
            current = piece;
            continue;
        }
        // Too long alone: cut between characters (whole graphemes).
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, piece);
        int from = 0;
        // toNextBoundary gives -1 past the end, which stops the loop. The last chunk stays in
        // `current`, so the next piece can join it.
        for (int at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
            const QString chunk = piece.mid(from, at - from);
            // A single grapheme wider than the room still gets its own line; the empty check keeps
            // a blank line from going in before it.
            if (!current.isEmpty() && !fits(current + chunk))
                lines << std::exchange(current, QString());
            current += chunk;
            from = at;
        }
    }
    // An empty line yields one empty string, so blank lines survive the join in fit_osd_text.
    if (!current.isEmpty() || lines.isEmpty())
        lines << current;
    return lines;
}

} // namespace

QString fit_osd_text(const QString& text, const QSize& picture) {
    if (picture.isEmpty() || text.isEmpty())
        return text;
    // A 1280 x 720 picture gives scale 1, a 55 px font and 1230 px of room; 640 x 360 gives 28 px
    // and 615.
    const double scale = picture.height() / MPV_SCALED_HEIGHT;
    QFont font(QStringLiteral("sans-serif"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(MPV_OSD_FONT_SIZE * scale))));
    const QFontMetricsF metrics(font);
    const double room = picture.width() - 2 * MPV_OSD_MARGIN_X * scale;
    if (room <= 0)
        return text;
    QStringList out;
    for (const QString& line : text.split(QLatin1Char('\n')))
        out << fit_line(line, metrics, room);
    return out.join(QLatin1Char('\n'));
}
