#include "library/parental_rules.h"

#include "base/json_text.h"
#include "base/pysem.h"
#include "platform/fsutil.h"
#include "playlists/playlist_entry.h"
#include "xtream/xtream_api.h"

#include <QChar>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <sodium.h>
#include <stdexcept>
#include <thread>
#include <utility>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace parental {

namespace {

bool sodium_ready() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::string utf8(const QString& s) {
    return s.toStdString();
}

// How far a stored hash's cost may go above the program's own parameters: more is a damaged
// or planted value, and checking it would stall the window for seconds and take gigabytes.
constexpr unsigned long long COST_FACTOR = 4;

// "$argon2id$v=19$m=65536,t=2,p=1$...": the memory (KiB), passes and lanes of a hash string.
bool cost_within_limits(const std::string& stored) {
    static const QRegularExpression re(
        QStringLiteral("^\\$argon2id?\\$(?:v=\\d+\\$)?"
                       "m=(\\d{1,12}),t=(\\d{1,12}),p=(\\d{1,12})\\$"));
    const auto m = re.match(QString::fromStdString(stored));
    if (!m.hasMatch())
        return false;
    const unsigned long long memory_kib = m.captured(1).toULongLong();
    const unsigned long long passes = m.captured(2).toULongLong();
    const unsigned long long lanes = m.captured(3).toULongLong();
    return memory_kib <= COST_FACTOR * (crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024) &&
           passes <= COST_FACTOR * crypto_pwhash_OPSLIMIT_INTERACTIVE && lanes <= COST_FACTOR;
}

bool same_text(const Json& v, const QString& name) {
    return v.is_string() && v.get_ref<const std::string&>() == utf8(name);
}

} // namespace

// ---- PIN ----

bool pin_is_set(const Json& stored) {
    return py_truth(stored);
}

bool is_valid_pin_format(const QString& pin) {
    const QList<uint> code_points = pin.toUcs4();
    if (code_points.size() != 4)
        return false;
    for (uint c : code_points)
        if (QChar::digitValue(static_cast<char32_t>(c)) < 0)
            return false;
    return true;
}

std::string hash_pin(const QString& pin) {
    if (!sodium_ready())
        throw std::runtime_error("the hashing library could not be initialised");
    const std::string bytes = utf8(pin);
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.data(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("the PIN could not be hashed (out of memory)");
    return std::string(out);
}

namespace {

// A hash string libsodium can read, whatever its cost.
bool readable_hash(const std::string& stored) {
    if (stored.size() >= crypto_pwhash_STRBYTES || stored.rfind("$argon2", 0) != 0 ||
        !sodium_ready())
        return false;
    // -1: not a hash string libsodium can read; 0 or 1: well formed.
    return crypto_pwhash_str_needs_rehash(stored.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
}

} // namespace

bool is_pin_hash(const std::string& stored) {
    return readable_hash(stored) && cost_within_limits(stored);
}

bool verify_pin(const Json& stored, const QString& entry) {
    if (!stored.is_string())
        return false;
    const std::string& value = stored.get_ref<const std::string&>();
    const std::string typed = utf8(entry);
    if (is_pin_hash(value))
        return crypto_pwhash_str_verify(value.c_str(), typed.data(), typed.size()) == 0;
    if (readable_hash(value))
        return false; // its cost is above the limits: damaged, matches nothing
    return !value.empty() && value == typed;
}

bool pin_is_damaged(const Json& stored) {
    return pin_is_set(stored) && !stored.is_string();
}

// ---- Protected categories ----

Json protected_list(const Json& stored) {
    return stored.is_array() ? stored : Json::array();
}

bool is_protected(const Json& list, const QString& name) {
    if (!list.is_array())
        return false;
    for (const Json& v : list)
        if (same_text(v, name))
            return true;
    return false;
}

bool add_protected(Json& list, const QString& name) {
    if (!list.is_array())
        list = Json::array();
    if (is_protected(list, name))
        return false;
    list.push_back(utf8(name));
    return true;
}

bool remove_protected(Json& list, const QString& name) {
    if (!list.is_array())
        return false;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (same_text(*it, name)) {
            list.erase(it);
            return true;
        }
    return false;
}

// ---- Sources the lock trusts ----

bool lock_in_force(const Json& stored_pin, const Json& stored_protected) {
    return pin_is_set(stored_pin) && stored_protected.is_array() && !stored_protected.empty();
}

namespace {

// What the lock reads of a saved source, in the form it reads it.
QStringList trusted_fields(SourceKind kind, const Json& source) {
    if (kind == SourceKind::Playlist)
        return {playlist_entry_source(source)};
    return {xtream::normalize_server(json_scalar_text(json_member(source, "server"))),
            json_scalar_text(json_member(source, "username")),
            json_scalar_text(json_member(source, "password"))};
}

} // namespace

bool source_change_needs_pin(const Json& stored_pin, const Json& stored_protected, SourceKind kind,
                             const Json& saved, const Json& changed) {
    if (!lock_in_force(stored_pin, stored_protected))
        return false;
    return saved.is_null() || trusted_fields(kind, saved) != trusted_fields(kind, changed);
}

// ---- Starred Xtream categories ----

Json read_starred(const Json& stored) {
    Json out = Json::array();
    if (!stored.is_array())
        return out;
    for (const Json& v : stored) {
        if (v.is_object())
            out.push_back(v);
        else if (v.is_string())
            out.push_back(Json{{"name", v}, {"kind", nullptr}, {"category_id", nullptr}});
    }
    return out;
}

QString starred_name(const Json& record) {
    if (!record.is_object())
        return QString();
    const auto it = record.find("name");
    return it != record.end() && it->is_string()
               ? QString::fromStdString(it->get_ref<const std::string&>())
               : QString();
}

bool is_starred(const Json& starred, const QString& name) {
    if (!starred.is_array())
        return false;
    for (const Json& r : starred)
        if (r.is_object() && r.contains("name") && same_text(r["name"], name))
            return true;
    return false;
}

QString category_prefix(bool starred, bool locked) {
    QString prefix;
    if (starred)
        prefix += QStringLiteral("⭐ ");
    if (locked)
        prefix += QStringLiteral("🔒 ");
    return prefix;
}

bool star(Json& starred, const QString& name, const QString& category_id, const QString& kind) {
    if (!starred.is_array())
        starred = Json::array();
    if (is_starred(starred, name))
        return false;
    Json record = Json::object();
    record["name"] = utf8(name);
    record["kind"] = kind.isEmpty() ? Json(nullptr) : Json(utf8(kind));
    record["category_id"] = category_id.isEmpty() ? Json(nullptr) : Json(utf8(category_id));
    starred.push_back(std::move(record));
    return true;
}

bool unstar(Json& starred, const QString& name) {
    if (!starred.is_array())
        return false;
    Json kept = Json::array();
    for (const Json& r : starred)
        if (!(r.is_object() && r.contains("name") && same_text(r["name"], name)))
            kept.push_back(r);
    const bool changed = kept.size() != starred.size();
    starred = std::move(kept);
    return changed;
}

std::optional<QString> locking_category(const Json& list, const QStringList& categories,
                                        const QStringList& unlocked) {
    for (const QString& category : categories)
        if (!category.isEmpty() && is_protected(list, category) && !unlocked.contains(category))
            return category;
    return std::nullopt;
}

// ---- Wrong PIN entries ----

std::optional<PinTries> read_pin_tries(const QByteArray& bytes) {
    const Json record =
        Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (!record.is_object())
        return std::nullopt;
    const auto wrong = record.find("wrongTries");
    const auto next = record.find("nextTryAt");
    if (wrong == record.end() || !wrong->is_number_integer() || next == record.end() ||
        !next->is_number())
        return std::nullopt;
    const long long count = wrong->get<long long>();
    const double at = next->get<double>();
    if (count < 0 || !std::isfinite(at))
        return std::nullopt;
    return PinTries{static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max())),
                    at};
}

QByteArray pin_tries_bytes(const PinTries& tries) {
    const Json record = {{"wrongTries", tries.wrong}, {"nextTryAt", tries.next_try}};
    return QByteArray::fromStdString(record.dump());
}

PinBackoff::PinBackoff(Clock clock) {
    set_clock(std::move(clock));
}

void PinBackoff::keep_in(QString file, std::function<bool()> kept) {
    file_ = std::move(file);
    kept_ = std::move(kept);
    unsaved_ = false;
}

void PinBackoff::set_clock(Clock clock) {
    clock_ = std::move(clock);
    if (!clock_)
        clock_ = [] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
        };
}

double PinBackoff::wait_after(int wrong) {
    if (wrong < FREE_TRIES)
        return 0;
    double wait = FIRST_WAIT;
    for (int i = FREE_TRIES; i < wrong && wait < LONGEST_WAIT; ++i)
        wait *= 2;
    return std::min(wait, LONGEST_WAIT);
}

namespace {

// An advisory lock on a file that stays in place (the record itself is replaced by a rename).
// Unlike QLockFile it writes nothing to the disk, so the prompt never waits on a sync.
class HeldLock {
public:
    explicit HeldLock(const QString& path) {
#if defined(Q_OS_UNIX)
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        // Held only while a record is read and written: a short wait at most. One that cannot
        // be had (an unwritable folder) does not stop the prompt.
        for (int i = 0; fd_ >= 0 && i < 200; ++i) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
#else
        Q_UNUSED(path);
#endif
    }
    ~HeldLock() {
#if defined(Q_OS_UNIX)
        if (fd_ >= 0)
            ::close(fd_); // releases the lock
#endif
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace

void PinBackoff::locked(const std::function<void()>& f) {
    if (file_.isEmpty()) {
        f();
        return;
    }
    const HeldLock lock(file_ + QStringLiteral(".lock"));
    f();
}

PinTries PinBackoff::unknown(double now) {
    int wrong = FREE_TRIES;
    while (wait_after(wrong) < LONGEST_WAIT)
        ++wrong;
    return {wrong, now + LONGEST_WAIT};
}

PinTries PinBackoff::load() {
    if (file_.isEmpty())
        return held_;
    std::optional<PinTries> read;
    QFile in(file_);
    if (!in.exists()) {
        if (!(kept_ && kept_()))
            read = PinTries{};
    } else if (in.open(QIODevice::ReadOnly)) {
        read = read_pin_tries(in.read(4096));
    }
    PinTries tries;
    if (read) {
        tries = *read;
    } else if (unsaved_) {
        tries = held_; // this window's own count, as the record could not be written
    } else {
        // The wait starts now and is written at once, so that it runs out: read afresh each
        // time, a missing record would push it on for ever.
        tries = unknown(clock_());
        save(tries);
    }
    // A count this window could not store still holds here.
    if (unsaved_)
        tries = {std::max(tries.wrong, held_.wrong), std::max(tries.next_try, held_.next_try)};
    return tries;
}

void PinBackoff::save(const PinTries& tries) {
    held_ = tries;
    if (file_.isEmpty())
        return;
    try {
        // Unsynced: the prompt must not wait on the disk, and a record a power cut empties
        // reads as no free tries.
        fsutil::write_file_atomic(file_, pin_tries_bytes(tries), fsutil::Sync::No);
        unsaved_ = false;
    } catch (const std::exception&) {
        unsaved_ = true;
    }
}

namespace {

// Seconds until the next try. A next try further off than the whole wait was set on a clock
// that has started again since (the system restarted): the wait then runs afresh from now.
double wait_left(PinTries& tries, double now, bool& rebased) {
    const double wait = PinBackoff::wait_after(tries.wrong);
    if (wait <= 0)
        return 0;
    if (tries.next_try - now > wait) {
        tries.next_try = now + wait;
        rebased = true;
    }
    return std::max(0.0, tries.next_try - now);
}

PinTries one_more(PinTries tries, double now) {
    if (tries.wrong < std::numeric_limits<int>::max())
        ++tries.wrong;
    tries.next_try = now + PinBackoff::wait_after(tries.wrong);
    return tries;
}

} // namespace

bool PinBackoff::begin_try() {
    bool may = false;
    locked([&] {
        PinTries tries = load();
        const double now = clock_();
        bool rebased = false;
        if (wait_left(tries, now, rebased) > 0) {
            if (rebased)
                save(tries);
            return;
        }
        save(one_more(tries, now));
        may = true;
    });
    return may;
}

void PinBackoff::wrong_try() {
    locked([&] { save(one_more(load(), clock_())); });
}

void PinBackoff::right_try() {
    locked([&] { save(PinTries{}); });
}

int PinBackoff::wrong_tries() {
    int wrong = 0;
    locked([&] { wrong = load().wrong; });
    return wrong;
}

double PinBackoff::remaining() {
    // A read alone takes no lock (the record is replaced whole), so that a prompt does not wait
    // while another window writes it; only a wait set on an earlier run of the clock is stored.
    PinTries tries = load();
    bool rebased = false;
    double left = wait_left(tries, clock_(), rebased);
    if (!rebased)
        return left;
    locked([&] {
        tries = load();
        rebased = false;
        left = wait_left(tries, clock_(), rebased);
        if (rebased)
            save(tries);
    });
    return left;
}

PinBackoff PinBackoff::detached() const {
    PinBackoff copy = *this;
    if (kept_)
        copy.kept_ = [kept = kept_()] { return kept; };
    return copy;
}

void PinBackoff::take_count(const PinBackoff& copy) {
    held_ = copy.held_;
    unsaved_ = copy.unsaved_;
}

Json tries_record_mark(const QString& config_dir) {
    const QByteArray machine = QSysInfo::machineUniqueId();
    if (machine.isEmpty())
        return true;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(machine);
    digest.addData(QByteArrayView("\n"));
    digest.addData(QDir::cleanPath(QDir(config_dir).absolutePath()).toUtf8());
    return ("machine:" + digest.result().toHex()).toStdString();
}

bool tries_record_kept_here(const Json& mark, const Json& own) {
    return mark == true || (mark.is_string() && mark == own);
}

Json stored_tries_mark(const Json& record) {
    if (!record.is_object())
        return nullptr;
    const auto machine = record.find(TRIES_MACHINE_KEY);
    if (machine != record.end() && machine->is_string())
        return *machine;
    const auto kept = record.find(TRIES_KEPT_KEY);
    return kept != record.end() ? *kept : Json();
}

TryOutcome try_pin(PinBackoff& backoff, const Json& stored, const QString& entry) {
    if (!backoff.begin_try())
        return TryOutcome::Waiting;
    if (!verify_pin(stored, entry))
        return TryOutcome::Wrong;
    backoff.right_try();
    return TryOutcome::Right;
}

// ---- Redrawing ----

Redraw category_view_redraw(const BrowseState& s) {
    if (!s.showing_categories)
        return Redraw::Nothing;
    if (!s.xtream_mode)
        return Redraw::PlaylistCategories;
    if (s.xtream_level == QLatin1String("category_list") && s.xtream_kind_set)
        return Redraw::XtreamCategories;
    return Redraw::Nothing;
}

Redraw xtream_view_redraw(const BrowseState& s) {
    if (!s.showing_categories || !s.xtream_mode)
        return Redraw::Nothing;
    if (s.xtream_level == QLatin1String("root"))
        return Redraw::XtreamRoot;
    if (s.xtream_level == QLatin1String("category_list") && s.xtream_kind_set)
        return Redraw::XtreamCategories;
    return Redraw::Nothing;
}

} // namespace parental
