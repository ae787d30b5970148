#pragma once
// The playlist and account manager's decisions, without widgets: the status line texts, the
// records it writes, the account rows and look-ups, and the account list it stores back.

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

namespace manager {

using Json = nlohmann::ordered_json;

// A size in bytes as "0 B", "845 B", "18.4 MB", ...; up to 2 bytes count as nothing.
QString human_size(double num_bytes);

// The translated words of the status lines.
struct StatusTexts {
    QString updating = QStringLiteral("Updating TV guide...");
    QString last_update = QStringLiteral("Last TV guide update:");
    QString error = QStringLiteral("Error:");
    QString playlist = QStringLiteral("Playlist:");
    QString not_cached = QStringLiteral("Not cached");
    QString not_updated = QStringLiteral("TV guide not updated");
};

// "Last TV guide update: <time> • <size> • Error: <error>", each piece only when known. An
// error stored without a time starts the line.
QString guide_line(const Json& entry, const StatusTexts& texts);

// What the playlist line knows of the entry's cached copy.
struct CacheState {
    std::optional<QString> age_text; // set when a cached copy exists
    bool source_is_address = false;  // a non-empty source that is not an existing file
};

// The whole text of the Playlists tab's line. `entry` is null when no row is current or the
// row names no saved playlist; a legacy text entry reads as an entry without status fields.
QString playlist_status_text(const Json* entry, bool inflight, const CacheState& cache,
                             const StatusTexts& texts);
// The same for the Xtream API tab; accounts have no cached copy.
QString account_status_text(const Json* account, bool inflight, const StatusTexts& texts);

// The saved names in code-point order (case-sensitive, no collation).
QStringList sorted_playlist_names(const Json& saved_playlists);

// The seven-key entry the manager writes; missing request fields take their defaults.
Json playlist_entry(const QString& mode, const QString& value, const Json& epg_url,
                    const Json& epg_auto, const Json& epg_offset, const Json& user_agent,
                    const Json& proxy);
// A legacy text entry as the record it stands for: {mode: "url", value: the text}.
Json playlist_entry_record(const Json& stored);

// What the account form returns.
struct XtreamAccountFields {
    QString name;
    QString username;
    QString password;
    QString server;
    QString epg_url;
    bool epg_auto = true;
    int epg_offset = 0;
    Json ua_proxy = Json::object(); // {userAgent, proxy}
};
// What keeps the account form from closing: none, a missing field, or a server text that is no
// http(s) address with a host (a text without a scheme is read with "http://" in front).
enum class AccountFormProblem { None, MissingField, BadServer };
AccountFormProblem account_form_problem(const QString& username, const QString& password,
                                        const QString& server);
// The nine-key account record; an empty name takes the server as typed, the server is stored
// normalised (xtream::normalize_server).
Json account_record(const XtreamAccountFields& fields);
// The form's starting offset: whole hours cut towards zero, held within -24..24; 0 when the
// value has no numeric reading.
int clamp_offset(const Json& value);

// A stored account the normalised view lists: a record whose server, user name and password
// are all set.
bool is_listed_account(const Json& stored);
// The name an account goes by: its `name`, else its server (accounts saved without a name).
QString account_key(const Json& account);
// A row's text: the account's key, else `fallback` ("Account").
QString account_row_text(const Json& account, const QString& fallback);
// The first account whose key is `key`, or null.
Json find_account(const Json& accounts, const QString& key);
// The stored list without the listed accounts whose key is `drop_key`, with `append` (when
// not null) at its end. Entries the normalised view skips stay where they are.
Json replace_accounts(const Json& stored, const QString& drop_key, const Json& append);

// Whether removing the saved playlist `name` with source `source` removes the open playlist:
// the open key decides when there is one, else the last loaded source.
bool removes_open_playlist(const QString& name, const QString& source,
                           const std::optional<QString>& current_key,
                           const QString& last_playlist_url, bool xtream_mode);

// The account information box. Labels come translated, in the box's order: eleven for the
// account (name, user name, status, expiry, trial, active connections, connection limit,
// created, output formats, authorised, message) and six for the server (address, port, HTTPS
// port, protocol, time zone, server time).
struct InfoTexts {
    QStringList account_labels;
    QStringList server_labels;
    QString yes, no, unknown, never;
};
// One line: the label in bold, one space, the value. Both are escaped: the values are the
// server's words, never markup of ours.
QString info_row(const QString& label, const QString& value);
// The box's text: the account lines, "<hr>", the server lines, joined by "<br>". The password
// is never among them. Throws std::runtime_error when the reply holds no account information.
QString account_info_html(const QString& account_name, const Json& reply, const InfoTexts& texts);

} // namespace manager
