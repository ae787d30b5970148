/*
 * Shows a list from a table of row heights that is measured once and then patched, in place of
 * QListView's own layout. Scroll range, hit testing, painting, selection and key movement all read
 * that table and first call ensure_measured, which rebuilds it when the width, the row count or
 * the uniform setting no longer fits. Inserted, removed and changed rows update just their own
 * entries where the table is still valid. Rows can also be retired: they stay at the head of the
 * model, are no longer shown, and leave in timed slices. Model rows and live rows therefore differ
 * by the number retired, and every crossing between the two must convert.
 */
#include "browser/measured_list_widget.h"

#include "browser/sidebar_row_item.h"

#include <QAbstractItemDelegate>
#include <QCursor>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

MeasuredListWidget::MeasuredListWidget(QWidget* parent) : QListWidget(parent) {
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A reordering keeps the rows but not their places.
    const auto reordered = [this] {
        // The count is unchanged after a reordering, so ensure_measured could not notice it
        // without this flag.
        _remeasure = true;
        scheduleDelayedItemsLayout();
    };
    connect(model(), &QAbstractItemModel::layoutChanged, this, reordered);
    connect(model(), &QAbstractItemModel::rowsMoved, this, reordered);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex& parent) {
        // The removal counters are settled only here, once the rows are really gone. Setting
        // _rows_before_removal to -1 ends the removal for removal_done.
        if (parent == rootIndex()) {
            _removing = 0;
            _retired -= std::exchange(_retired_going, 0);
            _rows_before_removal = -1;
        }
        update_scroll_range();
        viewport()->update();
    });
    // A zero interval fires once per turn of the event loop, so input and painting get their turn
    // between two batches.
    _retired_timer.setInterval(0);
    connect(&_retired_timer, &QTimer::timeout, this, &MeasuredListWidget::_remove_retired_rows);
}

// Turns a live row into a model index. With 200 rows retired, live row 0 is model row 200.
QModelIndex MeasuredListWidget::row_index(int row) const {
    return model()->index(row + retired_now(), modelColumn(), rootIndex());
}

// Tells, in the middle of a removal, whether the model has already dropped the rows. Outside a
// removal the stored count is -1, which no row count is below, so the answer is false.
bool MeasuredListWidget::removal_done() const {
    return model()->rowCount(rootIndex()) < _rows_before_removal;
}

// Retired rows still in the model at this moment. With 500 retired and 200 of them being removed,
// this gives 500 until the model shrinks and 300 from then on, before _retired itself is
// corrected.
int MeasuredListWidget::retired_now() const {
    return _retired - (removal_done() ? _retired_going : 0);
}

// Gives the same number on both sides of a removal. With 510 model rows, 500 retired and 2 live
// ones going, it is 510 - 2 - 500 = 8 before the model shrinks and 508 - 0 - 500 = 8 after.
int MeasuredListWidget::live_rows() const {
    return model()->rowCount(rootIndex()) - (removal_done() ? 0 : _removing) - retired_now();
}

// The result is negative for a retired row too, not only for an invalid index: model row 3 with 5
// retired gives -2. Callers must test for below 0, not for -1.
int MeasuredListWidget::live_row(const QModelIndex& index) const {
    return index.isValid() && index.parent() == rootIndex() ? index.row() - retired_now() : -1;
}

// The last row stands for all. It is measured with -1 as the uniform height, so that it is really
// measured and not answered from the value being sought.
int MeasuredListWidget::uniform_height() const {
    const int rows = live_rows();
    return rows > 0 ? measure(rows - 1, -1) : 0;
}

// The first rule that applies wins: hidden rows are 0 high, then the row's own size hint, the
// uniform height, the blank height, and last the delegate, which costs the most.
int MeasuredListWidget::measure(int row, int uniform) const {
    if (isRowHidden(row + retired_now()))
        return 0;
    const QModelIndex index = row_index(row);
    // A row that gives its own size keeps it, as the delegates do; asked here, the row needs no
    // view options, the dear part of measuring every row of a long list.
    const QSize own = index.data(Qt::SizeHintRole).toSize();
    if (own.isValid())
        return own.height();
    if (uniform >= 0)
        return uniform;
    // A row without text and icon is taken for a blank one still to be filled. A _blank_height of
    // -1 means none were appended since the last reset or retirement.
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
    const int rows = live_rows();
    const int width = viewport()->width();
    const bool uniform = uniformItemSizes();
    // The count comparison also catches changes that the handlers below left unpatched, such as
    // rows inserted while the table was stale.
    if (!_remeasure && width == _measured_width && rows == _rows.count() &&
        uniform == _measured_uniform)
        return;
    _rows.clear();
    _measured_width = width;
    _remeasure = false;
    _measured_uniform = uniform;
    // With uniform sizes one measurement serves every row that is not hidden and gives no size of
    // its own.
    const int one = uniform ? uniform_height() : -1;
    for (int row = 0; row < rows; ++row)
        _rows.append(measure(row, one));
}

// Rows announced by reserve_rows but not yet listed count at the reserved height. With 1000
// reserved and 40 listed at 30 pixels each, the height is 1200 + 960 * 30 = 30000, so the scroll
// bar does not shrink as rows arrive.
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
    // The average row height, kept between 16 and 60: 3000 pixels over 100 rows give a step of 30.
    bar->setSingleStep(rows > 0 ? static_cast<int>(std::clamp<long long>(total / rows, 16, 60))
                                : 20);
    // The largest offset puts the end of the content at the bottom of the view: 5000 pixels in a
    // view of 600 scroll to 4400. Content shorter than the view gives 0.
    bar->setRange(0, static_cast<int>(std::max<long long>(0, total - page)));
    horizontalScrollBar()->setRange(0, 0);
}

QRect MeasuredListWidget::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn())
        return {};
    ensure_measured();
    const int row = live_row(index);
    // Retired and hidden rows have no place in the view and get an empty rect, which scrollTo
    // takes as nothing to scroll to.
    if (row < 0 || row >= _rows.count() || _rows.height(row) == 0)
        return {};
    return {-horizontalOffset(), static_cast<int>(_rows.top(row)) - verticalOffset(),
            viewport()->width(), _rows.height(row)};
}

QModelIndex MeasuredListWidget::indexAt(const QPoint& point) const {
    if (point.x() < 0 || point.x() >= viewport()->width())
        return {};
    ensure_measured();
    // The table counts from the top of the content, so the scroll offset is added to the point.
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
        // A row 40 high at 1000 in a view of 600 gives 1000 - 280 = 720, with equal space above
        // and below. The bar itself limits values outside its range.
        bar->setValue(top - (page - rect.height()) / 2);
        break;
    case EnsureVisible:
        // A row taller than the view is aligned by its top, since it cannot fit whole; a row
        // already fully in view causes no scrolling.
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
    // Hidden and disabled rows are stepped over, so the cursor cannot land on a note without
    // flags.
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
    // No current row and a retired one both become -1, from where down starts at the first row and
    // up at the last.
    const int at = std::max(-1, live_row(current));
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
        // One view height from the top of the current row, kept inside the content: from 1000 in a
        // view of 600, page down aims at 1600, or at the last pixel if the content ends sooner.
        int target = _rows.row_at(std::clamp<long long>(y, 0, std::max(0LL, _rows.total() - 1)));
        if (target < 0)
            target = action == MovePageUp ? 0 : rows - 1;
        // From the target the search runs back towards the starting row, so unusable rows shorten
        // the jump and never lengthen it.
        row = action == MovePageUp ? from(target, 1) : from(target, -1);
        break;
    }
    default:
        return current;
    }
    // With no usable row in that direction the current index stays.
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
    // A rubber band may reach past either end of the content, so both edges are limited to it
    // before rows are looked up.
    int first = _rows.row_at(std::max(0LL, y0));
    int last = _rows.row_at(std::min(y1, _rows.total() - 1));
    QItemSelection selection;
    if (first >= 0 && last >= 0 && area.right() >= 0 && area.left() < viewport()->width())
        selection.select(row_index(first), row_index(last));
    // An empty selection is passed on too: with a command that clears, a band beside the rows must
    // still drop the old selection.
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
    // The height is capped at 16777216 pixels, so a very long list cannot overflow the int.
    return {viewport()->width(), static_cast<int>(std::min<long long>(content_height(), 1 << 24))};
}

void MeasuredListWidget::paintEvent(QPaintEvent* event) {
    ensure_measured();
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Kept as the clean starting state. The option is reused for each row, and without the reset a
    // selected or focused row would pass its flags on to the next.
    const QStyle::State state = option.state;
    const bool enabled = (state & QStyle::State_Enabled) != 0;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    QModelIndex hover;
    if (viewport()->underMouse())
        hover = indexAt(viewport()->mapFromGlobal(QCursor::pos()));
    const QRect area = event->rect();
    const long long from_y = std::max(0LL, static_cast<long long>(area.top()) + verticalOffset());
    // Painting starts at the row under the top of the exposed area and stops at the first row
    // below it, so its cost follows what is exposed and not the length of the list.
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
    // Both change what the delegates answer for a size, while width and count stay equal, so the
    // table has to be marked stale by hand.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        _remeasure = true;
        scheduleDelayedItemsLayout();
    }
    QListWidget::changeEvent(event);
}

void MeasuredListWidget::scrollContentsBy(int dx, int dy) {
    // Moves the pixels already drawn and leaves only the uncovered strip to be painted.
    viewport()->scroll(dx, dy);
}

// Sets the scroll range for a list that is still being filled: rows and height describe the
// finished list, and content_height adds what is missing.
void MeasuredListWidget::reserve_rows(int rows, int height) {
    // Counted in the model's rows, the retired ones among them.
    _reserved_rows = std::max(0, rows - retired_now());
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
    // Remembered beyond this call, so that a later measuring of the whole table gives unfilled
    // rows the same height without asking the delegate.
    _blank_height = std::max(0, height);
    _appending_blank = _blank_height;
    // Rows of the fills' kind, one by one (the model makes only plain ones), the model kept
    // quiet meanwhile: the view is told once for all of them, as for rows the model inserts.
    const int first = model()->rowCount(rootIndex());
    {
        const QSignalBlocker quiet(model());
        for (int i = 0; i < n; ++i)
            addItem(new SidebarRowItem());
    }
    // The blocked model signals did not reach the view, so it is told by hand, with one range for
    // all the rows. While _appending_blank is set, rowsInserted enters them at that height
    // unmeasured.
    rowsInserted(rootIndex(), first, first + n - 1);
    _appending_blank = -1;
    updateGeometries();
}

// Takes model rows, as the callers count them, and turns them into live ones: 500 to 519 with 500
// retired become 0 to 19.
void MeasuredListWidget::refresh_rows(int first, int last) {
    first = std::max(0, first - retired_now());
    last = std::min(last - retired_now(), live_rows() - 1);
    if (first > last)
        return;
    // A stale table is rebuilt whole by update_scroll_range; measuring single rows of it first
    // would be wasted.
    if (_remeasure || viewport()->width() != _measured_width) {
        update_scroll_range();
        viewport()->update();
        return;
    }
    remeasure(first, last);
    const long long from = _rows.top(first) - verticalOffset();
    const long long to = _rows.top(last + 1) - verticalOffset();
    // Rows wholly outside the view need no repaint here. If their heights changed, remeasure has
    // already asked for one.
    if (to >= 0 && from < viewport()->height())
        viewport()->update();
}

void MeasuredListWidget::rowsInserted(const QModelIndex& parent, int start_row, int end_row) {
    // Rows go in after the retired ones only.
    const int start = start_row - retired_now();
    const int end = end_row - retired_now();
    bool appended_blank = false;
    // The table is patched only if it fits the list as it was before the insertion: 40 entries, 50
    // live rows now, 10 inserted. Otherwise it is left alone, and ensure_measured sees the wrong
    // count and rebuilds it.
    if (parent == rootIndex() && start >= 0 && !_remeasure &&
        viewport()->width() == _measured_width &&
        _rows.count() == live_rows() - (end - start + 1)) {
        if (_appending_blank >= 0 && start == _rows.count()) {
            _rows.append(end - start + 1, _appending_blank);
            appended_blank = true;
        } else {
            _rows.insert(start, end - start + 1);
            const int one = uniformItemSizes() ? uniform_height() : -1;
            for (int row = start; row <= end; ++row)
                _rows.set(row, measure(row, one));
        }
    }
    QListView::rowsInserted(parent, start_row, end_row);
    // append_blank_rows sets the range once it has told of all its rows.
    if (!appended_blank)
        update_scroll_range();
}

void MeasuredListWidget::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    // Until the rows have left the model (the view's own handling of their removal lays the
    // list out in between), the rows are counted as they were.
    if (parent == rootIndex())
        _rows_before_removal = model()->rowCount(rootIndex());
    // A range can lie wholly among the retired rows, wholly among the live ones, or across the
    // border. Only the live part touches the height table.
    if (parent == rootIndex() && end < _retired) {
        // Retired rows are no rows of the list: they leave the model only.
        _retired_going = end - start + 1;
    } else if (parent == rootIndex()) {
        ensure_measured();
        const int first = std::max(0, start - _retired);
        // With 5 retired and model rows 3 to 7 going, first is 0 and three live rows leave the
        // table; the other two are counted in _retired_going.
        _rows.remove(first, end - _retired - first + 1);
        _removing = end - _retired - first + 1;
        _retired_going = std::max(0, _retired - start);
    }
    QListView::rowsAboutToBeRemoved(parent, start, end);
}

void MeasuredListWidget::dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                                     const QList<int>& roles) {
    // Changes to these roles alone cannot alter a height, so setting tooltips on many rows costs
    // no measuring. An empty role list means that anything may have changed.
    static const QList<int> no_size = {Qt::ToolTipRole, Qt::StatusTipRole, Qt::WhatsThisRole};
    const bool sized = roles.isEmpty() || std::any_of(roles.cbegin(), roles.cend(),
                                                      [](int r) { return !no_size.contains(r); });
    const int rows = live_rows();
    const int first = std::max(0, live_row(top_left));
    const int last = live_row(bottom_right);
    if (top_left.parent() == rootIndex() && last < 0) {
        // Retired rows are not shown.
    } else if (sized && uniformItemSizes() && top_left.parent() == rootIndex() &&
               last >= rows - 1) {
        // Every row takes its height from the last one.
        _remeasure = true;
        // The rebuild happens inside this call, through ensure_measured.
        update_scroll_range();
        viewport()->update();
    } else if (sized && top_left.parent() == rootIndex() && !_remeasure &&
               viewport()->width() == _measured_width) {
        remeasure(first, last);
    }
    QAbstractItemView::dataChanged(top_left, bottom_right, roles);
}

// Measures a range of live rows again and keeps the view still. If the top row starts at 1000, the
// offset is 1010 and a row above grows from 30 to 50, the offset becomes 1020 + 10 = 1030.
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
        // The range comes before the value: a bar still holding the old maximum would cut the new
        // offset short.
        update_scroll_range();
        if (above != 0)
            verticalScrollBar()->setValue(static_cast<int>(_rows.top(top_row) + into_top));
        viewport()->update();
        updateEditorGeometries();
    }
}

// The model's rows were replaced as a whole, so nothing is left to retire or to wait for. The
// empty table is marked as valid for the present width, which lets the next insertions patch it
// instead of causing a full measuring.
void MeasuredListWidget::reset() {
    _retired = 0;
    _retired_going = 0;
    _rows_before_removal = -1;
    _retired_timer.stop();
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

// Empties the list without deleting its items in this turn. The rows stay at the head of the model
// and are only counted as retired, so new rows can be appended after them at once.
void MeasuredListWidget::retire_rows() {
    // As a clear leaves the view: no selection, no current row, the list empty at its top.
    if (selectionModel())
        selectionModel()->clear();
    // Counts the whole model, so rows retired earlier and not yet removed are included again.
    _retired = model()->rowCount(rootIndex()) - _removing;
    _rows.clear();
    _measured_width = viewport()->width();
    _remeasure = false;
    _measured_uniform = uniformItemSizes();
    _reserved_rows = 0;
    _blank_height = -1;
    update_scroll_range();
    viewport()->update();
    if (_retired > 0)
        _retired_timer.start();
}

void MeasuredListWidget::_remove_retired_rows() {
    QElapsedTimer clock;
    clock.start();
    while (_retired > 0 && clock.nsecsElapsed() < RETIRED_TURN_NS) {
        // With 250 retired and a slice of 100, the slices are 100, 100 and 50, spread over more
        // turns when the time runs out. The rowsRemoved handler lowers _retired within removeRows,
        // which is what ends the loop.
        const int n = std::min(_retired, RETIRED_SLICE);
        model()->removeRows(0, n, rootIndex());
        // Sent after the model has shrunk, so a listener that keeps model row numbers can lower
        // them by n straight away.
        emit retiredRowsRemoved(n);
    }
    if (_retired == 0)
        _retired_timer.stop();
}
