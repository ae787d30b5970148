#pragma once
// A single-column list whose rows may differ in height, laid out from heights it keeps per row:
// a new or changed row is measured once, alone, and moves the rows below it by a sum, so adding
// a row costs the same at row 40 as at row 200,000. Only a change of width, font or style, or a
// reordering, measures every row again. Rows are as wide as the viewport.

#include "browser/row_heights.h"

#include <QListWidget>
#include <QSet>

#include <vector>

class MeasuredListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit MeasuredListWidget(QWidget* parent = nullptr);

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;
    // Leaves rows of one height for their own: the rows from `first` on take the heights given
    // (-1: measured), as their maker knows them, so that a long list is not asked each row's
    // size. Rows changed meanwhile, and any before `first`, are measured.
    void leave_uniform_sizes(int first, const std::vector<int>& heights);

protected:
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    QSize viewportSizeHint() const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                     const QList<int>& roles = QList<int>()) override;
    void reset() override;

private:
    // `uniform` is the height of rows that give no size of their own, or -1 to ask the delegate.
    int measure(int row, int uniform) const;
    // The one height of a list of uniform rows: its last row's.
    int uniform_height() const;
    // Every row measured again when the width changed or the rows were reordered.
    void ensure_measured() const;
    void update_scroll_range();
    // Rows from `from` on that changed while the rows had one height move `by` rows; with `by`
    // below 0, the -by rows from `from` are removed and forgotten.
    void shift_changed_rows(int from, int by);
    QModelIndex row_index(int row) const;

    mutable RowHeights _rows;
    mutable int _measured_width = -1;
    mutable bool _remeasure = true;
    // Rows laid out at one height, taken from the last row, as the base list does.
    mutable bool _measured_uniform = false;
    // Rows told to be removed that the model still holds.
    int _removing = 0;
    // Rows whose size may have changed while the rows had one height.
    QSet<int> _changed_while_uniform;
};
