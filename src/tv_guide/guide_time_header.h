#pragma once
// The TV guide timeline's header for its one-minute columns: one heading over each half hour of
// columns.

#include <QHeaderView>
#include <QStringList>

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
