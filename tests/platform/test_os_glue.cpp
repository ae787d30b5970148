// Windows shell glue, macOS framework glue and process preparation, exercised on any system
// through libraries handed in.
#include "platform/_darwin.h"
#include "platform/_win32.h"
#include "platform/constants.h"
#include "platform/fsutil.h"
#include "platform/runtime.h"
#include "video/mpv_platform.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

// A library made of the functions a test registers.
class FakeLibrary : public platform::NativeLibrary {
public:
    // The cast drops the function's type, so the registered function must have exactly the
    // signature the glue will call it with. Adding a name again replaces the earlier function,
    // which the Entitlements fixture relies on. Returning the object allows chained calls.
    template <typename Fn> FakeLibrary& add(const char* name, Fn fn) {
        symbols[name] = reinterpret_cast<void*>(fn);
        return *this;
    }
    // Answers null for a name that was not registered, which is how tests imitate a system that
    // lacks a function.
    void* symbol(const char* name) const override {
        auto it = symbols.find(name);
        return it == symbols.end() ? nullptr : it->second;
    }
    std::map<std::string, void*> symbols;
};

// Passes only if fn throws an OsError with exactly this text. Returning normally is recorded as a
// failure, and an exception of another type is not caught here, so it fails the test in the
// framework.
template <typename Fn> void expect_os_error(Fn fn, const char* message) {
    try {
        fn();
        ADD_FAILURE() << "no error, expected " << message;
    } catch (const fsutil::OsError& e) {
        EXPECT_STREQ(e.what(), message);
    }
}

// --- Windows ---------------------------------------------------------------------------------

std::int32_t g_package_answer = 0;
// Starts at 99, a length the glue should not pass, so that seeing 0 later proves that the glue set
// it.
std::uint32_t g_package_length_seen = 99;
bool g_package_buffer_null = false;
// The glue calls a plain function pointer, which cannot capture anything, so the answer and the
// arguments seen travel through globals.
std::int32_t package_full_name(std::uint32_t* length, char16_t* buffer) {
    g_package_length_seen = *length;
    g_package_buffer_null = buffer == nullptr;
    return g_package_answer;
}

TEST(Win32Glue, PackageIdentityIsEveryAnswerButNoPackage) {
    FakeLibrary kernel32;
    kernel32.add("GetCurrentPackageFullName", &package_full_name);
    // The query passes a length of 0 and no buffer, so a packaged process is normally told that
    // the buffer is too small; that has to count as true. Only the one no-package code gives
    // false, and even an unrelated error such as 87 gives true.
    for (const auto& [answer, expected] :
         std::vector<std::pair<std::int32_t, bool>>{{win32::APPMODEL_ERROR_NO_PACKAGE, false},
                                                    {win32::ERROR_INSUFFICIENT_BUFFER, true},
                                                    {0, true},
                                                    {87, true}}) {
        g_package_answer = answer;
        // Set back in each round, or the 0 left by the round before would satisfy the check.
        g_package_length_seen = 99;
        EXPECT_EQ(win32::has_package_identity(&kernel32), expected) << answer;
        EXPECT_EQ(g_package_length_seen, 0u);
        EXPECT_TRUE(g_package_buffer_null);
    }
    // Before Windows 8 the call does not exist: no package identity.
    FakeLibrary old_kernel32;
    EXPECT_FALSE(win32::has_package_identity(&old_kernel32));
}

std::int32_t g_aumid_answer = 0;
std::u16string g_aumid_seen;
// Copies the text, because the pointer need not stay valid after the call.
std::int32_t set_aumid(const char16_t* id) {
    g_aumid_seen = id;
    return g_aumid_answer;
}

TEST(Win32Glue, AppUserModelIdSetterResult) {
    FakeLibrary shell32;
    shell32.add("SetCurrentProcessExplicitAppUserModelID", &set_aumid);
    g_aumid_answer = 0;
    EXPECT_TRUE(win32::set_app_user_model_id(platform_constants::WINDOWS_AUMID, &shell32));
    EXPECT_EQ(g_aumid_seen, u"Daneth.DanethPlayer");
    // The second value is positive. Only 0 counts as success, so a test for a negative result, the
    // usual way to spot a failed HRESULT, would wrongly accept it.
    for (std::int32_t failure : {-2147024809 /* E_INVALIDARG */, 1}) {
        g_aumid_answer = failure;
        // The accented letter checks that the id arrives as UTF-16, where it is a single unit. The
        // id is seen even though the call then reports failure.
        EXPECT_FALSE(win32::set_app_user_model_id(QStringLiteral("x\u00e9"), &shell32));
        EXPECT_EQ(g_aumid_seen, u"x\u00e9");
    }
    FakeLibrary without;
    // A missing function is an error here, unlike in has_package_identity, which reads it as
    // having no package.
    EXPECT_THROW(win32::set_app_user_model_id(QStringLiteral("id"), &without),
                 platform::SymbolNotFound);
}

// Window 1000 has the children 1001..1100 (odd ones enabled); window 5 has none.
void* get_window(void* hwnd, std::uint32_t relation) {
    // The handles are plain numbers and are never dereferenced. Asking 1000 for its child gives
    // 1001, asking 1001 for the next gives 1002, and so on up to 1100, whose next is null. Every
    // other question also gets null, which ends a walk.
    const auto h = reinterpret_cast<std::uintptr_t>(hwnd);
    if (relation == win32::GW_CHILD)
        return h == 1000 ? reinterpret_cast<void*>(std::uintptr_t(1001)) : nullptr;
    if (relation == win32::GW_HWNDNEXT && h > 1000 && h < 1100)
        return reinterpret_cast<void*>(h + 1);
    return nullptr;
}
std::int32_t is_window_enabled(void* hwnd) {
    // Odd handles give 1 and even ones 0, so neighbours differ and a result attached to the wrong
    // window shows.
    return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(hwnd) % 2);
}

TEST(Win32Glue, ChildWindowsStopAtTheWalkLimit) {
    FakeLibrary user32;
    user32.add("GetWindow", &get_window).add("IsWindowEnabled", &is_window_enabled);
    const auto children = win32::child_windows(1000, &user32);
    // The 100 children have to outnumber the limit; with fewer, the walk would end at a null
    // handle and say nothing about the limit. ASSERT is used because the loop below makes sense
    // only for a list of this length.
    ASSERT_EQ(children.size(), std::size_t(win32::CHILD_WINDOW_WALK_LIMIT));
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Siblings must come in the order of the walk: index 0 is 1001 and enabled, index 1 is
        // 1002 and disabled.
        EXPECT_EQ(children[i].first, 1001 + i);
        EXPECT_EQ(children[i].second, (1001 + i) % 2 == 1);
    }
    EXPECT_TRUE(win32::child_windows(5, &user32).empty());
}

TEST(Win32Glue, EmbeddedChildCheckWalksOnlyOnWindows) {
    FakeLibrary user32;
    user32.add("GetWindow", &get_window).add("IsWindowEnabled", &is_window_enabled);
    // The system name is an argument, so the Windows branch can be run anywhere together with a
    // library handed in.
    const auto children = check_embedded_child(1000, QStringLiteral("win32"), &user32);
    // The optional tells a walk that did not happen from one that found no children, which gives
    // an empty list. It has to hold a value before it is dereferenced below.
    ASSERT_TRUE(children.has_value());
    EXPECT_EQ(children->size(), std::size_t(win32::CHILD_WINDOW_WALK_LIMIT));
    EXPECT_EQ(children->front(), std::make_pair(std::uintptr_t(1001), true));
    // Elsewhere the walk never runs, not even through a working library handed in.
    for (const OsName& os :
         {OsName(QStringLiteral("linux")), OsName(QStringLiteral("darwin")), OsName(std::nullopt)})
        EXPECT_FALSE(check_embedded_child(1000, os, &user32).has_value());
    // A failing walk: the library lacks the functions, or there is no library off Windows.
    FakeLibrary without;
    // Missing functions and a missing library both end in an empty optional here, although
    // child_windows itself throws without a library. The check turns such failures into having no
    // answer.
    EXPECT_FALSE(check_embedded_child(1000, QStringLiteral("win32"), &without).has_value());
    EXPECT_FALSE(check_embedded_child(1000, QStringLiteral("win32")).has_value());
}

TEST(Win32Glue, WithoutALibraryEveryCallFailsOffWindows) {
    // The expected text ends in the name of the system the test runs on, so these expectations
    // hold on Linux.
    expect_os_error([] { win32::_dll(QStringLiteral("kernel32")); }, "Win32 call on linux");
    expect_os_error([] { win32::has_package_identity(); }, "Win32 call on linux");
    expect_os_error([] { win32::set_app_user_model_id(QStringLiteral("id")); },
                    "Win32 call on linux");
    expect_os_error([] { win32::child_windows(1); }, "Win32 call on linux");
}

// --- process preparation ---------------------------------------------------------------------

class RecordingShell : public runtime::Win32Shell {
public:
    // The call is recorded before the exception is thrown, so a failing query still shows up in
    // the list.
    bool has_package_identity() override {
        calls.push_back(QStringLiteral("identity"));
        if (fail)
            throw std::runtime_error("broken");
        return packaged;
    }
    // Records the id itself, so the list shows the order of the calls and the argument in one
    // comparison.
    void set_app_user_model_id(const QString& aumid) override { calls.push_back(aumid); }
    bool packaged = false;
    bool fail = false;
    QStringList calls;
};

TEST(PrepareProcess, WindowsSetsTheIdOnlyWithoutPackageIdentity) {
    RecordingShell plain;
    runtime::prepare_process(QStringLiteral("win32"), &plain);
    // The package query has to come first, because its answer decides whether the id is set at
    // all.
    EXPECT_EQ(plain.calls,
              (QStringList{QStringLiteral("identity"), QStringLiteral("Daneth.DanethPlayer")}));

    RecordingShell packaged;
    packaged.packaged = true;
    runtime::prepare_process(QStringLiteral("win32"), &packaged);
    // A packaged process takes its id from its package, so none is set for it.
    EXPECT_EQ(packaged.calls, QStringList{QStringLiteral("identity")});

    RecordingShell broken;
    broken.fail = true;
    EXPECT_NO_THROW(runtime::prepare_process(QStringLiteral("win32"), &broken));
    // The list ends after the query: when it fails, the id is not set either, and the start of the
    // program goes on.
    EXPECT_EQ(broken.calls, QStringList{QStringLiteral("identity")});

    // The real glue fails here, and the failure is swallowed.
    EXPECT_NO_THROW(runtime::prepare_process(QStringLiteral("win32")));
    runtime::Win32ShellGlue glue;
    // Called directly, the real glue throws. This shows that the call above stayed quiet because
    // prepare_process caught the error, not because nothing failed.
    expect_os_error([&] { glue.has_package_identity(); }, "Win32 call on linux");
}

TEST(PrepareProcess, MacRunsTheGlDefaultsAndLinuxNothing) {
    int gl_calls = 0;
    RecordingShell shell;
    // The third argument replaces the OpenGL step, so the macOS branch can be counted without a
    // framework. The shell is handed in only to show that this branch leaves it alone.
    runtime::prepare_process(QStringLiteral("darwin"), &shell, [&] { ++gl_calls; });
    EXPECT_EQ(gl_calls, 1);
    EXPECT_TRUE(shell.calls.isEmpty());
    // An exception from the OpenGL step must not leave prepare_process, just as with the package
    // query on Windows.
    EXPECT_NO_THROW(runtime::prepare_process(QStringLiteral("darwin"), nullptr,
                                             [] { throw std::runtime_error("no GL"); }));
    EXPECT_NO_THROW(runtime::prepare_process(QStringLiteral("darwin"))); // real defaults fail here

    for (const OsName& os : {OsName(QStringLiteral("linux")), OsName(std::nullopt)}) {
        runtime::prepare_process(os, &shell, [&] { ++gl_calls; });
        // The count is still the 1 from the macOS run above, so these systems added no call.
        EXPECT_EQ(gl_calls, 1);
        EXPECT_TRUE(shell.calls.isEmpty());
    }
    expect_os_error([] { runtime::_mac_gl_defaults(); }, "macOS OpenGL setup on linux");
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// A block of a player's buffer size goes back to the system when freed. Left to raise its
// threshold, the allocator would keep the next such block in an arena, where only a trim gives it
// back, holding the arena (and any thread allocating from it) meanwhile.
TEST(PrepareProcess, LargeBlocksGoBackToTheSystemWhenFreed) {
    // Has to run before the allocations below, since it sets the allocator up for the whole
    // process.
    runtime::prepare_process(QStringLiteral("linux"));
    constexpr std::size_t size = 4 << 20;
    // Two rounds are needed. By default glibc raises its mapping threshold when a mapped block is
    // freed, so the first block would be mapped in any case and only the second would come from an
    // arena.
    for (int round = 0; round < 2; ++round) {
        // The field hblkhd counts the bytes in blocks that have a mapping of their own. Comparing
        // with the value before the allocation leaves out mappings made elsewhere in the process.
        const std::size_t mapped_before = mallinfo2().hblkhd;
        // The volatile pointer keeps the compiler from dropping the malloc and free as a pair
        // without effect.
        char* volatile block = static_cast<char*>(std::malloc(size));
        ASSERT_NE(block, nullptr);
        block[size - 1] = 1;
        // The growth may exceed the 4 MiB asked for, because a mapping holds the chunk header too
        // and is rounded up to whole pages.
        EXPECT_GE(mallinfo2().hblkhd, mapped_before + size) << "round " << round;
        std::free(block);
        EXPECT_LT(mallinfo2().hblkhd, mapped_before + size) << "round " << round;
    }
}

// The threads of a grid's nine players seldom share the GUI thread's arena: the trim after a grid
// holds each arena while it hands back what that arena's threads freed, and a GUI thread
// allocating meanwhile waits for it.
TEST(PrepareProcess, FewOfManyThreadsShareTheFirstThreadsArena) {
    runtime::prepare_process(QStringLiteral("linux"));
    // A chunk of the first thread's arena lacks the "not the main arena" bit in its size word.
    const auto in_first_arena = [](const void* block) {
        // In glibc the word just before a block holds the chunk's size. Sizes are multiples of at
        // least 8, so the lowest three bits are free for flags, and 0x4 is one of them. This reads
        // the allocator's own layout, hence the guard for glibc.
        const auto size_word = reinterpret_cast<std::uintptr_t>(block) - sizeof(std::size_t);
        return (*reinterpret_cast<const volatile std::size_t*>(size_word) & 0x4) == 0;
    };
    // Checks the method itself on a block that must lie in the first arena. The size has to stay
    // below the mapping threshold: a chunk with its own mapping lacks the bit as well and would be
    // counted as one of the first arena.
    char* own = static_cast<char*>(std::malloc(16384));
    ASSERT_TRUE(in_first_arena(own));
    std::free(own);

    constexpr int threads = 120; // about what nine 1080p players run at once
    std::atomic<int> ready{0}, sharing{0};
    std::atomic<bool> done{false};
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i)
        pool.emplace_back([&] {
            // A thread is tied to an arena by its first allocation, so this block shows which one
            // it got.
            char* volatile block = static_cast<char*>(std::malloc(16384));
            block[0] = 1;
            if (in_first_arena(block))
                ++sharing;
            // Raised after the sharing count, so once all threads are ready that count is
            // complete.
            ++ready;
            while (!done.load()) // alive until all have their arena
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::free(block);
        });
    while (ready.load() < threads)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    done = true;
    // The threads must be joined before the pool is destroyed, because destroying a joinable
    // std::thread ends the program. They also use the counters by reference, which have to outlive
    // them.
    for (std::thread& t : pool)
        t.join();
    // Some sharing is tolerated: up to 3 of the 120 threads.
    EXPECT_LE(sharing.load(), 3) << "of " << threads << " threads";
}
#endif

// --- macOS -----------------------------------------------------------------------------------

// Core Foundation strings are indexes into this table, made visible as pointers.
struct CfState {
    // Texts are added in order and never removed, not even on release, so a reference can still be
    // turned into its text afterwards.
    std::vector<std::string> created;
    std::vector<std::uint32_t> encodings;
    std::vector<const void*> allocators;
    std::vector<std::string> released;
    std::string fail_for; // creating this text answers none
    std::int32_t assertion_status = 0;
    std::uint32_t level_seen = 0;
    std::string type_seen, reason_seen;
    std::uint32_t release_id_seen = 0;
    std::int32_t release_status = 0;
};
// Global because the registered functions are plain pointers without a context. Tests assign a new
// CfState to start again from empty lists.
CfState g_cf;

// One is added so that index 0 becomes 1 and not null, which is the answer for a failed creation.
const void* as_ref(std::size_t index) {
    return reinterpret_cast<const void*>(index + 1);
}
// The inverse of as_ref. A null reference wraps round to the largest index and at() throws, so
// using or releasing something that was never created does not go unnoticed.
const std::string& text_of(const void* ref) {
    return g_cf.created.at(reinterpret_cast<std::uintptr_t>(ref) - 1);
}

// The arguments are recorded before the failure is decided, so a failed attempt appears in those
// lists too. Only a successful creation enters the table.
const void* cf_string_create(const void* allocator, const char* text, std::uint32_t encoding) {
    g_cf.allocators.push_back(allocator);
    g_cf.encodings.push_back(encoding);
    if (text == g_cf.fail_for)
        return nullptr;
    g_cf.created.emplace_back(text);
    return as_ref(g_cf.created.size() - 1);
}
// Stores the text and not the pointer, so a test can name what was released and in which order; a
// double release would show as a repeated entry.
void cf_release(const void* ref) {
    g_cf.released.push_back(text_of(ref));
}
std::int32_t assertion_create(const void* type, std::uint32_t level, const void* reason,
                              std::uint32_t* id) {
    g_cf.type_seen = text_of(type);
    g_cf.level_seen = level;
    g_cf.reason_seen = text_of(reason);
    // The id has to arrive as 0, so the glue must initialise the variable it passes.
    if (*id != 0)
        return -1;
    *id = 4242;
    // The id has been written by now even if the status reports failure, so the glue has to go by
    // the status.
    return g_cf.assertion_status;
}
std::int32_t assertion_release(std::uint32_t id) {
    g_cf.release_id_seen = id;
    return g_cf.release_status;
}

// Offers IOKit and Core Foundation as two libraries because the glue takes them separately, one
// for the assertion and one for its strings. SetUp clears the shared state, which outlives a
// single test.
class DarwinGlue : public ::testing::Test {
protected:
    void SetUp() override {
        g_cf = CfState{};
        iokit.add("IOPMAssertionCreateWithName", &assertion_create)
            .add("IOPMAssertionRelease", &assertion_release);
        cf.add("CFStringCreateWithCString", &cf_string_create).add("CFRelease", &cf_release);
    }
    FakeLibrary iokit, cf;
};

TEST_F(DarwinGlue, PreventDisplaySleepMakesTheAssertionAndReleasesBothStrings) {
    EXPECT_EQ(darwin::prevent_display_sleep(darwin::DISPLAY_SLEEP_REASON, &iokit, &cf), 4242u);
    EXPECT_EQ(g_cf.type_seen, "PreventUserIdleDisplaySleep");
    EXPECT_EQ(g_cf.reason_seen, "Daneth Player is playing video");
    EXPECT_EQ(g_cf.level_seen, darwin::K_IOPM_ASSERTION_LEVEL_ON);
    EXPECT_EQ(g_cf.encodings, (std::vector<std::uint32_t>{134217984, 134217984}));
    // A null allocator selects Core Foundation's default one.
    EXPECT_EQ(g_cf.allocators, (std::vector<const void*>{nullptr, nullptr}));
    // Each string is released once, the type before the reason. Whoever creates a Core Foundation
    // string owns it, so leaving one out would leak it.
    EXPECT_EQ(g_cf.released, (std::vector<std::string>{"PreventUserIdleDisplaySleep",
                                                       "Daneth Player is playing video"}));

    g_cf = CfState{};
    darwin::prevent_display_sleep(QStringLiteral("Lecture \u00e0 venir"), &iokit, &cf);
    // The accented letter U+00E0 takes the two bytes C3 A0 in UTF-8, so the text must not be
    // handed on as Latin-1, where it would be the single byte E0.
    EXPECT_EQ(g_cf.reason_seen, "Lecture \xc3\xa0 venir"); // UTF-8 bytes
}

TEST_F(DarwinGlue, FailuresStillReleaseWhatWasCreated) {
    g_cf.assertion_status = 3;
    expect_os_error(
        [&] { darwin::prevent_display_sleep(darwin::DISPLAY_SLEEP_REASON, &iokit, &cf); },
        "IOPMAssertionCreateWithName failed");
    // Both strings existed when the assertion failed, so both have to be released although the
    // function throws.
    EXPECT_EQ(g_cf.released.size(), 2u);
    EXPECT_EQ(g_cf.released.front(), "PreventUserIdleDisplaySleep");

    g_cf = CfState{};
    g_cf.fail_for = "why";
    expect_os_error([&] { darwin::prevent_display_sleep(QStringLiteral("why"), &iokit, &cf); },
                    "CFStringCreateWithCString failed");
    // Only the reason fails to be created, so the type string is the one thing to give back.
    EXPECT_EQ(g_cf.released, std::vector<std::string>{"PreventUserIdleDisplaySleep"});
    EXPECT_TRUE(g_cf.type_seen.empty()); // no assertion was attempted

    g_cf = CfState{};
    g_cf.fail_for = "PreventUserIdleDisplaySleep";
    expect_os_error([&] { darwin::prevent_display_sleep(QStringLiteral("why"), &iokit, &cf); },
                    "CFStringCreateWithCString failed");
    // Here the type string fails, and yet the reason was created and released. Both strings are
    // thus made before either is checked, and the clean-up has to cope with either one missing.
    EXPECT_EQ(g_cf.released, std::vector<std::string>{"why"});
}

TEST_F(DarwinGlue, AllowDisplaySleepAnswersWhetherTheReleaseWorked) {
    // Zero is the only success; positive and negative codes both answer false and do not throw.
    for (const auto& [status, expected] :
         std::vector<std::pair<std::int32_t, bool>>{{0, true}, {1, false}, {-536870212, false}}) {
        g_cf.release_status = status;
        EXPECT_EQ(darwin::allow_display_sleep(77, &iokit), expected) << status;
        EXPECT_EQ(g_cf.release_id_seen, 77u);
    }
    FakeLibrary without;
    // A missing function still throws, so false means that the release was refused and not that it
    // could not be tried.
    EXPECT_THROW(darwin::allow_display_sleep(1, &without), platform::SymbolNotFound);
}

// Only its address matters; it is never called.
void gl_clear(unsigned) {}

TEST_F(DarwinGlue, OpenGlSymbolIsAnAddressOrZero) {
    FakeLibrary opengl;
    opengl.add("glClear", &gl_clear);
    EXPECT_EQ(darwin::opengl_symbol(QStringLiteral("glClear"), &opengl),
              reinterpret_cast<std::uintptr_t>(&gl_clear));
    // An unknown name answers 0 and does not throw, unlike the missing IOKit function above.
    EXPECT_EQ(darwin::opengl_symbol(QStringLiteral("glNoSuchCall"), &opengl), 0u);
}

// Security framework objects: the task and entitlement values are tagged pointers beyond the
// string table.
struct EntitlementState {
    bool task_fails = false;
    // Null means that the process does not have the entitlement.
    const void* value = nullptr; // what SecTaskCopyValueForEntitlement answers
    std::string asked;
    int tasks_released = 0;
    int values_released = 0;
};
EntitlementState g_ent;
// These addresses are never dereferenced. They only need to differ from each other and from string
// references, which count up from 1.
const void* const TASK = reinterpret_cast<const void*>(0x7000);
const void* const TRUE_BOOLEAN = reinterpret_cast<const void*>(0x7001);
const void* const FALSE_BOOLEAN = reinterpret_cast<const void*>(0x7002);
const void* const SOME_STRING = reinterpret_cast<const void*>(0x7003);
// Any number would do as long as it differs from the 7 that type_id answers for other objects.
constexpr unsigned long BOOLEAN_TYPE = 21;

// Gives a task only for the default allocator, so passing another one would look like a failed
// creation.
const void* task_create(const void* allocator) {
    return allocator == nullptr && !g_ent.task_fails ? TASK : nullptr;
}
const void* copy_entitlement(const void* task, const void* name, void** error) {
    // The glue must not ask for an error object, since it would then have to release that as well.
    if (task != TASK || error != nullptr)
        return nullptr;
    g_ent.asked = text_of(name);
    return g_ent.value;
}
unsigned long type_id(const void* object) {
    return object == TRUE_BOOLEAN || object == FALSE_BOOLEAN ? BOOLEAN_TYPE : 7;
}
unsigned long boolean_type_id() {
    return BOOLEAN_TYPE;
}
unsigned char boolean_value(const void* object) {
    return object == TRUE_BOOLEAN ? 1 : 0;
}
// Takes the place of cf_release in this fixture. The task and the values are not in the string
// table, where looking them up would throw, so they are counted here and only real strings are
// passed on.
void release_any(const void* ref) {
    if (ref == TASK)
        ++g_ent.tasks_released;
    else if (ref == TRUE_BOOLEAN || ref == FALSE_BOOLEAN || ref == SOME_STRING)
        ++g_ent.values_released;
    else
        cf_release(ref);
}

class Entitlements : public DarwinGlue {
protected:
    void SetUp() override {
        // The base has to run first: it registers cf_release under CFRelease, and the later add
        // under the same name replaces it with release_any.
        DarwinGlue::SetUp();
        g_ent = EntitlementState{};
        security.add("SecTaskCreateFromSelf", &task_create)
            .add("SecTaskCopyValueForEntitlement", &copy_entitlement);
        cf.add("CFGetTypeID", &type_id)
            .add("CFBooleanGetTypeID", &boolean_type_id)
            .add("CFBooleanGetValue", &boolean_value)
            .add("CFRelease", &release_any);
    }
    FakeLibrary security;
};

TEST_F(Entitlements, OnlyABooleanTrueGrantsAndEverythingIsReleased) {
    // The string row shows that having a value is not enough; its type has to be Boolean. The null
    // row is an entitlement that is absent.
    for (const auto& [value, expected] :
         std::vector<std::pair<const void*, bool>>{{TRUE_BOOLEAN, true},
                                                   {FALSE_BOOLEAN, false},
                                                   {SOME_STRING, false},
                                                   {nullptr, false}}) {
        // Both states start afresh in each round, so the counters below belong to a single call.
        g_cf = CfState{};
        g_ent = EntitlementState{};
        g_ent.value = value;
        EXPECT_EQ(darwin::own_entitlement(darwin::SANDBOX_ENTITLEMENT, &security, &cf), expected);
        EXPECT_EQ(g_ent.asked, "com.apple.security.app-sandbox");
        EXPECT_EQ(g_cf.released, std::vector<std::string>{"com.apple.security.app-sandbox"});
        EXPECT_EQ(g_ent.tasks_released, 1);
        // With a null value there is nothing to release, and passing null on to CFRelease would be
        // an error.
        EXPECT_EQ(g_ent.values_released, value ? 1 : 0);
    }
}

TEST_F(Entitlements, FailuresReleaseWhatWasMade) {
    g_ent.task_fails = true;
    expect_os_error([&] { darwin::own_entitlement(darwin::SANDBOX_ENTITLEMENT, &security, &cf); },
                    "SecTaskCreateFromSelf failed");
    // The task is made before the name string, so when the task fails no string has been created.
    EXPECT_TRUE(g_cf.created.empty());

    g_ent = EntitlementState{};
    g_cf.fail_for = "com.apple.security.app-sandbox";
    expect_os_error([&] { darwin::own_entitlement(darwin::SANDBOX_ENTITLEMENT, &security, &cf); },
                    "CFStringCreateWithCString failed");
    // The string fails after the task was made, and the task must still be released.
    EXPECT_EQ(g_ent.tasks_released, 1);
    expect_os_error([] { darwin::own_entitlement(darwin::SANDBOX_ENTITLEMENT); },
                    "Apple framework call on linux");
}

TEST_F(DarwinGlue, WithoutLibrariesEveryCallFailsOffMacOs) {
    const char* message = "Apple framework call on linux";
    expect_os_error([] { darwin::_lib(QStringLiteral("iokit")); }, message);
    expect_os_error([] { darwin::prevent_display_sleep(); }, message);
    // Only the missing library fails: with IOKit handed in, Core Foundation is still looked up.
    expect_os_error([&] { darwin::prevent_display_sleep(darwin::DISPLAY_SLEEP_REASON, &iokit); },
                    message);
    expect_os_error([] { darwin::allow_display_sleep(1); }, message);
    expect_os_error([] { darwin::opengl_symbol(QStringLiteral("glClear")); }, message);
    // Although the fixture's libraries were ready, none of these calls created a string through
    // them.
    EXPECT_TRUE(g_cf.created.empty());
    // The table of framework paths can be read on any system; only loading from it is tied to
    // macOS.
    EXPECT_EQ(darwin::FRAMEWORKS().at(QStringLiteral("iokit")),
              QStringLiteral("/System/Library/Frameworks/IOKit.framework/IOKit"));
}

} // namespace

// A process started with its standard input closed (a scheduler, a detached start) gets the null
// device there, so no descriptor of its own takes the 0 that a library may close as its input.
// An open standard descriptor stays as it was.
TEST(PrepareProcess, ClosedStandardInputIsOpenedOnTheNullDevice) {
    struct stat null_device {};
    ASSERT_EQ(::stat("/dev/null", &null_device), 0);
    // Keeps the test runner's own input under another number, so it can be put back afterwards.
    const int saved = ::dup(0);
    ASSERT_GE(saved, 0);
    // Remembers which file descriptor 1 refers to, to show later that an open one is left alone.
    struct stat before_out {};
    ASSERT_EQ(::fstat(1, &before_out), 0);
    ::close(0);
    runtime::prepare_process(QStringLiteral("linux"));
    struct stat in {};
    struct stat out {};
    // The results are only stored while descriptor 0 is replaced. An ASSERT here would return from
    // the test before the saved input is put back.
    const bool in_open = ::fstat(0, &in) == 0;
    const bool out_open = ::fstat(1, &out) == 0;
    ::dup2(saved, 0);
    ::close(saved);
    ASSERT_TRUE(in_open);
    // The st_rdev field names the device behind a device file, so equal values mean that
    // descriptor 0 is the null device, whatever path was used to open it.
    EXPECT_EQ(in.st_rdev, null_device.st_rdev);
    ASSERT_TRUE(out_open);
    // Inode and device together identify a file, so both have to match for descriptor 1 to be the
    // same one.
    EXPECT_EQ(out.st_ino, before_out.st_ino);
    EXPECT_EQ(out.st_dev, before_out.st_dev);
}
