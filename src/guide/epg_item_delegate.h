#pragma once
// The row delegate of the sidebar and the guide panel's list: rows are painted word-wrapped and
// never elided, and their heights are measured for the wrapped text, once per text and width.
// Now-playing cards that the list gives back are kept for the next rows that need one.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>
#include <optional>

class SidebarEpgCard;

class EpgItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int _SIZE_CACHE_MAX = 60000;

    explicit EpgItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // A card the list gives back (its row left the view, was removed or the list was cleared)
    // is hidden and kept, up to SPARE_CARDS_MAX, instead of deleted: building and polishing a
    // card costs far more than filling one. Every other widget is deleted as usual.
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    // A kept card, looking like a new one, or null when none is kept.
    SidebarEpgCard* take_spare_card();
    static constexpr int SPARE_CARDS_MAX = 128;

    // (display text, width); a row without display text has no text, distinct from "".
    struct SizeKey {
        std::optional<QString> text;
        int width = 0;
        bool operator==(const SizeKey&) const = default;
        friend size_t qHash(const SizeKey& key, size_t seed = 0) noexcept {
            return qHashMulti(seed, key.text.has_value(), key.text.value_or(QString()), key.width);
        }
    };
    mutable QHash<SizeKey, QSize> _size_cache;
    mutable QList<QPointer<SidebarEpgCard>> _spare_cards;
};
