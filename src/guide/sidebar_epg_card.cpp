/*
 * Measures and paints a sidebar row's card, and keeps the card in the list item's data under
 * EPG_CARD_ROLE. Painting starts by running the layout again, and both use the same fonts and
 * wrapping, so lines are drawn where they were measured. Nothing is remembered between calls: a
 * row height taken from the layout matches the painting only when card, width and base font are
 * the same in both. Positions are worked out left to right and mirrored at the end.
 */
#include "guide/sidebar_epg_card.h"

#include "platform/app_constants.h"

#include <QFontMetrics>
#include <QListWidgetItem>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MARGIN = 6;
constexpr int SPACING = 8;
constexpr int TEXT_SPACING = 4;
constexpr int BAR_SPACING = 6;
constexpr int TIME_MIN_WIDTH = 40;
constexpr int BAR_HEIGHT = 10;
constexpr int EVENT_PADDING = 2;

// The pixel size is fixed here and in the two fonts below, so the size of `base` has no effect;
// its family and other traits carry over.
QFont channel_font(const QFont& base) {
    QFont f(base);
    f.setPixelSize(14);
    f.setWeight(QFont::DemiBold);
    return f;
}

QFont event_font(const QFont& base) {
    QFont f(base);
    f.setPixelSize(12);
    return f;
}

QFont time_font(const QFont& base) {
    QFont f(base);
    f.setPixelSize(11);
    return f;
}

// The text wrapped at `width`: at word boundaries, inside a word only when it is wider than
// the line. Gives the height and whether every line keeps within the width.
struct Wrapped {
    int height = 0;
    bool fits = true;
};
Wrapped lay_out(QTextLayout& layout, int width, Qt::LayoutDirection direction = Qt::LeftToRight) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Right to left, each line starts at the right edge of its place.
    if (direction == Qt::RightToLeft) {
        option.setTextDirection(Qt::RightToLeft);
        option.setAlignment(Qt::AlignRight);
    }
    layout.setTextOption(option);
    Wrapped out;
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width comes first: it is what fills the line with text, and the height and natural
        // width read below depend on it.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        if (line.naturalTextWidth() > width + 0.5)
            out.fits = false;
    }
    layout.endLayout();
    // Rounded up, so that 33.2 becomes 34 and the last line is not cut short.
    out.height = static_cast<int>(std::ceil(y));
    return out;
}

// The text's own height when empty: a label keeps one line.
int text_height(const QString& text, const QFont& font, int width, bool* fits = nullptr) {
    // An empty text leaves `fits` untouched, so the caller has to set it beforehand;
    // epg_card_layout starts with true.
    if (text.isEmpty())
        return QFontMetrics(font).height();
    QTextLayout layout(text, font);
    const Wrapped w = lay_out(layout, std::max(1, width));
    if (fits)
        *fits = w.fits;
    return std::max(w.height, QFontMetrics(font).height());
}

void draw_text(QPainter* p, const QRect& place, const QString& text, const QFont& font,
               const QColor& colour, Qt::LayoutDirection direction) {
    if (text.isEmpty())
        return;
    QTextLayout layout(text, font);
    // The same lower limit of 1 as in text_height, so the text breaks as it was measured.
    lay_out(layout, std::max(1, place.width()), direction);
    p->setPen(colour);
    layout.draw(p, place.topLeft());
}

} // namespace

// Logos are compared by cache key, not by pixels: copies of one pixmap are equal, pixmaps with the
// same pixels but separate data are not. A new field of the card has to be added here, or a change
// in it alone goes unnoticed.
bool SidebarEpgCard::operator==(const SidebarEpgCard& o) const {
    return logo.cacheKey() == o.logo.cacheKey() && channel == o.channel && event == o.event &&
           start == o.start && end == o.end && progress == o.progress &&
           channel_colour == o.channel_colour && event_colour == o.event_colour &&
           time_colour == o.time_colour && bar_track == o.bar_track && bar_border == o.bar_border &&
           bar_chunk == o.bar_chunk;
}

std::optional<SidebarEpgCard> epg_card_of(const QListWidgetItem* item) {
    if (!item)
        return std::nullopt;
    const QVariant v = item->data(EPG_CARD_ROLE);
    // A value of another type under this role counts as no card.
    if (!v.isValid() || v.metaType() != QMetaType::fromType<SidebarEpgCard>())
        return std::nullopt;
    return v.value<SidebarEpgCard>();
}

void set_epg_card(QListWidgetItem* item, const SidebarEpgCard& card) {
    if (item)
        item->setData(EPG_CARD_ROLE, QVariant::fromValue(card));
}

void clear_epg_card(QListWidgetItem* item) {
    if (item && item->data(EPG_CARD_ROLE).isValid())
        item->setData(EPG_CARD_ROLE, QVariant());
}

int epg_card_width(int viewport_width) {
    return viewport_width - 10;
}

EpgCardLayout epg_card_layout(const SidebarEpgCard& card, int width, const QFont& base,
                              Qt::LayoutDirection direction) {
    EpgCardLayout out;
    int x = MARGIN;
    const bool has_logo = !card.logo.isNull();
    if (has_logo)
        x += CHANNEL_ICON_W + SPACING;
    // At least 1, even for a card narrower than its margins. Without a logo a card 200 wide has x
    // = 6 and a text width of 188.
    const int text_width = std::max(1, width - MARGIN - x);
    const QFont cf = channel_font(base);
    const QFont ef = event_font(base);
    const QFont tf = time_font(base);
    bool fits = true;
    const int channel_h = text_height(card.channel, cf, text_width, &fits);
    // The padding is part of the event's place; paint_epg_card takes it off again before drawing.
    const int event_h = text_height(card.event, ef, text_width) + 2 * EVENT_PADDING;
    const QFontMetrics tm(tf);
    const int bar_row_h = std::max(tm.height(), BAR_HEIGHT);
    const int column_h = channel_h + TEXT_SPACING + event_h + TEXT_SPACING + bar_row_h;
    const int inner_h = std::max(column_h, has_logo ? CHANNEL_ICON_H : 0);
    out.height = MARGIN + inner_h + MARGIN;
    // The column is centred beside the logo.
    const int top = MARGIN + (inner_h - column_h) / 2;
    out.channel = QRect(x, top, text_width, channel_h);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a name at 6 with height
    // 17 ends at 22, and the event starts at 27.
    out.event = QRect(x, out.channel.bottom() + 1 + TEXT_SPACING, text_width, event_h);
    const int bar_top = out.event.bottom() + 1 + TEXT_SPACING;
    const int start_w = std::max(TIME_MIN_WIDTH, tm.horizontalAdvance(card.start));
    const int end_w = std::max(TIME_MIN_WIDTH, tm.horizontalAdvance(card.end));
    out.start = QRect(x, bar_top, start_w, bar_row_h);
    out.end = QRect(x + text_width - end_w, bar_top, end_w, bar_row_h);
    const int bar_x = out.start.right() + 1 + BAR_SPACING;
    // The bar takes what the two times leave. At width 200 without a logo and with times 40 wide,
    // the start covers 6 to 45, the end begins at 154, and the bar runs from 52 for 96 pixels.
    // Wide times can shrink it to 0.
    out.bar = QRect(bar_x, bar_top + (bar_row_h - BAR_HEIGHT) / 2,
                    std::max(0, out.end.left() - BAR_SPACING - bar_x), BAR_HEIGHT);
    if (has_logo)
        out.logo =
            QRect(MARGIN, MARGIN + (inner_h - CHANNEL_ICON_H) / 2, CHANNEL_ICON_W, CHANNEL_ICON_H);
    out.channel_fits = fits;
    if (direction == Qt::RightToLeft) {
        // The mirror image: the logo and the start time on the right, the end time on the left.
        const auto mirror = [width](QRect& r) {
            // A missing logo stays a null rectangle. At width 200 a start time covering 6 to 45
            // moves to 154 to 193.
            if (!r.isNull())
                r.moveLeft(width - 1 - r.right());
        };
        for (QRect* r : {&out.logo, &out.channel, &out.event, &out.start, &out.bar, &out.end})
            mirror(*r);
    }
    return out;
}

void paint_epg_card(QPainter* p, const QPoint& at, const SidebarEpgCard& card, int width,
                    const QFont& base, Qt::LayoutDirection direction) {
    const EpgCardLayout l = epg_card_layout(card, width, base, direction);
    p->save();
    p->translate(at);
    // The clip is set after the translation, so it is in card coordinates; it keeps wide words and
    // large logos out of neighbouring rows.
    p->setClipRect(QRect(0, 0, width, l.height));
    if (!card.logo.isNull()) {
        // Centred in its place, as scaled.
        const QSize size = card.logo.deviceIndependentSize().toSize();
        // The size is in device independent pixels: a 96 x 56 pixmap with a ratio of 2 is centred
        // as 48 x 28.
        const QPoint corner(l.logo.x() + (l.logo.width() - size.width()) / 2,
                            l.logo.y() + (l.logo.height() - size.height()) / 2);
        p->drawPixmap(corner, card.logo);
    }
    draw_text(p, l.channel, card.channel, channel_font(base), card.channel_colour, direction);
    draw_text(p, l.event.adjusted(0, EVENT_PADDING, 0, -EVENT_PADDING), card.event,
              event_font(base), card.event_colour, direction);
    p->setFont(time_font(base));
    p->setPen(card.time_colour);
    p->setLayoutDirection(direction);
    const Qt::Alignment times = Qt::AlignLeading | Qt::AlignVCenter;
    p->drawText(l.start, static_cast<int>(QStyle::visualAlignment(direction, times)), card.start);
    p->drawText(l.end, static_cast<int>(QStyle::visualAlignment(direction, times)), card.end);
    if (l.bar.width() > 0) {
        p->setRenderHint(QPainter::Antialiasing, true);
        // Half a pixel inwards, so the 1 pixel border runs through pixel centres and stays sharp
        // with antialiasing.
        const QRectF groove = QRectF(l.bar).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal radius = BAR_HEIGHT / 2.0;
        p->setPen(QPen(card.bar_border, 1));
        p->setBrush(card.bar_track);
        p->drawRoundedRect(groove, radius, radius);
        const int value = std::clamp(card.progress, 0, 100);
        if (value > 0) {
            // One pixel further in, clear of the border. A bar 96 wide has a groove of 95 and a
            // full chunk of 93, so a progress of 50 fills 46.5.
            QRectF chunk = groove.adjusted(1, 1, -1, -1);
            // Taken before the width changes: setWidth keeps the left edge and moves the right
            // one.
            const qreal right = chunk.right();
            chunk.setWidth(chunk.width() * value / 100.0);
            // Right to left the bar fills from its right end.
            if (direction == Qt::RightToLeft)
                chunk.moveRight(right);
            p->setPen(Qt::NoPen);
            p->setBrush(card.bar_chunk);
            p->drawRoundedRect(chunk, radius - 1, radius - 1);
        }
    }
    p->restore();
}
