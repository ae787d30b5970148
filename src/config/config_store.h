#pragma once
// The configuration record shared by every running instance through one file, config.json:
// reading it, typed access, merged saves under a lock file with a backup, and adopting what
// other instances wrote. No widgets here; the main window calls these and stays thin.

#include <QString>
#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QDateTime>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace config {

using Json = nlohmann::ordered_json;
using KeySet = std::set<std::string>;

// A file larger than this is not a configuration file anyone wrote by hand or by this
// program; it is not parsed (and not overwritten: see ConfigStore::save).
inline constexpr qint64 CONFIG_MAX_BYTES = 16 * 1024 * 1024;
inline constexpr int CONFIG_LOCK_STALE_MS = 15000;
inline constexpr int CONFIG_LOCK_WAIT_MS = 3000;
// A lock file naming no owner and held by nobody is left over once it is this old.
inline constexpr int CONFIG_LOCK_EMPTY_GRACE_MS = 500;
// The pause between two tries for a lock another instance holds.
inline constexpr int CONFIG_LOCK_POLL_MS = 20;

// Every key of the record with the value readers use when it is absent (null where the
// reader has no value: `volume`, `channelPickerLastSource`).
const Json& CONFIG_DEFAULTS();
// The stored value of `key` (a stored null stays null), else its default from the table.
Json lookup(const Json& record, const std::string& key);

// ---- Reading the file ----
enum class LoadStatus { Absent, Good, NotObject, Unreadable };
struct LoadResult {
    Json record = Json::object(); // always an object
    LoadStatus status = LoadStatus::Absent;
    QString error;
    bool not_json = false; // Unreadable because the text is no valid JSON (`error`: the reader's)
};
// Never throws; an unreadable file writes the debug line
// "Failed to read config file, using defaults: " and the reason (unless `report` is false). With
// `text`, a good file's bytes are kept there too.
LoadResult read_config_file(const QString& path, QByteArray* text = nullptr, bool report = true);
// The debug line of an unreadable file's read.
void report_unreadable_config(const LoadResult& read);

// The file format: 2-space indent, ASCII only (other characters escaped), keys in record
// order, no line break at the end.
QByteArray serialize_config(const Json& record);

// What tells one version of a file from another without reading it: a rename puts a new file
// (inode) in place, an edit in place changes its size or time.
struct FileIdentity {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified_ns = 0;
    bool operator==(const FileIdentity&) const = default;
};
FileIdentity file_identity(const QString& path);

// config.json read once at the program's start, before any store exists, and handed to the
// window's store: the version of the file (taken before the read), what was read, and a good
// file's bytes, which the store's saves parse again on their own thread when they need them.
// It writes no debug line and makes no object of the toolkit (it may run on a thread of its own
// before the application object exists): the store that takes it writes the line.
struct ConfigRead {
    QString path;
    FileIdentity identity;
    LoadResult load;
    QByteArray text;
};
ConfigRead read_config_once(const QString& path);

// Throws std::runtime_error when `text` is longer than the reader accepts: the program never
// writes a configuration it would refuse to read back.
void check_fits(const QByteArray& text);

// ---- Typed access ----
bool get_bool(const Json& record, const std::string& key, bool default_value);
std::optional<double> get_number(const Json& record, const std::string& key,
                                 std::optional<double> default_value);
Json get_list(const Json& record, const std::string& key);
Json get_dict(const Json& record, const std::string& key);

// ---- Merging ----
// The dirty keys of `record` written into `base`: present ones replace the base's value (a key
// already there keeps its place), absent ones are removed. Other keys of `base` stay.
Json merge_dirty(Json base, const Json& record, const KeySet& dirty);
// The record read from disk with this instance's unsaved changes kept: the same rule, so a key
// removed here and not saved yet stays removed.
Json adopt_disk_record(Json disk, const Json& record, const KeySet& dirty);

// The stored lists that instances edit item by item (favourites, starred categories, watch
// later, recents, history): a save merges this instance's additions and removals into what the
// file holds now instead of writing its whole list over another instance's edits.
const KeySet& LIST_MERGE_KEYS();
// `theirs` with the edits that turned `base` into `mine`: items of `base` missing from `mine`
// are removed, items of `mine` missing from `base` are kept; items only `theirs` added keep
// their place. Items are compared whole.
Json merge_list_edits(const Json& base, const Json& mine, const Json& theirs);

// A temporary of an interrupted save older than this is removed when the store is loaded.
inline constexpr int CONFIG_TEMP_STALE_SECONDS = 60;

// ---- Restart requests ----
// The stamp of a `restartRequest` value: 0 for false-like values, 1/0 for booleans, the number
// itself; throws std::invalid_argument for a value that cannot be compared with a number.
double restart_stamp(const Json& value);
// The stamp found in a record at start; a value that is no stamp counts as 0.
double initial_seen_restart_request(const Json& record);
// True when the record holds a request newer than `seen`, which is then raised to it.
// Throws like restart_stamp.
bool take_newer_restart_request(const Json& record, double& seen);

// Points of a save where a test may interrupt it.
enum class SaveStep { LockTaken, BaseRead, TempWritten, BackupMade, Replaced };

// Where a save's wait for the lock reads the time and how it pauses between its tries: the
// time of day an ownerless lock file's age is taken against, a steady count of milliseconds
// for the wait's own bound, and the pause. Tests step it by hand.
struct LockWaitClock {
    std::function<QDateTime()> now;
    std::function<qint64()> steady_ms;
    std::function<void(int ms)> pause;
    static LockWaitClock real();
};

struct SaveOutcome {
    bool attempted = false; // false: nothing dirty, nothing touched
    bool ok = true;
    // Refused because the record would be larger than CONFIG_MAX_BYTES once written.
    bool too_large = false;
    QString error;
};

// What a save takes from the record, copied on the thread that owns the record: the dirty keys
// and the values of those still present, in the record's order (with a full replace, the
// whole record), and the list values the dirty list keys started from.
struct SaveJob {
    bool full_replace = false;
    Json values = Json::object();
    KeySet dirty;
    std::map<std::string, Json> list_bases;
    // The edit count of each dirty key when the job was taken.
    std::map<std::string, quint64> edits;
    std::function<void(SaveStep)> step_hook;
    LockWaitClock lock_clock = LockWaitClock::real();
    // A dirty stored list given as runs of its list base (which the job holds already), each
    // followed by items the base does not hold there: the thread that owns the record copies
    // only those. Its place in `values` holds an empty list until the thread that writes puts
    // the whole list there (ConfigFile::write).
    struct ListRun {
        std::size_t base_begin = 0;
        std::size_t base_end = 0;
        Json items = Json::array();
    };
    std::map<std::string, std::vector<ListRun>> list_runs;
};

struct SaveResult {
    SaveOutcome outcome;
    // The record as written when it is not the store's own record with the job's keys (the
    // file held another instance's save, was damaged, or lists were merged), with the keys
    // whose stored values another instance changed.
    std::optional<Json> merged;
    KeySet changed_keys;
};

// Another instance's record, read when the file is no longer the one this store last wrote
// or read.
struct ReloadResult {
    std::optional<Json> record; // none: nothing new, or nothing usable
    KeySet changed_keys;
};

// What the saves of one store know of the file: its paths, the record it held when this store
// last read or wrote it, and which version of the file that was. Its operations take its own
// lock, so any one thread at a time may use it; it never sees the store's record.
class ConfigFile {
public:
    void set_config_dir(const QString& dir);
    const QString& config_dir() const { return dir_; }
    const QString& config_path() const { return path_; }
    const QString& lock_path() const { return lock_path_; }
    QString backup_path() const;

    // Reads the file at start; remembers what it held.
    LoadResult load();
    // As load, from a read made before (of this file): remembers its version and its bytes,
    // parsed on the first save or look for changes. Gives the read's result.
    LoadResult adopt_read(ConfigRead read);
    // Puts the job's stored lists together, merges its keys into the file (skipping the
    // re-read when the file is the one this store last wrote or read) and writes it. Never
    // throws.
    SaveResult write(SaveJob& job);
    // The file's record when another instance replaced it since this store's last read or
    // write and it holds a usable, non-empty object.
    ReloadResult read_changes();
    void remove_stale_temps();

private:
    Json fallback_base();
    // Puts the bytes of an adopted read into `base_`; with the lock held.
    void settle_base();

    QString dir_;
    QString path_;
    QString lock_path_;
    std::mutex lock_;
    // The record the file held at `identity_` (an empty one for an absent file) when
    // `base_valid_`.
    Json base_ = Json::object();
    bool base_valid_ = false;
    FileIdentity identity_;
    // `base_` is the last good content (read whole or written by this store).
    bool known_good_ = false;
    // The damaged file last kept aside.
    FileIdentity damaged_kept_;
    // The bytes of the file at `identity_` that `base_` is still to be parsed from.
    QByteArray base_text_;
};

class ConfigStore {
public:
    ConfigStore() = default;
    ConfigStore(const ConfigStore&) = delete;
    ConfigStore& operator=(const ConfigStore&) = delete;

    void set_config_dir(const QString& dir);
    const QString& config_dir() const { return file_->config_dir(); }
    const QString& config_path() const { return file_->config_path(); }
    const QString& lock_path() const { return file_->lock_path(); }
    QString backup_path() const { return file_->backup_path(); }

    Json config = Json::object();
    KeySet dirty_keys;
    // A save of this store is under way (here or on its worker): a job it gave is not adopted
    // yet, and it gives no other.
    bool saving = false;

    // The file's record (an empty one when it is absent or unusable); changes nothing.
    Json load();
    // `config` = the file's record; the store remembers what the file held.
    void load_into();
    // The same from a read of this store's file made before; a read of another path is
    // dropped and the file read again.
    void load_into(ConfigRead read);
    // Sets the value and marks the key dirty. A key changed while a save of it is under way
    // must be changed through here to stay dirty.
    void update_value(const std::string& key, Json value);
    // Removes "config.tmp.*" files older than CONFIG_TEMP_STALE_SECONDS that no running save
    // holds (a save in any instance holds the lock file). load_into calls it.
    void remove_stale_temps();
    // Merges the dirty keys (or, with full_replace, writes the whole record) into the file, on
    // the calling thread. Never throws; failures are in the outcome and in the debug line
    // "Failed to save config: ". While a job is out it writes nothing and fails.
    SaveOutcome save(bool full_replace = false);
    // Adopts the file's content, keeping unsaved changes. False when nothing was adopted
    // (the file is what this store last wrote or read, or it is missing, unusable or an empty
    // object).
    bool reload_from_disk();

    // The three steps of a save, for a save that writes on another thread: the job is taken
    // here, written through file(), and its result adopted here. Edits made while it was
    // written stay dirty. take_save_job gives no job (nullopt) when nothing is dirty, and none
    // while the one it gave is out: a job takes the stored lists' bases with it, so a second
    // one would write its lists whole over what other instances added. adopt_save ends it.
    std::optional<SaveJob> take_save_job(bool full_replace);
    void adopt_save(SaveJob& job, SaveResult& result);
    // Adopts a reload read through file(); false when it held nothing.
    bool adopt_reload(ReloadResult& result);
    // Shared with the worker that writes: it outlives the store while a write runs.
    const std::shared_ptr<ConfigFile>& file() const { return file_; }

    // Test seam: called at each step of a save; may throw or end the process.
    std::function<void(SaveStep)> step_hook;
    // Test seam: the clock of the saves' wait for the lock.
    LockWaitClock lock_clock = LockWaitClock::real();

private:
    std::shared_ptr<ConfigFile> file_ = std::make_shared<ConfigFile>();
    // For each dirty list key, its value before this instance's first unsaved edit (null when
    // the key was absent).
    std::map<std::string, Json> list_bases_;
    // How often each key was set through update_value: a save tells by it which of its keys
    // were changed again while it was written.
    std::map<std::string, quint64> edits_;
};

} // namespace config
