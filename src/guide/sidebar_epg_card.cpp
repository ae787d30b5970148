#include "guide/sidebar_epg_card.h"

#include "platform/app_constants.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

QLabel* time_label(const QString& initial_sheet) {
    auto* label = new QLabel(QStringLiteral("--:--"));
    label->setMinimumWidth(40);
    label->setStyleSheet(initial_sheet);
    return label;
}

} // namespace

SidebarEpgCard::SidebarEpgCard(QWidget* parent) : QWidget(parent) {
    setProperty(EPG_CARD_MARKER, true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(8);
    row->setAlignment(Qt::AlignVCenter);

    iconLabel = new QLabel();
    iconLabel->setFixedSize(CHANNEL_ICON_W, CHANNEL_ICON_H);
    iconLabel->setAlignment(Qt::AlignCenter);
    iconLabel->setScaledContents(false);
    iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // No empty logo place: the label shows once a logo is put in.
    iconLabel->hide();
    row->addWidget(iconLabel, 0, Qt::AlignVCenter);

    auto* text = new QVBoxLayout();
    text->setContentsMargins(0, 0, 0, 0);
    text->setSpacing(4);
    // Names and titles wrap and are never elided: the card grows instead. They come from
    // playlists and guides, so they are never read as rich text.
    channelLabel = new QLabel(QString());
    channelLabel->setWordWrap(true);
    channelLabel->setTextFormat(Qt::PlainText);
    eventLabel = new QLabel(QString());
    eventLabel->setWordWrap(true);
    eventLabel->setTextFormat(Qt::PlainText);
    text->addWidget(channelLabel);
    text->addWidget(eventLabel);

    auto* bar = new QHBoxLayout();
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(6);
    const QString sheet = QStringLiteral("color: #7a8ba6; font-size: 11px;");
    startLabel = time_label(sheet);
    progress = new QProgressBar();
    progress->setRange(0, 100);
    progress->setTextVisible(false);
    progress->setFixedHeight(10);
    progress->setMinimumWidth(80);
    endLabel = time_label(sheet);
    bar->addWidget(startLabel, 0);
    bar->addWidget(progress, 1);
    bar->addWidget(endLabel, 0);
    text->addLayout(bar);
    row->addLayout(text, 1);
}

void SidebarEpgCard::clear_content() {
    iconLabel->clear();
    iconLabel->hide();
    channelLabel->clear();
    eventLabel->clear();
    startLabel->setText(QStringLiteral("--:--"));
    endLabel->setText(QStringLiteral("--:--"));
    progress->reset();
}

SidebarEpgCard* as_epg_card(QWidget* widget) {
    if (!widget || !widget->property(EPG_CARD_MARKER).toBool())
        return nullptr;
    return qobject_cast<SidebarEpgCard*>(widget);
}
