// Parental PIN, protected categories and starred Xtream categories: the two PIN dialogs, the
// protection and star changes, and the redraw of the visible list. The rules are
// parental_rules'; this file asks, writes and redraws.
#include "base/debug.h"
#include "base/guarded.h"
#include "base/handover.h"
#include "base/json_text.h"
#include "base/prompter.h"
#include "browser/browser_access.h"
#include "browser/channel_model.h"
#include "library/parental_rules.h"
#include "library/profile_state.h"
#include "library/stream_placement.h"
#include "mainwindow/mainwindow.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_widget.h"
#include "platform/app_paths.h"
#include "playback/playback_access.h"
#include "screen_fit/fitter.h"
#include "theme/theme.h"
#include "video/mpv_widget.h"
#include "xtream/xtream_access.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

using json = nlohmann::ordered_json;

QLineEdit* pin_field(QDialog* dialog, const QString& placeholder, const QString& name) {
    auto* field = new QLineEdit(dialog);
    field->setObjectName(name);
    field->setMaxLength(4);
    field->setEchoMode(QLineEdit::Password);
    field->setPlaceholderText(placeholder);
    return field;
}

// Return in a field goes on to the next field rather than pressing the dialog's OK button.
class ReturnMovesOn : public QObject {
public:
    ReturnMovesOn(QLineEdit* from, QLineEdit* to) : QObject(from), _to(to) {
        from->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || mods)
            return false;
        _to->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    QLineEdit* _to;
};

// An error line laid out from the start for the longest text it is to show (measured in the
// font it ends up with), so that the dialog need not grow when that text comes.
class ErrorLabel : public QLabel {
public:
    using QLabel::QLabel;
    QString reserved;
    QSize minimumSizeHint() const override { return reserve(QLabel::minimumSizeHint()); }
    QSize sizeHint() const override { return reserve(QLabel::sizeHint()); }

private:
    QSize reserve(QSize size) const {
        if (reserved.isEmpty())
            return size;
        const QMargins m = contentsMargins();
        return size.expandedTo(
            QSize(fontMetrics().horizontalAdvance(reserved), fontMetrics().height()) +
            QSize(m.left() + m.right(), m.top() + m.bottom()));
    }
};

ErrorLabel* error_label(QDialog* dialog) {
    auto* label = new ErrorLabel(QString(), dialog);
    label->setObjectName(QStringLiteral("pinError"));
    label->setProperty(theme::ERROR_PROPERTY, true);
    return label;
}

parental::BrowseState browse_state(const BrowserState& b, const XtreamState& x) {
    return {browser::showing_category_list(b), xtream::in_catalogue(x), xtream::catalogue_level(x),
            xtream::kind_on_view(x).has_value()};
}

// Wrong PINs are counted in a file beside the configuration, so that a restart or another
// window goes on with the same wait. Setting a PIN makes the file and marks the configuration
// as this installation's: the file missing after that gives no free tries and the longest wait.
constexpr const char* PIN_TRIES_KEPT = parental::TRIES_KEPT_KEY;
constexpr const char* PIN_TRIES_MACHINE = parental::TRIES_MACHINE_KEY;

// Marks the record as kept here, by `mark` (this machine's, or the one stored in an earlier form).
void mark_tries_kept(MainWindow& w, const json& mark) {
    if (mark.is_string() || json_member(w.config, PIN_TRIES_MACHINE).is_string())
        w._update_config_value(PIN_TRIES_MACHINE, mark.is_string() ? mark : json(), false);
    w._update_config_value(PIN_TRIES_KEPT, true, true);
}

parental::PinBackoff& pin_backoff(MainWindow& w) {
    parental::PinBackoff& backoff = w._profile->_pin_backoff;
    const json own = parental::tries_record_mark(get_config_dir());
    if (backoff.file().isEmpty()) {
        const MainWindow* window = &w;
        backoff.keep_in(get_config_dir() + QStringLiteral("/pin_tries.json"), [window, own] {
            return parental::tries_record_kept_here(parental::stored_tries_mark(window->config),
                                                    own);
        });
    }
    // A PIN set before wrong PINs were counted, or one that came from elsewhere (an imported
    // or copied configuration), has no file here yet: its count starts afresh, once, and is
    // marked at once, so that from then on a missing file was taken away. A mark stored in the
    // flag's place is written in the form every version reads.
    const json mark = parental::stored_tries_mark(w.config);
    if (parental::pin_is_set(json_member(w.config, "parentalPin")) && mark != own) {
        if (!parental::tries_record_kept_here(mark, own) && !QFile::exists(backoff.file()))
            backoff.right_try();
        mark_tries_kept(w, own);
    } else if (json_member(w.config, PIN_TRIES_KEPT).is_string()) {
        mark_tries_kept(w, mark);
    }
    return backoff;
}

} // namespace

// ---- PIN ----

nlohmann::ordered_json MainWindow::_get_protected_categories() const {
    return parental::protected_list(json_member(config, "protectedCategories"));
}

namespace {

const nlohmann::ordered_json& stored_list(const nlohmann::ordered_json& config, const char* key) {
    static const nlohmann::ordered_json none = nlohmann::ordered_json::array();
    const nlohmann::ordered_json& stored = json_member(config, key);
    return stored.is_array() ? stored : none;
}

} // namespace

const nlohmann::ordered_json& MainWindow::_protected_list() const {
    return stored_list(config, "protectedCategories");
}

const nlohmann::ordered_json& MainWindow::_stored_xtream_accounts() const {
    return stored_list(config, "xtreamAccounts");
}

void MainWindow::_lock_inputs_changed() {
    QStringList credentials;
    for (const json& account : _stored_xtream_accounts())
        for (const char* field : {"username", "password"})
            credentials << json_scalar_text(json_member(account, field));
    _profile->_redacted_credentials.add(credentials);
    _sync_load_gate(true);
}

bool MainWindow::_is_category_protected(const QString& category_name) const {
    return parental::is_protected(_protected_list(), category_name);
}

bool MainWindow::_prompt_set_parental_pin(bool require_current) {
    if ((require_current || parental::pin_is_set(json_member(config, "parentalPin"))) &&
        !_verify_parental_pin(tr("Enter current PIN")))
        return false;

    QDialog dialog(this);
    dialog.setWindowTitle(tr("Set Parental PIN"));
    dialog.setMinimumWidth(300);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(tr("Enter new PIN (4 digits):"), &dialog));
    QLineEdit* pin = pin_field(&dialog, tr("0000-9999"), QStringLiteral("newPin"));
    layout->addWidget(pin);
    layout->addWidget(new QLabel(tr("Confirm PIN:"), &dialog));
    QLineEdit* confirm = pin_field(&dialog, tr("0000-9999"), QStringLiteral("confirmPin"));
    layout->addWidget(confirm);
    new ReturnMovesOn(pin, confirm);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    QLabel* error = error_label(&dialog);
    layout->addWidget(error);

    const auto _validate = [&] {
        const QString entry = pin->text();
        if (!parental::is_valid_pin_format(entry)) {
            error->setText(tr("PIN must be exactly 4 digits"));
            return;
        }
        if (confirm->text() != entry) {
            error->setText(tr("PINs do not match"));
            return;
        }
        try {
            _update_config_value("parentalPin", parental::hash_pin(entry));
            pin_backoff(*this).right_try();
        } catch (const std::exception& e) {
            debug_print(QStringLiteral("[PIN] Could not hash the PIN: ") + error_text(e));
            error->setText(tr("The PIN could not be stored."));
            return;
        }
        dialog.accept();
    };
    connect(buttons, &QDialogButtonBox::accepted, &dialog, _validate);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    screen_fit::fit_window(&dialog, this);
    const int result =
        _profile->_run_pin_dialog ? _profile->_run_pin_dialog(dialog) : dialog.exec();
    return result == QDialog::Accepted;
}

bool MainWindow::_verify_parental_pin() {
    return _verify_parental_pin(tr("Enter PIN"));
}

bool MainWindow::_verify_parental_pin(const QString& title) {
    // The prompt compares with the value read now, whatever is reloaded while it is open.
    const json stored = json_member(config, "parentalPin");
    if (!parental::pin_is_set(stored))
        return true;
    if (parental::pin_is_damaged(stored)) {
        // No entry could pass: say so, rather than "Incorrect PIN" for every right one.
        prompter().warning(this, tr("Parental PIN Required"),
                           tr("The stored parental PIN is damaged (it is not text), so no PIN "
                              "can be checked against it. Restore config.json from a backup "
                              "to unlock."));
        return false;
    }

    QDialog dialog(this);
    dialog.setWindowTitle(tr("Parental PIN Required"));
    dialog.setMinimumWidth(280);
    auto* layout = new QVBoxLayout(&dialog);
    // Plain text: the prompt may name a category or a stream as a list gives it.
    auto* prompt = new QLabel(title + QLatin1Char(':'), &dialog);
    prompt->setTextFormat(Qt::PlainText);
    layout->addWidget(prompt);
    QLineEdit* pin = pin_field(&dialog, tr("Enter 4-digit PIN"), QStringLiteral("pin"));
    layout->addWidget(pin);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    ErrorLabel* error = error_label(&dialog);
    layout->addWidget(error);

    // After a few wrong PINs each try waits: the field and OK stay disabled while the prompt
    // counts the seconds down. The count is shared with the other windows and later runs.
    parental::PinBackoff& backoff = pin_backoff(*this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    // Laid out for the longest countdown from the first showing on.
    error->reserved = tr("Too many incorrect PINs. Try again in %1 s.")
                          .arg(static_cast<int>(parental::PinBackoff::LONGEST_WAIT));
    auto* countdown = new QTimer(&dialog);
    countdown->setInterval(200);
    bool wrong_here = false;
    const auto _show_wait = [&] {
        const double left = backoff.remaining();
        if (left > 0) {
            // The keyboard goes to the dialog before the field and OK are disabled, rather than
            // on to Cancel, so that Return meets the disabled OK and does nothing.
            const QWidget* focused = dialog.focusWidget();
            if (!focused || focused == pin || focused == ok)
                dialog.setFocus();
            ok->setEnabled(false);
            pin->setEnabled(false);
            error->setText(tr("Too many incorrect PINs. Try again in %1 s.")
                               .arg(static_cast<int>(std::ceil(left))));
            countdown->start();
            return;
        }
        countdown->stop();
        ok->setEnabled(true);
        pin->setEnabled(true);
        error->setText(wrong_here ? tr("Incorrect PIN") : QString());
        pin->setFocus();
    };
    connect(countdown, &QTimer::timeout, &dialog, _show_wait);

    bool outcome = false;
    bool checking = false;
    bool cancelled = false;
    connect(&dialog, &QDialog::rejected, &dialog, [&] { cancelled = true; });
    const auto _check = [&] {
        if (checking)
            return;
        checking = true;
        // No second try of the same entry while this one is checked; the keyboard stays in
        // the prompt, not on Cancel.
        if (dialog.focusWidget() == ok)
            pin->setFocus();
        ok->setEnabled(false);
        pin->setReadOnly(true);
        // The record of tries is read and written, and the PIN hashed, on a worker: another
        // window holding the record, or a busy disk, does not stop this one. The prompt waits
        // for the answer with its events still turning, as its own loop does.
        using Answer = std::pair<parental::TryOutcome, parental::PinBackoff>;
        const auto answer = std::make_shared<Handover<Answer>>();
        run_on_pool([answer, copy = backoff.detached(), stored, entry = pin->text()]() mutable {
            // The try counts as wrong from here on until the PIN is found right.
            const parental::TryOutcome tried = parental::try_pin(copy, stored, entry);
            answer->put({tried, std::move(copy)});
        });
        std::optional<Answer> got;
        QEventLoop wait;
        QTimer poll;
        poll.setInterval(2);
        connect(&poll, &QTimer::timeout, &wait, [&] {
            if ((got = answer->take()))
                wait.quit();
        });
        poll.start();
        wait.exec();
        checking = false;
        pin->setReadOnly(false);
        if (!got)
            return; // the program is ending
        backoff.take_count(got->second);
        if (got->first == parental::TryOutcome::Right) {
            if (cancelled)
                return;
            outcome = true;
            dialog.accept();
            return;
        }
        if (got->first == parental::TryOutcome::Wrong) {
            wrong_here = true;
            pin->clear();
        }
        _show_wait();
    };
    connect(buttons, &QDialogButtonBox::accepted, &dialog, _check);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A prompt opened while an earlier one's wait runs, here or in another window, waits out
    // the rest of it.
    if (backoff.remaining() > 0)
        _show_wait();
    screen_fit::fit_window(&dialog, this);
    if (_profile->_run_pin_dialog)
        _profile->_run_pin_dialog(dialog);
    else
        dialog.exec();
    return outcome;
}

bool MainWindow::_confirm_source_change(manager::SourceKind kind, const QString& name,
                                        const nlohmann::ordered_json& saved,
                                        const nlohmann::ordered_json& changed) {
    // The lock opens what a saved source lists in an open category: only the PIN holder
    // brings a source in or changes what one is.
    if (!parental::source_change_needs_pin(json_member(config, "parentalPin"), _protected_list(),
                                           kind, saved, changed))
        return true;
    QString why;
    if (!saved.is_null())
        why = tr("Changing %1").arg(redact(name));
    else if (kind == manager::SourceKind::Account)
        why = tr("Adding an Xtream account");
    else
        why = tr("Adding a playlist");
    return _verify_parental_pin(why + QLatin1Char('\n') + tr("Enter PIN"));
}

// ---- Protected categories ----

bool MainWindow::_add_category_protection(const QString& category_name) {
    if (!parental::pin_is_set(json_member(config, "parentalPin"))) {
        if (prompter().question(this, tr("Set PIN First"),
                                tr("No parental PIN is set. Would you like to set one now?"),
                                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return false;
        if (!_prompt_set_parental_pin())
            return false;
    }
    if (!_verify_parental_pin(tr("Enter PIN to add protection")))
        return false;
    json list = _get_protected_categories();
    if (parental::add_protected(list, category_name))
        _update_config_value("protectedCategories", std::move(list));
    _refresh_category_view();
    return true;
}

bool MainWindow::_remove_category_protection(const QString& category_name) {
    if (!_verify_parental_pin(tr("Enter PIN to remove protection")))
        return false;
    json list = _get_protected_categories();
    if (parental::remove_protected(list, category_name))
        _update_config_value("protectedCategories", std::move(list));
    _refresh_category_view();
    return true;
}

void MainWindow::_refresh_category_view() {
    switch (parental::category_view_redraw(browse_state(*_browser, *_xtream))) {
    case parental::Redraw::PlaylistCategories:
        show_categories();
        break;
    case parental::Redraw::XtreamCategories:
        load_xtream_categories(*xtream::kind_on_view(*_xtream));
        break;
    case parental::Redraw::XtreamRoot:
    case parental::Redraw::Nothing:
        break;
    }
}

QStringList MainWindow::_unlocked_categories(const QString& category,
                                             bool category_unlocked) const {
    QStringList unlocked;
    if (const std::optional<QString>& open = browser::current_category(*_browser))
        unlocked << *open;
    if (category_unlocked && !category.isEmpty())
        unlocked << category;
    return unlocked;
}

QStringList MainWindow::_groups_on_view(const QString& url) const {
    QStringList groups;
    const placement::ListedText listed(url);
    const auto same = [&listed](const QString& other) { return listed.matches(other); };
    // A film or episode started from a detail page, or an item listed, of the Xtream category
    // on view.
    const std::optional<QString>& on_view = browser::current_category(*_browser);
    if (xtream::in_catalogue(*_xtream) && on_view) {
        bool listed = xtream::detail_on_view(*_xtream);
        if (const auto items = xtream::items_on_view(*_xtream); items && !listed)
            for (const json& item : *items)
                if (const std::string* item_url = placement::record_url(item))
                    listed = listed || same(QString::fromStdString(*item_url));
        if (listed)
            groups << *on_view;
    }
    // The channels of the open playlist.
    for (const Channel& ch : browser::open_channels(*_browser))
        if (same(ch.url) && !groups.contains(ch.category))
            groups << ch.category;
    return groups;
}

placement::Verdict MainWindow::_judge_stream(const QString& url, const StreamRoad& road) {
    // Every road judges by the copy the players judge the entries they expand by, as it is now.
    _sync_load_gate();
    placement::LockRoad lock_road;
    lock_road.group = road.category;
    lock_road.on_view = _groups_on_view(url);
    lock_road.unlocked = _unlocked_categories(road.category, road.category_unlocked);
    // Only a saved copy's row has its group decide for it; a row of a list that is not saved
    // keeps only what the PIN given for its protected category covers.
    lock_road.row = road.row && (road.saved_list || (lock_road.unlocked.contains(road.category) &&
                                                     _is_category_protected(road.category)));
    lock_road.failed = _profile->_placement.failed;
    return placement::judge(*_profile->_placement.gate->snapshot(), url, lock_road);
}

QString MainWindow::_lock_prompt(const placement::Verdict& verdict) const {
    if (verdict.answer == placement::LockAnswer::Unplaced)
        return tr("This address is in none of your playlists or accounts. Enter the PIN to play "
                  "it");
    if (verdict.answer == placement::LockAnswer::Protected && !verdict.category.isEmpty())
        return tr("Category: %1").arg(verdict.category) + QLatin1Char('\n') +
               tr("Enter PIN to access this category");
    return tr("Enter PIN to access this category");
}

std::shared_ptr<placement::PlayUnlock> MainWindow::_play_unlock(MPVWidget* widget) {
    std::shared_ptr<placement::PlayUnlock>& unlock = _profile->_placement.unlocks[widget];
    if (!unlock) {
        unlock = std::make_shared<placement::PlayUnlock>();
        if (widget)
            connect(widget, &QObject::destroyed, this,
                    [this, widget] { _profile->_placement.unlocks.remove(widget); });
    }
    return unlock;
}

bool MainWindow::_pin_covers(MPVWidget* player, const QString& url) {
    if (!player)
        return false;
    const std::shared_ptr<placement::PlayUnlock> unlock = _play_unlock(player);
    if (!unlock->is(url))
        return false;
    if (player->current_url.get() == std::optional<QString>(url))
        return true;
    // The player has since loaded another text (the offline clip too), or was stopped.
    unlock->clear();
    return false;
}

void MainWindow::_carry_pin(MPVWidget* from, MPVWidget* to, const QString& url) {
    if (!_pin_covers(from, url))
        return;
    _play_unlock(from)->clear();
    if (to)
        _play_unlock(to)->set(url);
}

namespace {

QString place_of(const MPVWidget* player, const char* kind) {
    return QString::fromLatin1(kind) + QLatin1Char(':') +
           QString::number(reinterpret_cast<quintptr>(player), 16);
}

} // namespace

bool MainWindow::_is_play_place(const MPVWidget* player) const {
    if (!player)
        return false;
    if (!multiview_active || !multiview_widget)
        return player == videoWidget;
    for (const MultiViewCell* cell : multiview_widget->cells)
        if (cell && cell->player_widget == player)
            return true;
    return false;
}

void MainWindow::_place_moves_on(MPVWidget* player) {
    if (!player)
        return;
    PlacementState& s = _profile->_placement;
    if (!s.place_moves.contains(player))
        connect(player, &QObject::destroyed, this,
                [this, player] { _profile->_placement.place_moves.remove(player); });
    ++s.place_moves[player];
    const QString play = place_of(player, "play");
    const QString entry = place_of(player, "entry");
    std::erase_if(s.waiting,
                  [&](const auto& wait) { return wait.first == play || wait.first == entry; });
}

void MainWindow::_wait_on_lookup(const placement::Verdict& verdict, MPVWidget* player,
                                 const char* kind, std::function<void()> retry) {
    const quint64 moves = _profile->_placement.place_moves.value(player);
    _start_lock_lookup(
        verdict, place_of(player, kind),
        [this, place = QPointer<MPVWidget>(player), moves, retry = std::move(retry)] {
            // Its place moved on, or went: the answer starts nothing, nor asks anything.
            if (!place || _profile->_placement.place_moves.value(place.data()) != moves ||
                !_is_play_place(place))
                return;
            retry();
        });
}

bool MainWindow::_lock_admits(const QString& url, const StreamRoad& road,
                              std::function<void()> retry, MPVWidget* target,
                              QString* found_category) {
    if (found_category)
        *found_category = road.category;
    if (url.isEmpty())
        return true;
    PlacementState& s = _profile->_placement;
    // The prompt below runs an event loop: the player may go meanwhile.
    const QPointer<MPVWidget> player = target ? target : _play_target();
    // A play asked for here replaces whatever waited here on a lookup, whether it waits too or
    // not.
    _place_moves_on(player);
    const std::shared_ptr<placement::PlayUnlock> unlock = _play_unlock(player);
    // A stream that a grid's cell played with the PIN goes on in the main player as that play.
    if (const std::optional<QString> passed = playback::take_pin_pass(*_playback); passed == url) {
        unlock->set(url);
        return true;
    }
    // The play the PIN was given for goes on while the player plays it.
    if (_pin_covers(player, url))
        return true;
    const placement::Verdict verdict = _judge_stream(url, road);
    if (found_category)
        *found_category = verdict.category;
    if (verdict.answer == placement::LockAnswer::Open) {
        // The play that starts now is not the one the PIN was given for.
        if (player)
            _play_unlock(player)->clear();
        return true;
    }
    if (verdict.answer == placement::LockAnswer::Pending) {
        // The same road runs again once the lock knows more; a start-up prompt keeps its words.
        _wait_on_lookup(verdict, player, "play",
                        [this, retry = std::move(retry), names = s.prompt_for] {
                            _profile->_placement.prompt_for = names;
                            retry();
                            _profile->_placement.prompt_for.clear();
                        });
        return false;
    }
    QString prompt = _lock_prompt(verdict);
    if (!s.prompt_for.isEmpty())
        prompt = s.prompt_for + QLatin1Char('\n') + prompt;
    if (!_verify_parental_pin(prompt))
        return false;
    if (player)
        _play_unlock(player)->set(url);
    return true;
}

void MainWindow::_guard_player(MPVWidget* widget) {
    if (!widget)
        return;
    _sync_load_gate();
    widget->load_judge.set([gate = _profile->_placement.gate, unlock = _play_unlock(widget)](
                               const QString& play, const QString& entry) {
        return unlock->is(play) || gate->allows(entry);
    });
    connect(widget, &MPVWidget::loadRefused, this, &MainWindow::_on_load_refused,
            Qt::UniqueConnection);
    // The PIN lasts for its play: a failure or an end of it ends it (not the end of a play
    // that a new start replaces, nor the end a grid's cell reconnects after by itself: that is
    // the same play going on).
    const std::weak_ptr<placement::PlayUnlock> unlock = _play_unlock(widget);
    const QPointer<MPVWidget> guarded_widget(widget);
    const auto over = [unlock, guarded_widget] {
        if (!guarded_widget || guarded_widget->is_starting_new_playback())
            return;
        // The cell's own slot came first (it was connected when the cell was made).
        if (const auto* cell = qobject_cast<const MultiViewCell*>(guarded_widget->parentWidget());
            cell && cell->reconnecting())
            return;
        if (const auto held = unlock.lock())
            held->clear();
    };
    connect(widget, &MPVWidget::playbackFailed, this, [unlock] {
        if (const auto held = unlock.lock())
            held->clear();
    });
    connect(widget, &MPVWidget::streamEnded, this, over);
    connect(widget, &MPVWidget::playbackEnded, this, [over](const QString& reason) {
        // A stop is the owner's own (a new load or a stop, each ending the PIN itself).
        if (reason != QLatin1String("stop"))
            over();
    });
}

void MainWindow::_on_load_refused(const QString& play, const QString& entry) {
    _judge_refused_entry(QPointer<MPVWidget>(qobject_cast<MPVWidget*>(sender())), play, entry);
}

void MainWindow::_judge_refused_entry(QPointer<MPVWidget> widget, const QString& play,
                                      const QString& entry) {
    if (!widget || !widget->refusal_is(play, entry))
        return;
    // Judged as a play of the entry is, on no road of its own; what the lock must learn first
    // is looked up, and the entry judged again then.
    const placement::Verdict verdict = _judge_stream(entry);
    if (verdict.answer == placement::LockAnswer::Pending) {
        _wait_on_lookup(verdict, widget, "entry",
                        [this, widget, play, entry] { _judge_refused_entry(widget, play, entry); });
        return;
    }
    // The entry opens as part of its play: with the PIN, or when the lock lets it open.
    bool go_on = verdict.answer == placement::LockAnswer::Open ||
                 _verify_parental_pin(_lock_prompt(verdict));
    // The prompt ran its own event loop: the play may be over.
    if (!widget || !widget->refusal_is(play, entry))
        return;
    if (go_on && verdict.answer != placement::LockAnswer::Open)
        _play_unlock(widget)->set(play);
    debug_print(QStringLiteral("[PIN] An entry the play expanded ") +
                (go_on ? QStringLiteral("may open: ") : QStringLiteral("stays closed: ")) + entry);
    widget->answer_refusal(go_on);
    if (go_on)
        return;
    if (widget == videoWidget)
        _stop_playback();
    else if (auto* cell = qobject_cast<MultiViewCell*>(widget->parentWidget()))
        cell->stop_stream();
}

// ---- Starred Xtream categories ----

nlohmann::ordered_json MainWindow::_get_xtream_favorite_categories() const {
    return parental::read_starred(json_member(config, "xtreamFavoriteCategories"));
}

bool MainWindow::_is_xtream_category_favorite(const QString& category_name) const {
    return parental::is_starred(_get_xtream_favorite_categories(), category_name);
}

void MainWindow::star_xtream_category(const QString& category_name,
                                      const std::optional<QString>& category_id,
                                      const std::optional<QString>& kind) {
    json list = _get_xtream_favorite_categories();
    QString k = kind.value_or(QString());
    if (k.isEmpty())
        k = xtream::kind_on_view(*_xtream).value_or(QString());
    if (!parental::star(list, category_name, category_id.value_or(QString()), k))
        return;
    _update_config_value("xtreamFavoriteCategories", std::move(list));
    _refresh_xtream_view();
}

void MainWindow::unstar_xtream_category(const QString& category_name) {
    json list = _get_xtream_favorite_categories();
    if (parental::unstar(list, category_name))
        _update_config_value("xtreamFavoriteCategories", std::move(list));
    _refresh_xtream_view();
}

void MainWindow::_refresh_xtream_view() {
    switch (parental::xtream_view_redraw(browse_state(*_browser, *_xtream))) {
    case parental::Redraw::XtreamRoot:
        show_xtream_root(true);
        break;
    case parental::Redraw::XtreamCategories:
        load_xtream_categories(*xtream::kind_on_view(*_xtream));
        break;
    case parental::Redraw::PlaylistCategories:
    case parental::Redraw::Nothing:
        break;
    }
}

void MainWindow::_add_starred_xtream_rows() {
    if (!sidebar)
        return;
    const json starred = _get_xtream_favorite_categories();
    if (starred.empty())
        return;
    auto* header = new QListWidgetItem(QStringLiteral("─── ") + tr("Favorite Categories") +
                                       QStringLiteral(" ───"));
    header->setFlags(Qt::NoItemFlags);
    sidebar->addItem(header);
    for (const json& record : starred) {
        const QString name = parental::starred_name(record);
        const QString kind = json_text(record, "kind");
        if (name.isEmpty() || kind.isEmpty())
            continue;
        auto* item = new QListWidgetItem(QStringLiteral("⭐ ") + name);
        item->setData(browser::SidebarItemRoles::RowData,
                      browser::SidebarRowData::xtream_fav_category(
                          kind, json_str(record, "category_id"), name));
        _apply_item_tooltip(item, name);
        sidebar->addItem(item);
    }
}
