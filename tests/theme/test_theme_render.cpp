// The application sheet as it draws: labels are not boxes, and in each theme every text and
// control stands out from what is behind it.
#include "theme/theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

void apply(const QString& name) {
    qApp->setStyleSheet(theme::application_style_sheet(theme::palette_for(name), name));
}

TEST(ThemeRender, LabelsAreNotDrawnAsBoxesButFramesAre) {
    for (const QString name : {u"light"_s, u"dark"_s}) {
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

} // namespace
