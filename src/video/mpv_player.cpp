/*
 * Makes a libmpv player and carries traffic both ways between it and its owner. Requests go to the
 * core on the caller's thread; events come back on one thread, where run() waits and dispatch()
 * passes each to the log handler, a reply, a property observer or the event handlers. Observers
 * and replies draw their ids from one counter, and libmpv hands the id back as reply_userdata,
 * which is how a report finds its handler. The handler tables and the value cache have a mutex
 * each, and neither is held while a handler runs.
 */
#include "video/mpv_player.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/mpv_names.h"
#include "platform/x11_errors.h"
#include "video/mpv_node.h"
#include "video/video_output_gate.h"

#include <QByteArray>
#include <clocale>
#include <cstring>

namespace {
// Raised in the constructor and lowered in terminate(), not in the destructor, so a terminated
// player whose object still exists no longer counts.
std::atomic<int> g_live{0};

// Falls back to the bare number when there is no API or no text: code -8 then reads "error -8".
QString error_text(const MpvApi* api, int code) {
    const char* text = api ? api->mpv_error_string_fn(code) : nullptr;
    return text ? QString::fromUtf8(text) : QStringLiteral("error %1").arg(code);
}

// The options without which a player would take any server's certificate.
bool keeps_player_safe(const QString& option) {
    // Both sides are normalised, so underscored and hyphenated spellings of an option compare
    // equal.
    const QString name = mpv_property_name(option);
    return name == mpv_property_name(mpv_names::OPT_TLS_VERIFY) ||
           name == mpv_property_name(mpv_names::OPT_TLS_CA_FILE);
}
} // namespace

MpvError::MpvError(int code, const QString& text)
    : std::runtime_error(text.toStdString()), code_(code) {}

bool MpvError::property_missing() const {
    return code_ == MPV_ERROR_PROPERTY_NOT_FOUND;
}

// "playlist_pos" becomes "playlist-pos"; a hyphenated name comes back unchanged, so applying it
// twice does no harm. The keys of watched_ must go through here, or they would not match the names
// libmpv reports.
QString mpv_property_name(const QString& name) {
    QString out = name;
    return out.replace(QLatin1Char('_'), QLatin1Char('-'));
}

std::unique_ptr<MpvPlayer> MpvPlayer::create(const Options& options, LogHandler log,
                                             const QString& log_level, const MpvApi* api,
                                             bool start_events) {
    if (!api)
        throw std::runtime_error("libmpv is not loaded");
    // Settled once at start-up (runtime::use_c_numeric_locale); libmpv refuses anything else.
    if (const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
        !numeric || std::strcmp(numeric, "C") != 0)
        throw std::runtime_error("numbers are not in the C locale (LC_NUMERIC); libmpv needs it");
    // Before the first output: an X error of one never ends the process.
    x11_errors::install();
    // Until the MpvPlayer below takes this handle nothing else owns it, so an early exit after
    // this point has to destroy it before throwing.
    mpv_handle* handle = api->mpv_create_fn();
    if (!handle)
        throw MpvError(MPV_ERROR_NOMEM, QStringLiteral("mpv_create failed"));
    for (const auto& [name, value] : options) {
        const int rc = api->mpv_set_option_string_fn(handle, name.toUtf8().constData(),
                                                     value.toUtf8().constData());
        // libmpv reports errors as negative codes; zero and above is success.
        if (rc >= 0)
            continue;
        if (keeps_player_safe(name)) {
            VideoOutputGate::instance().terminate_destroy(api, handle);
            throw UnsafePlayerError(
                rc, QStringLiteral("libmpv refused %1=%2 (%3): no player is made that would "
                                   "take any server's certificate")
                        .arg(name, value, error_text(api, rc)));
        }
        // A value this libmpv refuses (a stored setting it cannot take, an option it does not
        // know) is left out: the player is made with libmpv's own for it.
        debug_print(QStringLiteral("[mpv] Option left out, libmpv refused it: %1=%2: %3")
                        .arg(name, value, error_text(api, rc)));
    }
    // The player's video output comes up just after this, on libmpv's threads.
    if (const int rc = VideoOutputGate::instance().initialize(api, handle); rc < 0) {
        // A handle whose initialisation failed still exists and has to be destroyed.
        VideoOutputGate::instance().terminate_destroy(api, handle);
        throw MpvError(rc, QStringLiteral("mpv_initialize: %1").arg(error_text(api, rc)));
    }
    // The constructor is private, which rules out std::make_unique. From here on the destructor
    // ends the handle.
    std::unique_ptr<MpvPlayer> player(new MpvPlayer(api, handle));
    // Set before the event thread starts, because dispatch() reads log_ without a lock.
    player->log_ = std::move(log);
    if (player->log_)
        api->mpv_request_log_messages_fn(handle, log_level.toUtf8().constData());
    if (start_events)
        player->start_events();
    return player;
}

// Holding terminate_mutex_ makes the check and the thread's creation one step against
// stop_events() and terminate(). stop_ is not reset, so a player whose events were stopped cannot
// get a new thread.
void MpvPlayer::start_events() {
    std::lock_guard lock(terminate_mutex_);
    if (terminated_ || stop_ || thread_.joinable())
        return;
    thread_ = std::thread([this] { run(); });
}

MpvPlayer::MpvPlayer(const MpvApi* api, mpv_handle* handle) : api_(api), handle_(handle) {
    ++g_live;
}

// terminate() throws when called on the event thread, and an exception must not leave a
// destructor.
MpvPlayer::~MpvPlayer() {
    guarded(QStringLiteral("[mpv] Ending the player failed: "), [this] { terminate(); });
}

int MpvPlayer::live_count() {
    return g_live.load();
}

// Without a started thread, thread_ has the empty id, which no running thread shares, so the
// answer is false.
bool MpvPlayer::on_event_thread() const {
    return std::this_thread::get_id() == thread_.get_id();
}

void MpvPlayer::stop_events() {
    std::lock_guard lock(terminate_mutex_);
    stop_events_locked();
}

// The caller holds terminate_mutex_. terminate() needs this step while it already has that lock,
// and std::mutex cannot be locked twice by one thread.
void MpvPlayer::stop_events_locked() {
    if (terminated_)
        return;
    // The join below would have the thread wait for its own end.
    if (on_event_thread())
        throw std::logic_error("a player cannot stop its events from its own event thread");
    {
        // stop_ is atomic, yet it is set under wait_mutex_: otherwise run() could test it, find it
        // false, and fall asleep just after the notify, missing it.
        std::lock_guard wait_lock(wait_mutex_);
        stop_ = true;
    }
    // The thread may be asleep in either of two places: on wait_cv_ after a SHUTDOWN event, or in
    // mpv_wait_event without a timeout. Both are woken.
    wait_cv_.notify_all();
    api_->mpv_wakeup_fn(handle_);
    // There is nothing to join when the player was created with start_events false, or when its
    // events were stopped before.
    if (thread_.joinable())
        thread_.join();
}

void MpvPlayer::terminate() {
    std::lock_guard lock(terminate_mutex_);
    if (terminated_)
        return;
    if (on_event_thread())
        throw std::logic_error("a player cannot be terminated from its own event thread");
    // The thread must be joined before the handle is destroyed, since run() uses the handle in
    // mpv_wait_event.
    stop_events_locked();
    terminated_ = true;
    mpv_handle* handle = handle_;
    // Cleared so that later calls end in handle_or_throw() instead of reaching a destroyed handle.
    handle_ = nullptr;
    VideoOutputGate::instance().terminate_destroy(api_, handle); // its video output ends here
    --g_live;
}

mpv_handle* MpvPlayer::handle_or_throw() const {
    if (!handle_)
        throw MpvError(MPV_ERROR_UNINITIALIZED, QStringLiteral("the player has been terminated"));
    return handle_;
}

void MpvPlayer::observe_property(const QString& name, PropertyHandler handler) {
    {
        // Marked first, so that set_property() and refresh_changed() already keep the cache up to
        // date for this name.
        std::lock_guard lock(cache_mutex_);
        watched_.insert(mpv_property_name(name));
    }
    quint64 id;
    {
        // The handler is stored before libmpv is asked: the first report can reach the event
        // thread before mpv_observe_property returns, and dispatch() drops a report whose id it
        // cannot find.
        std::lock_guard lock(handlers_mutex_);
        id = next_id_++;
        observers_.emplace(id, std::move(handler));
    }
    const int rc = api_->mpv_observe_property_fn(
        handle_or_throw(), id, mpv_property_name(name).toUtf8().constData(), MPV_FORMAT_NODE);
    if (rc < 0) {
        std::lock_guard lock(handlers_mutex_);
        observers_.erase(id);
        throw MpvError(rc, QStringLiteral("observe %1: %2").arg(name, error_text(api_, rc)));
    }
}

// One event id may have several handlers; they run in the order they were registered, ahead of
// those from on_any_event().
void MpvPlayer::on_event(mpv_event_id id, EventHandler handler) {
    std::lock_guard lock(handlers_mutex_);
    event_handlers_.emplace(static_cast<int>(id), std::move(handler));
}

void MpvPlayer::add_hook(const QString& name, int priority) {
    // The user data is 0 because hook events are routed by their event id, MPV_EVENT_HOOK, and not
    // through the observer or reply tables.
    const int rc = api_->mpv_hook_add_fn(handle_or_throw(), 0, name.toUtf8().constData(), priority);
    if (rc < 0)
        throw MpvError(rc, QStringLiteral("hook %1: %2").arg(name, error_text(api_, rc)));
}

void MpvPlayer::on_any_event(EventHandler handler) {
    std::lock_guard lock(handlers_mutex_);
    any_handlers_.push_back(std::move(handler));
}

// An empty answer means the property exists but has no value now. Other errors throw; for a name
// libmpv does not know, the error's property_missing() is true.
std::optional<QVariant> MpvPlayer::get_property(const QString& name) {
    mpvnode::Result result(api_);
    const int rc =
        api_->mpv_get_property_fn(handle_or_throw(), mpv_property_name(name).toUtf8().constData(),
                                  MPV_FORMAT_NODE, result.get());
    if (rc == MPV_ERROR_PROPERTY_UNAVAILABLE)
        return std::nullopt;
    if (rc < 0)
        throw MpvError(rc, QStringLiteral("%1: %2").arg(name, error_text(api_, rc)));
    QVariant value = result.to_variant();
    if (!value.isValid())
        return std::nullopt;
    return value;
}

void MpvPlayer::set_property(const QString& name, const QVariant& value) {
    mpvnode::Builder node(value);
    const int rc =
        api_->mpv_set_property_fn(handle_or_throw(), mpv_property_name(name).toUtf8().constData(),
                                  MPV_FORMAT_NODE, node.node());
    if (rc < 0)
        throw MpvError(rc, QStringLiteral("%1: %2").arg(name, error_text(api_, rc)));
    // A reader right after the change sees it before libmpv's report of it comes in.
    const QString n = mpv_property_name(name);
    std::lock_guard lock(cache_mutex_);
    // Only watched names are cached. observed() trusts a cached value without asking again, so an
    // entry that no report refreshes would stay stale.
    if (watched_.count(n))
        cache_[n] = value;
}

namespace {

// A command's words as a node list; a null word goes as an empty string.
QVariantList command_words(const QStringList& args) {
    QVariantList list;
    list.reserve(args.size());
    for (const QString& a : args)
        list.append(a.isNull() ? QStringLiteral("") : a);
    return list;
}

} // namespace

QVariant MpvPlayer::command(const QStringList& args) {
    return command_node(command_words(args));
}

QVariant MpvPlayer::command_node(const QVariantList& args) {
    // Must come first: the error text below reads args.first().
    if (args.isEmpty())
        throw MpvError(MPV_ERROR_INVALID_PARAMETER, QStringLiteral("empty command"));
    // Braces are needed here: with parentheses this line would declare a function named node.
    mpvnode::Builder node{QVariant(args)};
    mpvnode::Result result(api_);
    const int rc = api_->mpv_command_node_fn(handle_or_throw(), node.node(), result.get());
    if (rc < 0)
        throw MpvError(rc,
                       QStringLiteral("%1: %2").arg(args.first().toString(), error_text(api_, rc)));
    refresh_changed(args);
    return result.to_variant();
}

void MpvPlayer::refresh_changed(const QVariantList& args) {
    // The command's words as given: "set", "add", "cycle" and "multiply" name their property
    // second. Its report comes later on the event thread; the core has the new value now.
    static const QStringList changers{QStringLiteral("set"), QStringLiteral("add"),
                                      QStringLiteral("cycle"), QStringLiteral("multiply")};
    // {"add", "volume", "5"} goes on to re-read volume if it is watched; {"seek", "10"} stops
    // here. A command that starts with a prefix word also stops here, and its change arrives with
    // the report.
    if (args.size() < 2 || !changers.contains(args.first().toString()))
        return;
    const QString n = mpv_property_name(args.at(1).toString());
    {
        // Released before get_property() calls into the core, so the event thread is not kept from
        // the cache meanwhile.
        std::lock_guard lock(cache_mutex_);
        if (!watched_.count(n))
            return;
    }
    std::optional<QVariant> value;
    try {
        value = get_property(n);
    } catch (const MpvError&) {
        return; // the report brings it
    }
    std::lock_guard lock(cache_mutex_);
    // May store an empty value: the property has become unavailable, and observed() should say so.
    cache_[n] = value;
}

quint64 MpvPlayer::add_reply(Reply reply) {
    std::lock_guard lock(handlers_mutex_);
    const quint64 id = next_id_++;
    // Without a callback the id is still used up; answer() then finds no entry and ignores the
    // reply.
    if (reply)
        replies_.emplace(id, std::move(reply));
    return id;
}

void MpvPlayer::drop_reply(quint64 id) {
    std::lock_guard lock(handlers_mutex_);
    replies_.erase(id);
}

void MpvPlayer::command_async(const QStringList& args, Reply reply) {
    command_node_async(command_words(args), std::move(reply));
}

void MpvPlayer::command_node_async(const QVariantList& args, Reply reply) {
    if (args.isEmpty())
        throw MpvError(MPV_ERROR_INVALID_PARAMETER, QStringLiteral("empty command"));
    // Checked before the reply is stored, so that a terminated player throws without leaving an
    // entry behind.
    mpv_handle* handle = handle_or_throw();
    mpvnode::Builder node{QVariant(args)};
    // Stored before sending, since the answer can reach the event thread before the call below
    // returns.
    const quint64 id = add_reply(std::move(reply));
    const int rc = api_->mpv_command_node_async_fn(handle, id, node.node());
    // No reply event follows a refused request. The entry is dropped, and the caller learns of the
    // failure from the exception alone.
    if (rc < 0) {
        drop_reply(id);
        throw MpvError(rc,
                       QStringLiteral("%1: %2").arg(args.first().toString(), error_text(api_, rc)));
    }
}

// Follows the order of command_node_async(). Unlike set_property() it leaves the cache alone, so
// observed() shows the new value only once libmpv reports it.
void MpvPlayer::set_property_async(const QString& name, const QVariant& value, Reply reply) {
    mpv_handle* handle = handle_or_throw();
    mpvnode::Builder node(value);
    const quint64 id = add_reply(std::move(reply));
    const int rc = api_->mpv_set_property_async_fn(
        handle, id, mpv_property_name(name).toUtf8().constData(), MPV_FORMAT_NODE, node.node());
    if (rc < 0) {
        drop_reply(id);
        throw MpvError(rc, QStringLiteral("%1: %2").arg(name, error_text(api_, rc)));
    }
}

// Answers from the cache without waiting for the core. The first call for an unwatched name starts
// observing it and answers empty, even if the property has a value.
std::optional<QVariant> MpvPlayer::observed(const QString& name) {
    const QString n = mpv_property_name(name);
    {
        std::lock_guard lock(cache_mutex_);
        // The cached entry may itself be empty, when the last report carried no value.
        if (const auto it = cache_.find(n); it != cache_.end())
            return it->second;
        // Already being observed, with no report so far; returning here avoids registering a
        // second observer.
        if (watched_.count(n))
            return std::nullopt;
    }
    // Observing asks nothing of the core: libmpv reports the value on the event thread.
    guarded(QStringLiteral("[mpv] Observing a property failed: "),
            [&] { observe_property(n, {}); });
    return std::nullopt;
}

void MpvPlayer::answer(const mpv_event* event) {
    Reply reply;
    {
        std::lock_guard lock(handlers_mutex_);
        const auto it = replies_.find(event->reply_userdata);
        if (it == replies_.end())
            return;
        // Taken out under the lock and called after it is released, so a reply may send another
        // asynchronous request, which locks handlers_mutex_ again. Erasing the entry means it runs
        // at most once.
        reply = std::move(it->second);
        replies_.erase(it);
    }
    // Stays invalid for a property reply, which carries only the error status.
    QVariant result;
    if (event->event_id == MPV_EVENT_COMMAND_REPLY && event->data)
        result = mpvnode::to_variant(static_cast<const mpv_event_command*>(event->data)->result);
    reply(event->error, result);
}

void MpvPlayer::run() {
    while (!stop_) {
        // A timeout of -1 waits without limit; mpv_wakeup ends the wait with an MPV_EVENT_NONE.
        // The event's memory belongs to libmpv and holds only until the next wait, so dispatch()
        // has to finish with it or copy from it.
        mpv_event* event = api_->mpv_wait_event_fn(handle_, -1);
        // Tested again after the wait, so that an event arriving together with the stop is not
        // handled.
        if (stop_)
            break;
        if (!event || event->event_id == MPV_EVENT_NONE)
            continue;
        // This event does not go through dispatch(), so handlers registered for it, or for any
        // event, are not called.
        if (event->event_id == MPV_EVENT_SHUTDOWN) {
            // The core is quitting; libmpv answers SHUTDOWN at once from now on, so wait here
            // until the owner terminates the player.
            std::unique_lock lock(wait_mutex_);
            // The predicate covers a stop set before this wait began as well as spurious wake-ups.
            wait_cv_.wait(lock, [this] { return stop_.load(); });
            break;
        }
        // A handler failure ends that one call; the thread goes on.
        guarded(QStringLiteral("[mpv] Event handling failed: "), [&] { dispatch(event); });
    }
}

// Log messages, replies and property changes each have their own route and return early, so
// on_any_event() handlers do not see them.
void MpvPlayer::dispatch(mpv_event* event) {
    if (event->event_id == MPV_EVENT_LOG_MESSAGE) {
        if (!log_)
            return;
        const auto* msg = static_cast<mpv_event_log_message*>(event->data);
        if (!msg)
            return;
        QString text = QString::fromUtf8(msg->text ? msg->text : "");
        // libmpv ends its messages with a newline; "a\n\n" is passed on as "a".
        while (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        log_(QString::fromUtf8(msg->level ? msg->level : ""),
             QString::fromUtf8(msg->prefix ? msg->prefix : ""), text);
        return;
    }
    if (event->event_id == MPV_EVENT_COMMAND_REPLY ||
        event->event_id == MPV_EVENT_SET_PROPERTY_REPLY) {
        answer(event);
        return;
    }
    if (event->event_id == MPV_EVENT_PROPERTY_CHANGE) {
        const auto* prop = static_cast<mpv_event_property*>(event->data);
        PropertyHandler handler;
        {
            std::lock_guard lock(handlers_mutex_);
            const auto it = observers_.find(event->reply_userdata);
            if (it == observers_.end())
                return;
            // Copied so that it runs without the lock and may itself register observers or
            // handlers.
            handler = it->second;
        }
        if (!prop)
            return;
        // Stays empty when the property is unavailable, as libmpv then sends no node.
        std::optional<QVariant> value;
        if (prop->format == MPV_FORMAT_NODE && prop->data) {
            QVariant v = mpvnode::to_variant(*static_cast<mpv_node*>(prop->data));
            if (v.isValid())
                value = v;
        }
        const QString name = QString::fromUtf8(prop->name ? prop->name : "");
        {
            // The cache is updated before the handler runs, so a handler that calls observed()
            // reads the new value.
            std::lock_guard lock(cache_mutex_);
            cache_[name] = value;
        }
        if (handler)
            handler(name, value);
        return;
    }

    // libmpv waits until the hook is continued: however the handlers end, it is.
    struct ContinueHook {
        const MpvApi* api;
        mpv_handle* handle;
        uint64_t id = 0;
        ~ContinueHook() {
            // Zero marks an event that is not a hook, with nothing to continue.
            if (id)
                api->mpv_hook_continue_fn(handle, id);
        }
    } continue_hook{api_, handle_};
    const auto* hook = event->event_id == MPV_EVENT_HOOK
                           ? static_cast<const mpv_event_hook*>(event->data)
                           : nullptr;
    // Set before the handlers are collected, so a hook nobody handles is still continued by the
    // early return below.
    if (hook)
        continue_hook.id = hook->id;

    std::vector<EventHandler> handlers;
    {
        // The lists are copied so that handlers run unlocked and may register others, which are
        // first called for a later event.
        std::lock_guard lock(handlers_mutex_);
        const auto range = event_handlers_.equal_range(static_cast<int>(event->event_id));
        for (auto it = range.first; it != range.second; ++it)
            handlers.push_back(it->second);
        handlers.insert(handlers.end(), any_handlers_.begin(), any_handlers_.end());
    }
    if (handlers.empty())
        return;
    MpvEvent ev;
    ev.event_id = event->event_id;
    const char* name = api_->mpv_event_name_fn(event->event_id);
    ev.name = QString::fromUtf8(name ? name : "");
    ev.error = event->error;
    ev.reply_userdata = event->reply_userdata;
    {
        mpvnode::Result node(api_);
        // On failure ev.node stays an empty map and the handlers still run.
        if (api_->mpv_event_to_node_fn(node.get(), event) >= 0)
            ev.node = node.to_variant().toMap();
    }
    // What event->data points to depends on the event id, so each cast is made only after its id
    // has been checked.
    if (event->event_id == MPV_EVENT_START_FILE && event->data)
        ev.playlist_entry_id = static_cast<mpv_event_start_file*>(event->data)->playlist_entry_id;
    if (event->event_id == MPV_EVENT_END_FILE && event->data) {
        const auto* end = static_cast<mpv_event_end_file*>(event->data);
        ev.playlist_entry_id = end->playlist_entry_id;
        ev.playlist_insert_id = end->playlist_insert_id;
        ev.playlist_insert_num_entries = end->playlist_insert_num_entries;
    }
    if (hook)
        ev.hook_name = QString::fromUtf8(hook->name ? hook->name : "");
    // Each call is guarded by itself, so one handler's failure does not keep the next from
    // running. A hook is continued only after the last one, when continue_hook goes out of scope.
    for (const EventHandler& h : handlers)
        guarded(QStringLiteral("[mpv] Event handler failed: "), [&] { h(ev); });
}
