#pragma once
// Message boxes, input and file dialogs go through a prompter, so that tests answer them
// without entering a modal loop. The program uses the real one.

#include <QList>
#include <QMessageBox>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

class Prompter {
public:
    virtual ~Prompter() = default;

    virtual QMessageBox::StandardButton critical(QWidget* parent, const QString& title,
                                                 const QString& text) = 0;
    virtual QMessageBox::StandardButton warning(QWidget* parent, const QString& title,
                                                const QString& text) = 0;
    virtual QMessageBox::StandardButton information(QWidget* parent, const QString& title,
                                                    const QString& text) = 0;
    virtual QMessageBox::StandardButton
    question(QWidget* parent, const QString& title, const QString& text,
             QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
             QMessageBox::StandardButton default_button = QMessageBox::NoButton) = 0;
    // nullopt when the user cancelled.
    virtual std::optional<QString> get_text(QWidget* parent, const QString& title,
                                            const QString& label, const QString& text = QString(),
                                            bool password = false) = 0;
    virtual std::optional<QString> get_item(QWidget* parent, const QString& title,
                                            const QString& label, const QStringList& items,
                                            int current = 0) = 0;
    // Empty when the user cancelled.
    virtual QString get_open_file_name(QWidget* parent, const QString& caption, const QString& dir,
                                       const QString& filter) = 0;
    virtual QString get_save_file_name(QWidget* parent, const QString& caption, const QString& dir,
                                       const QString& filter) = 0;
    virtual QString get_existing_directory(QWidget* parent, const QString& caption,
                                           const QString& dir) = 0;
    // A box without icon whose buttons are given as text and role, in order; the index of the
    // clicked button, or -1 when the box was closed another way (Escape, the close button).
    virtual int choose(QWidget* parent, const QString& title, const QString& text,
                       const QList<QPair<QString, QMessageBox::ButtonRole>>& buttons,
                       int default_index) = 0;
    // A non-modal information box with an action button and Close; returns at once. A click on
    // the action button runs `on_action`; either button closes the box.
    virtual void notice(QWidget* parent, const QString& title, const QString& text,
                        const QString& action_text, std::function<void()> on_action) = 0;
};

// The prompter that shows Qt's standard dialogs.
class QtPrompter : public Prompter {
public:
    QMessageBox::StandardButton critical(QWidget* parent, const QString& title,
                                         const QString& text) override;
    QMessageBox::StandardButton warning(QWidget* parent, const QString& title,
                                        const QString& text) override;
    QMessageBox::StandardButton information(QWidget* parent, const QString& title,
                                            const QString& text) override;
    QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton default_button) override;
    std::optional<QString> get_text(QWidget* parent, const QString& title, const QString& label,
                                    const QString& text, bool password) override;
    std::optional<QString> get_item(QWidget* parent, const QString& title, const QString& label,
                                    const QStringList& items, int current) override;
    QString get_open_file_name(QWidget* parent, const QString& caption, const QString& dir,
                               const QString& filter) override;
    QString get_save_file_name(QWidget* parent, const QString& caption, const QString& dir,
                               const QString& filter) override;
    QString get_existing_directory(QWidget* parent, const QString& caption,
                                   const QString& dir) override;
    int choose(QWidget* parent, const QString& title, const QString& text,
               const QList<QPair<QString, QMessageBox::ButtonRole>>& buttons,
               int default_index) override;
    // The box stays a hidden child of `parent` after a click.
    void notice(QWidget* parent, const QString& title, const QString& text,
                const QString& action_text, std::function<void()> on_action) override;
};

// The process-wide prompter; tests install their own with set_prompter.
Prompter& prompter();
void set_prompter(Prompter* p); // nullptr restores the real one
