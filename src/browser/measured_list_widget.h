#pragma once
// A single-column list whose rows may differ in height, laid out from heights it keeps per row:
// a new or changed row is measured once, alone, and moves the rows below it by a sum, so adding
// a row costs the same at row 40 as at row 200,000. Only a change of width, font or style, or a
// reordering, measures every row again. Rows are as wide as the viewport.

#include "browser/row_heights.h"

#include <QListWidget>
#include <QTimer>

class MeasuredListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit MeasuredListWidget(QWidget* parent = nullptr);

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

    // The list is to hold `rows` rows (of the model, retired ones included): until they are all
    // in, the rows still to come count at `height` each, so that the scroll range spans them
    // all from the start. Cleared with the rows.
    void reserve_rows(int rows, int height);
    // Appends `n` rows that hold nothing yet, each `height` tall without asking the delegate.
    // Rows without size or content keep that height until cleared.
    void append_blank_rows(int n, int height);
    // Rows whose data changed while the model was kept quiet: measured again, the rows in view
    // staying where they are, and drawn again where they show.
    void refresh_rows(int first, int last);
    // Gives up every row at once, as a clear does for the view (no selection, nothing shown),
    // and frees them from the model in slices in later turns (a clear of a long list frees
    // every row in one turn). Until then they stay the model's first rows, before the rows
    // added later, and are neither laid out, drawn nor reached from the view; their owner
    // makes them hold nothing (SidebarRowItem::retire_all).
    void retire_rows();
    // Rows given up and not freed yet: the model's first rows.
    int retired_rows() const { return _retired; }
    static constexpr int RETIRED_SLICE = 2048;
    static constexpr qint64 RETIRED_TURN_NS = 4'000'000;

signals:
    // `count` retired rows left the model: the rows after them moved up by as many.
    void retiredRowsRemoved(int count);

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
    // The height of every row, the rows still to come included.
    long long content_height() const;
    // Measures rows first..last again; where rows above the top one change height, the top
    // row stays where it was.
    void remeasure(int first, int last);
    QModelIndex row_index(int row) const;
    // The rows of the list (the model's less the retired ones), and the list's row of an index
    // of the model (-1 for a retired row or none).
    int live_rows() const;
    int live_row(const QModelIndex& index) const;
    // While rows are removed: whether they have left the model yet, and the retired rows the
    // model holds now.
    bool removal_done() const;
    int retired_now() const;
    void _remove_retired_rows();

    mutable RowHeights _rows;
    mutable int _measured_width = -1;
    mutable bool _remeasure = true;
    // Rows laid out at one height, taken from the last row, as the base list does.
    mutable bool _measured_uniform = false;
    // Rows told to be removed that the model still holds.
    int _removing = 0;
    int _reserved_rows = 0;
    int _reserved_height = 0;
    // The height of rows holding nothing, or -1 to ask the delegate.
    int _blank_height = -1;
    // Set while blank rows are appended: their height, given without measuring them.
    int _appending_blank = -1;
    // The model's first rows, given up (retire_rows), and how many of them are leaving it.
    int _retired = 0;
    int _retired_going = 0;
    // The model's rows when a removal began (-1: none under way).
    int _rows_before_removal = -1;
    QTimer _retired_timer;
};
