#pragma once
// One libmpv player and its event thread. The thread waits on mpv_wait_event and calls the
// registered property observers, event callbacks and the log handler, one at a time, in the
// order libmpv reports them. Handlers run on that thread: they must not block on the GUI thread
// and reach widgets only through queued signals. No exception leaves a handler.

#include "video/mpv_api.h"
#include "video/player_handle.h"

#include <QList>
#include <QPair>
#include <QVariantMap>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

// A libmpv event as the handlers see it.
struct MpvEvent {
    mpv_event_id event_id = MPV_EVENT_NONE;
    QString name;  // libmpv's event name ("end-file", ...)
    int error = 0; // the event record's error status
    quint64 reply_userdata = 0;
    QVariantMap node;             // mpv_event_to_node's map, empty when it could not be made
    qint64 playlist_entry_id = 0; // start-file and end-file: the entry the event is about
    // end-file of an entry that libmpv expanded (a playlist): the entries put in its place.
    qint64 playlist_insert_id = 0;
    int playlist_insert_num_entries = 0;
    QString hook_name; // hook: the hook that runs ("on_load")
};

// libmpv refused an option that keeps the player safe (that HTTPS servers' certificates are
// checked, and against which authorities): the player is not made, as it would play unverified.
class UnsafePlayerError : public MpvError {
public:
    using MpvError::MpvError;
};

class MpvPlayer final : public PlayerHandle {
public:
    using PropertyHandler =
        std::function<void(const QString& name, const std::optional<QVariant>& value)>;
    using EventHandler = std::function<void(const MpvEvent& event)>;
    using LogHandler =
        std::function<void(const QString& level, const QString& component, const QString& text)>;
    // Options in order: libmpv name and value text.
    using Options = QList<QPair<QString, QString>>;

    // Creates and initialises a player with `options` (each set before initialisation; one that
    // libmpv refuses is left out, with a debug line, but for the certificate checks: then no
    // player is made and UnsafePlayerError is thrown), installs `log` with log messages
    // requested at `log_level` ("no" for none) and, unless told not to, starts the event
    // thread. Throws MpvError (or std::runtime_error when libmpv is not loaded or the numeric
    // locale is not "C").
    static std::unique_ptr<MpvPlayer> create(const Options& options, LogHandler log = {},
                                             const QString& log_level = QStringLiteral("no"),
                                             const MpvApi* api = mpv_api(),
                                             bool start_events = true);
    // Starts the event thread of a player created without it; what libmpv reported meanwhile
    // is handled then. An owner whose handlers read its own fields (the pointer it keeps to
    // this player, say) sets them first. Later calls do nothing.
    void start_events();
    ~MpvPlayer() override;

    // An empty handler only keeps the property's latest value for observed().
    void observe_property(const QString& name, PropertyHandler handler);
    void on_event(mpv_event_id id, EventHandler handler);
    // libmpv waits at hook `name` ("on_load": before it opens each entry) until the handlers of
    // MPV_EVENT_HOOK have run on the event thread; the player continues the hook then, whatever
    // they did (a handler changes what libmpv goes on with before it returns). Throws MpvError.
    void add_hook(const QString& name, int priority = 0);
    void on_any_event(EventHandler handler);

    std::optional<QVariant> get_property(const QString& name) override;
    void set_property(const QString& name, const QVariant& value) override;
    QVariant command(const QStringList& args) override;
    QVariant command_node(const QVariantList& args) override;
    void command_async(const QStringList& args, Reply reply = {}) override;
    void command_node_async(const QVariantList& args, Reply reply = {}) override;
    void set_property_async(const QString& name, const QVariant& value, Reply reply = {}) override;
    std::optional<QVariant> observed(const QString& name) override;
    // Stops the event thread (woken with mpv_wakeup, then joined), then mpv_terminate_destroy.
    // Not from the event thread itself; later calls do nothing.
    void terminate() override;
    // The first half of terminate: no handler runs after it returns, and none is started
    // again; the player itself still answers (from any one thread at a time).
    void stop_events();

    bool on_event_thread() const;
    const MpvApi* api() const { return api_; }
    // The client handle, for the render surface (null after terminate).
    mpv_handle* raw_handle() const { return handle_; }
    // Players alive in the process (created and not yet terminated).
    static int live_count();

private:
    MpvPlayer(const MpvApi* api, mpv_handle* handle);
    void run();
    void stop_events_locked();
    void dispatch(mpv_event* event);
    mpv_handle* handle_or_throw() const;
    quint64 add_reply(Reply reply);
    void drop_reply(quint64 id);
    void answer(const mpv_event* event);
    // After a command answered: a watched property it changed reads back at once.
    void refresh_changed(const QVariantList& args);

    const MpvApi* api_;
    mpv_handle* handle_;
    LogHandler log_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::mutex terminate_mutex_;
    bool terminated_ = false;
    std::mutex wait_mutex_;
    std::condition_variable wait_cv_;

    std::mutex handlers_mutex_;
    quint64 next_id_ = 1;
    std::map<quint64, PropertyHandler> observers_;
    std::multimap<int, EventHandler> event_handlers_;
    std::vector<EventHandler> any_handlers_;
    std::map<quint64, Reply> replies_;

    // The latest reported value of each observed property (libmpv's names), and the names
    // observed for observed() alone.
    std::mutex cache_mutex_;
    std::map<QString, std::optional<QVariant>> cache_;
    std::set<QString> watched_;
};
