#pragma once
// libmpv, opened at run time. The program compiles against libmpv's headers but binds the client
// and render API through this table, so that a missing libmpv becomes a start-up report instead
// of a loader error.

#include <mpv/client.h>
#include <mpv/render.h>
#include <mpv/render_gl.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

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

// (interface, none) or (none, error text).
struct LoadResult {
    const MpvApi* api = nullptr;
    std::optional<QString> error;
};

// Opens libmpv: an opener answers the interface or throws std::runtime_error with the failure.
using Opener = std::function<const MpvApi*()>;

// The library names tried on Linux, in order.
QStringList linux_library_names();

// Opens the first of `names` that the dynamic loader can open, binds the API and checks its
// version. Throws std::runtime_error with the failure's text.
const MpvApi* open_library(const QStringList& names);

// The default opener.
const MpvApi* _import_mpv();

LoadResult load(const std::optional<QString>& os_name = std::nullopt, const Opener& importer = {});

} // namespace mpv_loader

// The process's libmpv, loaded on first use; nullptr when it could not be loaded.
const MpvApi* mpv_api();
// None when libmpv was loaded, otherwise the failure text.
const std::optional<QString>& MPV_LOAD_ERROR();
