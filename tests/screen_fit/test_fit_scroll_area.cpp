// FitScrollArea: size hints per squeeze direction, height for width, construction.
#include "screen_fit/fit_scroll_area.h"
#include "screen_fit/settings.h"

#include <QScrollBar>
#include <gtest/gtest.h>
#include <memory>

using namespace screen_fit;

namespace {

// Content with chosen hints; its height for width is 60000 / width, and it remembers the
// width it was last asked for.
class Block : public QWidget {
public:
    // The hints are fixed by the test, so the sizes an area reports can be worked out by hand.
    // Height for width is off unless it is asked for.
    Block(QSize hint, QSize min_hint, bool hfw = false)
        : hint_(hint), min_hint_(min_hint), hfw_(hfw) {}
    QSize sizeHint() const override { return hint_; }
    QSize minimumSizeHint() const override { return min_hint_; }
    bool hasHeightForWidth() const override { return hfw_; }
    // A width of 300 gives 200. Zero or less gives 60000 and avoids a division by zero.
    int heightForWidth(int width) const override {
        asked = width;
        return width > 0 ? 60000 / width : 60000;
    }
    // Mutable because heightForWidth() is const; -1 means that it has not been asked yet.
    mutable int asked = -1;

private:
    QSize hint_, min_hint_;
    bool hfw_;
};

TEST(FitScrollArea, ConstructionMakesATransparentFramelessArea) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    // Switched on beforehand, so that finding it off at the end shows the area cleared it.
    page->setAutoFillBackground(true);
    FitScrollArea* area = scroll_page(page);
    // The area has no parent, so the test has to delete it; the page goes with it.
    std::unique_ptr<FitScrollArea> owner(area);
    EXPECT_EQ(area->parent(), nullptr);
    EXPECT_EQ(area->widget(), page);
    EXPECT_EQ(page->objectName(), QStringLiteral("page"));
    EXPECT_EQ(area->objectName(), SCROLL_NAME);
    EXPECT_EQ(area->viewport()->objectName(), VIEWPORT_NAME);
    EXPECT_EQ(area->styleSheet(), TRANSPARENT_CSS);
    EXPECT_EQ(area->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(area->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(area->widgetResizable());
    EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_FALSE(page->autoFillBackground());
    EXPECT_FALSE(area->viewport()->autoFillBackground());
    EXPECT_EQ(area->squeezed(), Squeeze{});
}

TEST(FitScrollArea, HintsFollowTheSqueezeFlags) {
    // Preferred 300 x 200 grown to the minimum hint 350 x 150; minimum from the hint and the
    // content's own minimum size 100 x 180.
    FitScrollArea area(new Block(QSize(300, 200), QSize(350, 150)));
    area.widget()->setMinimumSize(100, 180);
    // The scroll bars' sizes depend on the style, so they are measured and not written as numbers.
    const int vbar = area.verticalScrollBar()->sizeHint().width();
    const int hbar = area.horizontalScrollBar()->sizeHint().height();
    // The qualified call goes past the override and gives the plain scroll area's minimum, which
    // applies in a squeezed direction.
    const QSize base_min = area.QScrollArea::minimumSizeHint();
    ASSERT_GT(vbar, 0);
    ASSERT_GT(hbar, 0);

    struct Case {
        Squeeze squeeze;
        QSize hint;
        QSize minimum;
    };
    // Squeezing the height brings a vertical bar, which takes width: the hint grows from 350 to
    // 350 + vbar, and the minimum height drops from 180 to the plain area's. Squeezing the width
    // does the same with the directions swapped.
    const Case cases[] = {
        {{false, false}, {350, 200}, {350, 180}},
        {{false, true}, {350 + vbar, 200}, {350 + vbar, base_min.height()}},
        {{true, false}, {350, 200 + hbar}, {base_min.width(), 180 + hbar}},
        {{true, true}, {350 + vbar, 200 + hbar}, base_min},
    };
    for (const Case& c : cases) {
        // The flags are written directly, so no screen or dialog is needed to reach the four
        // states.
        area._squeeze = c.squeeze;
        EXPECT_EQ(area._extra(), std::make_pair(c.hint.width() - 350, c.hint.height() - 200));
        EXPECT_EQ(area.sizeHint(), c.hint) << c.squeeze.horizontal << c.squeeze.vertical;
        EXPECT_EQ(area.minimumSizeHint(), c.minimum) << c.squeeze.horizontal << c.squeeze.vertical;
    }
}

TEST(FitScrollArea, HeightForWidthOnlyWhileNotSqueezed) {
    auto* block = new Block(QSize(300, 200), QSize(100, 50), true);
    FitScrollArea area(block);
    EXPECT_TRUE(area.hasHeightForWidth());
    EXPECT_EQ(area.heightForWidth(300), 200);
    for (const Squeeze s : {Squeeze{true, false}, Squeeze{false, true}, Squeeze{true, true}}) {
        // One squeezed direction is enough to switch it off, and -1 is Qt's answer for no height
        // for width.
        area._squeeze = s;
        EXPECT_FALSE(area.hasHeightForWidth());
        EXPECT_EQ(area.heightForWidth(300), -1);
    }
    area._squeeze = {};

    // With a frame, the content gets the width inside it, never below 0. The transparent
    // style sheet takes the border away, so the frame needs a plain style here.
    area.setStyleSheet(QString());
    area.setFrameShape(QFrame::Box);
    area.setLineWidth(3);
    // The frame takes its width on both sides. For 300 + frame the content is asked for 300,
    // answers 200, and the frame is added back to the height.
    const int frame = 2 * area.frameWidth();
    ASSERT_GT(frame, 0);
    EXPECT_EQ(area.heightForWidth(300 + frame), 200 + frame);
    EXPECT_EQ(area.heightForWidth(frame - 1), 60000 + frame);
    // The content gives 60000 for -1 as well as for 0, so the height alone cannot show that the
    // width was limited. The remembered width can.
    EXPECT_EQ(block->asked, 0);
}

TEST(FitScrollArea, WithoutContentTheBaseHintsHold) {
    FitScrollArea area(new Block(QSize(300, 200), QSize(100, 50), true));
    // takeWidget() hands the content back to the caller, so it is deleted here and the area is
    // left empty.
    delete area.takeWidget();
    // Squeezed both ways on purpose: without content no room for scroll bars may be added to the
    // hints.
    area._squeeze = {true, true};
    EXPECT_EQ(area.sizeHint(), area.QScrollArea::sizeHint());
    EXPECT_EQ(area.minimumSizeHint(), area.QScrollArea::minimumSizeHint());
    area._squeeze = {};
    EXPECT_FALSE(area.hasHeightForWidth());
    EXPECT_EQ(area.heightForWidth(300), -1);
}

} // namespace
