#pragma once
// A prompter that records every dialog it is asked to show and answers from queues, so widget
// tests never block in a modal loop. Install it with FakePrompter::Installed.

#include "base/prompter.h"

#include <QList>
#include <deque>
#include <functional>

class FakePrompter : public Prompter {
public:
    struct Call {
        QString kind; // "critical", "warning", "information", "question", "get_text", ...
        QString title;
        QString text;
    };

    QList<Call> calls;
    std::deque<QMessageBox::StandardButton> question_answers; // default: No
    std::deque<std::optional<QString>> text_answers;          // default: cancelled
    std::deque<std::optional<QString>> item_answers;          // default: cancelled
    std::deque<QString> file_answers;                         // default: cancelled ("")
    std::deque<int> choice_answers;                           // default: -1 (closed)
    // The button texts of each `choose`, in order.
    QList<QStringList> choice_buttons;

    // Each notice's action button: its text and what a click on it runs.
    struct Notice {
        QString action_text;
        std::function<void()> on_action;
    };
    QList<Notice> notices;

    int count(const QString& kind) const;
    const Call* last(const QString& kind) const;

    QMessageBox::StandardButton critical(QWidget*, const QString& title,
                                         const QString& text) override;
    QMessageBox::StandardButton warning(QWidget*, const QString& title,
                                        const QString& text) override;
    QMessageBox::StandardButton information(QWidget*, const QString& title,
                                            const QString& text) override;
    QMessageBox::StandardButton question(QWidget*, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton default_button) override;
    std::optional<QString> get_text(QWidget*, const QString& title, const QString& label,
                                    const QString& text, bool password) override;
    std::optional<QString> get_item(QWidget*, const QString& title, const QString& label,
                                    const QStringList& items, int current) override;
    QString get_open_file_name(QWidget*, const QString& caption, const QString& dir,
                               const QString& filter) override;
    QString get_save_file_name(QWidget*, const QString& caption, const QString& dir,
                               const QString& filter) override;
    QString get_existing_directory(QWidget*, const QString& caption, const QString& dir) override;
    int choose(QWidget*, const QString& title, const QString& text,
               const QList<QPair<QString, QMessageBox::ButtonRole>>& buttons,
               int default_index) override;
    // Records the call as kind "notice" and keeps the action for the test to click.
    void notice(QWidget*, const QString& title, const QString& text, const QString& action_text,
                std::function<void()> on_action) override;

    // Installs a fake prompter for one scope.
    class Installed {
    public:
        explicit Installed(FakePrompter& p) { set_prompter(&p); }
        ~Installed() { set_prompter(nullptr); }
    };
};
