#include "platform/runtime.h"

#include "base/guarded.h"
#include "platform/_win32.h"
#include "platform/constants.h"
#include "platform/fsutil.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cerrno>
#include <clocale>

#if !defined(Q_OS_WIN)
#include <fcntl.h>
#include <unistd.h>
#endif

#if defined(Q_OS_MACOS)
#include <QSurfaceFormat>
#endif
#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace runtime {

bool Win32ShellGlue::has_package_identity() {
    return win32::has_package_identity();
}

void Win32ShellGlue::set_app_user_model_id(const QString& aumid) {
    win32::set_app_user_model_id(aumid);
}

void _mac_gl_defaults() {
#if defined(Q_OS_MACOS)
    // macOS offers OpenGL 4.1 only as a core profile.
    QSurfaceFormat format;
    format.setVersion(MAC_GL_VERSION.first, MAC_GL_VERSION.second);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setSwapInterval(MAC_GL_SWAP_INTERVAL);
    QSurfaceFormat::setDefaultFormat(format);
#else
    throw fsutil::OsError(QStringLiteral("macOS OpenGL setup on ") + platform::running_system());
#endif
}

void _stdio_never_raises() {
    // C++ streams write bytes and never fail on unencodable characters; on Windows the console
    // output code page is switched to UTF-8 so text shows instead of failing.
#if defined(Q_OS_WIN)
    SetConsoleOutputCP(CP_UTF8);
#endif
}

void _limit_allocator_arenas() {
#ifdef __GLIBC__
    // Left to itself the C library raises its thresholds as a player's large buffers come and
    // go, so that they and the free end of each arena stay with the process after the player
    // ends (malloc_trim does not reach an arena's end): 500 MB and more after a grid. Fixed
    // thresholds give both back when freed: an arena's free end over ALLOCATOR_TRIM_THRESHOLD,
    // and a block of ALLOCATOR_MMAP_THRESHOLD or more (a 1080p picture) at once. Blocks below
    // that come from the arenas: made and freed as mappings of their own, each new one faulted
    // in page by page, the buffers of a playlist's read and parse took half as long again. The
    // arenas are limited too, but not to a few: the GUI thread allocates from the first one, and
    // a trim holds each arena while it hands back the free space it finds there. A 1080p grid
    // runs well over a hundred player threads; with two arenas half of them shared the GUI
    // thread's, and the trim after the grid held it (and the GUI thread) for 60 ms; with sixteen
    // it still held 140 MB of theirs and a GUI turn during the trim took 16-20 ms. What the
    // environment gives the library is left alone.
    const QByteArray tunables = qgetenv("GLIBC_TUNABLES");
    if (!qEnvironmentVariableIsSet("MALLOC_ARENA_MAX") && !tunables.contains("malloc.arena_max"))
        mallopt(M_ARENA_MAX, ALLOCATOR_ARENAS);
    if (!qEnvironmentVariableIsSet("MALLOC_TRIM_THRESHOLD_") &&
        !tunables.contains("malloc.trim_threshold"))
        mallopt(M_TRIM_THRESHOLD, ALLOCATOR_TRIM_THRESHOLD);
    if (!qEnvironmentVariableIsSet("MALLOC_MMAP_THRESHOLD_") &&
        !tunables.contains("malloc.mmap_threshold"))
        mallopt(M_MMAP_THRESHOLD, ALLOCATOR_MMAP_THRESHOLD);
#endif
}

void occupy_standard_descriptors() {
#if !defined(Q_OS_WIN)
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int null_fd = ::open("/dev/null", O_RDWR);
        if (null_fd < 0)
            return;
        if (null_fd != fd) {
            ::dup2(null_fd, fd);
            ::close(null_fd);
        }
    }
#endif
}

void prepare_process(const OsName& os_name, Win32Shell* win32,
                     const std::function<void()>& mac_gl) {
    _limit_allocator_arenas();
    occupy_standard_descriptors();
    const QString os = platform::_platform(os_name);
    if (os == QLatin1String("darwin")) {
        guarded(QStringLiteral("[STARTUP] OpenGL surface defaults failed: "), [&] {
            if (mac_gl)
                mac_gl();
            else
                _mac_gl_defaults();
        });
        return;
    }
    if (os == QLatin1String("win32")) {
        _stdio_never_raises();
        Win32ShellGlue real;
        if (!win32)
            win32 = &real;
        guarded(QStringLiteral("[STARTUP] Application identity failed: "), [&] {
            if (!win32->has_package_identity())
                win32->set_app_user_model_id(platform_constants::WINDOWS_AUMID);
        });
    }
}

void use_c_numeric_locale() {
    // LC_ALL outranks every LC_ variable: it is spread over them, numbers left out.
    static const char* const categories[] = {
        "LC_CTYPE", "LC_COLLATE", "LC_MESSAGES",  "LC_MONETARY",    "LC_TIME",          "LC_PAPER",
        "LC_NAME",  "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};
    const QByteArray all = qgetenv("LC_ALL");
    if (!all.isEmpty())
        for (const char* category : categories)
            qputenv(category, all);
    qunsetenv("LC_ALL");
    qputenv("LC_NUMERIC", "C");
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C"); // also when the environment names no installed locale
}

void release_free_memory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace runtime
