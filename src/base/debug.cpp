#include "base/debug.h"

#include "base/mpv_names.h"
#include "base/pysem.h"

#include <QRegularExpression>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

bool debug_flag_from_env(const char* value) {
    return value && (std::strcmp(value, "1") == 0 || mpv_verbose_flag_from_env(value));
}

bool debug_enabled() {
    static const bool enabled = debug_flag_from_env(std::getenv("DANETH_DEBUG"));
    return enabled;
}

bool mpv_verbose_flag_from_env(const char* value) {
    return value && std::strcmp(value, "mpv") == 0;
}

bool mpv_verbose_enabled() {
    static const bool enabled = mpv_verbose_flag_from_env(std::getenv("DANETH_DEBUG"));
    return enabled;
}

QString player_log_level(bool debug, bool verbose) {
    // Warnings even without debug output: the network layer names an HTTP error only there, and
    // the window tells the user why a channel failed.
    if (!debug)
        return mpv_names::LOG_LEVEL_WARN;
    return verbose ? mpv_names::LOG_LEVEL_VERBOSE : mpv_names::LOG_LEVEL_WARN;
}

namespace {

// Parameter names whose values are secrets, compared in lower case after undoing escapes.
bool is_secret_name(const QString& raw_name) {
    static const QStringList names = {
        QStringLiteral("password"),
        QStringLiteral("passwd"),
        QStringLiteral("pass"),
        QStringLiteral("pwd"),
        QStringLiteral("username"),
        QStringLiteral("user"),
        QStringLiteral("token"),
        QStringLiteral("key"),
        QStringLiteral("apikey"),
        QStringLiteral("secret"),
        QStringLiteral("auth"),
        QStringLiteral("access_token"),
        QStringLiteral("refresh_token"),
        QStringLiteral("auth_token"),
        QStringLiteral("api_key"),
        // signed stream URLs
        QStringLiteral("sig"),
        QStringLiteral("hash"),
        QStringLiteral("wmsauthsign"),
        QStringLiteral("st"),
    };
    // "pass%77ord" is "password" to the server; only the name's last word counts, so an
    // escaped separator in front of it does not hide it.
    const QString decoded = QUrl::fromPercentEncoding(raw_name.toUtf8()).toLower();
    qsizetype start = decoded.size();
    while (start > 0 && (decoded[start - 1].isLetterOrNumber() || decoded[start - 1] == u'_'))
        --start;
    const QString name = decoded.mid(start);
    if (name.isEmpty())
        return false;
    return names.contains(name) || name.endsWith(QLatin1String("_token")) ||
           name.endsWith(QLatin1String("_key"));
}

// name=value pairs: every value of a secret name becomes "***", the name is kept as written.
// The value of any other name is searched too: "url=http://h/x?token=T" holds a pair of its own.
QString mask_parameters(const QString& text) {
    static const QRegularExpression re(QStringLiteral("(?<![\\w%])([\\w%]+)=([^&\\s'\"]+)"),
                                       QRegularExpression::UseUnicodePropertiesOption);
    QString out;
    qsizetype pos = 0;
    qsizetype from = 0;
    for (auto m = re.match(text, from); m.hasMatch(); m = re.match(text, from)) {
        if (!is_secret_name(m.captured(1))) {
            from = m.capturedStart(2);
            continue;
        }
        out += QStringView(text).mid(pos, m.capturedStart(2) - pos);
        out += QStringLiteral("***");
        pos = from = m.capturedEnd(2);
    }
    if (pos == 0)
        return text;
    out += QStringView(text).mid(pos);
    return out;
}

struct RedactRow {
    QRegularExpression pattern;
    QString replacement;
};

const std::vector<RedactRow>& redact_patterns() {
    static const std::vector<RedactRow> rows = [] {
        const auto opts = QRegularExpression::CaseInsensitiveOption |
                          QRegularExpression::UseUnicodePropertiesOption;
        std::vector<RedactRow> r;
        // Repeated slashes make no segment to a server.
        r.push_back({QRegularExpression(QStringLiteral("/(live|movie|movies|series|timeshift)/+"
                                                       "([^/\\s'\"]+)/+([^/\\s'\"]+)/"),
                                        opts),
                     QStringLiteral("/\\1/***/***/")});
        // The short live form: server, user, password, stream id.
        r.push_back(
            {QRegularExpression(QStringLiteral("(\\b[a-z][a-z0-9+.\\-]*://[^/\\s'\"]+/)"
                                               "[^/\\s'\"]+/[^/\\s'\"]+/"
                                               "(\\d+(?:\\.[a-z0-9]+)?)(?=[\\s'\"?#.,;:)\\]]|$)"),
                                opts),
             QStringLiteral("\\1***/***/\\2")});
        // The user information ends at the last "@" before the host: a raw "@" inside a
        // password must not leave the rest of it visible.
        r.push_back(
            {QRegularExpression(QStringLiteral("\\b([a-z][a-z0-9+.\\-]*://)([^/\\s'\"]+)@"), opts),
             QStringLiteral("\\1***@")});
        return r;
    }();
    return rows;
}

// The saved accounts' user names and passwords, per owner, and all of them in one list.
struct Credentials {
    std::mutex mutex;
    std::map<const void*, QStringList> by_owner;
    std::shared_ptr<const QStringList> all = std::make_shared<QStringList>();
};

Credentials& credentials() {
    static Credentials c;
    return c;
}

// A text as a server may read it: decoded again while that changes.
QStringList decodings(const QString& piece) {
    QStringList out{piece};
    for (int i = 0; i < 8 && out.last().contains(QLatin1Char('%')); ++i) {
        const QString next = QUrl::fromPercentEncoding(out.last().toUtf8());
        if (next == out.last())
            break;
        out << next;
    }
    return out;
}

bool is_credential(const QString& text, const QStringList& all) {
    QString read = text;
    while (!read.isEmpty() && read.back().isSpace())
        read.chop(1);
    for (const QString& credential : all)
        if (read.compare(credential, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Whether a piece of an address is a credential, or holds one behind an escaped separator.
bool holds_credential(const QString& piece, const QStringList& all) {
    static const QRegularExpression separators(QStringLiteral("[/?&=#;|,]"));
    for (const QString& read : decodings(piece)) {
        if (is_credential(read, all))
            return true;
        for (const QString& part : read.split(separators, Qt::SkipEmptyParts))
            if (is_credential(part, all))
                return true;
    }
    return false;
}

// Every piece of an address (what lies between its separators, after its scheme) that is a
// saved credential becomes "***".
QString mask_credentials(const QString& text, const QStringList& all) {
    if (all.isEmpty() || !text.contains(QLatin1String("://")))
        return text;
    static const QRegularExpression token(QStringLiteral("[^\\s'\"]*://[^\\s'\"]*"));
    static const QRegularExpression piece(QStringLiteral("[^/?&=#;|,]+"));
    QString out;
    qsizetype pos = 0;
    for (auto t = token.globalMatch(text); t.hasNext();) {
        const auto m = t.next();
        const QString address = m.captured();
        const qsizetype after_scheme = address.indexOf(QLatin1String("://")) + 3;
        QString masked = address.left(after_scheme);
        qsizetype at = after_scheme;
        for (auto p = piece.globalMatch(address, after_scheme); p.hasNext();) {
            const auto pm = p.next();
            masked += QStringView(address).mid(at, pm.capturedStart() - at);
            masked += holds_credential(pm.captured(), all) ? QStringLiteral("***") : pm.captured();
            at = pm.capturedEnd();
        }
        masked += QStringView(address).mid(at);
        out += QStringView(text).mid(pos, m.capturedStart() - pos);
        out += masked;
        pos = m.capturedEnd();
    }
    out += QStringView(text).mid(pos);
    return out;
}

} // namespace

void set_redact_credentials(const void* owner, const QStringList& list) {
    Credentials& c = credentials();
    std::lock_guard lock(c.mutex);
    QStringList kept;
    for (const QString& credential : list)
        if (!credential.trimmed().isEmpty() && !kept.contains(credential))
            kept << credential;
    if (kept.isEmpty())
        c.by_owner.erase(owner);
    else
        c.by_owner[owner] = kept;
    auto all = std::make_shared<QStringList>();
    for (const auto& [key, owned] : c.by_owner)
        for (const QString& credential : owned)
            if (!all->contains(credential))
                *all << credential;
    c.all = std::move(all);
}

QString redact(const QString& text) {
    std::shared_ptr<const QStringList> all;
    {
        Credentials& c = credentials();
        std::lock_guard lock(c.mutex);
        all = c.all;
    }
    QString out = mask_credentials(mask_parameters(text), *all);
    for (const auto& row : redact_patterns())
        out.replace(row.pattern, row.replacement);
    return out;
}

QString redact_resume_key(const QString& key) {
    // The user name runs from the first "|" to the kind segment, whatever it holds itself.
    const qsizetype user_start = key.indexOf(QLatin1Char('|'));
    for (const QLatin1String kind : {QLatin1String("|movie|"), QLatin1String("|series|")}) {
        const qsizetype kind_start = key.lastIndexOf(kind);
        if (user_start >= 0 && kind_start > user_start)
            return redact(key.left(user_start + 1) + QStringLiteral("***") + key.mid(kind_start));
    }
    return redact(key);
}

void write_tagged_line(const QString& tag, const QString& message) {
    static std::mutex mutex;
    const QByteArray line = redact(tag + QLatin1Char(' ') + message).toUtf8() + '\n';
    std::lock_guard lock(mutex);
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fflush(stdout);
}

namespace debug_detail {

QString to_text(const QString& v) {
    return v;
}
QString to_text(const char* v) {
    return v ? QString::fromUtf8(v) : QStringLiteral("None");
}
QString to_text(const std::string& v) {
    return QString::fromStdString(v);
}
QString to_text(const QByteArray& v) {
    return QString::fromUtf8(v);
}
QString to_text(bool v) {
    return v ? QStringLiteral("True") : QStringLiteral("False");
}
QString to_text(double v) {
    return py_float_repr(v);
}

QString to_text(const QStringList& v) {
    QStringList quoted;
    for (const QString& s : v)
        quoted << QLatin1Char('\'') + s + QLatin1Char('\'');
    return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString to_text(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return QStringLiteral("None");
    if (v.typeId() == QMetaType::QStringList)
        return to_text(v.toStringList());
    if (v.typeId() == QMetaType::Bool)
        return to_text(v.toBool());
    if (v.typeId() == QMetaType::Double)
        return to_text(v.toDouble());
    return v.toString();
}

void write_line(const QStringList& parts) {
    QByteArray line = "[DEBUG]";
    for (const QString& p : parts) {
        line += ' ';
        line += p.toUtf8();
    }
    line += '\n';
    // One write of the whole line, flushed: a file or a pipe gets each line at once and whole.
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fflush(stdout);
}

} // namespace debug_detail
