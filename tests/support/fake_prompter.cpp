/*
 * Answers dialogs without showing them: each override appends its kind, title and text to `calls`,
 * and those that ask for a choice then take the front of an answer queue. A test fills the queues
 * before the dialogs are asked for and reads the record afterwards. The three file dialogs share
 * one queue, so their answers must be queued in the order the dialogs come.
 */
#include "support/fake_prompter.h"

namespace {
// An empty queue gives `fallback`, so answers run out quietly: with only Yes in
// `question_answers`, the first question gets Yes and the second No.
template <typename T> T take(std::deque<T>& q, const T& fallback) {
    if (q.empty())
        return fallback;
    // `front` is a reference into the queue, so the value is moved out before `pop_front` destroys
    // it.
    T v = std::move(q.front());
    q.pop_front();
    return v;
}
} // namespace

int FakePrompter::count(const QString& kind) const {
    int n = 0;
    for (const auto& c : calls)
        n += c.kind == kind;
    return n;
}

// Searches from the newest call back; null when none is of `kind`. The pointer is into `calls`, so
// a further dialog's append can leave it dangling.
const FakePrompter::Call* FakePrompter::last(const QString& kind) const {
    for (auto it = calls.crbegin(); it != calls.crend(); ++it)
        if (it->kind == kind)
            return &*it;
    return nullptr;
}

QMessageBox::StandardButton FakePrompter::critical(QWidget*, const QString& title,
                                                   const QString& text) {
    calls.append({QStringLiteral("critical"), title, text});
    return QMessageBox::Ok;
}

QMessageBox::StandardButton FakePrompter::warning(QWidget*, const QString& title,
                                                  const QString& text) {
    calls.append({QStringLiteral("warning"), title, text});
    return QMessageBox::Ok;
}

QMessageBox::StandardButton FakePrompter::information(QWidget*, const QString& title,
                                                      const QString& text) {
    calls.append({QStringLiteral("information"), title, text});
    return QMessageBox::Ok;
}

QMessageBox::StandardButton FakePrompter::question(QWidget*, const QString& title,
                                                   const QString& text,
                                                   QMessageBox::StandardButtons,
                                                   QMessageBox::StandardButton) {
    calls.append({QStringLiteral("question"), title, text});
    // A queued answer is returned even when it is not among the buttons offered.
    return take(question_answers, QMessageBox::No);
}

int FakePrompter::choose(QWidget*, const QString& title, const QString& text,
                         const QList<QPair<QString, QMessageBox::ButtonRole>>& buttons, int) {
    calls.append({QStringLiteral("choose"), title, text});
    QStringList texts;
    for (const auto& button : buttons)
        texts << button.first;
    // Added even when `buttons` is empty, so entry i belongs to the i-th "choose" call.
    choice_buttons << texts;
    return take(choice_answers, -1);
}

std::optional<QString> FakePrompter::get_text(QWidget*, const QString& title, const QString& label,
                                              const QString&, bool) {
    calls.append({QStringLiteral("get_text"), title, label});
    // A queued empty string is an accepted empty text, unlike nullopt, which is a cancel.
    return take(text_answers, std::optional<QString>());
}

std::optional<QString> FakePrompter::get_item(QWidget*, const QString& title, const QString& label,
                                              const QStringList&, int) {
    calls.append({QStringLiteral("get_item"), title, label});
    return take(item_answers, std::optional<QString>());
}

QString FakePrompter::get_open_file_name(QWidget*, const QString& caption, const QString& dir,
                                         const QString&) {
    // For file dialogs the record's `text` holds the starting directory.
    calls.append({QStringLiteral("get_open_file_name"), caption, dir});
    return take(file_answers, QString());
}

QString FakePrompter::get_save_file_name(QWidget*, const QString& caption, const QString& dir,
                                         const QString&) {
    calls.append({QStringLiteral("get_save_file_name"), caption, dir});
    return take(file_answers, QString());
}

QString FakePrompter::get_existing_directory(QWidget*, const QString& caption, const QString& dir) {
    calls.append({QStringLiteral("get_existing_directory"), caption, dir});
    return take(file_answers, QString());
}

void FakePrompter::notice(QWidget*, const QString& title, const QString& text,
                          const QString& action_text, std::function<void()> on_action) {
    calls.append({QStringLiteral("notice"), title, text});
    // The action is kept without being run, so whatever it captures must still be alive when a
    // test calls it.
    notices.append({action_text, std::move(on_action)});
}
