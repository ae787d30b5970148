#pragma once
// The `player` of a player widget: how other subsystems read and set libmpv properties and send
// commands. The real one is MpvPlayer; tests may put a fake in its place.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <stdexcept>

// A libmpv refusal: its error code (MPV_ERROR_*) and message.
class MpvError : public std::runtime_error {
public:
    MpvError(int code, const QString& text);
    int code() const { return code_; }
    QString text() const { return QString::fromUtf8(what()); }
    // The property does not exist (as opposed to: exists but has no value now).
    bool property_missing() const;

private:
    int code_;
};

class PlayerHandle {
public:
    virtual ~PlayerHandle() = default;

    // The property's value in node form (text, number, flag, list, map); nullopt while libmpv
    // reports it unavailable. A property that does not exist, and every other failure, throws
    // MpvError (see property_missing). A "_" in the name stands for libmpv's "-".
    virtual std::optional<QVariant> get_property(const QString& name) = 0;
    // Throws MpvError when libmpv refuses.
    virtual void set_property(const QString& name, const QVariant& value) = 0;
    // One command in array form: the command name, then each argument as its own string (never
    // parsed as a command line). Returns libmpv's result; throws MpvError when refused.
    virtual QVariant command(const QStringList& args) = 0;
    // The same with typed arguments (numbers, flags, lists).
    virtual QVariant command_node(const QVariantList& args) = 0;

    // The answer to a request sent without waiting: 0 or libmpv's error code (MPV_ERROR_*), and
    // the command's result. The real player calls it on its event thread.
    using Reply = std::function<void(int error, const QVariant& result)>;
    // The same requests, handed to libmpv without waiting for its core: the GUI thread never
    // waits while the core is busy (opening the video output, say). A request libmpv refuses
    // at once throws MpvError; a later refusal reaches `reply`.
    virtual void command_async(const QStringList& args, Reply reply = {}) = 0;
    virtual void command_node_async(const QVariantList& args, Reply reply = {}) = 0;
    virtual void set_property_async(const QString& name, const QVariant& value,
                                    Reply reply = {}) = 0;
    // The latest value libmpv reported for the property, from the reports the player observes,
    // without asking libmpv. A property read this way for the first time is observed from then
    // on, so it reads as nullopt until libmpv's first report. A change made through this handle
    // and answered (set_property; a "set", "add", "cycle" or "multiply" command) reads back at
    // once. Never throws.
    virtual std::optional<QVariant> observed(const QString& name) = 0;

    // Ends the player; for its owner only. Afterwards every call throws.
    virtual void terminate() = 0;
};

// libmpv's spelling of a property name written with underscores.
QString mpv_property_name(const QString& name);
