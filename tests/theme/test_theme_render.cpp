// The application sheet as it draws: labels are not boxes, and in each theme every text and
// control stands out from what is behind it.
#include "support/focus_mark.h"
#include "theme/theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

void apply(const QString& name) {
    qApp->setStyleSheet(theme::application_style_sheet(theme::palette_for(name), name));
}

TEST(ThemeRender, LabelsAreNotDrawnAsBoxesButFramesAre) {
    for (const QString& name : {u"light"_s, u"dark"_s}) {
        apply(name);
        const QColor bg(theme::palette_for(name).value(u"bg"_s));
        QWidget host;
        auto* row = new QHBoxLayout(&host);
        auto* label = new QLabel;
        label->setFixedSize(40, 24);
        auto* frame = new QFrame;
        frame->setFixedSize(40, 24);
        row->addWidget(label);
        row->addWidget(frame);
        host.ensurePolished();
        const QImage l = label->grab().toImage();
        const QImage f = frame->grab().toImage();
        EXPECT_EQ(l.pixelColor(0, 12), bg) << name.toStdString();
        EXPECT_EQ(l.pixelColor(20, 0), bg) << name.toStdString();
        EXPECT_NE(f.pixelColor(20, 0), bg) << name.toStdString() << ": a frame keeps its border";
    }
    qApp->setStyleSheet(QString());
}

// The strongest contrast between any drawn pixel of `widget` and `bg`.
double strongest_contrast(QWidget* widget, const QString& bg) {
    const QImage shot = widget->grab().toImage();
    double best = 1.0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            best = std::max(best, theme::contrast_ratio(shot.pixelColor(x, y).name(), bg));
    return best;
}

// An unticked check box or radio button shows its edge in both themes.
TEST(ThemeRender, UntickedIndicatorsShowTheirEdge) {
    for (const QString& name : {u"light"_s, u"dark"_s}) {
        apply(name);
        const QString bg = theme::palette_for(name).value(u"bg"_s);
        QWidget host;
        auto* row = new QHBoxLayout(&host);
        auto* check = new QCheckBox;
        auto* radio = new QRadioButton;
        row->addWidget(check);
        row->addWidget(radio);
        host.ensurePolished();
        host.adjustSize();
        EXPECT_GE(strongest_contrast(check, bg), 4.5) << name.toStdString();
        EXPECT_GE(strongest_contrast(radio, bg), 4.5) << name.toStdString();
    }
    qApp->setStyleSheet(QString());
}

// A keyboard user sees where the focus is: every kind of focusable widget the program shows
// draws a mark of at least 3:1 against its unfocused look, a line at least as long as the
// widget's shorter side, in both themes.
TEST(ThemeRender, EveryFocusableWidgetShowsItsFocus) {
    const std::pair<const char*, std::function<QWidget*()>> kinds[] = {
        {"push button", [] { return new QPushButton(u"Add"_s); }},
        {"line edit", [] { return new QLineEdit(u"name"_s); }},
        {"list",
         [] {
             auto* list = new QListWidget;
             list->addItems({u"One"_s, u"Two"_s});
             return list;
         }},
        {"combo box",
         [] {
             auto* combo = new QComboBox;
             combo->addItems({u"One"_s, u"Two"_s});
             return combo;
         }},
        {"check box", [] { return new QCheckBox(u"Enable"_s); }},
        {"radio button", [] { return new QRadioButton(u"Choose"_s); }},
        {"spin box", [] { return new QSpinBox; }},
        {"slider", [] { return new QSlider(Qt::Horizontal); }},
        {"text browser", [] { return new QTextBrowser; }},
        {"plain text", [] { return new QPlainTextEdit; }},
        {"tool button", [] { return new QToolButton; }},
        {"table",
         [] {
             auto* table = new QTableWidget(2, 2);
             table->setCurrentCell(0, 0);
             return table;
         }},
        {"tree",
         [] {
             auto* tree = new QTreeWidget;
             tree->addTopLevelItem(new QTreeWidgetItem({u"One"_s}));
             return tree;
         }},
        {"tabs",
         [] {
             auto* tabs = new QTabWidget;
             tabs->addTab(new QWidget, u"Playlists"_s);
             tabs->addTab(new QWidget, u"Accounts"_s);
             return tabs->findChild<QTabBar*>();
         }},
    };
    for (const QString& name : {u"light"_s, u"dark"_s}) {
        apply(name);
        for (const auto& [what, make] : kinds) {
            const std::string trace = name.toStdString() + " " + what;
            QWidget host;
            auto* row = new QHBoxLayout(&host);
            auto* other = new QPushButton(u"Other"_s);
            QWidget* widget = make();
            QWidget* top = widget;
            while (top->parentWidget())
                top = top->parentWidget();
            row->addWidget(other);
            row->addWidget(top);
            host.resize(420, 140);
            host.show();
            host.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&host)) << trace;
            const int marked = focus_mark_pixels(widget, other);
            ASSERT_GE(marked, 0) << trace << " takes no focus";
            EXPECT_GE(marked, std::min(widget->width(), widget->height())) << trace;
        }
    }
    qApp->setStyleSheet(QString());
}

// A hint beside a control (a restart note, a status line, a caption) is drawn in the theme's
// secondary text colour, which reads on the window in both themes; its own sheet may size it.
TEST(ThemeRender, HintLabelsTakeTheThemesSecondaryColour) {
    for (const QString& name : {u"light"_s, u"dark"_s}) {
        apply(name);
        const ThemePalette p = theme::palette_for(name);
        QWidget host;
        auto* row = new QHBoxLayout(&host);
        auto* hint = new QLabel(u"(Restart required)"_s);
        hint->setProperty(theme::HINT_PROPERTY, true);
        hint->setStyleSheet(u"font-size: 11px;"_s);
        row->addWidget(hint);
        host.show();
        QApplication::processEvents();
        EXPECT_EQ(hint->palette().color(QPalette::WindowText).name(), theme::hint_colour(p))
            << name.toStdString();
        EXPECT_GE(strongest_contrast(hint, p.value(u"bg"_s)), 4.5) << name.toStdString();
    }
    qApp->setStyleSheet(QString());
}

// Right to left, a message box keeps its text off both borders, as it does left to right.
TEST(ThemeRender, MessageBoxTextKeepsOffTheBordersRightToLeft) {
    const QString text = u"\u062a\u0639\u0630\u0651\u0631 \u062a\u0634\u063a\u064a\u0644 "
                         u"\u0647\u0630\u0647 \u0627\u0644\u0642\u0646\u0627\u0629 "
                         u"\u0644\u0623\u0646 \u0627\u0644\u062e\u0627\u062f\u0645 "
                         u"\u0644\u0645 \u064a\u0633\u062a\u062c\u0628"_s;
    for (const QString& name : {u"light"_s, u"dark"_s}) {
        apply(name);
        for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QMessageBox box(QMessageBox::Warning, u"t"_s, text);
            box.setLayoutDirection(direction);
            box.show();
            QApplication::processEvents();
            auto* label = box.findChild<QLabel*>(u"qt_msgbox_label"_s);
            ASSERT_NE(label, nullptr);
            const QRect r(label->mapTo(&box, QPoint(0, 0)), label->size());
            const std::string what =
                name.toStdString() + (direction == Qt::RightToLeft ? " rtl" : " ltr");
            EXPECT_GE(r.left(), 6) << what;
            EXPECT_GE(box.width() - 1 - r.right(), 6) << what;
        }
    }
    qApp->setStyleSheet(QString());
}

} // namespace
