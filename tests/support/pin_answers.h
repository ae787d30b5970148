#pragma once
// Answers a main window's PIN prompts without their modal loops: each prompt takes the next
// PIN, typed into its field before OK is pressed once; with none left it is cancelled. The
// prompt texts are kept in order.
#include "library/profile_state.h"
#include "mainwindow/mainwindow.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <deque>

struct PinAnswers {
    std::deque<QString> pins;
    QStringList prompts;

    void install(MainWindow& w) {
        w._profile->_run_pin_dialog = [this](QDialog& d) {
            if (const QLabel* label = d.findChild<QLabel*>())
                prompts << label->text();
            if (pins.empty())
                return static_cast<int>(QDialog::Rejected);
            const QString pin = pins.front();
            pins.pop_front();
            if (QLineEdit* field = d.findChild<QLineEdit*>())
                field->setText(pin);
            if (auto* box = d.findChild<QDialogButtonBox*>())
                box->button(QDialogButtonBox::Ok)->click();
            return d.result();
        };
    }
};
