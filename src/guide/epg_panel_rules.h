#pragma once
// The rules of the guide panel over the video that need no widget: the live guide context's
// account reference, its completion and its offset, the row widths of the panel's list, and the
// server short guide (its request URL, the texts and times of its listings, the row text).

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace epg_panel {

using Json = nlohmann::ordered_json;

// The member `key` of `record`; null when the record is no object or lacks it.
const Json& member(const Json& record, const char* key);

// ---- Row widths ----
struct Widths {
    int item = 0; // a row's width: max(160, viewport width - 16)
    int text = 0; // the width its text wraps at: max(120, item width - 12)
};
Widths widths(int viewport_width);

// ---- The live guide context ----
// The saved account a context's `account` names: matched by server and user name, the one with
// the same name first. A reference and an older full copy are read alike; the copy's password is
// never used. Null when no saved account matches (a removed account stays removed).
Json resolve_account(const Json& account_ref, const Json& saved_accounts);

// Completes a non-empty context in place: its `account` becomes a reference (name, server, user
// name); `offset` is added from `offset_source`'s `epg_offset` when the context has none; an
// empty `tvg_name` takes `channel_name`. An offset that does not convert, or an `account` that is
// no record, ends the completion there (nothing is reported); what was done before stays.
void complete_context(Json& ctx, const Json& offset_source);

// The context's `offset` in whole hours: absent, null, 0 or empty give 0; a real is cut toward
// zero; any other value gives 0.
long long context_offset(const Json& ctx);

// ---- Server short guide ----
// <server without trailing "/">/player_api.php?username=..&password=..&action=get_short_epg
// &stream_id=.., every value percent-encoded; nullopt when the server, user name, password or
// stream id is missing or empty (a stream id of 0 counts as missing).
std::optional<QString> short_epg_url(const Json& account, const Json& stream_id);

// A title or description: standard base64 of UTF-8 text, characters outside the alphabet
// skipped, invalid UTF-8 dropped. nullopt when it does not decode (not a text, a text with
// characters outside ASCII, data that does not fill whole groups of four).
std::optional<QString> decode_text(const Json& value);

// Seconds since the epoch of a listing time: a number as itself, a text of a whole (signed)
// decimal number, or a local date and time "%Y-%m-%d %H:%M:%S", "%Y-%m-%d %H:%M" or
// "%Y/%m/%d %H:%M". nullopt for anything else.
std::optional<double> parse_time(const Json& value);

// The text of one listing's row: the time line (shifted by `offset_hours`) and the title line
// when both times are known and not 0, else the title alone; then the description when it is
// not empty and differs from the title. `no_title` stands for an empty title on a timed row.
QString listing_text(const Json& listing, long long offset_hours, const QString& no_title);

} // namespace epg_panel
