#include "config/config_store.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "base/json_parse.h"
#include "base/pysem.h"
#include "base/reply_json.h"
#include "platform/app_constants.h"
#include "platform/fsutil.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <stdexcept>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace config {

namespace {

// Deeper nesting than this is no configuration; refusing it keeps the recursive writer safe.
constexpr int MAX_NESTING = 256;

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

QString short_uuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toLower();
}

[[noreturn]] void fail(const QString& what) {
    throw std::runtime_error(what.toStdString());
}

#if defined(Q_OS_UNIX)
QString errno_text() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Writes `data` to a new file readable and writable by the owner alone and syncs it.
void write_private_file(const QString& path, const QByteArray& data) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        fail(QStringLiteral("cannot create %1: %2").arg(path, errno_text()));
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n =
            ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const QString err = errno_text();
            ::close(fd);
            fail(QStringLiteral("cannot write %1: %2").arg(path, err));
        }
        done += n;
    }
    if (::fsync(fd) != 0) {
        const QString err = errno_text();
        ::close(fd);
        fail(QStringLiteral("cannot sync %1: %2").arg(path, err));
    }
    if (::close(fd) != 0)
        fail(QStringLiteral("cannot close %1: %2").arg(path, errno_text()));
}

void copy_times(const QString& from, const QString& to) {
    struct stat st {};
    if (::stat(QFile::encodeName(from).constData(), &st) != 0)
        return;
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, QFile::encodeName(to).constData(), times, 0);
}

void sync_folder(const QString& dir) {
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
#else
void write_private_file(const QString& path, const QByteArray& data) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        fail(QStringLiteral("cannot create %1: %2").arg(path, f.errorString()));
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (f.write(data) != data.size() || !f.flush())
        fail(QStringLiteral("cannot write %1: %2").arg(path, f.errorString()));
    f.close();
}
void copy_times(const QString&, const QString&) {}
void sync_folder(const QString&) {}
#endif

// A private copy of `src` at `dst` with the source's times, replacing `dst` in one rename.
void copy_file_privately(const QString& src, const QString& dst) {
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1: %2").arg(src, in.errorString()));
    const QByteArray data = in.readAll();
    if (in.error() != QFileDevice::NoError)
        fail(QStringLiteral("cannot read %1: %2").arg(src, in.errorString()));
    in.close();
    const QString tmp = dst + QStringLiteral(".") + short_uuid();
    try {
        write_private_file(tmp, data);
        copy_times(src, tmp);
        fsutil::atomic_replace(tmp, dst);
    } catch (...) {
        QFile::remove(tmp);
        throw;
    }
}

// A name beside the configuration file that no other file has, for keeping a damaged file.
QString damaged_copy_path(const QString& dir) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString candidate = QDir(dir).filePath(QStringLiteral("config.damaged-%1.json").arg(stamp));
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate =
            QDir(dir).filePath(QStringLiteral("config.damaged-%1-%2.json").arg(stamp).arg(n));
    return candidate;
}

} // namespace

FileIdentity file_identity(const QString& path) {
    FileIdentity id;
#if defined(Q_OS_UNIX)
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return id;
    id.exists = true;
    id.device = static_cast<quint64>(st.st_dev);
    id.inode = static_cast<quint64>(st.st_ino);
    id.size = static_cast<qint64>(st.st_size);
    id.modified_ns = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return id;
    id.exists = true;
    id.size = info.size();
    id.modified_ns = info.lastModified().toMSecsSinceEpoch() * 1000000LL;
#endif
    return id;
}

void check_fits(const QByteArray& text) {
    if (text.size() > CONFIG_MAX_BYTES)
        fail(QStringLiteral("the settings would take %1 bytes once written, more than the %2 "
                            "bytes a configuration file may hold; nothing was saved")
                 .arg(text.size())
                 .arg(CONFIG_MAX_BYTES));
}

const Json& CONFIG_DEFAULTS() {
    static const Json table = [] {
        Json t = Json::object();
        t["savedPlaylists"] = Json::object();
        t["xtreamAccounts"] = Json::array();
        t["lastXtreamAccount"] = Json::object();
        t["lastPlaylistType"] = "playlist";
        t["lastPlaylistURL"] = "";
        t["lastChannel"] = Json::object();
        t["startupAction"] = "lastPlaylist";
        t["lastMultiView"] = Json::object();
        t["channelPickerLastSource"] = nullptr;
        t["favorites"] = Json::array();
        t["watchLater"] = Json::array();
        t["favoriteCategories"] = Json::array();
        t["xtreamFavoriteCategories"] = Json::array();
        t["protectedCategories"] = Json::array();
        t["parentalPin"] = "";
        t["recentChannels"] = Json::array();
        t["playlistHistory"] = Json::array();
        t["resumePositions"] = Json::object();
        t["lastLocalDir"] = "";
        t["language"] = "en";
        t["theme"] = "light";
        t["volume"] = nullptr;
        t["muted"] = false;
        t["deinterlaceEnabled"] = true;
        t["watermarkEnabled"] = true;
        t["showRecordIndicator"] = true;
        t["recordEnabled"] = false;
        t["lowLatencyRecording"] = true;
        t["categorySortOrder"] = "playlist";
        t["channelSortOrder"] = "playlist";
        t["xtreamLiveExtension"] = "ts";
        t["defaultPlaylistUserAgent"] = "";
        t["defaultEpgOffset"] = 0;
        t["epgReloadPolicy"] = DEFAULT_RELOAD_POLICY.toStdString();
        t["playlistReloadPolicy"] = DEFAULT_RELOAD_POLICY.toStdString();
        t["backgroundRateBps"] = PLAYLIST_BACKGROUND_RATE_BPS;
        t["proxySettings"] = Json::object();
        t["savedProxies"] = Json::object();
        t["restartRequest"] = 0;
        return t;
    }();
    return table;
}

Json lookup(const Json& record, const std::string& key) {
    if (record.is_object()) {
        const auto it = record.find(key);
        if (it != record.end())
            return *it;
    }
    const Json& defaults = CONFIG_DEFAULTS();
    const auto d = defaults.find(key);
    return d != defaults.end() ? *d : Json(nullptr);
}

namespace {

// A folder, or a file past what is read, is no record to read.
void refuse_unreadable(const QString& path, bool is_dir, qint64 size) {
    if (is_dir)
        fail(QStringLiteral("%1 is a folder, not a file").arg(path));
    if (size > CONFIG_MAX_BYTES)
        fail(QStringLiteral("%1 is too large (%2 bytes; at most %3 are read)")
                 .arg(path)
                 .arg(size)
                 .arg(CONFIG_MAX_BYTES));
}

enum class Found { Absent, File };

#if defined(Q_OS_UNIX)
// What a read of config.json finds there. With the system's calls alone: the program's start
// reads the file on a thread of its own before the application object exists, and a toolkit
// object made there would make that thread the toolkit's main thread.
Found look_at_config_file(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        // A dangling link is there, and fails to open; nothing else is.
        struct stat link {};
        if (::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode))
            return Found::File;
        return Found::Absent;
    }
    refuse_unreadable(path, S_ISDIR(st.st_mode), static_cast<qint64>(st.st_size));
    return Found::File;
}

// At most `limit` bytes of the file.
QByteArray read_config_bytes(const QString& path, qint64 limit) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fail(QStringLiteral("cannot open %1: %2").arg(path, errno_text()));
    QByteArray data;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        data.reserve(static_cast<qsizetype>(std::min<qint64>(st.st_size + 1, limit)));
    char chunk[64 * 1024];
    while (data.size() < limit) {
        const size_t want =
            static_cast<size_t>(std::min<qint64>(sizeof chunk, limit - data.size()));
        const ssize_t n = ::read(fd, chunk, want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const QString err = errno_text();
            ::close(fd);
            fail(QStringLiteral("cannot read %1: %2").arg(path, err));
        }
        if (n == 0)
            break;
        data.append(chunk, static_cast<qsizetype>(n));
    }
    ::close(fd);
    return data;
}
#else
Found look_at_config_file(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return Found::Absent;
    refuse_unreadable(path, info.isDir(), info.size());
    return Found::File;
}

QByteArray read_config_bytes(const QString& path, qint64 limit) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot open %1: %2").arg(path, f.errorString()));
    const QByteArray data = f.read(limit);
    if (f.error() != QFileDevice::NoError)
        fail(QStringLiteral("cannot read %1: %2").arg(path, f.errorString()));
    return data;
}
#endif

} // namespace

LoadResult read_config_file(const QString& path, QByteArray* text, bool report) {
    LoadResult result;
    try {
        if (look_at_config_file(path) == Found::Absent)
            return result;
        const QByteArray data = read_config_bytes(path, CONFIG_MAX_BYTES + 1);
        if (data.size() > CONFIG_MAX_BYTES)
            fail(QStringLiteral("%1 is too large (more than %2 bytes)")
                     .arg(path)
                     .arg(CONFIG_MAX_BYTES));
        if (json_nests_deeper_than(data, MAX_NESTING))
            fail(QStringLiteral("nesting deeper than %1").arg(MAX_NESTING));
        Json parsed = parse_ordered_json(data.constData(), data.constData() + data.size());
        if (!parsed.is_object()) {
            result.status = LoadStatus::NotObject;
            return result;
        }
        result.record = std::move(parsed);
        result.status = LoadStatus::Good;
        if (text)
            *text = data;
    } catch (const std::exception& e) {
        result.record = Json::object();
        result.status = LoadStatus::Unreadable;
        result.error = error_text(e);
        result.not_json = dynamic_cast<const Json::parse_error*>(&e) != nullptr;
        if (report)
            report_unreadable_config(result);
    }
    return result;
}

void report_unreadable_config(const LoadResult& read) {
    if (read.status == LoadStatus::Unreadable)
        debug_print(QStringLiteral("Failed to read config file, using defaults: ") + read.error);
}

ConfigRead read_config_once(const QString& path) {
    ConfigRead read;
    read.path = path;
    // Taken before the read: a file replaced meanwhile counts as changed.
    read.identity = file_identity(path);
    read.load = read_config_file(path, &read.text, false);
    return read;
}

QByteArray serialize_config(const Json& record) {
    const std::string text = record.dump(2, ' ', true, Json::error_handler_t::replace);
    return QByteArray::fromStdString(text);
}

bool get_bool(const Json& record, const std::string& key, bool default_value) {
    Json value = default_value;
    if (record.is_object()) {
        const auto it = record.find(key);
        if (it != record.end())
            value = *it;
    }
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_string()) {
        const QString lower = q(value.get_ref<const std::string&>()).toLower();
        return lower == QLatin1String("1") || lower == QLatin1String("true") ||
               lower == QLatin1String("yes") || lower == QLatin1String("on");
    }
    return py_truth(value);
}

std::optional<double> get_number(const Json& record, const std::string& key,
                                 std::optional<double> default_value) {
    if (!record.is_object())
        return default_value;
    const auto it = record.find(key);
    if (it == record.end())
        return default_value;
    const auto converted = py_float_of(*it);
    return converted ? converted : default_value;
}

Json get_list(const Json& record, const std::string& key) {
    if (record.is_object()) {
        const auto it = record.find(key);
        if (it != record.end() && it->is_array())
            return *it;
    }
    return Json::array();
}

Json get_dict(const Json& record, const std::string& key) {
    if (record.is_object()) {
        const auto it = record.find(key);
        if (it != record.end() && it->is_object())
            return *it;
    }
    return Json::object();
}

Json merge_dirty(Json base, const Json& record, const KeySet& dirty) {
    if (!base.is_object())
        base = Json::object();
    // Keys new to the base follow in the record's own order.
    if (record.is_object())
        for (const auto& [key, value] : record.items())
            if (dirty.count(key))
                base[key] = value;
    for (const std::string& key : dirty)
        if (!record.is_object() || !record.contains(key))
            base.erase(key);
    return base;
}

Json adopt_disk_record(Json disk, const Json& record, const KeySet& dirty) {
    return merge_dirty(std::move(disk), record, dirty);
}

double restart_stamp(const Json& value) {
    if (!py_truth(value))
        return 0.0;
    if (value.is_boolean())
        return 1.0;
    if (value.is_number())
        return value.get<double>();
    throw std::invalid_argument("restartRequest cannot be compared with a number: " +
                                value.dump(-1, ' ', true, Json::error_handler_t::replace));
}

double initial_seen_restart_request(const Json& record) {
    try {
        return restart_stamp(lookup(record, "restartRequest"));
    } catch (const std::exception&) {
        return 0.0;
    }
}

const KeySet& LIST_MERGE_KEYS() {
    static const KeySet keys = {"favorites", "favoriteCategories", "watchLater", "recentChannels",
                                "playlistHistory"};
    return keys;
}

Json merge_list_edits(const Json& base, const Json& mine, const Json& theirs) {
    if (!mine.is_array())
        return mine;
    if (!theirs.is_array())
        return mine;
    const Json empty = Json::array();
    const Json& before = base.is_array() ? base : empty;
    auto holds = [](const Json& list, const Json& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    Json out = Json::array();
    // This instance's list without what the other removed meanwhile.
    for (const Json& item : mine)
        if (!holds(before, item) || holds(theirs, item))
            out.push_back(item);
    // What the other added, where it put it.
    std::size_t pos = 0;
    for (const Json& item : theirs) {
        if (!holds(before, item) && !holds(mine, item)) {
            const std::size_t at = std::min(pos, out.size());
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), item);
        }
        ++pos;
    }
    return out;
}

bool take_newer_restart_request(const Json& record, double& seen) {
    const double requested = restart_stamp(lookup(record, "restartRequest"));
    if (!(requested > seen))
        return false;
    seen = requested;
    return true;
}

LockWaitClock LockWaitClock::real() {
    return {[] { return QDateTime::currentDateTime(); },
            [] {
                return std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                    .count();
            },
            [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }};
}

namespace {

// A lock file is created first and its owner's process id written after: a process killed in
// between leaves a file that names no owner, which QLockFile takes for live until it is
// CONFIG_LOCK_STALE_MS old. A live owner holds a kernel lock on its file (QLockFile sets one),
// so a file that names no owner and that nobody holds is removed; one a moment old is left to
// the process that is still writing it.
void remove_ownerless_lock(const QString& path, const QDateTime& now) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    bool names_owner = false;
    file.readLine(32).trimmed().toLongLong(&names_owner);
    if (names_owner)
        return; // QLockFile asks whether that process still runs
    const QDateTime modified = QFileInfo(path).lastModified();
    if (modified.isValid() && modified.msecsTo(now) < CONFIG_LOCK_EMPTY_GRACE_MS)
        return;
    if (::flock(file.handle(), LOCK_EX | LOCK_NB) != 0)
        return; // held: its owner lives
    if (QFile::remove(path))
        debug_print(QStringLiteral("[Config] Removed a lock file left by a killed process"));
}

} // namespace

void ConfigFile::set_config_dir(const QString& dir) {
    std::lock_guard<std::mutex> guard(lock_);
    dir_ = dir;
    path_ = QDir(dir).filePath(QStringLiteral("config.json"));
    lock_path_ = QDir(dir).filePath(QStringLiteral("config.lock"));
    base_ = Json::object();
    base_valid_ = false;
    known_good_ = false;
    identity_ = FileIdentity();
    base_text_ = QByteArray();
}

QString ConfigFile::backup_path() const {
    return QDir(dir_).filePath(QStringLiteral("config.bak"));
}

LoadResult ConfigFile::load() {
    std::lock_guard<std::mutex> guard(lock_);
    // Taken before the read: a file replaced meanwhile counts as changed.
    identity_ = file_identity(path_);
    LoadResult r = read_config_file(path_);
    known_good_ = r.status == LoadStatus::Good;
    base_valid_ = known_good_ || r.status == LoadStatus::Absent;
    base_ = r.record;
    base_text_ = QByteArray();
    return r;
}

LoadResult ConfigFile::adopt_read(ConfigRead read) {
    std::lock_guard<std::mutex> guard(lock_);
    identity_ = read.identity;
    known_good_ = read.load.status == LoadStatus::Good;
    base_valid_ = known_good_ || read.load.status == LoadStatus::Absent;
    base_ = Json::object();
    // A copy of a large record would cost as much again as its parse, on the GUI thread.
    base_text_ = known_good_ ? std::move(read.text) : QByteArray();
    return std::move(read.load);
}

void ConfigFile::settle_base() {
    if (base_text_.isNull())
        return;
    const QByteArray text = std::exchange(base_text_, QByteArray());
    try {
        Json parsed = parse_ordered_json(text.constData(), text.constData() + text.size());
        if (parsed.is_object()) {
            base_ = std::move(parsed);
            return;
        }
    } catch (const std::exception&) {
        // Read back as it was read before: not expected to fail.
    }
    // The bytes are no record after all (memory): nothing known of the file.
    base_ = Json::object();
    base_valid_ = false;
    known_good_ = false;
}

Json ConfigFile::fallback_base() {
    settle_base();
    if (known_good_)
        return base_;
    const LoadResult backup = read_config_file(backup_path());
    if (backup.status == LoadStatus::Good)
        return backup.record;
    return base_;
}

namespace {

// Equal and written alike: `==` takes 5 and 5.0 (or 0.0 and -0.0) for the same value, which
// the file tells apart.
bool identical(const Json& a, const Json& b) {
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case Json::value_t::array: {
        const Json::array_t& x = a.get_ref<const Json::array_t&>();
        const Json::array_t& y = b.get_ref<const Json::array_t&>();
        return std::equal(x.begin(), x.end(), y.begin(), y.end(), identical);
    }
    case Json::value_t::object: {
        const Json::object_t& x = a.get_ref<const Json::object_t&>();
        const Json::object_t& y = b.get_ref<const Json::object_t&>();
        return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const auto& p, const auto& q) {
            return p.first == q.first && identical(p.second, q.second);
        });
    }
    case Json::value_t::number_float:
        return std::bit_cast<std::uint64_t>(a.get<double>()) ==
               std::bit_cast<std::uint64_t>(b.get<double>());
    default:
        return a == b;
    }
}

// `mine` as runs of `base` in base order, each followed by the items found there that are not
// in it, made in one forward walk: an item added at either end, removed, or changed keeps the
// rest of the base. Nothing when no item of the base is kept.
std::optional<std::vector<SaveJob::ListRun>> list_runs(const Json& base, const Json& mine) {
    if (!base.is_array() || !mine.is_array())
        return std::nullopt;
    const Json::array_t& b = base.get_ref<const Json::array_t&>();
    const Json::array_t& m = mine.get_ref<const Json::array_t&>();
    // Looking ahead for an item that is not in the base costs a walk of the base; a list
    // rewritten wholesale stops looking and is copied item by item.
    std::size_t look_budget = 4 * (b.size() + m.size()) + 64;
    std::vector<SaveJob::ListRun> runs;
    std::size_t next = 0; // the base item a run would continue with
    std::size_t kept = 0;
    for (const Json& item : m) {
        std::size_t at = b.size();
        if (next < b.size() && identical(item, b[next])) {
            at = next;
        } else {
            for (std::size_t k = next + 1; k < b.size() && look_budget > 0; ++k, --look_budget)
                if (identical(item, b[k])) {
                    at = k;
                    break;
                }
        }
        if (at == b.size()) {
            if (runs.empty())
                runs.emplace_back();
            runs.back().items.push_back(item);
            continue;
        }
        if (runs.empty() || !runs.back().items.empty() || runs.back().base_end != at)
            runs.push_back({at, at, Json::array()});
        runs.back().base_end = at + 1;
        next = at + 1;
        ++kept;
    }
    if (kept == 0)
        return std::nullopt;
    return runs;
}

// The stored lists of a job, put together from their runs.
void complete_lists(SaveJob& job) {
    for (auto& [key, runs] : job.list_runs) {
        const Json& base = job.list_bases.at(key);
        const Json::array_t& b = base.get_ref<const Json::array_t&>();
        Json list = Json::array();
        Json::array_t& out = list.get_ref<Json::array_t&>();
        for (SaveJob::ListRun& run : runs) {
            out.insert(out.end(), b.begin() + static_cast<std::ptrdiff_t>(run.base_begin),
                       b.begin() + static_cast<std::ptrdiff_t>(run.base_end));
            Json::array_t& items = run.items.get_ref<Json::array_t&>();
            std::move(items.begin(), items.end(), std::back_inserter(out));
        }
        job.values[key] = std::move(list);
    }
    job.list_runs.clear();
}

// The top-level keys whose values differ between two records.
KeySet changed_between(const Json& before, const Json& after) {
    KeySet changed;
    for (const auto& [key, value] : after.items()) {
        const auto it = before.find(key);
        if (it == before.end() || *it != value)
            changed.insert(key);
    }
    for (const auto& [key, value] : before.items())
        if (!after.contains(key))
            changed.insert(key);
    return changed;
}

} // namespace

SaveResult ConfigFile::write(SaveJob& job) {
    SaveResult result;
    SaveOutcome& outcome = result.outcome;
    outcome.attempted = true;
    try {
        complete_lists(job);
    } catch (const std::exception& e) {
        outcome.ok = false;
        outcome.error = error_text(e);
        debug_print(QStringLiteral("Failed to save config: ") + outcome.error);
        return result;
    }
    const auto step = [&job](SaveStep s) {
        if (job.step_hook)
            job.step_hook(s);
    };
    std::lock_guard<std::mutex> guard(lock_);
    settle_base();
    std::optional<QLockFile> lock;
    bool lock_held = false;
    QString tmp_path;
    try {
        if (dir_.isEmpty())
            fail(QStringLiteral("no configuration folder"));
        if (!QDir().mkpath(dir_))
            fail(QStringLiteral("cannot create the configuration folder %1").arg(dir_));

        lock.emplace(lock_path_);
        lock->setStaleLockTime(CONFIG_LOCK_STALE_MS);
        // Polled in short steps: Qt's own wait doubles its pauses and can sleep past the
        // moment the other instance lets go.
        const LockWaitClock& clock = job.lock_clock;
        const qint64 give_up_at = clock.steady_ms() + CONFIG_LOCK_WAIT_MS;
        remove_ownerless_lock(lock_path_, clock.now());
        lock_held = lock->tryLock(0);
        while (!lock_held && lock->error() == QLockFile::LockFailedError &&
               clock.steady_ms() < give_up_at) {
            clock.pause(CONFIG_LOCK_POLL_MS);
            remove_ownerless_lock(lock_path_, clock.now());
            lock_held = lock->tryLock(0);
        }
        if (!lock_held) {
            if (lock->error() == QLockFile::LockFailedError)
                debug_print(
                    QStringLiteral("[Config] Could not acquire lock in time; merging anyway"));
            else
                debug_print(QStringLiteral("[Config] Lock unavailable (%1); merging anyway")
                                .arg(lock->error() == QLockFile::PermissionError
                                         ? QStringLiteral("permission denied")
                                         : QStringLiteral("unknown error")));
        }
        step(SaveStep::LockTaken);

        if (QFileInfo(path_).isDir())
            fail(QStringLiteral("%1 is a folder, not a file").arg(path_));
        const FileIdentity found = file_identity(path_);
        // The file this store last wrote or read needs no new read: its record is at hand.
        const bool unchanged = base_valid_ && found == identity_;
        LoadResult disk;
        if (unchanged)
            disk.status = found.exists ? LoadStatus::Good : LoadStatus::Absent;
        else
            disk = read_config_file(path_);
        step(SaveStep::BaseRead);
        // A file that cannot be read is never replaced by one holding only the dirty keys: the
        // merge goes into the last good content, and the damaged file is kept aside.
        const bool damaged =
            disk.status == LoadStatus::Unreadable || disk.status == LoadStatus::NotObject;
        const bool others = !unchanged && disk.status == LoadStatus::Good;
        Json merged;
        bool lists_merged = false;
        if (job.full_replace)
            merged = job.values;
        else if (damaged)
            merged = merge_dirty(fallback_base(), job.values, job.dirty);
        else {
            const Json& theirs = unchanged ? base_ : disk.record;
            merged = merge_dirty(theirs, job.values, job.dirty);
            // A list nobody else changed since this store's first edit is written as it is.
            for (const auto& [key, base] : job.list_bases)
                if (job.dirty.count(key) && job.values.contains(key) && theirs.contains(key) &&
                    base != theirs[key]) {
                    merged[key] = merge_list_edits(base, job.values[key], theirs[key]);
                    lists_merged = true;
                    if (merged[key] != job.values[key])
                        result.changed_keys.insert(key); // the window's copy follows it
                }
        }
        if (others) {
            KeySet theirs_changed =
                changed_between(base_valid_ ? base_ : Json::object(), disk.record);
            result.changed_keys.merge(theirs_changed);
        }

        tmp_path = QDir(dir_).filePath(QStringLiteral("config.tmp.") + short_uuid());
        const QByteArray bytes = serialize_config(merged);
        outcome.too_large = bytes.size() > CONFIG_MAX_BYTES;
        check_fits(bytes);
        write_private_file(tmp_path, bytes);
        step(SaveStep::TempWritten);

        if (damaged) {
            // Kept aside once: a save that found it and failed does not copy it again.
            if (!(found == damaged_kept_)) {
                const QString aside = damaged_copy_path(dir_);
                copy_file_privately(path_, aside);
                damaged_kept_ = found;
                debug_print(
                    QStringLiteral("[Config] Unreadable config.json kept as %1").arg(aside));
            }
        } else if (found.exists) {
            guarded(QStringLiteral("Failed to create config backup: "),
                    [&] { copy_file_privately(path_, backup_path()); });
        }
        step(SaveStep::BackupMade);

        // A rename keeps the file's identity: taken now, it cannot be another instance's.
        const FileIdentity written = file_identity(tmp_path);
        fsutil::atomic_replace(tmp_path, path_);
        sync_folder(dir_);
        step(SaveStep::Replaced);

        if (others || damaged || lists_merged || job.full_replace)
            result.merged = merged;
        base_ = std::move(merged);
        base_valid_ = true;
        known_good_ = true;
        identity_ = written;
    } catch (const std::exception& e) {
        outcome.ok = false;
        outcome.error = error_text(e);
        debug_print(QStringLiteral("Failed to save config: ") + outcome.error);
    } catch (...) {
        outcome.ok = false;
        outcome.error = QStringLiteral("unknown error");
        debug_print(QStringLiteral("Failed to save config: ") + outcome.error);
    }
    if (!outcome.ok) {
        result.merged.reset();
        result.changed_keys.clear();
    }
    if (lock_held)
        lock->unlock();
    if (!tmp_path.isEmpty() && QFileInfo::exists(tmp_path))
        QFile::remove(tmp_path);
    return result;
}

ReloadResult ConfigFile::read_changes() {
    ReloadResult result;
    std::lock_guard<std::mutex> guard(lock_);
    settle_base();
    const FileIdentity found = file_identity(path_);
    if (base_valid_ && found == identity_)
        return result; // this store's own save, or a file it has read already
    LoadResult disk = read_config_file(path_);
    if (disk.status != LoadStatus::Good || disk.record.empty())
        return result;
    result.changed_keys = changed_between(base_valid_ ? base_ : Json::object(), disk.record);
    base_ = disk.record;
    base_valid_ = true;
    known_good_ = true;
    identity_ = found;
    result.record = std::move(disk.record);
    return result;
}

void ConfigFile::remove_stale_temps() {
    if (dir_.isEmpty())
        return;
    const QDir dir(dir_);
    const QStringList temps =
        dir.entryList({QStringLiteral("config.tmp.*")}, QDir::Files | QDir::Hidden);
    if (temps.isEmpty())
        return;
    std::unique_lock<std::mutex> own(lock_, std::try_to_lock);
    if (!own.owns_lock())
        return;
    // Every save, here or in another instance, writes its temporary while it holds the lock.
    QLockFile lock(lock_path_);
    lock.setStaleLockTime(CONFIG_LOCK_STALE_MS);
    remove_ownerless_lock(lock_path_, QDateTime::currentDateTime());
    if (!lock.tryLock(0))
        return;
    const QDateTime limit = QDateTime::currentDateTime().addSecs(-CONFIG_TEMP_STALE_SECONDS);
    for (const QString& name : temps) {
        const QString path = dir.filePath(name);
        if (QFileInfo(path).lastModified() < limit && QFile::remove(path))
            debug_print(QStringLiteral("[Config] Removed stale temporary file ") + name);
    }
    lock.unlock();
}

void ConfigStore::set_config_dir(const QString& dir) {
    file_->set_config_dir(dir);
}

Json ConfigStore::load() {
    return read_config_file(file_->config_path()).record;
}

void ConfigStore::load_into() {
    remove_stale_temps();
    config = file_->load().record;
}

void ConfigStore::load_into(ConfigRead read) {
    if (read.path != file_->config_path()) {
        load_into();
        return;
    }
    remove_stale_temps();
    report_unreadable_config(read.load);
    config = file_->adopt_read(std::move(read)).record;
}

namespace {

// An ordered object grows as a vector of (const key, value) pairs, which it copies rather than
// moves: one new key in a record of long lists would copy those lists whole. Regrown here with
// each value moved.
void make_room_for_key(Json& object, const std::string& key) {
    auto& members = object.get_ref<Json::object_t&>();
    if (members.size() < members.capacity() || object.contains(key))
        return;
    Json::object_t grown;
    grown.reserve(std::max<std::size_t>(16, members.capacity() * 2));
    for (auto& [name, value] : members)
        grown.emplace_back(name, std::move(value));
    members.swap(grown);
}

} // namespace

void ConfigStore::update_value(const std::string& key, Json value) {
    if (!config.is_object())
        config = Json::object();
    make_room_for_key(config, key);
    if (LIST_MERGE_KEYS().count(key) && !dirty_keys.count(key)) {
        // The old value is replaced anyway: kept as the base, not copied.
        const auto it = config.find(key);
        list_bases_[key] = it != config.end() ? std::move(*it) : Json();
    }
    config[key] = std::move(value);
    dirty_keys.insert(key);
    ++edits_[key];
}

void ConfigStore::remove_stale_temps() {
    if (!saving)
        file_->remove_stale_temps();
}

std::optional<SaveJob> ConfigStore::take_save_job(bool full_replace) {
    if (saving || (!full_replace && dirty_keys.empty()))
        return std::nullopt;
    SaveJob job;
    job.full_replace = full_replace;
    job.dirty = dirty_keys;
    if (!config.is_object())
        config = Json::object();
    // Moved, not copied: a failed save hands them back.
    for (auto it = list_bases_.begin(); it != list_bases_.end();) {
        if (!dirty_keys.count(it->first)) {
            ++it;
            continue;
        }
        job.list_bases.emplace(it->first, std::move(it->second));
        it = list_bases_.erase(it);
    }
    if (full_replace) {
        job.values = config;
    } else {
        // Grown in place: a reallocation would copy every value put in before.
        job.values.get_ref<Json::object_t&>().reserve(dirty_keys.size());
        for (const auto& [key, value] : config.items()) {
            if (!dirty_keys.count(key))
                continue;
            // A long list mostly holds what it started from: that part is not copied here.
            const auto base = job.list_bases.find(key);
            if (base != job.list_bases.end()) {
                if (auto runs = list_runs(base->second, value)) {
                    job.values[key] = Json::array();
                    job.list_runs.emplace(key, std::move(*runs));
                    continue;
                }
            }
            job.values[key] = value;
        }
    }
    for (const std::string& key : dirty_keys) {
        const auto it = edits_.find(key);
        job.edits[key] = it != edits_.end() ? it->second : 0;
    }
    job.step_hook = step_hook;
    job.lock_clock = lock_clock;
    saving = true;
    return job;
}

void ConfigStore::adopt_save(SaveJob& job, SaveResult& result) {
    saving = false;
    if (!result.outcome.ok) {
        // Every key stays dirty, with the list it started from.
        for (auto& [key, base] : job.list_bases)
            list_bases_.try_emplace(key, std::move(base));
        return;
    }
    // A key this save wrote stays dirty when it was changed again meanwhile; a key first
    // changed meanwhile stays dirty too.
    const auto changed_since = [&](const std::string& key) {
        const auto then = job.edits.find(key);
        const auto now = edits_.find(key);
        return (then != job.edits.end() ? then->second : 0) !=
               (now != edits_.end() ? now->second : 0);
    };
    KeySet still;
    for (const std::string& key : dirty_keys)
        if (!job.dirty.count(key) || changed_since(key))
            still.insert(key);
    if (result.merged)
        config = merge_dirty(std::move(*result.merged), config, still);
    for (auto it = list_bases_.begin(); it != list_bases_.end();)
        it = still.count(it->first) ? std::next(it) : list_bases_.erase(it);
    // A list written by this save and changed again meanwhile: the written value is what those
    // changes started from.
    for (const auto& [key, base] : job.list_bases)
        if (still.count(key)) {
            const auto then = job.values.find(key);
            list_bases_[key] = then != job.values.end() ? std::move(*then) : Json();
        }
    dirty_keys = std::move(still);
}

bool ConfigStore::adopt_reload(ReloadResult& result) {
    if (!result.record)
        return false;
    config = adopt_disk_record(std::move(*result.record), config, dirty_keys);
    return true;
}

SaveOutcome ConfigStore::save(bool full_replace) {
    if (saving) {
        SaveOutcome busy;
        busy.ok = false;
        busy.error = QStringLiteral("another save of these settings is under way");
        debug_print(QStringLiteral("Failed to save config: ") + busy.error);
        return busy;
    }
    std::optional<SaveJob> job = take_save_job(full_replace);
    if (!job)
        return SaveOutcome();
    SaveResult result = file_->write(*job);
    adopt_save(*job, result);
    return result.outcome;
}

bool ConfigStore::reload_from_disk() {
    if (saving)
        return false;
    ReloadResult r = file_->read_changes();
    return adopt_reload(r);
}

} // namespace config
