// Under ThreadSanitizer only: a child process started the way QProcess starts one on Linux
// (clone with CLONE_VM | CLONE_VFORK, the child running in the parent's memory until it execs)
// is invisible to the sanitizer, yet the child's calls pass through the sanitizer's wrappers
// with the starting thread's own bookkeeping. After that, the mutexes that thread takes no
// longer order its accesses: two threads that both hold the same mutex are reported as a race,
// the starting thread's side listed with no mutex held. Such a start is made a fork() here,
// which the sanitizer follows; the child still only execs (or reports and exits), so the
// program's behaviour is the same.
#if defined(__SANITIZE_THREAD__)

#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <sched.h>
#include <stdio_ext.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" int clone(int (*fn)(void*), void* stack, int flags, void* arg, ...) {
    va_list rest;
    va_start(rest, arg);
    pid_t* parent_tid = va_arg(rest, pid_t*);
    void* tls = va_arg(rest, void*);
    pid_t* child_tid = va_arg(rest, pid_t*);
    va_end(rest);
    using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
    static const Clone next = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    const bool shared_memory_child =
        (flags & CLONE_VM) && (flags & CLONE_VFORK) && !(flags & CLONE_THREAD);
    if (!shared_memory_child)
        return next(fn, stack, flags, arg, parent_tid, tls, child_tid);
    const pid_t pid = fork();
    if (pid == 0) {
        // The copied, unwritten output is the parent's: a child that fails to exec and exits
        // must not write it a second time.
        __fpurge(stdout);
        __fpurge(stderr);
        _exit(fn(arg));
    }
    if (pid > 0 && (flags & CLONE_PIDFD))
        *reinterpret_cast<int*>(parent_tid) = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    return pid;
}

#endif
