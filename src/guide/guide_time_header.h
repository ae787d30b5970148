#pragma once
// The TV guide timeline's parts that its one-minute columns need: a header that writes one
// heading over each half hour of columns, and a cell painter that frames programme cells only,
// since grid lines every minute would hatch the empty stretches.

#include <QColor>
#include <QHeaderView>
#include <QStringList>
#include <QStyledItemDelegate>

class GuideTimeHeader : public QHeaderView {
public:
    explicit GuideTimeHeader(QWidget* parent = nullptr);

    // One label per group of `columns_per_label` sections, from section 0 on.
    void set_labels(const QStringList& labels, int columns_per_label);
    const QStringList& labels() const { return _labels; }
    int columns_per_label() const { return _per_label; }

    // As high as a header whose sections carry a clock time, like the channel column's.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList _labels;
    int _per_label = 1;
};

class GuideCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QColor border{QStringLiteral("#444444")};
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
