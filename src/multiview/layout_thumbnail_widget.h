#pragma once
// A small clickable picture of one multiview layout for the layout chooser: each cell a rounded
// rectangle with its number, the largest cells of a layout of unequal cells in green. Style
// sheets select it by its class name.

#include "platform/app_constants.h"

#include <QFrame>
#include <QList>
#include <QRect>
#include <QString>

struct ThumbnailCell {
    QRect rect;   // truncated toward zero
    bool biggest; // filled green
};
// The cells of `layout` as painted in a widget of `width` x `height`, in cell order.
QList<ThumbnailCell> layout_thumbnail_cells(const MultiviewLayout& layout, int width, int height);

class LayoutThumbnailWidget : public QFrame {
    Q_OBJECT
public:
    static constexpr int MARGIN = 8;
    static constexpr int SPACING = 4;

    // `layout_config` is a record of MULTIVIEW_LAYOUTS and must outlive the widget.
    LayoutThumbnailWidget(const QString& layout_id, const MultiviewLayout& layout_config,
                          QWidget* parent = nullptr);

    void _update_style();
    // Marks the layout the running multiview shows.
    void set_current(bool current);

    QString layout_id;
    const MultiviewLayout& layout_config;
    bool is_hovered = false;
    bool is_current = false;

signals:
    void clicked(const QString& layout_id);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
