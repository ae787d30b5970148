// fit_dialog: the content moves into a scroll area above the footer; the footer stays below.
#include "screen_fit/dialog_fit.h"
#include "screen_fit/fit_scroll_area.h"
#include "screen_fit/fitter.h"
#include "screen_fit/settings.h"
#include "two_screens.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace screen_fit;
using namespace two_screens;

namespace {

// A dialog as the windows of the program build it: content rows, a stretch, a button box.
struct SampleDialog {
    // The four margins and the spacing are all different, so a test can tell which value ended up
    // where. The button box gets a stretch of 2 and an alignment to show what a move keeps of
    // them. The layout holds four items: label, edit, stretch and buttons.
    SampleDialog() {
        layout = new QVBoxLayout(&dialog);
        layout->setContentsMargins(11, 12, 13, 14);
        layout->setSpacing(5);
        label = new QLabel(QStringLiteral("Name"));
        edit = new QLineEdit;
        layout->addWidget(label);
        layout->addWidget(edit);
        layout->addStretch(1);
        buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        layout->addWidget(buttons, 2, Qt::AlignRight);
    }
    // The dialog is held by value and owns the layout and widgets below, so they go with it and
    // need no delete.
    QDialog dialog;
    QVBoxLayout* layout;
    QLabel* label;
    QLineEdit* edit;
    QDialogButtonBox* buttons;
};

// Gives null when the dialog has no layout or one of another kind, so callers assert on the result
// before they use it.
QVBoxLayout* outer_of(QWidget& dialog) {
    return qobject_cast<QVBoxLayout*>(dialog.layout());
}

// Looks at direct children only: an area somewhere inside the content does not count as the
// dialog's own.
FitScrollArea* area_of(QWidget& dialog) {
    return dialog.findChild<FitScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
}

TEST(DialogFit, ContentMovesIntoTheAreaAndTheFooterStaysBelow) {
    SampleDialog d;
    // Kept because the dialog gets a new outer layout; the old one lives on inside the scrolled
    // content.
    QLayout* old_layout = d.layout;
    EXPECT_EQ(fit_dialog(&d.dialog, d.buttons), &d.dialog);

    QVBoxLayout* outer = outer_of(d.dialog);
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(outer, old_layout);
    EXPECT_EQ(outer->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(outer->spacing(), 0);
    ASSERT_EQ(outer->count(), 2);

    FitScrollArea* area = area_of(d.dialog);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(outer->itemAt(0)->widget(), area);
    EXPECT_EQ(outer->stretch(0), 1);
    QWidget* content = area->widget();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->objectName(), CONTENT_NAME);
    EXPECT_EQ(content->layout(), old_layout);
    // The bottom margin goes to the footer, which is now the lowest part. Left at 14 here, it
    // would add to the gap above the buttons.
    EXPECT_EQ(old_layout->contentsMargins(), QMargins(11, 12, 13, 0));
    // Label, edit and stretch stay, in order.
    ASSERT_EQ(old_layout->count(), 3);
    EXPECT_EQ(old_layout->itemAt(0)->widget(), d.label);
    EXPECT_EQ(old_layout->itemAt(1)->widget(), d.edit);
    EXPECT_NE(old_layout->itemAt(2)->spacerItem(), nullptr);
    EXPECT_EQ(d.label->parentWidget(), content);

    auto* footer = qobject_cast<QVBoxLayout*>(outer->itemAt(1)->layout());
    ASSERT_NE(footer, nullptr);
    // Left 11, right 13 and bottom 14 come from the old layout, and the top is its spacing of 5.
    // The buttons thus keep the distance they had from the content and from the edges.
    EXPECT_EQ(footer->contentsMargins(), QMargins(11, 5, 13, 14));
    EXPECT_EQ(footer->spacing(), 5);
    ASSERT_EQ(footer->count(), 1);
    EXPECT_EQ(footer->itemAt(0)->widget(), d.buttons);
    EXPECT_EQ(footer->itemAt(0)->alignment(), Qt::AlignRight);
    // The alignment is kept but the stretch of 2 is not, so extra height goes to the scroll area
    // with its stretch of 1.
    EXPECT_EQ(footer->stretch(0), 0);
    // The buttons are children of the dialog and not of the content, so they do not scroll away.
    EXPECT_EQ(d.buttons->parentWidget(), &d.dialog);

    // A second call fits again but does not wrap again.
    fit_dialog(&d.dialog, d.buttons);
    EXPECT_EQ(d.dialog.findChildren<FitScrollArea*>().size(), 1);
    EXPECT_EQ(d.dialog.findChildren<Fitter*>().size(), 1);
    EXPECT_EQ(outer_of(d.dialog), outer);
}

TEST(DialogFit, FooterListKeepsOrderAndMovesEachObjectOnce) {
    SampleDialog d;
    auto* row = new QHBoxLayout;
    auto* help = new QPushButton(QStringLiteral("Help"));
    row->addStretch();
    row->addWidget(help);
    row->addStretch();
    // The row is put at index 2, before the button box. The footer below has the buttons first all
    // the same, because it follows the order of the list and not that of the layout.
    d.layout->insertLayout(2, row);
    auto* nested = new QPushButton(QStringLiteral("Nested"));
    row->addWidget(nested);
    QPushButton outside(QStringLiteral("Outside"));

    // The list mixes valid entries with ones to skip: a null, the button box a second time, a
    // button that sits inside the row and one that is not in the dialog. Only the button box and
    // the row are left as footer items.
    fit_dialog(&d.dialog, {d.buttons, nullptr, row, d.buttons, nested, &outside});
    auto* footer = qobject_cast<QVBoxLayout*>(outer_of(d.dialog)->itemAt(1)->layout());
    ASSERT_NE(footer, nullptr);
    ASSERT_EQ(footer->count(), 2);
    EXPECT_EQ(footer->itemAt(0)->widget(), d.buttons);
    EXPECT_EQ(footer->itemAt(1)->layout(), row);
    // The row moved whole, stretches included; the nested button was not taken out of it.
    EXPECT_EQ(row->count(), 4);
    EXPECT_EQ(row->indexOf(nested), 3);
    EXPECT_EQ(outside.parentWidget(), nullptr);
}

TEST(DialogFit, WithoutFooterTheWholeLayoutScrolls) {
    for (const bool use_null : {false, true}) {
        SampleDialog d;
        QPushButton stranger(QStringLiteral("Not in the dialog"));
        // Two ways to end up without a footer: a null object, and a list whose only widget is not
        // in the dialog. The cast gives the null a type, so that it is passed as one object.
        if (use_null)
            fit_dialog(&d.dialog, static_cast<QObject*>(nullptr));
        else
            fit_dialog(&d.dialog, {&stranger});
        QVBoxLayout* outer = outer_of(d.dialog);
        ASSERT_NE(outer, nullptr);
        EXPECT_EQ(outer->count(), 1);
        // The button box stays as the fourth item and the bottom margin remains 14, since there is
        // no footer to take them over.
        EXPECT_EQ(d.layout->count(), 4);
        EXPECT_EQ(d.layout->contentsMargins(), QMargins(11, 12, 13, 14));
    }
}

TEST(DialogFit, DialogWithoutLayoutOrAlreadyWrappedIsOnlyFitted) {
    QDialog bare;
    // There is nothing to wrap without a layout, but the dialog still gets its Fitter.
    fit_dialog(&bare);
    EXPECT_EQ(bare.layout(), nullptr);
    EXPECT_EQ(bare.findChildren<FitScrollArea*>().size(), 0);
    EXPECT_EQ(bare.findChildren<Fitter*>().size(), 1);

    SampleDialog d;
    // An area directly below the dialog is enough to count as wrapped, even though it is not in
    // the layout. The buttons therefore stay where they are, as the fourth item.
    new FitScrollArea(new QWidget, &d.dialog);
    fit_dialog(&d.dialog, d.buttons);
    EXPECT_EQ(d.dialog.layout(), d.layout);
    EXPECT_EQ(d.layout->count(), 4);
}

// A style whose layout spacings are chosen by the test.
class SpacingStyle : public QProxyStyle {
public:
    explicit SpacingStyle(int spacing) : spacing_(spacing) {}
    // Box and grid layouts without a spacing of their own ask for these two metrics. Other metrics
    // go to the base style, so the widgets keep their normal sizes.
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_LayoutVerticalSpacing || metric == PM_LayoutHorizontalSpacing)
            return spacing_;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    // Layouts turn to this per-pair value when the metric is negative, so it returns the same
    // number and a style of -1 gives no spacing by either way.
    int layoutSpacing(QSizePolicy::ControlType, QSizePolicy::ControlType, Qt::Orientation,
                      const QStyleOption*, const QWidget*) const override {
        return spacing_;
    }

private:
    int spacing_;
};

TEST(DialogFit, VerticalGapFallsBackToTheStyleAndIsNeverNegative) {
    struct Case {
        int style_spacing;
        int explicit_spacing; // -1: none set
        int expected;
    };
    // With nothing set, the style's 11 is used; a style that answers -1 gives 0 and not a negative
    // gap. An explicit 4 wins over both styles.
    const Case cases[] = {{11, -1, 11}, {-1, -1, 0}, {11, 4, 4}, {-1, 4, 4}};
    for (const Case& c : cases) {
        SpacingStyle style(c.style_spacing);
        QWidget widget;
        widget.setStyle(&style);
        auto* grid = new QGridLayout(&widget);
        grid->setVerticalSpacing(c.explicit_spacing);
        EXPECT_EQ(_vertical_gap(grid, &widget), c.expected)
            << c.style_spacing << " " << c.explicit_spacing;
        // setStyle() does not take ownership, so the widget is put back on the application's style
        // while the local one still exists.
        widget.setStyle(nullptr);
    }
}

TEST(DialogFit, FrozenSpacingSurvivesAMoveToAnotherStyle) {
    SpacingStyle nine(9), three(3);
    QWidget first, second;
    first.setStyle(&nine);
    second.setStyle(&three);
    auto* box = new QVBoxLayout(&first);
    auto* grid_holder = new QWidget(&first);
    grid_holder->setStyle(&nine); // a widget's style does not pass to its children
    auto* grid = new QGridLayout(grid_holder);
    // Only the horizontal spacing is set. Freezing has to fill in the missing vertical one and
    // leave this 2 alone.
    grid->setHorizontalSpacing(2);
    // Shows that both values still come from the style before they are frozen; otherwise the
    // checks after the move would prove nothing.
    ASSERT_EQ(box->spacing(), 9);
    ASSERT_EQ(grid->verticalSpacing(), 9);
    _freeze_spacing(box);
    _freeze_spacing(grid);
    // Moves the box to the widget with the other style. A spacing that had not been frozen would
    // now read 3 instead of 9.
    second.setLayout(box);
    grid_holder->setParent(&second);
    grid_holder->setStyle(&three);
    EXPECT_EQ(box->spacing(), 9);
    EXPECT_EQ(grid->verticalSpacing(), 9);
    EXPECT_EQ(grid->horizontalSpacing(), 2);
    grid_holder->setStyle(nullptr);
    first.setStyle(nullptr);
    second.setStyle(nullptr);
}

TEST(DialogFit, TakeOutFindsDirectItemsOnly) {
    QWidget holder;
    auto* layout = new QVBoxLayout(&holder);
    auto* left = new QLabel(QStringLiteral("left"));
    layout->addWidget(left, 3, Qt::AlignLeft | Qt::AlignTop);
    auto* plain = new QLabel(QStringLiteral("plain"));
    layout->addWidget(plain);
    auto* inner = new QHBoxLayout;
    auto* deep = new QLabel(QStringLiteral("deep"));
    inner->addWidget(deep);
    layout->addLayout(inner);

    // No value means that the object is not a direct item of this layout. An empty alignment, as
    // for the plain label below, means that it was taken out and had none, so callers must not
    // treat the two alike.
    EXPECT_EQ(_take_out(layout, deep), std::nullopt);
    EXPECT_EQ(_take_out(layout, left), Qt::Alignment(Qt::AlignLeft | Qt::AlignTop));
    // Taking a widget out of the layout does not change its parent, so the holder still owns it.
    EXPECT_EQ(left->parentWidget(), &holder);
    EXPECT_EQ(_take_out(layout, plain), Qt::Alignment());
    EXPECT_EQ(_take_out(layout, inner), Qt::Alignment());
    // A layout that was taken out has no parent and nobody deletes it, hence the delete at the
    // end.
    EXPECT_EQ(inner->parent(), nullptr);
    EXPECT_EQ(layout->count(), 0);
    EXPECT_EQ(_take_out(layout, left), std::nullopt);
    delete inner;
}

TEST(DialogFit, DialogLargerThanTheSmallScreenIsSqueezedIntoItWithAScrollArea) {
    QWidget parent;
    show_at(parent, QPoint(2000, 50));
    ASSERT_EQ(parent.screen(), screen_b());

    QDialog dialog(&parent);
    auto* layout = new QVBoxLayout(&dialog);
    auto* big = new QWidget;
    // Larger than the small screen both ways, 1000 against 784 and 900 against 584, so both
    // directions have to be squeezed.
    big->setMinimumSize(1000, 900);
    layout->addWidget(new QLabel(QStringLiteral("Many settings")));
    layout->addWidget(big);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    layout->addWidget(buttons);

    fit_dialog(&dialog, buttons);
    FitScrollArea* area = area_of(dialog);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->squeezed(), (Squeeze{true, true}));

    // B's usable area (784 x 584) less the frame borrowed from the parent's window.
    const QMargins frame = _frame_margins(&dialog, nullptr);
    // The frame counts against the screen as well. With margins of 4 at the left, right and bottom
    // and 30 at the top, the limit would be 776 x 550.
    const QSize limit(784 - frame.left() - frame.right(), 584 - frame.top() - frame.bottom());
    // Checked before show(): the size has to be right already when the dialog appears.
    EXPECT_EQ(dialog.size(), limit);

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    settle();
    EXPECT_EQ(dialog.screen(), screen_b());
    // Once shown, the dialog has its real frame, so the whole window including the frame is
    // compared with the screen.
    EXPECT_TRUE(screen_b()->availableGeometry().contains(dialog.frameGeometry()));
    EXPECT_LE(dialog.width(), limit.width());
    EXPECT_LE(dialog.height(), limit.height());
    // The buttons stay in view below the scrolled part, which scrolls both ways.
    const QRect button_rect(buttons->mapTo(&dialog, QPoint(0, 0)), buttons->size());
    EXPECT_TRUE(dialog.rect().contains(button_rect));
    // QRect::bottom() is the last row inside the area, so a footer that starts right below it
    // passes.
    EXPECT_GE(button_rect.top(), area->geometry().bottom());
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
}

TEST(DialogFit, DialogThatFitsIsNotSqueezed) {
    QWidget parent;
    show_at(parent, QPoint(100, 100));
    SampleDialog d;
    // Qt::Dialog has to be given again: setParent() without flags would turn the dialog into a
    // plain child inside the parent.
    d.dialog.setParent(&parent, Qt::Dialog);
    fit_dialog(&d.dialog, d.buttons);
    EXPECT_EQ(area_of(d.dialog)->squeezed(), Squeeze{});
    // The size is exactly what the new outer layout asks for, so wrapping adds no room and cuts
    // nothing off.
    EXPECT_EQ(d.dialog.size(), d.dialog.layout()->totalSizeHint());
}

} // namespace
