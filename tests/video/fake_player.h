#pragma once
// A player handle that records what it is sent and answers from a table.
#include "video/player_handle.h"

#include <QMap>
#include <QSet>
#include <atomic>
#include <functional>
#include <mutex>

class FakePlayer : public PlayerHandle {
public:
    std::optional<QVariant> get_property(const QString& name) override {
        std::lock_guard lock(mutex);
        const QString n = mpv_property_name(name);
        gets << n;
        if (failing_reads.contains(n))
            throw MpvError(-10, QStringLiteral("read refused"));
        if (!properties.contains(n))
            return std::nullopt;
        return properties.value(n);
    }
    void set_property(const QString& name, const QVariant& value) override {
        {
            std::lock_guard lock(mutex);
            waited_sets << mpv_property_name(name);
        }
        store(name, value);
    }
    QVariant command(const QStringList& args) override {
        std::lock_guard lock(mutex);
        commands << args;
        if (!args.isEmpty() && refused_commands.contains(args.first()))
            throw MpvError(-12, QStringLiteral("refused"));
        if (args.size() >= 2 && args[0] == QLatin1String("set") && refused_sets.contains(args[1]))
            throw MpvError(-5, QStringLiteral("option not found"));
        if (refuse && refuse(args))
            throw MpvError(-4, QStringLiteral("invalid parameter"));
        if (!args.isEmpty() && args.first() == QLatin1String("loadfile")) {
            QVariantMap r;
            r.insert(QStringLiteral("playlist_entry_id"), ++next_entry);
            return r;
        }
        return {};
    }
    QVariant command_node(const QVariantList& args) override {
        {
            std::lock_guard lock(mutex);
            node_commands << args;
        }
        QStringList text;
        for (const QVariant& a : args)
            text << a.toString();
        return command(text);
    }
    // Sent at once, answered at once on the caller's thread.
    void command_async(const QStringList& args, Reply reply) override {
        answer([&] { return command(args); }, reply);
    }
    void command_node_async(const QVariantList& args, Reply reply) override {
        answer([&] { return command_node(args); }, reply);
    }
    void set_property_async(const QString& name, const QVariant& value, Reply reply) override {
        answer(
            [&] {
                store(name, value);
                return QVariant();
            },
            reply);
    }
    // Answers from the same table as get_property; a refused read is no value.
    std::optional<QVariant> observed(const QString& name) override {
        std::lock_guard lock(mutex);
        const QString n = mpv_property_name(name);
        if (failing_reads.contains(n) || !properties.contains(n))
            return std::nullopt;
        return properties.value(n);
    }
    void terminate() override {
        ++terminated;
        ++terminations;
    }
    static inline std::atomic<int> terminations{0};

    template <typename F> static void answer(F&& request, const Reply& reply) {
        int error = 0;
        QVariant result;
        try {
            result = request();
        } catch (const MpvError& e) {
            error = e.code();
        }
        if (reply)
            reply(error, result);
    }

    void store(const QString& name, const QVariant& value) {
        std::lock_guard lock(mutex);
        if (refused_properties.contains(mpv_property_name(name)))
            throw MpvError(-5, QStringLiteral("property refused"));
        sets << qMakePair(mpv_property_name(name), value);
        properties.insert(mpv_property_name(name), value);
    }

    std::mutex mutex;
    QMap<QString, QVariant> properties;
    QSet<QString> failing_reads;
    QSet<QString> refused_commands;
    QList<QVariantList> node_commands; // as given to command_node, maps and numbers kept
    QSet<QString> refused_sets;
    QSet<QString> refused_properties; // set_property and set_property_async refuse these
    std::function<bool(const QStringList&)> refuse; // any other command to refuse
    QList<QStringList> commands;
    QList<QPair<QString, QVariant>> sets;
    // The names read by get_property, which waits on the player's core.
    QStringList gets;
    // The names set by set_property, which waits on the player's core as well.
    QStringList waited_sets;
    qlonglong next_entry = 0;
    int terminated = 0;
};
