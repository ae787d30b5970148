#pragma once
// The now-playing card of a sidebar row: the channel logo (no place kept while there is none),
// the channel name, the programme on now and a bar row with its start time, progress and end
// time. A card is the row's data, painted by the row delegate: rows with cards cost the list no
// widgets, and a card row that comes back into view shows its card at once.

#include <QColor>
#include <QFont>
#include <QMetaType>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <optional>

class QListWidgetItem;
class QPainter;

struct SidebarEpgCard {
    QPixmap logo; // scaled into 48 x 28; a null pixmap keeps no logo place
    QString channel;
    QString event;
    QString start = QStringLiteral("--:--");
    QString end = QStringLiteral("--:--");
    int progress = 0; // 0 to 100

    // Colours of the current theme; until styled, those of a new card.
    QColor channel_colour = QColor(0x1a, 0x1c, 0x1f);
    QColor event_colour = QColor(0x2b, 0x7c, 0xff);
    QColor time_colour = QColor(0x7a, 0x8b, 0xa6);
    QColor bar_track = QColor(0xdf, 0xe7, 0xf6);
    QColor bar_border = QColor(0xd9, 0xdc, 0xe3);
    QColor bar_chunk = QColor(0x2b, 0x7c, 0xff);

    bool operator==(const SidebarEpgCard& other) const;
};
Q_DECLARE_METATYPE(SidebarEpgCard)

// The row role that holds a row's card.
inline constexpr int EPG_CARD_ROLE = Qt::UserRole + 16;

// The card on a row, or nullopt when the row has none.
std::optional<SidebarEpgCard> epg_card_of(const QListWidgetItem* item);
void set_epg_card(QListWidgetItem* item, const SidebarEpgCard& card);
void clear_epg_card(QListWidgetItem* item);

// Where the parts of a card `width` pixels wide lie, the card at (0, 0). Names and titles wrap
// (inside a word when one word is wider than the card) and are never elided: the card grows.
struct EpgCardLayout {
    QRect logo;
    QRect channel;
    QRect event;
    QRect start;
    QRect bar;
    QRect end;
    int height = 0;
    // Every line of the name within its place.
    bool channel_fits = false;
};
// Right to left the card is the mirror image: logo and start time on the right, the bar
// filling from the right, the text aligned right.
EpgCardLayout epg_card_layout(const SidebarEpgCard& card, int width, const QFont& base,
                              Qt::LayoutDirection direction = Qt::LeftToRight);
// The card's width in a list whose viewport is `viewport_width` wide.
int epg_card_width(int viewport_width);
// The card drawn with its top left corner at `at`.
void paint_epg_card(QPainter* painter, const QPoint& at, const SidebarEpgCard& card, int width,
                    const QFont& base, Qt::LayoutDirection direction = Qt::LeftToRight);
