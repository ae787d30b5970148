// The player widget's judging of the entries libmpv expands from a list (a playlist file, a
// data: list, a remote list): each is judged on the event thread in libmpv's on_load hook,
// before anything of it is fetched, and one refused is not opened until its owner answers.
#include "base/mpv_names.h"
#include "video/mpv_player.h"
#include "video/mpv_widget.h"
#include "video/stream_options.h"

#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace names = mpv_names;

void MpvPlayerEvents::on_load_hook(const MpvEvent& event) {
    // The player this thread runs for: the widget may have handed it to an ending thread.
    PlayerHandle* const own = _player_here();
    if (event.hook_name != names::HOOK_ON_LOAD || !own)
        return;
    const qint64 entry = _active_entry.load();
    std::optional<QString> address;
    _guarded(QStringLiteral("Could not read the address libmpv opens: "), [&] {
        const std::optional<QVariant> value = own->get_property(names::STREAM_OPEN_FILENAME);
        address = value ? value->toString() : QString();
    });
    std::unique_lock lock(_entries_mutex);
    if (!_expanded.contains(entry)) {
        // An entry an owner loaded: what it was given names the play (libmpv opens a file://
        // address as its path, and one with header options without them).
        const std::optional<QString> given = current_url.get();
        const auto same = [&address](const QString& url) {
            const QUrl parsed(url);
            return *address == split_stream_options(url).url ||
                   (parsed.isLocalFile() && *address == parsed.toLocalFile());
        };
        _top_entry = entry;
        _top_play = given && address && same(*given) ? *given : address.value_or(QString());
        _expanded.clear();
        _top_refused = false;
        return;
    }
    const LoadJudge judge = load_judge.get();
    if (!judge)
        return;
    const qint64 top = _top_entry;
    const QString play = _top_play;
    const bool refused_before = _top_refused;
    lock.unlock();
    if (!refused_before && address && judge(play, *address))
        return;
    // Nothing is fetched for it: libmpv opens a source of nothing, and the entry fails.
    const bool stopped = _guarded(QStringLiteral("Could not stop an entry from opening: "), [&] {
        own->set_property(names::STREAM_OPEN_FILENAME, names::NULL_SOURCE);
    });
    _debug(QStringLiteral("Refused to open an entry the play expanded: ") +
           address.value_or(QStringLiteral("(unread)")) +
           (stopped ? QString() : QStringLiteral(" (could not stop it)")));
    lock.lock();
    if (top != _top_entry || std::exchange(_top_refused, true))
        return;
    lock.unlock();
    emit _entryRefused(top, play, address.value_or(QString()));
}

void MPVWidget::_on_entry_refused(qint64 top, const QString& play, const QString& entry) {
    if (!_player)
        return; // the player it speaks of was ended: nothing of its play goes on
    {
        std::lock_guard lock(_entries_mutex);
        if (top != _top_entry)
            return; // a later load took its place
    }
    _refusal = Refusal{top, play, entry};
    // The play waits for the owner's answer: it neither fails nor times out meanwhile.
    if (error_timeout) {
        error_timeout->stop();
        error_timeout->deleteLater();
        error_timeout = nullptr;
    }
    emit loadRefused(play, entry);
}

bool MpvPlayerEvents::refusal_is(const QString& play, const QString& entry) const {
    return _refusal && _refusal->play == play && _refusal->entry == entry;
}

void MPVWidget::answer_refusal(bool go_on) {
    const std::optional<Refusal> refused = std::exchange(_refusal, std::nullopt);
    if (!refused)
        return;
    // What libmpv still reports of the refused attempt ends nothing: the owner has answered.
    const auto hold_attempt = [this, first = refused->top,
                               last = std::max(refused->top, _redirect_last)] {
        _answered_first = first;
        _answered_last = last;
    };
    hold_attempt();
    if (!go_on || !_player)
        return;
    _debug(QStringLiteral("The refused entry may open: the play starts again"));
    if (_play_entry_id != 0 && current_url.get() == refused->play) {
        const std::optional<QString> record_path = _pending_record_path;
        play(refused->play, record_path, record_path_provider.get());
        hold_attempt();
        return;
    }
    // An owner that loads its entries itself.
    _guarded(QStringLiteral("Could not start the play again: "), [&] {
        _player->command_async({names::CMD_LOADFILE, refused->play, names::LOADFILE_REPLACE});
    });
}
