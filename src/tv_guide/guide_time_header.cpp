/*
 * Draws a horizontal header in which one label spans a run of sections. set_labels stores the
 * labels and the run length and asks for a repaint; paintEvent then works out which runs the
 * exposed area touches and has the style draw each as one header section. The text comes from that
 * list, not from the model.
 */
#include "tv_guide/guide_time_header.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>

GuideTimeHeader::GuideTimeHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setMinimumSectionSize(1);
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
    setHighlightSections(false);
}

void GuideTimeHeader::set_labels(const QStringList& labels, int columns_per_label) {
    _labels = labels;
    // paintEvent divides by this, so zero or a negative count becomes 1.
    _per_label = std::max(columns_per_label, 1);
    viewport()->update();
}

QSize GuideTimeHeader::sizeHint() const {
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.text = QStringLiteral("00:00");
    const QSize section = style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), this);
    return {QHeaderView::sizeHint().width(),
            std::max(section.height(), QHeaderView::sizeHint().height())};
}

void GuideTimeHeader::paintEvent(QPaintEvent* event) {
    if (count() == 0)
        return;
    QPainter painter(viewport());
    painter.setFont(font());
    const QRect area = event->rect();
    // Right to left the area's right edge holds its earliest section.
    const bool rtl = isRightToLeft();
    int first = logicalIndexAt(rtl ? area.right() : area.left());
    int last = logicalIndexAt(rtl ? area.left() : area.right());
    if (first < 0)
        first = 0;
    // The area reaches past the last section, so drawing goes on to the end.
    if (last < 0)
        last = count() - 1;
    // At 30 sections a label, exposed sections 45 to 95 give groups 1 to 3; group 1 is still laid
    // out from section 30, which centres its label on the whole group.
    for (int group = first / _per_label; group <= last / _per_label; ++group) {
        const int section = group * _per_label;
        if (section >= count())
            break;
        // The last group may be short: of 100 sections, group 3 covers 90 to 99.
        const int end = std::min(section + _per_label, count()) - 1;
        const int first_x = sectionViewportPosition(section);
        const int end_x = sectionViewportPosition(end);
        const int x = std::min(first_x, end_x);
        const int width = std::max(first_x + sectionSize(section), end_x + sectionSize(end)) - x;
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = QRect(x, 0, width, viewport()->height());
        opt.section = section;
        opt.text = _labels.value(group);
        opt.textAlignment = Qt::AlignCenter;
        opt.position = QStyleOptionHeader::Middle;
        opt.state |= QStyle::State_Enabled | QStyle::State_Raised;
        style()->drawControl(QStyle::CE_Header, &opt, &painter, this);
    }
}
