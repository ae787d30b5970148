#pragma once
// The TV guide's timeline: one row per channel, one column per minute of the day, and each
// programme painted as one cell over its minutes. A row's cells are laid out once, when the
// window builds the row; painting, hit testing, selection and the keys read that layout, so the
// grid holds no table items and no spans, and a built row costs the same at row 40 as at 4,000.

#include "guide/epg_index_maps.h"
#include "tv_guide/tv_guide_grid.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>
#include <optional>
#include <vector>

class QPainter;

struct GuideTimelineCell {
    int column = 0;
    int span = 1;
    QString text; // the title as it fits the cell
    EpgProgramme programme;
    bool current = false;
};
// A row's cells in column order, none overlapping.
using GuideTimelineRow = std::vector<GuideTimelineCell>;

class GuideTimelineModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A grid of that shape with no row laid out.
    void reset(int rows, int columns);
    // Rows added below, not laid out yet.
    void append_rows(int count);
    void set_row(int row, GuideTimelineRow cells);
    // Null for a row not laid out.
    const GuideTimelineRow* row_cells(int row) const;
    // The cell covering that minute, or null.
    const GuideTimelineCell* cell_at(int row, int column) const;

    // The on-air cells' colours, and the local times of the tooltips.
    QColor current_bg;
    QColor current_text;
    GuideLocalClock clock;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // A covered minute answers with its programme's text, tooltip and colours.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<std::optional<GuideTimelineRow>> _rows;
    int _columns = 0;
};

class GuideTimelineView : public QTableView {
    Q_OBJECT
public:
    explicit GuideTimelineView(QWidget* parent = nullptr);

    GuideTimelineModel* grid() const { return _grid; }
    // Cell frames and the selection, from the window's theme; the text takes the palette's.
    QColor border{QStringLiteral("#444444")};
    QColor selected_bg;
    int rowCount() const { return _grid->rowCount(); }
    int columnCount() const { return _grid->columnCount(); }

    // Inside a programme: the index of its first minute, so that clicks, hovering, tooltips
    // and the selection take the programme as one cell.
    QModelIndex indexAt(const QPoint& pos) const override;
    // A programme's first minute stands for its whole cell.
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // After rows were only added, draws just those of them that show.
    void doItemsLayout() override;

signals:
    void cellClicked(int row, int column);
    void cellDoubleClicked(int row, int column);
    void cellEntered(int row, int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Left and right step from programme to programme; up and down keep the minute.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    // Only rows in view are repainted when rows are laid out.
    void dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                     const QList<int>& roles = QList<int>()) override;

private:
    // The index standing for that minute: its programme's first minute, else its own.
    QModelIndex _cell_index(int row, int column) const;
    // `margin`: the text margin of item views, worked out once per paint.
    void _paint_cell(QPainter& painter, const GuideTimelineCell& cell, const QRect& rect,
                     int margin, bool selected, bool focus) const;
    GuideTimelineModel* _grid;
    // The first row added since the last layout, when rows were only added.
    std::optional<int> _appended_from;
};
