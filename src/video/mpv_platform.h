#pragma once
// Every platform difference in how a player is created and shown, and the per-platform path
// rules around playback. Each rule takes the platform name (`os_name`, none: the running
// system) so that every platform's rule runs and is tested anywhere.

#include "base/mpv_names.h"
#include "platform/platform.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

class PlayerHandle;
namespace platform {
class NativeLibrary;
}

using OptionValue = std::variant<QString, qint64, double, bool>;

// Insertion-ordered map from option name (underscored) to value. Replacing a present name
// keeps its place; a new name goes to the end.
class OptionTable {
public:
    OptionTable() = default;
    OptionTable(std::initializer_list<QPair<QString, OptionValue>> entries);

    void set(const QString& name, const OptionValue& value);
    bool remove(const QString& name);
    bool contains(const QString& name) const;
    std::optional<OptionValue> value(const QString& name) const;
    const QList<QPair<QString, OptionValue>>& entries() const { return entries_; }
    QStringList names() const;
    bool operator==(const OptionTable& other) const = default;

private:
    QList<QPair<QString, OptionValue>> entries_;
};

// The libmpv form of an entry: hyphens for underscores; "yes"/"no"; decimal numbers.
QString mpv_option_name(const QString& name);
QString mpv_option_text(const OptionValue& value);
QList<QPair<QString, QString>> mpv_option_list(const OptionTable& table);

inline const QStringList DARWIN_REMOVED_OPTIONS = {mpv_names::OPT_WID, mpv_names::OPT_OSC,
                                                   mpv_names::OPT_PLAYER_OPERATION_MODE,
                                                   mpv_names::OPT_FORCE_WINDOW};
const QList<QPair<QString, OptionValue>>& WINDOWS_NO_BUILTIN_SCRIPTS();
inline const QString LINUX_DEBUG_MSG_LEVEL = QStringLiteral("vo/gpu/x11=v,vo/gpu=v");
inline const QString WINDOWS_DEBUG_MSG_LEVEL =
    QStringLiteral("vo/gpu/win32=v,vo/gpu/d3d11=v,vo/gpu=v");
inline const QString DARWIN_DEBUG_MSG_LEVEL = QStringLiteral("vo/libmpv=v,vo/gpu=v");
const QList<QPair<QString, QString>>& WINDOWS_AFTER_CREATE();
const QList<QPair<QString, QString>>& DARWIN_AFTER_CREATE();

// "render" on macOS (the OpenGL render API), "wid" elsewhere (a native window id).
QString embed_mode(const OsName& os_name = std::nullopt);
// Tests force the running system's policy (nullopt: the platform's own); an explicit os_name
// is never affected.
void set_embed_mode_override(std::optional<bool> render);
// The `wid` option text for a native window id; low 32 bits on Windows.
QString wid_value(qint64 winid, const OsName& os_name = std::nullopt);
// The option table rewritten for the platform; `base` is not changed.
OptionTable mpv_ctor_options(const OptionTable& base, bool debug = false, bool placeholder = false,
                             const OsName& os_name = std::nullopt);
// Sends the platform's after-create `set` commands; answers the names the player refused.
QStringList mpv_after_create(PlayerHandle& player, const OsName& os_name = std::nullopt);

inline constexpr int WATERMARK_GIF_LOOP_FRAMES = 32767;

using ExistsTest = std::function<bool(const QString& path)>;
// Whether a URL or path names an existing local file or folder. Never fails.
bool is_local_path(const std::optional<QString>& url, const OsName& os_name = std::nullopt,
                   const ExistsTest& exists = {});
// A file path quoted as one `movie=` source argument of libmpv's filter graph.
QString lavfi_escape_path(const QString& path, const OsName& os_name = std::nullopt);
// The loop text that makes a GIF watermark repeat forever; "" for other files.
QString watermark_loop_option(const QString& path, const OsName& os_name = std::nullopt);

// Windows diagnostic of the embedding window: the child windows under `wid` with their enabled
// state, through `user32` (nullptr: the system's). None off Windows, without touching anything,
// and none when the walk fails.
std::optional<std::vector<std::pair<std::uintptr_t, bool>>>
check_embedded_child(qint64 wid, const OsName& os_name = std::nullopt,
                     const platform::NativeLibrary* user32 = nullptr);

// Generic URL split (RFC 3986): scheme lower-cased, authority as written, path without ";params".
struct UrlParts {
    QString scheme, netloc, path, params, query, fragment;
};
UrlParts url_split(const QString& text);
