#include "platform/crashlog.h"

#include "platform/relaunch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <cstring>
#include <stdexcept>

#if defined(Q_OS_WIN)
#include <windows.h>

#include <io.h>
#else
#include <execinfo.h>
#include <unistd.h>
#endif

namespace runtime {

CrashLog _crash_log;

namespace {

// The handler only writes to this descriptor: nothing in a dying process may allocate or lock.
int g_fault_fd = -1;

void write_text(const char* text) {
    if (g_fault_fd < 0)
        return;
#if defined(Q_OS_WIN)
    _write(g_fault_fd, text, static_cast<unsigned>(std::strlen(text)));
#else
    const ssize_t ignored = ::write(g_fault_fd, text, std::strlen(text));
    (void)ignored;
#endif
}

const char* signal_name(int sig) {
    switch (sig) {
    case SIGSEGV:
        return "SIGSEGV (invalid memory access)";
    case SIGFPE:
        return "SIGFPE (floating-point fault)";
    case SIGILL:
        return "SIGILL (illegal instruction)";
    case SIGABRT:
        return "SIGABRT (abort)";
#if !defined(Q_OS_WIN)
    case SIGBUS:
        return "SIGBUS (bus error)";
#endif
    default:
        return "unknown signal";
    }
}

#if defined(Q_OS_WIN)
void on_signal(int sig) {
    write_text("Fatal fault: ");
    write_text(signal_name(sig));
    write_text("\n");
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

LONG WINAPI on_exception(EXCEPTION_POINTERS* info) {
    char line[64];
    std::snprintf(line, sizeof line, "Fatal fault: exception 0x%08lX\n",
                  static_cast<unsigned long>(info->ExceptionRecord->ExceptionCode));
    write_text(line);
    write_text("Call stack of the faulting thread:\n");
    void* frames[62];
    const USHORT count = CaptureStackBackTrace(0, 62, frames, nullptr);
    for (USHORT i = 0; i < count; ++i) {
        std::snprintf(line, sizeof line, "  %p\n", frames[i]);
        write_text(line);
    }
    return EXCEPTION_CONTINUE_SEARCH; // the process ends as it would have without us
}
#else
void on_signal(int sig) {
    write_text("Fatal fault: ");
    write_text(signal_name(sig));
    write_text("\nCall stack of the faulting thread:\n");
    void* frames[128];
    const int count = backtrace(frames, 128);
    backtrace_symbols_fd(frames, count, g_fault_fd);
    write_text("\n");
    // SA_RESETHAND put the default action back: the fault now ends the process as usual.
    std::raise(sig);
}
#endif

} // namespace

void install_fault_handler(std::FILE* file, bool /*all_threads*/) {
    // A signal handler can only walk the stack of the thread that faulted.
    g_fault_fd = fileno(file);
#if defined(Q_OS_WIN)
    // Memory, arithmetic and instruction faults arrive as system exceptions; abort as a signal.
    SetUnhandledExceptionFilter(on_exception);
    std::signal(SIGABRT, on_signal);
#else
    {
        void* warm[1];
        backtrace(warm, 1); // loads the unwinder now, not inside the handler
    }
    // A separate stack, so that a stack overflow can still be reported.
    static char alt_stack[64 * 1024];
    stack_t ss{};
    ss.ss_sp = alt_stack;
    ss.ss_size = sizeof alt_stack;
    sigaltstack(&ss, nullptr);
    struct sigaction action {};
    action.sa_handler = on_signal;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int sig : {SIGSEGV, SIGFPE, SIGBUS, SIGILL, SIGABRT}) {
        if (sigaction(sig, &action, nullptr) != 0) {
            g_fault_fd = -1;
            throw std::runtime_error("cannot install the fault handler");
        }
    }
#endif
}

bool enable_crash_log(const QString& log_dir, const OsName& os_name,
                      const FaultHandlerInstaller& enable, std::optional<bool> standalone) {
    const QString name = platform::_platform(os_name);
    if (name == QLatin1String("darwin")) {
        // Only an explicit standalone answer enables it here until the build descriptor query
        // is available to this module.
        if (!standalone.value_or(runtime::is_standalone()))
            return false;
    } else if (name != QLatin1String("win32")) {
        return false;
    }
    if (_crash_log.file)
        return true;
    try {
        const FaultHandlerInstaller install =
            enable ? enable : FaultHandlerInstaller(install_fault_handler);
        if (!QDir().mkpath(log_dir))
            return false;
        const QString path = QDir(log_dir).filePath(QStringLiteral("crash.log"));
        const QFileInfo info(path);
        const bool fresh = info.exists() && info.size() > CRASH_LOG_MAX_BYTES;
#if defined(Q_OS_WIN)
        std::FILE* file =
            _wfopen(reinterpret_cast<const wchar_t*>(path.utf16()), fresh ? L"w" : L"a");
#else
        std::FILE* file = std::fopen(QFile::encodeName(path).constData(), fresh ? "w" : "a");
#endif
        if (!file)
            return false;
        try {
            install(file, true);
        } catch (...) {
            std::fclose(file);
            throw;
        }
        _crash_log.file = file;
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace runtime
