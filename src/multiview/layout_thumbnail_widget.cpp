/*
 * Turns a layout's grid description into pixel rectangles and paints them as a numbered miniature
 * that can be clicked. The geometry is a free function that needs no widget; paintEvent() calls it
 * afresh with the current size. Hover and current state are two flags that feed one style sheet,
 * so whoever changes a flag must call _update_style() afterwards.
 */
#include "multiview/layout_thumbnail_widget.h"

#include <QColor>
#include <QEnterEvent>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>

QList<ThumbnailCell> layout_thumbnail_cells(const MultiviewLayout& layout, int width, int height) {
    const double margin = LayoutThumbnailWidget::MARGIN;
    const double spacing = LayoutThumbnailWidget::SPACING;
    const double available_w = width - 2 * margin;
    const double available_h = height - 2 * margin;
    // Gaps lie only between cells, so n columns have n - 1 of them; the column and row counts must
    // be at least 1. At 100 x 70 a 2x2 grid leaves 84 x 54 inside the margins, giving cells of 40
    // x 25, the second column at x = 52 and the second row at y = 37.
    const double cell_w = (available_w - (layout.grid_cols - 1) * spacing) / layout.grid_cols;
    const double cell_h = (available_h - (layout.grid_rows - 1) * spacing) / layout.grid_rows;
    int biggest = 0;
    int smallest = 0;
    for (size_t i = 0; i < layout.cells.size(); ++i) {
        const int area = layout.cells[i].rowspan * layout.cells[i].colspan;
        biggest = i == 0 ? area : std::max(biggest, area);
        smallest = i == 0 ? area : std::min(smallest, area);
    }
    QList<ThumbnailCell> out;
    for (const MultiviewCell& c : layout.cells) {
        const double x = margin + c.col * (cell_w + spacing);
        const double y = margin + c.row * (cell_h + spacing);
        // A spanning cell also covers the gaps it crosses: two 40-pixel columns give 40 + 40 + 4 =
        // 84.
        const double w = c.colspan * cell_w + (c.colspan - 1) * spacing;
        const double h = c.rowspan * cell_h + (c.rowspan - 1) * spacing;
        const QRect rect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w),
                         static_cast<int>(h));
        // Areas of 2, 1 and 1 mark the first cell; four areas of 1 mark none, since biggest equals
        // smallest. Cells that tie for the largest area are all marked.
        out.append({rect, biggest > smallest && c.rowspan * c.colspan == biggest});
    }
    return out;
}

LayoutThumbnailWidget::LayoutThumbnailWidget(const QString& layout_id,
                                             const MultiviewLayout& layout_config, QWidget* parent)
    : QFrame(parent), layout_id(layout_id), layout_config(layout_config) {
    setFixedSize(100, 70);
    setCursor(Qt::PointingHandCursor);
    setFrameStyle(QFrame::Box);
    setLineWidth(2);
    _update_style();
    setToolTip(layout_config.name);
}

void LayoutThumbnailWidget::_update_style() {
    // Hover is tested first, so it hides the current look until the pointer leaves.
    if (is_hovered)
        setStyleSheet(QStringLiteral(
            "LayoutThumbnailWidget { border: 2px solid #4CAF50; background: #2a2a2a; }"));
    else if (is_current)
        setStyleSheet(QStringLiteral(
            "LayoutThumbnailWidget { border: 2px solid #4CAF50; background: #1f3324; }"));
    else
        setStyleSheet(QStringLiteral(
            "LayoutThumbnailWidget { border: 2px solid #444; background: #1a1a1a; }"));
}

void LayoutThumbnailWidget::set_current(bool current) {
    is_current = current;
    _update_style();
    update();
}

void LayoutThumbnailWidget::enterEvent(QEnterEvent* event) {
    QFrame::enterEvent(event);
    is_hovered = true;
    _update_style();
    update();
}

void LayoutThumbnailWidget::leaveEvent(QEvent* event) {
    QFrame::leaveEvent(event);
    is_hovered = false;
    _update_style();
    update();
}

void LayoutThumbnailWidget::mousePressEvent(QMouseEvent* event) {
    // A directly connected slot runs inside this emit; the chooser's slot closes the dialog and
    // builds the grid there.
    if (event->button() == Qt::LeftButton)
        emit clicked(layout_id);
}

void LayoutThumbnailWidget::paintEvent(QPaintEvent* event) {
    // The base class paints first, so that the cells lie on top of the frame.
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPointSize(9);
    font.setBold(true);
    const QList<ThumbnailCell> drawn = layout_thumbnail_cells(layout_config, width(), height());
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        const ThumbnailCell& cell = drawn[i];
        painter.setBrush(
            QColor(cell.biggest ? QStringLiteral("#4a7c59") : QStringLiteral("#3a3a3a")));
        painter.setPen(QPen(QColor(QStringLiteral("#666")), 1));
        painter.drawRoundedRect(cell.rect, 3, 3);
        // The pen is shared by outline and text, so it is set anew for both in each round.
        painter.setPen(QColor(QStringLiteral("#fff")));
        painter.setFont(font);
        painter.drawText(cell.rect, Qt::AlignCenter, QString::number(i + 1));
    }
}
