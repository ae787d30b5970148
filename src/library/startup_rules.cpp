/*
 * Turns the stored start-up settings into a Plan without doing any loading itself: plan() reads
 * the record, picks one Step, fills in the fields that step needs and gathers debug lines on the
 * way. Its branches run from the most specific action to the playlist search, and the first that
 * fits returns. playlist_read() then takes a finished plan and tells which local file, if there is
 * one, can be read first. Nothing is kept between calls, and questions about the disk go through
 * the callbacks passed in.
 */
#include "library/startup_rules.h"

#include "base/debug.h"

#include "base/json_text.h"

namespace startup {

namespace {

const QStringList& CHOICES() {
    static const QStringList choices = {QStringLiteral("none"), QStringLiteral("lastPlaylist"),
                                        QStringLiteral("lastChannel"),
                                        QStringLiteral("lastMultiView")};
    return choices;
}

} // namespace

QString normalise_action(const QString& mode) {
    // The old name has to be mapped before the lookup: "lastStream" is not among the choices and
    // would otherwise end as "none".
    const QString m = mode == QLatin1String("lastStream") ? QStringLiteral("lastChannel") : mode;
    return CHOICES().contains(m) ? m : QStringLiteral("none");
}

Json derived_action(const Json& record) {
    Json action = json_member_or(record, "startupAction", "lastPlaylist");
    // Only this one text is rewritten. Unlike normalise_action, an unknown text or a value that is
    // not text passes through unchanged.
    if (action == "lastStream")
        action = "lastChannel";
    return action;
}

Plan plan(const Json& action_value, const Json& record,
          const std::function<QString(const Json&)>& source_of,
          const std::function<bool(const QString&)>& is_file) {
    Plan p;
    // A value that is not text becomes an empty action, which matches no branch below and ends as
    // Step::Nothing; a stored 3 is still logged as "Action: 3".
    const QString action = action_value.is_string() ? json_text(action_value) : QString();
    p.log << QStringLiteral("Action: ") +
                 (action_value.is_string() ? action : QString::fromStdString(action_value.dump()));
    if (action == QLatin1String("none")) {
        p.log << QStringLiteral("Action is 'none' - skipping");
        return p;
    }
    const Json type_value = json_member_or(record, "lastPlaylistType", "playlist");
    const QString type =
        type_value.is_string() ? json_text(type_value) : QString::fromStdString(type_value.dump());
    const QString source = json_text(json_member_or(record, "lastPlaylistURL", ""));
    const Json account = json_member_or(record, "lastXtreamAccount", Json::object());
    const Json last = json_member_or(record, "lastChannel", Json::object());
    const QString last_url = json_text(last, "url");

    // Both names are accepted because the action arrives as stored. Without a stored address this
    // branch is passed over, and the check for "lastPlaylist" further down ends the plan with
    // Step::Nothing.
    if ((action == QLatin1String("lastChannel") || action == QLatin1String("lastStream")) &&
        !last_url.isEmpty()) {
        p.step = Step::PlayLast;
        p.url = last_url;
        p.label = json_text(last, "name");
        p.category = json_text(last, "category");
        p.logo = json_text(last, "logo");
        // Stored before the last stream kept its logo: its recent entry has it.
        if (p.logo.isEmpty())
            for (const Json& entry : json_member_or(record, "recentChannels", Json::array()))
                if (json_text(entry, "url") == last_url) {
                    // Only the first recent entry with this address is looked at: if its category
                    // differs, the logo stays empty even when a later entry would match.
                    if (json_text(entry, "category") == p.category)
                        p.logo = json_text(entry, "logo");
                    break;
                }
        return p;
    }
    if (action == QLatin1String("lastMultiView")) {
        p.step = Step::RestoreMultiview;
        return p;
    }
    if (action != QLatin1String("lastPlaylist"))
        return p;

    p.log << QStringLiteral("lastPlaylistType: ") + type + QStringLiteral(", lastPlaylistURL: ") +
                 (source.isEmpty() ? QStringLiteral("empty") : redact(source).left(50)) +
                 QStringLiteral("...");
    // An account removed from the saved ones is never opened again, so never saved again.
    bool account_saved = false;
    // The account counts as saved when a saved one has the same name; server, user name and
    // password are not compared.
    if (account.is_object())
        for (const Json& a : json_member_or(record, "xtreamAccounts", Json::array()))
            account_saved |= a.is_object() && json_text(a, "name") == json_text(account, "name");
    // This only logs. Control goes on to the playlist search, so a stored source can still be
    // loaded although the type says "xtream".
    if (type == QLatin1String("xtream") && account.is_object() &&
        !json_text(account, "server").isEmpty() && !account_saved)
        p.log << QStringLiteral("Last Xtream account '") + json_text(account, "name") +
                     QStringLiteral("' is no longer saved - not loading it");
    if (type == QLatin1String("xtream") && account.is_object() && account_saved &&
        !json_text(account, "server").isEmpty()) {
        // The login details come from the stored last account, not from the saved entry that
        // matched its name.
        p.step = Step::LoadXtream;
        p.name = json_text(account, "name");
        p.username = json_text(account, "username");
        p.password = json_text(account, "password");
        p.server = json_text(account, "server");
        return p;
    }
    // Must come before the search, or a saved entry with an empty source would match.
    if (source.isEmpty()) {
        p.step = Step::EmptySource;
        p.log << QStringLiteral("lastPlaylistURL is empty - nothing to load");
        return p;
    }
    const Json saved = json_member_or(record, "savedPlaylists", Json::object());
    QStringList names;
    if (saved.is_object())
        for (auto it = saved.begin(); it != saved.end(); ++it)
            names << QString::fromStdString(it.key());
    p.log << QStringLiteral("Loading last playlist: ") + source;
    p.log << QStringLiteral("Saved playlists: [") + names.join(QStringLiteral(", ")) +
                 QLatin1Char(']');
    // Set before the search so that a NotFound plan carries the source too.
    p.source = source;
    if (saved.is_object()) {
        for (auto it = saved.begin(); it != saved.end(); ++it) {
            const Json& entry = it.value();
            // A saved entry is either an object, whose source the callback works out, or a plain
            // text that is itself the source.
            const QString entry_source = entry.is_object() ? source_of(entry) : json_text(entry);
            // The first match in stored order wins when two playlists share a source.
            if (entry_source != source)
                continue;
            p.name = QString::fromStdString(it.key());
            p.log << QStringLiteral("Found playlist '") + p.name + QStringLiteral("' - loading...");
            const bool file_entry = json_text(entry, "mode") == QLatin1String("file");
            p.step = file_entry || is_file(source) ? Step::LoadFile : Step::LoadUrl;
            return p;
        }
    }
    p.step = Step::NotFound;
    p.log << QStringLiteral("Last playlist '") + source +
                 QStringLiteral("' not found in saved playlists - skipping load");
    return p;
}

std::optional<PlaylistRead>
playlist_read(const Plan& plan,
              const std::function<std::optional<QString>(const QString&)>& cached_copy_of,
              const std::function<bool(const QString&)>& is_file) {
    // A nameless file load names its playlist after the file: left to the loader.
    if (plan.step == Step::LoadFile && !plan.name.isEmpty() && is_file(plan.source))
        return PlaylistRead{plan.source, plan.name, plan.source, false};
    // The disk is asked again here, since a file may have appeared at that path after the plan was
    // made.
    if (plan.step == Step::LoadUrl && !is_file(plan.source))
        if (const std::optional<QString> copy = cached_copy_of(plan.source))
            return PlaylistRead{plan.source, plan.name, *copy, true};
    return std::nullopt;
}

} // namespace startup
