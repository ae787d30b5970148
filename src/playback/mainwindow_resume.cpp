// Resume positions: keys of films and episodes, the question before an item starts, and the
// main player's position reports stored per key. The rules live in resume_rules.
#include "controls/toolbar_access.h"
#include "mainwindow/mainwindow.h"
#include "playback/playback_state.h"
#include "playback/resume_state.h"
#include "xtream/xtream_access.h"

#include "base/debug.h"
#include "base/prompter.h"
#include "base/pysem.h"
#include "playback/resume_rules.h"
#include "video/mpv_widget.h"

#include <QDateTime>
#include <chrono>

namespace {

QString num(double v) {
    return py_float_repr(v);
}

} // namespace

std::optional<QString> MainWindow::_resume_account_key() const {
    return resume::account_key(xtream::account(*_xtream));
}

// The account part comes from _resume_account_key and is passed on even when it is empty, so
// resume::key_for_movie decides whether a key can be made. Callers must handle an empty result.
// Only the redacted key goes to the debug output.
std::optional<QString>
MainWindow::_resume_key_for_movie(const nlohmann::ordered_json& stream_id) const {
    auto key = resume::key_for_movie(_resume_account_key(), stream_id);
    if (key)
        debug_print(QStringLiteral("Resume key (movie): ") + redact_resume_key(*key));
    return key;
}

std::optional<QString>
MainWindow::_resume_key_for_episode(const nlohmann::ordered_json& series_id,
                                    const nlohmann::ordered_json& episode_id) const {
    auto key = resume::key_for_episode(_resume_account_key(), series_id, episode_id);
    if (key)
        debug_print(QStringLiteral("Resume key (episode): ") + redact_resume_key(*key));
    return key;
}

double MainWindow::_maybe_prompt_resume(const QString& resume_key) {
    using Kind = resume::Offer::Kind;
    const resume::Offer offer = resume::offer_for(_resume->resume_positions, resume_key);
    switch (offer.kind) {
    case Kind::NoEntry:
        debug_print(QStringLiteral("No resume entry for key=") + redact_resume_key(resume_key));
        return 0.0;
    case Kind::NoDuration:
        debug_print(QStringLiteral("Resume entry without a duration (live) -> start over (pos=") +
                    num(offer.position) + QStringLiteral(")"));
        return 0.0;
    case Kind::NearEnd:
        debug_print(QStringLiteral("Resume entry near end -> start over (pos=") +
                    num(offer.position) + QStringLiteral(", dur=") + num(offer.duration) +
                    QStringLiteral(")"));
        return 0.0;
    case Kind::TooSmall:
        debug_print(QStringLiteral("Resume entry too small -> start over (pos=") +
                    num(offer.position) + QStringLiteral(", dur=") + num(offer.duration) +
                    QStringLiteral(")"));
        return 0.0;
    case Kind::Ask:
        break;
    }
    const QString text =
        resume::question_text(tr("Resume from {position}? (Total {duration})"),
                              _format_timecode(offer.position), _format_timecode(offer.duration));
    // Yes is the preselected button, but only an answer of Yes resumes: with an entry at 754.0,
    // Yes gives 754.0 and any other answer gives 0.0.
    const auto answer = prompter().question(this, tr("Resume Playback"), text,
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    const double choice = answer == QMessageBox::Yes ? offer.position : 0.0;
    debug_print(QStringLiteral("Resume prompt choice for key=") + redact_resume_key(resume_key) +
                QStringLiteral(": ") + num(choice));
    return choice;
}

void MainWindow::_on_playback_position(double pos, double duration) {
    toolbar::set_play_position(*_toolbar, pos, duration);
    _update_buffer_info_labels();
    // A missing widget counts as not starting. The pending seek position blocks recording until
    // _on_playback_started clears it; if the seek went out, _resume_seek_target then guards the
    // next report.
    const bool starting = videoWidget && videoWidget->is_starting_new_playback();
    if (!resume::report_recordable(_resume->current_resume_key, _playback->direct_local_playback,
                                   starting, _resume->pending_seek_position.has_value()))
        return;
    // A report taken before the resume seek took effect is still queued behind the seek: it
    // would lower the stored place. Reports come at most once per interval, so only the first
    // after the seek can be one; later ones count wherever playback runs (the seek missed, or
    // the user went back).
    if (_resume->_resume_seek_target) {
        const double target = *_resume->_resume_seek_target;
        // Cleared before the comparison, so at most one report is dropped per seek. With a target
        // of 600.0, a first report of 2.0 is dropped and a second 2.0 is recorded. A first report
        // of 599.0 passes, as the margin is one second.
        _resume->_resume_seek_target.reset();
        if (pos < target - 1.0)
            return;
    }
    const QString key = *_resume->current_resume_key;
    // A clock function set in _resume takes precedence; otherwise this is wall time in seconds,
    // with the milliseconds kept as a fraction.
    const double now = _resume->_resume_clock ? _resume->_resume_clock()
                                              : QDateTime::currentMSecsSinceEpoch() / 1000.0;
    // Steady time does not jump when the system clock is changed, but its starting point is
    // arbitrary. It can't be compared with `now` or with a value kept from before a reboot.
    const double steady_now =
        _resume->_resume_steady_clock
            ? _resume->_resume_steady_clock()
            : std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
                  .count();
    const auto result = resume::apply_report(_resume->resume_positions, _resume->_resume_last_save,
                                             key, pos, duration, now, steady_now);
    if (!result.hand_over)
        return;
    // Trimming comes before the config update, so that the stored value is the trimmed one.
    _trim_resume_positions();
    _update_config_value("resumePositions", _resume->resume_positions);
    debug_print(QStringLiteral("Saved resume pos key=") + redact_resume_key(key) +
                QStringLiteral(" pos=") + num(pos) + QStringLiteral(" dur=") + num(duration));
}

void MainWindow::_trim_resume_positions(std::size_t limit) {
    resume::trim(_resume->resume_positions, limit);
}

QString MainWindow::_format_timecode(double seconds) {
    return resume::format_timecode(seconds);
}

// Does nothing without a widget, so it has to run after the widget exists. The unique connection
// makes repeated calls harmless: a second one for the same widget would otherwise have each report
// handled twice. Qt can detect such duplicates only for member function slots, not for lambdas.
void MainWindow::_connect_resume_reports() {
    if (videoWidget)
        connect(videoWidget, &MPVWidget::positionUpdated, this, &MainWindow::_on_playback_position,
                Qt::UniqueConnection);
}
