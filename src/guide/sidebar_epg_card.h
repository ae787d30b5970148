#pragma once
// The now-playing card of a sidebar row: the channel logo (no place kept while there is none),
// the channel name, the programme on now and a bar row with its start time, progress and end
// time.

#include <QWidget>

class QLabel;
class QProgressBar;

class SidebarEpgCard : public QWidget {
    Q_OBJECT
public:
    explicit SidebarEpgCard(QWidget* parent = nullptr);

    // Back to what a new card shows: no logo, no name or title, "--:--" for both times and an
    // empty bar; its style sheets stay.
    void clear_content();

    QLabel* iconLabel = nullptr;
    QLabel* channelLabel = nullptr;
    QLabel* eventLabel = nullptr;
    QLabel* startLabel = nullptr;
    QLabel* endLabel = nullptr;
    QProgressBar* progress = nullptr;
};

// The marker every card carries (as a dynamic property, true): a row widget is a card only
// with it.
inline constexpr const char* EPG_CARD_MARKER = "_is_epg_widget";

// The card on a row, or null when `widget` is none or carries no marker.
SidebarEpgCard* as_epg_card(QWidget* widget);
