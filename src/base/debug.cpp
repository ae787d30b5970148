#include "base/debug.h"

#include "base/mpv_names.h"
#include "base/pysem.h"

#include <QRegularExpression>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
        r.push_back({QRegularExpression(QStringLiteral("/(live|movie|movies|series|timeshift)/"
                                                       "([^/\\s'\"]+)/([^/\\s'\"]+)/"),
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

} // namespace

QString redact(const QString& text) {
    QString out = mask_parameters(text);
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
