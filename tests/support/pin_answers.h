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

    // Sets the PIN (as an older version stored it: typed), protects `category` and answers
    // the window's prompts from here on.
    void lock(MainWindow& w, const char* category, const QString& pin = QStringLiteral("1234")) {
        w._update_config_value("parentalPin", pin.toStdString());
        w._update_config_value("protectedCategories", nlohmann::ordered_json::array({category}));
        install(w);
    }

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
