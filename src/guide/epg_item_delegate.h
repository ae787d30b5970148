#pragma once
// The row delegate of the sidebar and the guide panel's list: rows are painted word-wrapped and
// never elided, and their heights are measured for the wrapped text, once per text and width.
// A row that holds a now-playing card is painted as that card.

#include <QHash>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>
#include <optional>

class EpgItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int _SIZE_CACHE_MAX = 60000;

    explicit EpgItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // A row's icon takes the list's whole icon box, whatever the logo's shape, so that every
    // row's name starts at one place.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

public:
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
};
