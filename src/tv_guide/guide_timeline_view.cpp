#include "tv_guide/guide_timeline_view.h"

#include <QBrush>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace {

// The cell covering `column`: the last one starting at or before it, when it reaches it.
const GuideTimelineCell* covering(const GuideTimelineRow& cells, int column) {
    const auto it =
        std::upper_bound(cells.begin(), cells.end(), column,
                         [](int c, const GuideTimelineCell& cell) { return c < cell.column; });
    if (it == cells.begin())
        return nullptr;
    const GuideTimelineCell& cell = *std::prev(it);
    return column < cell.column + cell.span ? &cell : nullptr;
}

} // namespace

// ---- Model ----

void GuideTimelineModel::reset(int rows, int columns) {
    beginResetModel();
    _rows.assign(static_cast<size_t>(std::max(rows, 0)), std::nullopt);
    _columns = std::max(columns, 0);
    endResetModel();
}

void GuideTimelineModel::append_rows(int count) {
    if (count <= 0)
        return;
    const int first = static_cast<int>(_rows.size());
    beginInsertRows({}, first, first + count - 1);
    _rows.resize(_rows.size() + static_cast<size_t>(count));
    endInsertRows();
}

void GuideTimelineModel::set_row(int row, GuideTimelineRow cells) {
    if (row < 0 || row >= static_cast<int>(_rows.size()))
        return;
    _rows[static_cast<size_t>(row)] = std::move(cells);
    if (_columns > 0)
        emit dataChanged(index(row, 0), index(row, _columns - 1));
}

const GuideTimelineRow* GuideTimelineModel::row_cells(int row) const {
    if (row < 0 || row >= static_cast<int>(_rows.size()) || !_rows[static_cast<size_t>(row)])
        return nullptr;
    return &*_rows[static_cast<size_t>(row)];
}

const GuideTimelineCell* GuideTimelineModel::cell_at(int row, int column) const {
    const GuideTimelineRow* cells = row_cells(row);
    return cells ? covering(*cells, column) : nullptr;
}

int GuideTimelineModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

int GuideTimelineModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : _columns;
}

QVariant GuideTimelineModel::data(const QModelIndex& index, int role) const {
    const GuideTimelineCell* cell = cell_at(index.row(), index.column());
    if (!cell)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cell->text;
    case Qt::ToolTipRole:
        // Made when asked for, with the times of the populated day's clock.
        return guide_cell_tooltip(cell->programme, &clock);
    case Qt::BackgroundRole:
        return cell->current ? QVariant(QBrush(current_bg)) : QVariant();
    case Qt::ForegroundRole:
        return cell->current ? QVariant(QBrush(current_text)) : QVariant();
    default:
        return {};
    }
}

// ---- View ----

GuideTimelineView::GuideTimelineView(QWidget* parent)
    : QTableView(parent), _grid(new GuideTimelineModel(this)) {
    setModel(_grid);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& i) { emit cellClicked(i.row(), i.column()); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { emit cellDoubleClicked(i.row(), i.column()); });
    connect(this, &QAbstractItemView::entered, this,
            [this](const QModelIndex& i) { emit cellEntered(i.row(), i.column()); });
    connect(_grid, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int) {
                if (!_appended_from || first < *_appended_from)
                    _appended_from = first;
            });
    connect(_grid, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { _appended_from.reset(); });
}

void GuideTimelineView::doItemsLayout() {
    if (!_appended_from) {
        QTableView::doItemsLayout();
        return;
    }
    // Rows added at the end while the grid fills: the scroll range grows, and the rows above
    // them, already on screen, are not drawn again.
    const int first = *_appended_from;
    _appended_from.reset();
    updateGeometries();
    const int top = std::max(rowViewportPosition(first), 0);
    if (top < viewport()->height())
        viewport()->update(QRect(0, top, viewport()->width(), viewport()->height() - top));
}

QModelIndex GuideTimelineView::_cell_index(int row, int column) const {
    if (const GuideTimelineCell* cell = _grid->cell_at(row, column))
        column = cell->column;
    return _grid->index(row, column);
}

QModelIndex GuideTimelineView::indexAt(const QPoint& pos) const {
    const QModelIndex minute = QTableView::indexAt(pos);
    return minute.isValid() ? _cell_index(minute.row(), minute.column()) : minute;
}

QRect GuideTimelineView::visualRect(const QModelIndex& index) const {
    const QRect minute = QTableView::visualRect(index);
    const GuideTimelineCell* cell = _grid->cell_at(index.row(), index.column());
    if (!cell || cell->column != index.column())
        return minute;
    // From the first minute's edge to the last one's far edge; right to left the last minute
    // lies to the left of the first.
    const int last = cell->column + cell->span - 1;
    const int first_x = columnViewportPosition(cell->column);
    const int last_x = columnViewportPosition(last);
    const int left = std::min(first_x, last_x);
    const int right = std::max(first_x + columnWidth(cell->column), last_x + columnWidth(last));
    return {left, minute.top(), right - left, minute.height()};
}

void GuideTimelineView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableView::scrollTo(index, hint);
    if (!index.isValid())
        return;
    // The base placed the first minute; place the whole programme as it places a wide cell.
    // Measured from the leading edge, so that right to left a step of the scroll bar moves the
    // cell the same way as left to right.
    QRect cell = visualRect(index);
    const int width = viewport()->width();
    if (isRightToLeft())
        cell.moveLeft(width - cell.left() - cell.width());
    int dx = 0;
    if (hint == PositionAtCenter)
        dx = cell.left() - (width - cell.width()) / 2;
    else if (cell.left() < 0 || cell.width() > width)
        dx = cell.left();
    else if (cell.right() >= width)
        dx = cell.right() + 1 - width;
    if (dx != 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
}

QModelIndex GuideTimelineView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = currentIndex();
    // The key toward later times: right, or left when time runs from right to left.
    const CursorAction later = isRightToLeft() ? MoveLeft : MoveRight;
    if (current.isValid() && (action == later || action == MoveNext)) {
        if (const GuideTimelineCell* cell = _grid->cell_at(current.row(), current.column())) {
            const int next = cell->column + cell->span;
            if (next < _grid->columnCount())
                return _cell_index(current.row(), next);
            if (action == later)
                return current;
            if (current.row() + 1 < _grid->rowCount())
                return _cell_index(current.row() + 1, 0);
            return current;
        }
    }
    const QModelIndex to = QTableView::moveCursor(action, modifiers);
    return to.isValid() ? _cell_index(to.row(), to.column()) : to;
}

QRegion GuideTimelineView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    for (const QModelIndex& index : selection.indexes())
        region += visualRect(index);
    return region;
}

void GuideTimelineView::dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                                    const QList<int>&) {
    if (!top_left.isValid() || !bottom_right.isValid())
        return;
    const int top = rowViewportPosition(top_left.row());
    const int bottom = rowViewportPosition(bottom_right.row()) + rowHeight(bottom_right.row());
    const QRect rows(0, top, viewport()->width(), bottom - top);
    if (rows.intersects(viewport()->rect()))
        viewport()->update(rows);
}

void GuideTimelineView::paintEvent(QPaintEvent* event) {
    const int rows = _grid->rowCount();
    const int columns = _grid->columnCount();
    if (rows == 0 || columns == 0)
        return;
    const QRect area = event->rect();
    int first_row = rowAt(area.top());
    int last_row = rowAt(area.bottom());
    if (first_row < 0)
        return; // below the last row
    if (last_row < 0)
        last_row = rows - 1;
    // The area's leading edge holds its earliest minute: its right edge right to left. Past
    // the last column lies beyond the trailing edge.
    const bool rtl = isRightToLeft();
    int first_col = columnAt(rtl ? area.right() : area.left());
    int last_col = columnAt(rtl ? area.left() : area.right());
    if (first_col < 0)
        return;
    if (last_col < 0)
        last_col = columns - 1;

    // Painted here rather than by a delegate: a style sheet's item drawing costs tens of
    // microseconds a cell, a whole grid of them a frame.
    QPainter painter(viewport());
    painter.setFont(font());
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    // The text margin of item views, once for the paint.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    for (int r = first_row; r <= last_row; ++r) {
        const GuideTimelineRow* cells = _grid->row_cells(r);
        if (!cells)
            continue;
        // The first cell reaching into the area, then on while cells start inside it.
        auto it = std::upper_bound(
            cells->begin(), cells->end(), first_col,
            [](int c, const GuideTimelineCell& cell) { return c < cell.column + cell.span; });
        for (; it != cells->end() && it->column <= last_col; ++it) {
            const QModelIndex index = _grid->index(r, it->column);
            const bool selected = selectionModel() && selectionModel()->isSelected(index);
            _paint_cell(painter, *it, visualRect(index), margin, selected,
                        focus && index == current);
        }
    }
}

void GuideTimelineView::_paint_cell(QPainter& painter, const GuideTimelineCell& cell,
                                    const QRect& rect, int margin, bool selected,
                                    bool focus) const {
    QColor text = palette().color(QPalette::Text);
    if (cell.current) {
        painter.fillRect(rect, _grid->current_bg);
        text = _grid->current_text;
    }
    if (selected && selected_bg.isValid())
        painter.fillRect(rect, selected_bg);
    if (selected && selected_text.isValid())
        text = selected_text;
    // The item padding of the window's style sheet, inside the text margin.
    constexpr int PADDING = 2;
    const QRect inner = rect.adjusted(PADDING + margin, PADDING, -PADDING - margin, -PADDING);
    if (inner.width() > 0 && !cell.text.isEmpty()) {
        painter.setPen(text);
        // At the cell's start: its right edge right to left.
        painter.drawText(
            inner, QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter),
            painter.fontMetrics().elidedText(cell.text, Qt::ElideRight, inner.width()));
    }
    if (focus) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect.adjusted(1, 1, -1, -1);
        option.backgroundColor = selected && selected_bg.isValid() ? selected_bg
                                 : cell.current                    ? _grid->current_bg
                                                : palette().color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
    // The frame closes the cell at its end: on its left right to left.
    painter.setPen(border);
    if (isRightToLeft())
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
    else
        painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}
