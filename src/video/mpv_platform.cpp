/*
 * Decides how the libmpv player is set up on each platform and supplies the path and text helpers
 * that go with it. Options are collected in an ordered table, adjusted for the platform before the
 * player is created, and turned into libmpv's spelling as name and text pairs; a second group is
 * sent as commands once the player exists. Other functions choose how video is embedded, tell
 * local files from network addresses and write file names into filter graphs. Platform choices go
 * through platform::_platform, so a caller can ask for the rules of a named system.
 */
#include "video/mpv_platform.h"

#include <atomic>

#include "base/mpv_names.h"
#include "base/pysem.h"
#include "platform/_win32.h"
#include "video/player_handle.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

// Goes through set, so a name listed twice keeps its first position and takes its last value.
OptionTable::OptionTable(std::initializer_list<QPair<QString, OptionValue>> entries) {
    for (const auto& e : entries)
        set(e.first, e.second);
}

// Replaces in place or appends. Names therefore stay unique, and changing a value does not alter
// the order that mpv_option_list passes on.
void OptionTable::set(const QString& name, const OptionValue& value) {
    for (auto& e : entries_) {
        if (e.first == name) {
            e.second = value;
            return;
        }
    }
    entries_.append({name, value});
}

bool OptionTable::remove(const QString& name) {
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        if (entries_[i].first == name) {
            entries_.removeAt(i);
            return true;
        }
    }
    return false;
}

bool OptionTable::contains(const QString& name) const {
    return value(name).has_value();
}

// Answers a copy, so the value remains usable after its entry is removed, which
// rename_screenshot_option relies on.
std::optional<OptionValue> OptionTable::value(const QString& name) const {
    for (const auto& e : entries_)
        if (e.first == name)
            return e.second;
    return std::nullopt;
}

QStringList OptionTable::names() const {
    QStringList out;
    for (const auto& e : entries_)
        out << e.first;
    return out;
}

// libmpv spells option names with hyphens: "input_cursor" becomes "input-cursor".
QString mpv_option_name(const QString& name) {
    QString out = name;
    return out.replace(QLatin1Char('_'), QLatin1Char('-'));
}

QString mpv_option_text(const OptionValue& value) {
    struct Visitor {
        QString operator()(const QString& s) const { return s; }
        QString operator()(qint64 n) const { return QString::number(n); }
        QString operator()(double d) const { return py_float_repr(d); }
        // libmpv's flag options are written as yes and no, so false must not turn into "0" or
        // "false" here.
        QString operator()(bool b) const {
            return b ? QStringLiteral("yes") : QStringLiteral("no");
        }
    };
    return std::visit(Visitor{}, value);
}

QList<QPair<QString, QString>> mpv_option_list(const OptionTable& table) {
    QList<QPair<QString, QString>> out;
    for (const auto& [name, value] : table.entries())
        out.append({mpv_option_name(name), mpv_option_text(value)});
    return out;
}

// Options that mpv_ctor_options forces on Windows, over whatever the base table says. The false
// values reach libmpv as "no" through mpv_option_text.
const QList<QPair<QString, OptionValue>>& WINDOWS_NO_BUILTIN_SCRIPTS() {
    static const QList<QPair<QString, OptionValue>> rows = {
        {mpv_names::OPT_OSC, false},
        {mpv_names::OPT_YTDL, false},
        {mpv_names::OPT_LOAD_STATS_OVERLAY, false},
        {mpv_names::OPT_LOAD_CONSOLE, false},
        {mpv_names::OPT_LOAD_COMMANDS, false},
        {mpv_names::OPT_LOAD_AUTO_PROFILES, false},
        {mpv_names::OPT_LOAD_SELECT, false},
        {mpv_names::OPT_LOAD_CONTEXT_MENU, false},
        {mpv_names::OPT_LOAD_POSITIONING, false},
    };
    return rows;
}

// These values are already libmpv's text, because mpv_after_create sends them unchanged in `set`
// commands and mpv_option_text is not involved.
const QList<QPair<QString, QString>>& WINDOWS_AFTER_CREATE() {
    static const QList<QPair<QString, QString>> rows = {
        {mpv_names::OSD_BAR, QStringLiteral("no")},
        {mpv_names::INPUT_CURSOR, QStringLiteral("no")},
        {mpv_names::CURSOR_AUTOHIDE, QStringLiteral("no")},
        {mpv_names::CURL_ENABLED, QStringLiteral("no")},
        {mpv_names::TLS_VERIFY, QStringLiteral("yes")},
    };
    return rows;
}

const QList<QPair<QString, QString>>& DARWIN_AFTER_CREATE() {
    static const QList<QPair<QString, QString>> rows = {
        {mpv_names::OSD_BAR, QStringLiteral("no")},
        {mpv_names::INPUT_CURSOR, QStringLiteral("no")},
        {mpv_names::CURSOR_AUTOHIDE, QStringLiteral("no")},
        {mpv_names::TLS_VERIFY, QStringLiteral("yes")},
    };
    return rows;
}

namespace {
std::atomic<int> g_forced_embed_mode{-1}; // -1: none; 0: "wid"; 1: "render"
} // namespace

void set_embed_mode_override(std::optional<bool> render) {
    g_forced_embed_mode = render ? (*render ? 1 : 0) : -1;
}

// The override counts only when no system is named; a caller that passes `os_name` gets that
// system's own rule. The atomic is read once, so the test and the choice see the same value.
QString embed_mode(const OsName& os_name) {
    const int forced = g_forced_embed_mode.load();
    if (!os_name && forced >= 0)
        return forced == 1 ? QStringLiteral("render") : QStringLiteral("wid");
    return platform::_platform(os_name) == QLatin1String("darwin") ? QStringLiteral("render")
                                                                   : QStringLiteral("wid");
}

QString wid_value(qint64 winid, const OsName& os_name) {
    // Window handles carry 32 significant bits even in 64-bit Windows. The mask drops a sign
    // extension that would otherwise print as a negative number: 0xFFFFFFFF80001234 becomes
    // 2147488308.
    if (platform::_platform(os_name) == QLatin1String("win32"))
        return QString::number(static_cast<quint64>(winid) & 0xFFFFFFFFULL);
    return QString::number(winid);
}

namespace {
// Moves the value to the other option name. An entry already present under the new name is
// overwritten; without the old entry the table is left alone.
void rename_screenshot_option(OptionTable& t) {
    if (const auto v = t.value(mpv_names::OPT_SCREENSHOT_DIRECTORY)) {
        t.remove(mpv_names::OPT_SCREENSHOT_DIRECTORY);
        t.set(mpv_names::OPT_SCREENSHOT_DIR, *v);
    }
}
} // namespace

// Works on a copy of `base`, and the sets made here win over its entries. A system other than
// macOS and Windows takes the last branch, where only the debug message level is added.
OptionTable mpv_ctor_options(const OptionTable& base, bool debug, bool placeholder,
                             const OsName& os_name) {
    OptionTable t = base;
    const QString os = platform::_platform(os_name);
    if (os == QLatin1String("darwin")) {
        // Removal comes before the sets below, so the values set for this platform cannot be
        // dropped again by the list.
        for (const QString& name : DARWIN_REMOVED_OPTIONS)
            t.remove(name);
        t.set(mpv_names::OPT_VO, mpv_names::VO_LIBMPV);
        t.set(mpv_names::OPT_VIDEO_TIMING_OFFSET, qint64(0));
        // Only an existing hwdec entry is replaced; a table without one stays without it, and
        // libmpv's own default applies.
        if (t.contains(mpv_names::OPT_HWDEC))
            t.set(mpv_names::OPT_HWDEC, mpv_names::HWDEC_AUTO_SAFE);
        rename_screenshot_option(t);
        if (debug)
            t.set(mpv_names::OPT_MSG_LEVEL, DARWIN_DEBUG_MSG_LEVEL);
    } else if (os == QLatin1String("win32")) {
        for (const auto& [name, value] : WINDOWS_NO_BUILTIN_SCRIPTS())
            t.set(name, value);
        if (t.contains(mpv_names::OPT_HWDEC))
            t.set(mpv_names::OPT_HWDEC, mpv_names::HWDEC_AUTO_SAFE);
        rename_screenshot_option(t);
        t.set(mpv_names::OPT_GPU_API, mpv_names::GPU_API_D3D11);
        if (placeholder)
            t.set(mpv_names::OPT_STOP_SCREENSAVER, QStringLiteral("no"));
        if (debug)
            t.set(mpv_names::OPT_MSG_LEVEL, WINDOWS_DEBUG_MSG_LEVEL);
    } else if (debug) {
        t.set(mpv_names::OPT_MSG_LEVEL, LINUX_DEBUG_MSG_LEVEL);
    }
    // Never hand a failing address to an outside downloader: it would carry the credentials in
    // its command line and fetch without the program's proxy and agent.
    t.set(mpv_names::OPT_YTDL, false);
    return t;
}

// Sends the platform's rows to a player that already exists and answers the names that it refused.
// The list is empty when all were accepted and also on systems that have no rows.
QStringList mpv_after_create(PlayerHandle& player, const OsName& os_name) {
    QStringList refused;
    const QString os = platform::_platform(os_name);
    const QList<QPair<QString, QString>>* rows = nullptr;
    if (os == QLatin1String("win32"))
        rows = &WINDOWS_AFTER_CREATE();
    else if (os == QLatin1String("darwin"))
        rows = &DARWIN_AFTER_CREATE();
    if (!rows)
        return refused;
    for (const auto& [name, value] : *rows) {
        try {
            player.command({mpv_names::CMD_SET, name, value});
        } catch (...) {
            // Each option is tried by itself: a libmpv that does not know one of them still
            // receives the rest, and the caller learns the name from the result.
            refused << name;
        }
    }
    return refused;
}

UrlParts url_split(const QString& text) {
    UrlParts p;
    QString rest = text;
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    // A colon at the very start names no scheme. A drive letter does look like one: "C:\a" gives
    // scheme "c" and path "\a", so callers must test for drives before splitting.
    if (colon > 0) {
        const QString scheme = rest.left(colon);
        static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9+.\\-]+$"));
        if (valid.match(scheme).hasMatch()) {
            p.scheme = scheme.toLower();
            rest = rest.mid(colon + 1);
        }
    }
    if (rest.startsWith(QLatin1String("//"))) {
        rest = rest.mid(2);
        // The host part ends at whichever of the three characters comes first; with none of them
        // it takes the whole rest and the path stays empty.
        qsizetype end = rest.size();
        for (const QChar c : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
            const qsizetype i = rest.indexOf(c);
            if (i >= 0 && i < end)
                end = i;
        }
        p.netloc = rest.left(end);
        rest = rest.mid(end);
    }
    // The fragment is cut off before the query, so a "?" behind the "#" remains part of the
    // fragment.
    if (const qsizetype hash = rest.indexOf(QLatin1Char('#')); hash >= 0) {
        p.fragment = rest.mid(hash + 1);
        rest = rest.left(hash);
    }
    if (const qsizetype q = rest.indexOf(QLatin1Char('?')); q >= 0) {
        p.query = rest.mid(q + 1);
        rest = rest.left(q);
    }
    const qsizetype last_slash = rest.lastIndexOf(QLatin1Char('/'));
    // Only the last path segment can carry params: "/a;b/c;d" gives path "/a;b/c" and params "d".
    const qsizetype semi = rest.indexOf(QLatin1Char(';'), last_slash < 0 ? 0 : last_slash);
    if (semi >= 0) {
        p.params = rest.mid(semi + 1);
        rest = rest.left(semi);
    }
    p.path = rest;
    return p;
}

namespace {
// Replaces a leading "~" with the home folder when it stands alone or is followed by "/": "~/a"
// becomes the home path plus "/a".
QString expand_user(const QString& path) {
    if (!path.startsWith(QLatin1Char('~')))
        return path;
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    const QString head = slash < 0 ? path : path.left(slash);
    if (head != QLatin1String("~"))
        return path; // ~user is left as written
    return QDir::homePath() + (slash < 0 ? QString() : path.mid(slash));
}

// Qt reports an empty path as missing; here it stands for the current folder.
bool fs_exists(const QString& path) {
    return QFileInfo::exists(path.isEmpty() ? QStringLiteral(".") : path);
}
} // namespace

// Answers whether the text names something that exists on this machine, not merely whether it
// looks like a path. An absent url is treated as empty text, which stands for the current folder.
// The caller's `exists` test is used under the Windows rules only.
bool is_local_path(const std::optional<QString>& url, const OsName& os_name,
                   const ExistsTest& exists) {
    const QString text = url.value_or(QString());
    try {
        if (platform::_platform(os_name) == QLatin1String("win32")) {
            const ExistsTest test = exists ? exists : ExistsTest(fs_exists);
            static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
            // Has to come before url_split, which would read the drive letter as a scheme and send
            // "C:\a.mkv" to the final `return false`.
            if (drive.match(text).hasMatch() || text.startsWith(QLatin1String("\\\\")))
                return test(text);
            const UrlParts parts = url_split(text);
            if (parts.scheme == QLatin1String("file")) {
                QString path = QUrl::fromPercentEncoding(parts.path.toUtf8());
                static const QRegularExpression file_drive(QStringLiteral("^/[A-Za-z]:"));
                if (file_drive.match(path).hasMatch())
                    path = path.mid(1);
                else if (!parts.netloc.isEmpty() &&
                         parts.netloc.toLower() != QLatin1String("localhost"))
                    path = QStringLiteral("//") + parts.netloc + path;
                return test(path);
            }
            if (parts.scheme.isEmpty()) {
                // Uses the whole text instead of parts.path, so that "#", "?" and ";" remain part
                // of the file name.
                QString path = expand_user(text);
                if (path.isEmpty())
                    path = QStringLiteral(".");
                return test(path);
            }
            return false;
        }
        const UrlParts parts = url_split(text);
        if (!parts.scheme.isEmpty() && parts.scheme != QLatin1String("file"))
            return false;
        // A text such as "#1" splits into a fragment and an empty path; the whole text is then
        // tried as the name.
        const QString path = expand_user(parts.path.isEmpty() ? text : parts.path);
        return fs_exists(path);
    } catch (...) {
        // A test that throws counts as not local, so callers need no handling of their own.
        return false;
    }
}

QString lavfi_escape_path(const QString& path, const OsName& os_name) {
    QString s = path;
    if (platform::_platform(os_name) == QLatin1String("win32")) {
        // Windows accepts forward slashes, and with them no separator can be taken for an escape.
        s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    } else {
        // The movie source's option parser takes backslash escapes, so a backslash that belongs
        // to the name is doubled first.
        s.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    }
    // Escape for the movie source's options (split at colons), then quote for the graph parser,
    // in which an apostrophe closes a quoted stretch.
    s.replace(QStringLiteral("'"), QStringLiteral("\\'"));
    s.replace(QStringLiteral(":"), QStringLiteral("\\:"));
    // Runs last because it must also cover the apostrophes escaped above. On Linux "it's:1"
    // becomes it\'s\:1, then it\'\''s\:1, and is finally wrapped in quotes. The graph parser
    // undoes the quoting and hands it\'s\:1 to the option parser, which restores the name.
    s.replace(QStringLiteral("'"), QStringLiteral("'\\''"));
    return QStringLiteral("'") + s + QStringLiteral("'");
}

// Answers text to append directly after the movie source, hence the leading comma. It is empty for
// anything but a name ending in ".gif", in either case of letters.
QString watermark_loop_option(const QString& path, const OsName& os_name) {
    if (!path.toLower().endsWith(QLatin1String(".gif")))
        return QString();
    // The movie source's own ":loop=0" starts every round at the same timestamps; the overlay
    // then never gets a later frame and libmpv's core spins (the playback never starts). A loop
    // filter behind the source counts the timestamps on, on every platform.
    (void)os_name;
    // loop=-1 repeats without end. The filter holds at most `size` frames, so in a longer
    // animation only that many are repeated.
    return QStringLiteral(",loop=loop=-1:size=") + QString::number(WATERMARK_GIF_LOOP_FRAMES);
}

// No value means that nothing was checked, either because the system is not Windows or because the
// query failed. An empty list is a different answer: the query ran and found no child windows.
std::optional<std::vector<std::pair<std::uintptr_t, bool>>>
check_embedded_child(qint64 wid, const OsName& os_name, const platform::NativeLibrary* user32) {
    if (platform::_platform(os_name) != QLatin1String("win32"))
        return std::nullopt;
    try {
        return win32::child_windows(static_cast<std::uintptr_t>(wid), user32);
    } catch (...) {
        return std::nullopt;
    }
}
