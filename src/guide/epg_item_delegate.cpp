#include "guide/epg_item_delegate.h"

#include "guide/sidebar_epg_card.h"
#include "platform/app_constants.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

std::optional<SidebarEpgCard> epg_card(const QModelIndex& index) {
    const QVariant v = index.data(EPG_CARD_ROLE);
    if (!v.isValid() || v.metaType() != QMetaType::fromType<SidebarEpgCard>())
        return std::nullopt;
    return v.value<SidebarEpgCard>();
}

} // namespace

EpgItemDelegate::EpgItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void EpgItemDelegate::initStyleOption(QStyleOptionViewItem* option,
                                      const QModelIndex& index) const {
    // The view's icon size, before the icon's own shape replaces it.
    const QSize box = option->decorationSize;
    QStyledItemDelegate::initStyleOption(option, index);
    if ((option->features & QStyleOptionViewItem::HasDecoration) && box.isValid())
        option->decorationSize = box;
}

void EpgItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.textElideMode = Qt::ElideNone;
    opt.features |= QStyleOptionViewItem::WrapText;
    // Every row as a middle row: no first or last row looks of the style.
    opt.viewItemPosition = QStyleOptionViewItem::Middle;
    const std::optional<SidebarEpgCard> card = epg_card(index);
    // A row that carries a widget or a card is drawn by it: its own text and icon would show
    // at its edges.
    const auto* view = qobject_cast<const QAbstractItemView*>(opt.widget);
    if (card || (view && view->indexWidget(index))) {
        opt.text.clear();
        opt.icon = QIcon();
        opt.features &= ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration);
    }
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    if (!card)
        return;
    // As wide as the row's own size says, 3 px below its top (the row is 6 px taller).
    const QSize hint = index.data(Qt::SizeHintRole).toSize();
    const int width = hint.isValid() ? std::min(hint.width(), option.rect.width())
                                     : epg_card_width(option.rect.width());
    // Right to left the card keeps to the row's right edge.
    const int left =
        option.direction == Qt::RightToLeft ? option.rect.right() + 1 - width : option.rect.left();
    paint_epg_card(painter, QPoint(left, option.rect.top() + 3), *card, width, option.font,
                   option.direction);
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
