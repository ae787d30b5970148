/*
 * Turns requests for message boxes, input dialogs and file dialogs into Qt widgets and hands back
 * plain values, so callers never hold a dialog object. Callers get the object to ask from
 * prompter(), which returns the installed replacement if there is one and a single shared real
 * instance otherwise. Except for notice, the calls here block in the dialog's own event loop until
 * the user answers. A dismissed dialog is reported in the result itself, as Cancel, -1, nullopt or
 * an empty path, so the result has to be tested before use.
 */
#include "base/prompter.h"

#include "base/window_text.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

QMessageBox::StandardButton QtPrompter::critical(QWidget* parent, const QString& title,
                                                 const QString& text) {
    return QMessageBox::critical(parent, title, text);
}

QMessageBox::StandardButton QtPrompter::warning(QWidget* parent, const QString& title,
                                                const QString& text) {
    return QMessageBox::warning(parent, title, text);
}

QMessageBox::StandardButton QtPrompter::information(QWidget* parent, const QString& title,
                                                    const QString& text) {
    return QMessageBox::information(parent, title, text);
}

QMessageBox::StandardButton QtPrompter::question(QWidget* parent, const QString& title,
                                                 const QString& text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton default_button) {
    // The box is built by hand rather than through QMessageBox::question, because the button texts
    // are replaced before it is shown.
    QMessageBox box(QMessageBox::Question, title, text, buttons, parent);
    // NoButton leaves the choice of the default button to Qt.
    if (default_button != QMessageBox::NoButton)
        box.setDefaultButton(default_button);
    // The program's own words: Qt's carry mnemonics, and in Arabic the one of "No" parts the
    // lam-alef ligature.
    const std::pair<QMessageBox::StandardButton, QString> own[] = {
        {QMessageBox::Yes, WindowText::tr("Yes")},
        {QMessageBox::No, WindowText::tr("No")},
        {QMessageBox::Cancel, WindowText::tr("Cancel")}};
    // box.button() gives null for a standard button that was not asked for, so only those present
    // are relabelled.
    for (const auto& [which, words] : own)
        if (QAbstractButton* button = box.button(which))
            button->setText(words);
    // This reports Cancel even when `buttons` holds no Cancel, so callers do best to test for the
    // answer they need, such as Yes.
    if (box.exec() == -1)
        return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}

int QtPrompter::choose(QWidget* parent, const QString& title, const QString& text,
                       const QList<QPair<QString, QMessageBox::ButtonRole>>& buttons,
                       int default_index) {
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    // Keeps the buttons in the caller's order. Qt arranges them on screen by role and platform, so
    // screen position says nothing about the index.
    QList<QAbstractButton*> made;
    for (const auto& [label, role] : buttons)
        made << box.addButton(label, role);
    // An index out of range, such as -1, leaves the default to Qt.
    if (default_index >= 0 && default_index < made.size())
        if (auto* push = qobject_cast<QPushButton*>(made[default_index]))
            box.setDefaultButton(push);
    box.exec();
    // The clicked button object decides, never its text.
    return static_cast<int>(made.indexOf(box.clickedButton()));
}

std::optional<QString> QtPrompter::get_text(QWidget* parent, const QString& title,
                                            const QString& label, const QString& text,
                                            bool password) {
    // Cancel and an empty entry both come back as an empty string; only the flag tells them apart,
    // so OK on an empty field gives an engaged optional.
    bool ok = false;
    const QString value = QInputDialog::getText(
        parent, title, label, password ? QLineEdit::Password : QLineEdit::Normal, text, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<QString> QtPrompter::get_item(QWidget* parent, const QString& title,
                                            const QString& label, const QStringList& items,
                                            int current) {
    bool ok = false;
    // The `false` makes the list non-editable, so an accepted value is one of `items`. The flag is
    // needed because on Cancel Qt returns the item at `current`.
    const QString value = QInputDialog::getItem(parent, title, label, items, current, false, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString QtPrompter::get_open_file_name(QWidget* parent, const QString& caption, const QString& dir,
                                       const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString QtPrompter::get_save_file_name(QWidget* parent, const QString& caption, const QString& dir,
                                       const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString QtPrompter::get_existing_directory(QWidget* parent, const QString& caption,
                                           const QString& dir) {
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

void QtPrompter::notice(QWidget* parent, const QString& title, const QString& text,
                        const QString& action_text, std::function<void()> on_action) {
    // Allocated on the heap because the box outlives this call; `parent` owns it.
    auto* box = new QMessageBox(parent);
    box->setIcon(QMessageBox::Information);
    box->setWindowTitle(title);
    // Markup in `text` is shown literally instead of being detected as rich text.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    QPushButton* action = box->addButton(action_text, QMessageBox::AcceptRole);
    box->addButton(QMessageBox::Close);
    box->setModal(false);
    // With the box as context the connection ends with it. The lambda keeps its own `on_action`,
    // so whatever that refers to must live as long as the box. An empty function is allowed and
    // makes the action button merely close.
    QObject::connect(box, &QMessageBox::buttonClicked, box,
                     [action, on_action = std::move(on_action)](QAbstractButton* clicked) {
                         if (clicked == action && on_action)
                             on_action();
                     });
    box->show();
}

namespace {
// Null means that no replacement is installed. The pointer is not owned.
Prompter* g_prompter = nullptr;
}

Prompter& prompter() {
    // Built on the first call, even if a replacement is installed. The choice is made anew on each
    // call, so a reference kept from before set_prompter() does not follow the change.
    static QtPrompter real;
    return g_prompter ? *g_prompter : real;
}

void set_prompter(Prompter* p) {
    // The object must stay alive until another pointer or nullptr is set.
    g_prompter = p;
}
