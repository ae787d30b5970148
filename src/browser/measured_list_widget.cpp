#include "browser/measured_list_widget.h"

#include <QAbstractItemDelegate>
#include <QCursor>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

MeasuredListWidget::MeasuredListWidget(QWidget* parent) : QListWidget(parent) {
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A reordering keeps the rows but not their places.
    const auto reordered = [this] {
        _remeasure = true;
        scheduleDelayedItemsLayout();
    };
    connect(model(), &QAbstractItemModel::layoutChanged, this, reordered);
    connect(model(), &QAbstractItemModel::rowsMoved, this, reordered);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex& parent) {
        if (parent == rootIndex())
            _removing = 0;
        update_scroll_range();
        viewport()->update();
    });
}

QModelIndex MeasuredListWidget::row_index(int row) const {
    return model()->index(row, modelColumn(), rootIndex());
}

int MeasuredListWidget::uniform_height() const {
    const int rows = model()->rowCount(rootIndex()) - _removing;
    return rows > 0 ? measure(rows - 1, -1) : 0;
}

int MeasuredListWidget::measure(int row, int uniform) const {
    if (isRowHidden(row))
        return 0;
    const QModelIndex index = row_index(row);
    // A row that gives its own size keeps it, as the delegates do; asked here, the row needs no
    // view options, the dear part of measuring every row of a long list.
    const QSize own = index.data(Qt::SizeHintRole).toSize();
    if (own.isValid())
        return own.height();
    if (uniform >= 0)
        return uniform;
    if (_blank_height >= 0 && !index.data(Qt::DisplayRole).isValid() &&
        !index.data(Qt::DecorationRole).isValid())
        return _blank_height;
    QAbstractItemDelegate* delegate = itemDelegateForIndex(index);
    if (!delegate)
        return 0;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // A rect of no height is not valid, and a style wraps text only in a valid one.
    option.rect = QRect(0, 0, viewport()->width(), 1);
    return std::max(0, delegate->sizeHint(option, index).height());
}

void MeasuredListWidget::ensure_measured() const {
    const int rows = model()->rowCount(rootIndex()) - _removing;
    const int width = viewport()->width();
    const bool uniform = uniformItemSizes();
    if (!_remeasure && width == _measured_width && rows == _rows.count() &&
        uniform == _measured_uniform)
        return;
    _rows.clear();
    _measured_width = width;
    _remeasure = false;
    _measured_uniform = uniform;
    const int one = uniform ? uniform_height() : -1;
    for (int row = 0; row < rows; ++row)
        _rows.append(measure(row, one));
}

long long MeasuredListWidget::content_height() const {
    const long long to_come = std::max(0, _reserved_rows - _rows.count());
    return _rows.total() + to_come * _reserved_height;
}

void MeasuredListWidget::update_scroll_range() {
    ensure_measured();
    const int page = viewport()->height();
    const long long total = content_height();
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(page);
    // A wheel step of about a plain row.
    const int rows = _rows.count();
    bar->setSingleStep(rows > 0 ? static_cast<int>(std::clamp<long long>(total / rows, 16, 60))
                                : 20);
    bar->setRange(0, static_cast<int>(std::max<long long>(0, total - page)));
    horizontalScrollBar()->setRange(0, 0);
}

QRect MeasuredListWidget::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn())
        return {};
    ensure_measured();
    const int row = index.row();
    if (row >= _rows.count() || _rows.height(row) == 0)
        return {};
    return {-horizontalOffset(), static_cast<int>(_rows.top(row)) - verticalOffset(),
            viewport()->width(), _rows.height(row)};
}

QModelIndex MeasuredListWidget::indexAt(const QPoint& point) const {
    if (point.x() < 0 || point.x() >= viewport()->width())
        return {};
    ensure_measured();
    const int row = _rows.row_at(static_cast<long long>(point.y()) + verticalOffset());
    return row < 0 ? QModelIndex() : row_index(row);
}

void MeasuredListWidget::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const QRect rect = visualRect(index);
    if (!rect.isValid())
        return;
    update_scroll_range();
    const int page = viewport()->height();
    const int top = rect.top() + verticalOffset();
    QScrollBar* bar = verticalScrollBar();
    switch (hint) {
    case PositionAtTop:
        bar->setValue(top);
        break;
    case PositionAtBottom:
        bar->setValue(top + rect.height() - page);
        break;
    case PositionAtCenter:
        bar->setValue(top - (page - rect.height()) / 2);
        break;
    case EnsureVisible:
        if (rect.top() < 0 || rect.height() > page)
            bar->setValue(top);
        else if (rect.bottom() >= page)
            bar->setValue(top + rect.height() - page);
        break;
    }
}

void MeasuredListWidget::doItemsLayout() {
    // Not the base's layout, which asks every row for its size.
    ensure_measured();
    QAbstractItemView::doItemsLayout();
}

int MeasuredListWidget::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

int MeasuredListWidget::verticalOffset() const {
    return verticalScrollBar()->value();
}

QModelIndex MeasuredListWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    ensure_measured();
    const int rows = _rows.count();
    if (rows == 0)
        return {};
    const auto usable = [&](int row) {
        return _rows.height(row) > 0 && (model()->flags(row_index(row)) & Qt::ItemIsEnabled);
    };
    // The nearest usable row from `row` on in direction `dir`, or -1.
    const auto from = [&](int row, int dir) {
        for (; row >= 0 && row < rows; row += dir)
            if (usable(row))
                return row;
        return -1;
    };
    const QModelIndex current = currentIndex();
    const int at = current.isValid() ? current.row() : -1;
    int row = -1;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        row = at < 0 ? from(rows - 1, -1) : from(at - 1, -1);
        break;
    case MoveDown:
    case MoveNext:
        row = at < 0 ? from(0, 1) : from(at + 1, 1);
        break;
    case MoveHome:
        row = from(0, 1);
        break;
    case MoveEnd:
        row = from(rows - 1, -1);
        break;
    case MovePageUp:
    case MovePageDown: {
        const int page = viewport()->height();
        const long long y = (at < 0 ? 0 : _rows.top(at)) +
                            (action == MovePageUp ? -page : static_cast<long long>(page));
        int target = _rows.row_at(std::clamp<long long>(y, 0, std::max(0LL, _rows.total() - 1)));
        if (target < 0)
            target = action == MovePageUp ? 0 : rows - 1;
        row = action == MovePageUp ? from(target, 1) : from(target, -1);
        break;
    }
    default:
        return current;
    }
    return row < 0 ? current : row_index(row);
}

void MeasuredListWidget::setSelection(const QRect& rect,
                                      QItemSelectionModel::SelectionFlags command) {
    if (!selectionModel())
        return;
    ensure_measured();
    const QRect area = rect.normalized();
    const long long y0 = static_cast<long long>(area.top()) + verticalOffset();
    const long long y1 = static_cast<long long>(area.bottom()) + verticalOffset();
    int first = _rows.row_at(std::max(0LL, y0));
    int last = _rows.row_at(std::min(y1, _rows.total() - 1));
    QItemSelection selection;
    if (first >= 0 && last >= 0 && area.right() >= 0 && area.left() < viewport()->width())
        selection.select(row_index(first), row_index(last));
    selectionModel()->select(selection, command);
}

QRegion MeasuredListWidget::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        if (range.parent() != rootIndex())
            continue;
        const QRect top = visualRect(row_index(range.top()));
        const QRect bottom = visualRect(row_index(range.bottom()));
        region += top.united(bottom);
    }
    return region;
}

void MeasuredListWidget::updateGeometries() {
    update_scroll_range();
    QAbstractItemView::updateGeometries();
}

QSize MeasuredListWidget::viewportSizeHint() const {
    ensure_measured();
    return {viewport()->width(), static_cast<int>(std::min<long long>(content_height(), 1 << 24))};
}

void MeasuredListWidget::paintEvent(QPaintEvent* event) {
    ensure_measured();
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const bool enabled = (state & QStyle::State_Enabled) != 0;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    QModelIndex hover;
    if (viewport()->underMouse())
        hover = indexAt(viewport()->mapFromGlobal(QCursor::pos()));
    const QRect area = event->rect();
    const long long from_y = std::max(0LL, static_cast<long long>(area.top()) + verticalOffset());
    int row = _rows.row_at(from_y);
    const long long to_y = static_cast<long long>(area.bottom()) + verticalOffset();
    QItemSelectionModel* selections = selectionModel();
    for (; row >= 0 && row < _rows.count() && _rows.top(row) <= to_y; ++row) {
        if (_rows.height(row) == 0)
            continue;
        const QModelIndex index = row_index(row);
        option.rect = visualRect(index);
        option.state = state;
        if (selections && selections->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) {
            const bool row_enabled = (model()->flags(index) & Qt::ItemIsEnabled) != 0;
            if (!row_enabled)
                option.state &= ~QStyle::State_Enabled;
            option.palette.setCurrentColorGroup(row_enabled ? QPalette::Normal
                                                            : QPalette::Disabled);
        }
        if (focus && index == current)
            option.state |= QStyle::State_HasFocus;
        option.state.setFlag(QStyle::State_MouseOver, index == hover);
        if (QAbstractItemDelegate* delegate = itemDelegateForIndex(index))
            delegate->paint(&painter, option, index);
    }
}

void MeasuredListWidget::resizeEvent(QResizeEvent* event) {
    // Not the base's, which lays every row out again after any resize.
    QAbstractItemView::resizeEvent(event);
    if (viewport()->width() != _measured_width) {
        ensure_measured();
        update_scroll_range();
        viewport()->update();
    }
}

void MeasuredListWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        _remeasure = true;
        scheduleDelayedItemsLayout();
    }
    QListWidget::changeEvent(event);
}

void MeasuredListWidget::scrollContentsBy(int dx, int dy) {
    viewport()->scroll(dx, dy);
}

void MeasuredListWidget::reserve_rows(int rows, int height) {
    _reserved_rows = std::max(0, rows);
    _reserved_height = std::max(0, height);
    update_scroll_range();
    // The scroll area shows the bar a new range brings only in a later turn, and the narrower
    // view then measures every row listed by then again, in one long turn. Shown now, while few
    // rows are listed: setting the policy lays the area out at once.
    QScrollBar* bar = verticalScrollBar();
    if (isVisible() && verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && !bar->isVisible() &&
        bar->maximum() > 0)
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void MeasuredListWidget::append_blank_rows(int n, int height) {
    if (n <= 0)
        return;
    _blank_height = std::max(0, height);
    _appending_blank = _blank_height;
    model()->insertRows(model()->rowCount(rootIndex()), n, rootIndex());
    _appending_blank = -1;
}

void MeasuredListWidget::refresh_rows(int first, int last) {
    first = std::max(0, first);
    last = std::min(last, model()->rowCount(rootIndex()) - _removing - 1);
    if (first > last)
        return;
    if (_remeasure || viewport()->width() != _measured_width) {
        update_scroll_range();
        viewport()->update();
        return;
    }
    remeasure(first, last);
    const long long from = _rows.top(first) - verticalOffset();
    const long long to = _rows.top(last + 1) - verticalOffset();
    if (to >= 0 && from < viewport()->height())
        viewport()->update();
}

void MeasuredListWidget::rowsInserted(const QModelIndex& parent, int start, int end) {
    if (parent == rootIndex() && !_remeasure && viewport()->width() == _measured_width &&
        _rows.count() == model()->rowCount(rootIndex()) - (end - start + 1)) {
        if (_appending_blank >= 0 && start == _rows.count()) {
            _rows.append(end - start + 1, _appending_blank);
        } else {
            _rows.insert(start, end - start + 1);
            const int one = uniformItemSizes() ? uniform_height() : -1;
            for (int row = start; row <= end; ++row)
                _rows.set(row, measure(row, one));
        }
    }
    QListView::rowsInserted(parent, start, end);
    update_scroll_range();
}

void MeasuredListWidget::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    if (parent == rootIndex()) {
        ensure_measured();
        _rows.remove(start, end - start + 1);
        _removing = end - start + 1;
    }
    QListView::rowsAboutToBeRemoved(parent, start, end);
}

void MeasuredListWidget::dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                                     const QList<int>& roles) {
    static const QList<int> no_size = {Qt::ToolTipRole, Qt::StatusTipRole, Qt::WhatsThisRole};
    const bool sized = roles.isEmpty() || std::any_of(roles.cbegin(), roles.cend(),
                                                      [](int r) { return !no_size.contains(r); });
    const int rows = model()->rowCount(rootIndex()) - _removing;
    if (sized && uniformItemSizes() && top_left.parent() == rootIndex() &&
        bottom_right.row() >= rows - 1) {
        // Every row takes its height from the last one.
        _remeasure = true;
        update_scroll_range();
        viewport()->update();
    } else if (sized && top_left.parent() == rootIndex() && !_remeasure &&
               viewport()->width() == _measured_width) {
        remeasure(top_left.row(), bottom_right.row());
    }
    QAbstractItemView::dataChanged(top_left, bottom_right, roles);
}

void MeasuredListWidget::remeasure(int first, int last) {
    bool moved = false;
    // Rows above the top row that grow or shrink must not move what is in view.
    const int top_row = _rows.row_at(verticalOffset());
    const long long into_top = top_row < 0 ? 0 : verticalOffset() - _rows.top(top_row);
    long long above = 0;
    last = std::min(last, _rows.count() - 1);
    const int one = uniformItemSizes() ? uniform_height() : -1;
    for (int row = std::max(0, first); row <= last; ++row) {
        const int h = measure(row, one);
        if (h != _rows.height(row)) {
            if (top_row >= 0 && row < top_row)
                above += h - _rows.height(row);
            _rows.set(row, h);
            moved = true;
        }
    }
    if (moved) {
        update_scroll_range();
        if (above != 0)
            verticalScrollBar()->setValue(static_cast<int>(_rows.top(top_row) + into_top));
        viewport()->update();
        updateEditorGeometries();
    }
}

void MeasuredListWidget::reset() {
    _rows.clear();
    _measured_width = viewport()->width();
    _remeasure = false;
    _measured_uniform = uniformItemSizes();
    _removing = 0;
    _reserved_rows = 0;
    _blank_height = -1;
    QListWidget::reset();
    update_scroll_range();
}
