#pragma once
// Process preparation before the Qt application object exists.

#include "platform/platform.h"

#include <functional>
#include <utility>

namespace runtime {

// The Windows shell calls start-up needs; the real one exists only in Windows builds.
class Win32Shell {
public:
    virtual ~Win32Shell() = default;
    virtual bool has_package_identity() = 0;
    virtual void set_app_user_model_id(const QString& aumid) = 0;
};

// The shell calls of the Windows glue module.
class Win32ShellGlue : public Win32Shell {
public:
    bool has_package_identity() override;
    void set_app_user_model_id(const QString& aumid) override;
};

// OpenGL surface the macOS video surface needs; set before the Qt application object exists.
inline constexpr std::pair<int, int> MAC_GL_VERSION = {4, 1};
inline constexpr int MAC_GL_SWAP_INTERVAL = 1;

// macOS: makes the surface above Qt's default. Elsewhere throws fsutil::OsError.
void _mac_gl_defaults();

// Writes to standard output and error never fail on characters the console cannot show.
void _stdio_never_raises();

// The C library's allocator (where it is glibc) keeps at most this many arenas, gives back the
// free end of an arena over ALLOCATOR_TRIM_THRESHOLD bytes when a block is freed, and makes any
// block of ALLOCATOR_MMAP_THRESHOLD bytes or more a mapping of its own, given back when freed
// (a 1080p picture is one), unless the environment sets its own value; called before threads
// exist.
inline constexpr int ALLOCATOR_ARENAS = 64;
inline constexpr int ALLOCATOR_TRIM_THRESHOLD = 128 * 1024;
inline constexpr int ALLOCATOR_MMAP_THRESHOLD = 2 * 1024 * 1024;
void _limit_allocator_arenas();

// The allocator's arenas limited (above); macOS: OpenGL surface defaults; Windows: console
// streams and the application identity. `win32` and `mac_gl` replace the real glue (nullptr / empty
// for the real one: Win32ShellGlue and _mac_gl_defaults).
void prepare_process(const OsName& os_name = std::nullopt, Win32Shell* win32 = nullptr,
                     const std::function<void()>& mac_gl = {});

// Descriptors 0, 1 and 2 that are closed are opened on the null device. A library may close
// "standard input" at any time (libmpv's video start-up does where no display answers); a
// descriptor of ours that had taken the free 0 would go with it. Called at start-up and before
// a descriptor that must last is made.
void occupy_standard_descriptors();

// libmpv creates no player unless numbers are written the C way (LC_NUMERIC "C"). The locale is
// process-wide and setting it is not thread-safe, so it is settled once, before the Qt
// application object and before any thread exists: the environment is made to name "C" for
// numbers (every other category keeps what the environment gave it), the locale is set from it,
// and the setlocale(LC_ALL, "") of Qt's application object then gives the same. Nothing sets the
// locale later.
void use_c_numeric_locale();

// Hands the C library's free memory back to the system (after many players have ended, their
// freed buffers otherwise stay with the process). Does nothing where the library cannot.
void release_free_memory();

} // namespace runtime
