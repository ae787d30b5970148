#include "guide/epg_item_delegate.h"

#include "guide/sidebar_epg_card.h"
#include "platform/app_constants.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>

EpgItemDelegate::EpgItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void EpgItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.textElideMode = Qt::ElideNone;
    opt.features |= QStyleOptionViewItem::WrapText;
    // Every row as a middle row: no first or last row looks of the style.
    opt.viewItemPosition = QStyleOptionViewItem::Middle;
    // A row that carries a widget (a now-playing card) is drawn by it: its own text and icon
    // would show at the card's edges.
    const auto* view = qobject_cast<const QAbstractItemView*>(opt.widget);
    if (view && view->indexWidget(index)) {
        opt.text.clear();
        opt.icon = QIcon();
        opt.features &= ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration);
    }
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
}

QSize EpgItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    ++EPG_SIZEHINT_CALLS;
    const QVariant explicit_size = index.data(Qt::SizeHintRole);
    if (explicit_size.isValid()) {
        const QSize s = explicit_size.toSize();
        if (s.isValid())
            return s;
    }
    const QVariant display = index.data(Qt::DisplayRole);
    const SizeKey key{display.isValid() ? std::optional<QString>(display.toString()) : std::nullopt,
                      option.rect.width()};
    const auto hit = _size_cache.constFind(key);
    if (hit != _size_cache.constEnd())
        return *hit;
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.textElideMode = Qt::ElideNone;
    opt.features |= QStyleOptionViewItem::WrapText;
    const QSize size = QStyledItemDelegate::sizeHint(opt, index);
    // Emptied whole at the cap: cheaper than evicting entries one by one.
    if (_size_cache.size() >= _SIZE_CACHE_MAX)
        _size_cache.clear();
    _size_cache.insert(key, size);
    return size;
}

void EpgItemDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    SidebarEpgCard* card = as_epg_card(editor);
    if (!card || _spare_cards.size() >= SPARE_CARDS_MAX) {
        QStyledItemDelegate::destroyEditor(editor, index);
        return;
    }
    card->hide();
    _spare_cards.append(card);
}

SidebarEpgCard* EpgItemDelegate::take_spare_card() {
    while (!_spare_cards.isEmpty()) {
        if (SidebarEpgCard* card = _spare_cards.takeLast().data()) {
            card->clear_content();
            return card;
        }
    }
    return nullptr;
}
