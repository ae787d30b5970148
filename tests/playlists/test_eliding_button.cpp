// The eliding name button: what it shows at the widths around its minimum room, and that the
// full text survives every elision.
#include "playlists/eliding_button.h"

#include <QApplication>
#include <QFontMetrics>
#include <cmath>
#include <gtest/gtest.h>

namespace {

const QString LONG_NAME = QStringLiteral("A very long playlist name with many words in the middle "
                                         "of it and a distinct ending XYZ");

QString elided(const ElidingButton& b, int room) {
    return QFontMetrics(b.font()).elidedText(LONG_NAME, Qt::ElideMiddle, room);
}

// Shown, so that resizes are delivered at once.
struct Shown {
    Shown(int width) {
        b.resize(width, 30);
        b.show();
        QApplication::processEvents();
    }
    void width(int w) {
        b.resize(w, 30);
        QApplication::processEvents();
    }
    ElidingButton b;
};

TEST(ElidingButton, RoomOfTwentyOrLessKeepsTheTextAndTwentyOneElides) {
    Shown s(200);
    s.b.setFullText(LONG_NAME);
    const QString at_200 = elided(s.b, 200 - ElidingButton::CHROME);
    EXPECT_EQ(s.b.text(), at_200);
    EXPECT_NE(s.b.text(), LONG_NAME);
    // Cut in the middle: both ends stay.
    EXPECT_TRUE(s.b.text().startsWith(u'A'));
    EXPECT_TRUE(s.b.text().endsWith(QStringLiteral("XYZ")));
    EXPECT_TRUE(s.b.text().contains(QChar(0x2026)));

    s.width(46); // room 20: unchanged
    EXPECT_EQ(s.b.text(), at_200);
    s.width(47); // room 21
    EXPECT_EQ(s.b.text(), elided(s.b, 21));
    EXPECT_EQ(s.b.fullText(), LONG_NAME);
}

TEST(ElidingButton, TextThatFitsIsShownWhole) {
    Shown s(600);
    const QString name = QStringLiteral("News");
    s.b.setFullText(name);
    EXPECT_EQ(s.b.text(), name);
    // Just the room the text needs.
    s.width(static_cast<int>(std::ceil(QFontMetricsF(s.b.font()).horizontalAdvance(name))) + 1 +
            ElidingButton::CHROME);
    EXPECT_EQ(s.b.text(), name);
}

TEST(ElidingButton, EmptyFullTextKeepsWhatIsShown) {
    Shown s(300);
    s.b.setFullText(QStringLiteral("Sports"));
    s.b.setFullText(QString());
    EXPECT_EQ(s.b.fullText(), QString());
    EXPECT_EQ(s.b.text(), QStringLiteral("Sports"));
    s.b.setFullText(QStringLiteral(""));
    s.width(400);
    EXPECT_EQ(s.b.text(), QStringLiteral("Sports"));
}

TEST(ElidingButton, NarrowNewButtonShowsNothingUntilWidened) {
    Shown s(40);
    s.b.setFullText(LONG_NAME);
    EXPECT_EQ(s.b.text(), QString());
    s.width(46);
    EXPECT_EQ(s.b.text(), QString());
    s.width(120);
    EXPECT_EQ(s.b.text(), elided(s.b, 120 - ElidingButton::CHROME));
    EXPECT_EQ(s.b.fullText(), LONG_NAME);
}

} // namespace
