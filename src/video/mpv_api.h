#pragma once
// libmpv, opened at run time. The program compiles against libmpv's headers but binds the client
// and render API through this table, so that a missing libmpv becomes a start-up report instead
// of a loader error.

#include <mpv/client.h>
#include <mpv/render.h>
#include <mpv/render_gl.h>

#include "platform/platform.h"
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

#define DANETH_MPV_FUNCTIONS(X)                                                                    \
    X(mpv_client_api_version)                                                                      \
    X(mpv_error_string)                                                                            \
    X(mpv_free)                                                                                    \
    X(mpv_client_name)                                                                             \
    X(mpv_create)                                                                                  \
    X(mpv_initialize)                                                                              \
    X(mpv_destroy)                                                                                 \
    X(mpv_terminate_destroy)                                                                       \
    X(mpv_free_node_contents)                                                                      \
    X(mpv_set_option)                                                                              \
    X(mpv_set_option_string)                                                                       \
    X(mpv_command)                                                                                 \
    X(mpv_command_node)                                                                            \
    X(mpv_command_async)                                                                           \
    X(mpv_command_node_async)                                                                      \
    X(mpv_set_property)                                                                            \
    X(mpv_set_property_string)                                                                     \
    X(mpv_set_property_async)                                                                      \
    X(mpv_get_property)                                                                            \
    X(mpv_get_property_string)                                                                     \
    X(mpv_get_property_osd_string)                                                                 \
    X(mpv_observe_property)                                                                        \
    X(mpv_unobserve_property)                                                                      \
    X(mpv_event_name)                                                                              \
    X(mpv_event_to_node)                                                                           \
    X(mpv_request_event)                                                                           \
    X(mpv_request_log_messages)                                                                    \
    X(mpv_wait_event)                                                                              \
    X(mpv_wakeup)                                                                                  \
    X(mpv_hook_add)                                                                                \
    X(mpv_hook_continue)                                                                           \
    X(mpv_set_wakeup_callback)                                                                     \
    X(mpv_render_context_create)                                                                   \
    X(mpv_render_context_set_parameter)                                                            \
    X(mpv_render_context_get_info)                                                                 \
    X(mpv_render_context_set_update_callback)                                                      \
    X(mpv_render_context_update)                                                                   \
    X(mpv_render_context_render)                                                                   \
    X(mpv_render_context_report_swap)                                                              \
    X(mpv_render_context_free)

// The bound functions, each named after its libmpv function with "_fn" added
// (api->mpv_create_fn, api->mpv_command_node_fn, ...).
struct MpvApi {
#define DANETH_MPV_MEMBER(name) decltype(&::name) name##_fn = nullptr;
    DANETH_MPV_FUNCTIONS(DANETH_MPV_MEMBER)
#undef DANETH_MPV_MEMBER
    unsigned long client_api_version = 0;
    QString library; // the file or loader name that was opened
};

namespace mpv_loader {

// libmpv 0.33 has client API 1.108, the oldest that the player works with.
inline constexpr unsigned long MIN_CLIENT_API = (1UL << 16) | 108UL;

// The file name of libmpv on macOS, inside the bundle's Frameworks folder.
inline const QString DARWIN_DYLIB = QStringLiteral("libmpv.2.dylib");
// Where a run from the source tree finds the Windows DLL and the macOS dylib.
QString DEV_DLL_DIR();
QString DEV_DYLIB_DIR();

// (interface, none) or (none, error text).
struct LoadResult {
    const MpvApi* api = nullptr;
    std::optional<QString> error;
};

// A failure of an opener: its message (possibly empty) and its kind, a short type name.
class LoadError : public std::runtime_error {
public:
    LoadError(const QString& message, const QString& kind = QStringLiteral("OSError"));
    QString kind;
};

// Opens libmpv: answers the interface or throws (LoadError or any std::exception).
using Opener = std::function<const MpvApi*()>;
// An environment mapping given instead of the process environment.
using Environment = std::map<QString, QString>;

// The process-wide library lookup: a library name ("mpv", "mpv-2.dll") to the file or loader
// name to open, or none. Openers always ask the lookup installed at the moment.
using LibraryLookup = std::function<std::optional<QString>(const QString& name)>;
// Installs `lookup` and answers the one it replaces.
LibraryLookup install_library_lookup(LibraryLookup lookup);
std::optional<QString> find_library(const QString& name);
// The system's lookup: on Windows the first folder of PATH holding the file; on Linux the
// installed libmpv by its versioned name; on macOS nothing (the file is always pinned).
std::optional<QString> default_library_lookup(const QString& name,
                                              const OsName& os_name = std::nullopt);

// The library names tried on Linux, in order.
QStringList linux_library_names();
// The DLL names tried on Windows, in order.
QStringList windows_library_names();

// Throws LoadError unless `version` (major << 16 | minor) is at least MIN_CLIENT_API.
void check_client_api_version(unsigned long version);

// Opens the first of `names` that the dynamic loader can open, binds the API and checks its
// version. Throws LoadError with the failure's text.
const MpvApi* open_library(const QStringList& names);

// The folder of the packaged program (`compiled`, or the running program's when packaged);
// the development folder when the program runs from its source tree.
QString bundled_dir(const std::optional<QString>& compiled = std::nullopt);
// `program_dir`/../Frameworks/libmpv.2.dylib, or `dev_dir`/libmpv.2.dylib without a program folder.
QString darwin_dylib_path(const std::optional<QString>& program_dir,
                          const QString& dev_dir = DEV_DYLIB_DIR());
// Opens exactly `dylib` with the lookup pinned to it for "mpv" while the opener runs.
LoadResult _load_darwin(const Opener& importer, const QString& dylib);

// The default opener, for the running platform.
const MpvApi* _import_mpv();

// Loads libmpv by the rules of `os_name`. On Windows PATH holds only the DLL folder while the
// opener runs (in `environ`, or in the process environment) and is restored afterwards. Every
// failure becomes the error text (on Linux too, so that start-up can show it).
LoadResult load(const std::optional<QString>& os_name = std::nullopt,
                Environment* environ = nullptr, const Opener& importer = {},
                const std::optional<QString>& dll_dir = std::nullopt);

} // namespace mpv_loader

// The process's libmpv, loaded on first use; nullptr when it could not be loaded.
const MpvApi* mpv_api();
// None when libmpv was loaded, otherwise the failure text.
const std::optional<QString>& MPV_LOAD_ERROR();
