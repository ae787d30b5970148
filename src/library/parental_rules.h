#pragma once
// Parental control and starred Xtream categories as plain logic: the PIN's stored form, the
// protected names and the starred records, and which list a change has to redraw. The main
// window reads and writes the configuration and shows the dialogs.

#include "playlists/source_kind.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

namespace parental {

using Json = nlohmann::ordered_json;

// ---- PIN ----

// A PIN is stored when `parentalPin` holds a true-like value (an empty text is none).
bool pin_is_set(const Json& stored);
// Exactly four characters, each a decimal or other digit (any script).
bool is_valid_pin_format(const QString& pin);
// A self-describing Argon2id hash string with a fresh random salt. Throws std::runtime_error
// when the hash cannot be made (libsodium refuses, out of memory).
std::string hash_pin(const QString& pin);
// A well-formed hash string of the kind hash_pin makes, costing at most a few times as much
// (a costlier one is damaged: it matches nothing).
bool is_pin_hash(const std::string& stored);
// Whether `entry` is the stored PIN: through the hash, or compared as typed for a PIN stored
// before hashing. A stored value that is not text matches nothing.
bool verify_pin(const Json& stored, const QString& entry);
// A stored PIN that no entry can match because it is not text: damaged, not a wrong entry.
bool pin_is_damaged(const Json& stored);

// What the prompts keep of wrong entries: how many since the last right PIN, and when the next
// try may be made, in seconds of the shared clock below.
struct PinTries {
    int wrong = 0;
    double next_try = 0;
    bool operator==(const PinTries&) const = default;
};
// The stored record as the file holds it; none for text that is not such a record.
std::optional<PinTries> read_pin_tries(const QByteArray& bytes);
QByteArray pin_tries_bytes(const PinTries& tries);

// Wrong entries make the next try wait, so that PINs cannot be tried one after another: the
// first wrong ones are free, then each try waits twice as long as the one before, up to a
// ceiling. A right PIN starts afresh. With a file, the count outlives the program and is shared
// by every window of it on the same configuration: each call reads the file afresh.
class PinBackoff {
public:
    // Seconds of a clock that does not follow changes of the wall clock and that every process
    // reads alike (time since the system started).
    using Clock = std::function<double()>;
    static constexpr int FREE_TRIES = 3;
    static constexpr double FIRST_WAIT = 1;
    static constexpr double LONGEST_WAIT = 30;
    // What a record that cannot be read (taken away, damaged) counts as, read at `now`: no free
    // tries, and the longest wait from now, so that spoiling the record never shortens a wait.
    static PinTries unknown(double now);

    // No clock: the system's monotonic one. The count lives in memory until keep_in.
    explicit PinBackoff(Clock clock = {});
    void set_clock(Clock clock);
    // From now on the count is the file's. `kept`: whether the file was written before, so that
    // a missing one was taken away (read as unknown) rather than never made (no wrong tries).
    void keep_in(QString file, std::function<bool()> kept);
    const QString& file() const { return file_; }
    // Seconds to wait before the try that follows `wrong` wrong ones.
    static double wait_after(int wrong);
    // Starts a try: false while the wait runs; otherwise the try is counted as wrong until
    // right_try says otherwise, so that a try cut short, or one made at the same moment in
    // another window, still counts.
    bool begin_try();
    void wrong_try();
    void right_try();
    int wrong_tries();
    // Seconds until the next try may be made; 0 when it may be made now.
    double remaining();
    // A copy for a worker: it asks its window nothing (whether the record was kept before is
    // asked now).
    PinBackoff detached() const;
    // Takes up the count that a detached copy holds in memory (one it could not store).
    void take_count(const PinBackoff& copy);

private:
    PinTries load();
    void save(const PinTries& tries);
    // Runs `f` holding the file's lock, so that two windows count their tries one by one.
    void locked(const std::function<void()>& f);

    Clock clock_;
    QString file_;
    std::function<bool()> kept_;
    PinTries held_;
    bool unsaved_ = false;
};

// The mark a configuration carries once a record of wrong PINs is kept beside it: a digest of
// the machine's identity and of the configuration folder, so that a configuration copied or
// imported from elsewhere, which comes without its record, is told from one whose record was
// taken away here. True where the machine names no identity.
Json tries_record_mark(const QString& config_dir);
// Whether a stored `mark` says the record was kept here (`own` is tries_record_mark's). True, the
// mark of older versions, counts as kept: nothing tells where it was made.
bool tries_record_kept_here(const Json& mark, const Json& own);
// Where the configuration keeps that mark: the flag, true once a record is kept (the form every
// version reads, exports included), and the machine's digest under a key of its own, which
// stays on this machine (exports leave it out, imports keep this machine's).
inline constexpr const char* TRIES_KEPT_KEY = "parentalPinTriesKept";
inline constexpr const char* TRIES_MACHINE_KEY = "parentalPinTriesMachine";
// The mark `record` holds: the machine's digest, else the digest an earlier form wrote in the
// flag's place, else the flag (null without one).
Json stored_tries_mark(const Json& record);

// What one press of OK in a PIN prompt came to.
enum class TryOutcome { Waiting, Right, Wrong };
// Tries `entry` against `stored`: none while the wait runs; otherwise the try is counted before
// the PIN is checked, and a right PIN starts the count afresh. Reads and writes the record of
// tries and hashes the entry: slow on a busy disk, so run it off the GUI thread.
TryOutcome try_pin(PinBackoff& backoff, const Json& stored, const QString& entry);

// ---- Protected categories ----

// The stored list when it is a list, else an empty one.
Json protected_list(const Json& stored);
bool is_protected(const Json& list, const QString& name);
// Appends the name unless it is there; true when the list changed.
bool add_protected(Json& list, const QString& name);
// Removes the first equal element; true when the list changed.
bool remove_protected(Json& list, const QString& name);

// The first of a stream's `categories` that is protected and not among the `unlocked` ones (a
// category opened with the PIN), or none: the stream then needs the PIN to start.
std::optional<QString> locking_category(const Json& list, const QStringList& categories,
                                        const QStringList& unlocked);

// ---- Sources the lock trusts ----

// The lock is in force while a PIN is set and the stored protected list holds a name.
bool lock_in_force(const Json& stored_pin, const Json& stored_protected);

// A saved source as the lock reads it: a playlist entry by its address or file, an Xtream
// account by its server, user name and password.
using manager::SourceKind;
// Whether saving `changed` in place of `saved` (null: a source added) needs the PIN: while the
// lock is in force, an added source always; a changed one when what the lock reads of it
// differs (its name, guide and network settings do not count).
bool source_change_needs_pin(const Json& stored_pin, const Json& stored_protected, SourceKind kind,
                             const Json& saved, const Json& changed);

// ---- Starred Xtream categories ----

// Objects as stored, plain texts as {name, kind: null, category_id: null}, the rest skipped;
// a value that is not a list gives an empty list.
Json read_starred(const Json& stored);
bool is_starred(const Json& starred, const QString& name);
QString starred_name(const Json& record);
// Appends {name, kind, category_id} unless the name is starred; true when appended. An empty
// id or kind is stored as null.
bool star(Json& starred, const QString& name, const QString& category_id, const QString& kind);
// Removes every record of the name; true when any was removed.
bool unstar(Json& starred, const QString& name);

// The marks before a category's name in a category list: the star, then the lock.
QString category_prefix(bool starred, bool locked);

// ---- Redrawing after a change ----

struct BrowseState {
    bool showing_categories = false;
    bool xtream_mode = false;
    QString xtream_level;
    bool xtream_kind_set = false;
};

enum class Redraw { Nothing, PlaylistCategories, XtreamRoot, XtreamCategories };

// After a protection changed: the lock marks are drawn on category lists only.
Redraw category_view_redraw(const BrowseState& s);
// After a star changed.
Redraw xtream_view_redraw(const BrowseState& s);

} // namespace parental
