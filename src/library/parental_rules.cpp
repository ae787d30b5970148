#include "library/parental_rules.h"

#include "base/pysem.h"

#include <QChar>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <limits>
#include <sodium.h>
#include <stdexcept>
#include <utility>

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

PinBackoff::PinBackoff(Clock clock) : clock_(std::move(clock)) {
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

void PinBackoff::wrong_try() {
    if (wrong_ < std::numeric_limits<int>::max())
        ++wrong_;
    last_wrong_ = clock_();
}

void PinBackoff::right_try() {
    wrong_ = 0;
}

double PinBackoff::remaining() const {
    const double wait = wait_after(wrong_);
    if (wait <= 0)
        return 0;
    return std::clamp(last_wrong_ + wait - clock_(), 0.0, wait);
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
