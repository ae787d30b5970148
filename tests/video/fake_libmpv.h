#pragma once
// A stand-in for libmpv that records when each player's video output comes up and ends, on
// which thread, and whether another output was coming up or ending at the same time.
//
// It makes and ends outputs where libmpv 0.35 does (checked against it with its X11 output):
// a player with force-window (pseudo-gui sets it) makes its output on a thread of its own just
// after mpv_initialize; one without makes it with the first load and ends it when stopped;
// mpv_terminate_destroy waits for an output still coming up and then ends it. `current-vo`
// names the output once it is up; an output that fails turns `force-window` back to "no". A load
// sent to a force-window player whose output is still coming up is counted: libmpv would make
// that output only after the stream has opened.
// Events a test posts (post_event) come from the player's waits for events. Everything else
// answers as an idle player would. The calls that wait for a player's core (reads, sets and
// commands that are not sent without waiting, observations, hooks) are noted when the GUI
// thread makes them.

#include "video/mpv_api.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fake_libmpv {

struct Step {
    enum Kind { SetUp, Ending } kind;
    int player = 0;
    std::thread::id thread;
    std::chrono::steady_clock::time_point begin, end;
    std::string wid; // the window the output draws into ("wid"), if any
};

struct Handle {
    int number = 0;
    std::map<std::string, std::string> options;
    std::thread output; // the thread that brings the output up
    bool output_up = false;
    bool output_failed = false;
    bool force_window = false;
    bool initialized = false;
    std::mutex wait_mutex;
    std::condition_variable wake;
    bool woken = false;
    mpv_event none{};
    std::vector<mpv_event_id> posted; // events the next waits give, oldest first
    mpv_event given{};
};

// What the fake saw; shared by every fake player of the process.
struct Record {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Step> steps;
    std::vector<int> initialized; // players in the order mpv_initialize was called for them
    QStringList loaded;           // the URL of every load
    int loads_before_output = 0;  // loads sent while the player's own output was coming up
    QStringList gui_waits;        // "<call> <name>" of each waiting call the GUI thread made
    int busy = 0;                 // outputs coming up or ending now
    int most_busy = 0;
    int next_player = 1;
    std::chrono::milliseconds step_time{30};
    // While set, an output that is coming up stays so; failing: it fails instead.
    bool hold = false;
    bool fail = false;
    // Options refused whatever their value, as by a libmpv that does not have them.
    std::set<std::string> refused_options;

    void reset() {
        std::lock_guard lock(mutex);
        steps.clear();
        initialized.clear();
        loaded.clear();
        loads_before_output = 0;
        gui_waits.clear();
        busy = most_busy = 0;
        hold = fail = false;
        refused_options.clear();
        step_time = std::chrono::milliseconds(30);
    }
    void release() {
        {
            std::lock_guard lock(mutex);
            hold = false;
        }
        changed.notify_all();
    }
    std::vector<Step> steps_of(Step::Kind kind) {
        std::lock_guard lock(mutex);
        std::vector<Step> out;
        for (const Step& s : steps)
            if (s.kind == kind)
                out.push_back(s);
        return out;
    }
    int most_at_once() {
        std::lock_guard lock(mutex);
        return most_busy;
    }
    int count(Step::Kind kind) {
        std::lock_guard lock(mutex);
        return static_cast<int>(std::count_if(steps.begin(), steps.end(),
                                              [&](const Step& s) { return s.kind == kind; }));
    }
    QStringList loaded_urls() {
        std::lock_guard lock(mutex);
        return loaded;
    }
    int early_loads() {
        std::lock_guard lock(mutex);
        return loads_before_output;
    }
    QStringList gui_waiting_calls() {
        std::lock_guard lock(mutex);
        return gui_waits;
    }
    std::vector<int> initialize_order() {
        std::lock_guard lock(mutex);
        return initialized;
    }
};

inline Record& record() {
    static Record r;
    return r;
}

inline Handle* of(mpv_handle* h) {
    return reinterpret_cast<Handle*>(h);
}

// One output step of `h`, recorded; a set-up waits while `hold` is set.
inline void run_step(Handle* h, Step::Kind kind) {
    Record& r = record();
    const auto wid = h->options.find("wid"); // set before mpv_initialize, read only since
    Step step{kind,
              h->number,
              std::this_thread::get_id(),
              std::chrono::steady_clock::now(),
              {},
              wid != h->options.end() ? wid->second : std::string()};
    {
        std::lock_guard lock(r.mutex);
        r.most_busy = std::max(r.most_busy, ++r.busy);
    }
    std::this_thread::sleep_for(r.step_time);
    std::unique_lock lock(r.mutex);
    if (kind == Step::SetUp)
        r.changed.wait(lock, [&] { return !r.hold; });
    --r.busy;
    step.end = std::chrono::steady_clock::now();
    r.steps.push_back(step);
    if (kind == Step::SetUp) {
        if (r.fail) {
            h->output_failed = true;
            h->force_window = false;
        } else {
            h->output_up = true;
        }
    } else {
        h->output_up = false;
    }
}

inline void start_output(Handle* h) {
    if (h->output.joinable() || h->output_up)
        return;
    h->output = std::thread([h] { run_step(h, Step::SetUp); });
}

inline void end_output(Handle* h) {
    if (h->output.joinable())
        h->output.join();
    if (h->output_up)
        run_step(h, Step::Ending);
}

// A call that waits for the player's core, noted when the GUI thread makes it.
inline void waits(const char* call, const std::string& name) {
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    std::lock_guard lock(record().mutex);
    record().gui_waits << QStringLiteral("%1 %2").arg(QLatin1String(call),
                                                      QString::fromStdString(name));
}

inline std::vector<std::string> node_words(const mpv_node* args) {
    std::vector<std::string> words;
    if (args && args->format == MPV_FORMAT_NODE_ARRAY)
        for (int i = 0; i < args->u.list->num; ++i)
            if (args->u.list->values[i].format == MPV_FORMAT_STRING)
                words.emplace_back(args->u.list->values[i].u.string);
    return words;
}

inline std::string joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words)
        out += (out.empty() ? "" : " ") + w;
    return out;
}

inline void command_words(mpv_handle* h, const std::vector<std::string>& words) {
    if (words.empty())
        return;
    Handle* p = of(h);
    if (words[0] == "loadfile") {
        {
            std::lock_guard lock(record().mutex);
            record().loaded << QString::fromStdString(words.size() > 1 ? words[1] : "");
            if (p->force_window && !p->output_up && !p->output_failed)
                ++record().loads_before_output;
        }
        start_output(p);
    } else if (words[0] == "stop" && !p->force_window)
        end_output(p);
}

// The player's next wait for an event gives `id`.
inline void post_event(mpv_handle* h, mpv_event_id id) {
    Handle* p = of(h);
    {
        std::lock_guard lock(p->wait_mutex);
        p->posted.push_back(id);
    }
    p->wake.notify_all();
}

inline const MpvApi* api() {
    static const MpvApi table = [] {
        MpvApi a;
        a.client_api_version = MPV_CLIENT_API_VERSION;
        a.library = QStringLiteral("fake libmpv");
        a.mpv_client_api_version_fn = [] {
            return static_cast<unsigned long>(MPV_CLIENT_API_VERSION);
        };
        a.mpv_error_string_fn = [](int) { return "fake error"; };
        a.mpv_free_fn = [](void* p) { std::free(p); };
        a.mpv_client_name_fn = [](mpv_handle*) { return "fake"; };
        a.mpv_create_fn = []() {
            auto* h = new Handle;
            std::lock_guard lock(record().mutex);
            h->number = record().next_player++;
            return reinterpret_cast<mpv_handle*>(h);
        };
        a.mpv_initialize_fn = [](mpv_handle* h) {
            Handle* p = of(h);
            {
                std::lock_guard lock(record().mutex);
                record().initialized.push_back(p->number);
            }
            const auto fw = p->options.find("force-window");
            const auto mode = p->options.find("player-operation-mode");
            p->force_window = (fw != p->options.end() && fw->second != "no") ||
                              (mode != p->options.end() && mode->second == "pseudo-gui");
            p->initialized = true;
            if (p->force_window)
                start_output(p);
            return 0;
        };
        a.mpv_destroy_fn = [](mpv_handle* h) {
            end_output(of(h));
            delete of(h);
        };
        a.mpv_terminate_destroy_fn = a.mpv_destroy_fn;
        a.mpv_free_node_contents_fn = [](mpv_node*) {};
        a.mpv_set_option_fn = [](mpv_handle*, const char*, mpv_format, void*) { return 0; };
        a.mpv_set_option_string_fn = [](mpv_handle* h, const char* name, const char* value) {
            {
                std::lock_guard lock(record().mutex);
                if (record().refused_options.count(name))
                    return static_cast<int>(MPV_ERROR_OPTION_NOT_FOUND);
            }
            of(h)->options[name] = value;
            return 0;
        };
        a.mpv_command_fn = [](mpv_handle* h, const char** args) {
            std::vector<std::string> words;
            for (; args && *args; ++args)
                words.emplace_back(*args);
            waits("command", joined(words));
            command_words(h, words);
            return 0;
        };
        a.mpv_command_node_fn = [](mpv_handle* h, mpv_node* args, mpv_node*) {
            const std::vector<std::string> words = node_words(args);
            waits("command", joined(words));
            command_words(h, words);
            return 0;
        };
        a.mpv_command_async_fn = [](mpv_handle* h, uint64_t, const char** args) {
            std::vector<std::string> words;
            for (; args && *args; ++args)
                words.emplace_back(*args);
            command_words(h, words);
            return 0;
        };
        a.mpv_command_node_async_fn = [](mpv_handle* h, uint64_t, mpv_node* args) {
            command_words(h, node_words(args));
            return 0;
        };
        a.mpv_set_property_fn = [](mpv_handle*, const char* name, mpv_format, void*) {
            waits("set", name);
            return 0;
        };
        a.mpv_set_property_string_fn = [](mpv_handle*, const char* name, const char*) {
            waits("set", name);
            return 0;
        };
        a.mpv_set_property_async_fn = [](mpv_handle*, uint64_t, const char*, mpv_format, void*) {
            return 0;
        };
        a.mpv_get_property_fn = [](mpv_handle*, const char* name, mpv_format, void*) {
            waits("get", name);
            return static_cast<int>(MPV_ERROR_PROPERTY_UNAVAILABLE);
        };
        a.mpv_get_property_string_fn = [](mpv_handle* h, const char* name) -> char* {
            waits("get", name);
            Handle* p = of(h);
            std::lock_guard lock(record().mutex);
            if (std::strcmp(name, "current-vo") == 0)
                return p->output_up ? strdup("gpu") : nullptr;
            if (std::strcmp(name, "force-window") == 0)
                return strdup(p->force_window ? "yes" : "no");
            return nullptr;
        };
        a.mpv_get_property_osd_string_fn = a.mpv_get_property_string_fn;
        a.mpv_observe_property_fn = [](mpv_handle*, uint64_t, const char* name, mpv_format) {
            waits("observe", name);
            return 0;
        };
        a.mpv_unobserve_property_fn = [](mpv_handle*, uint64_t) { return 0; };
        a.mpv_event_name_fn = [](mpv_event_id) { return "none"; };
        a.mpv_event_to_node_fn = [](mpv_node*, mpv_event*) { return -1; };
        a.mpv_request_event_fn = [](mpv_handle*, mpv_event_id, int) { return 0; };
        a.mpv_request_log_messages_fn = [](mpv_handle*, const char*) { return 0; };
        a.mpv_wait_event_fn = [](mpv_handle* h, double timeout) {
            Handle* p = of(h);
            std::unique_lock lock(p->wait_mutex);
            const auto limit = std::chrono::milliseconds(
                timeout < 0 ? 3600000 : static_cast<long>(timeout * 1000));
            p->wake.wait_for(lock, limit, [&] { return p->woken || !p->posted.empty(); });
            p->woken = false;
            if (!p->posted.empty()) {
                p->given = mpv_event{};
                p->given.event_id = p->posted.front();
                p->posted.erase(p->posted.begin());
                return &p->given;
            }
            p->none.event_id = MPV_EVENT_NONE;
            return &p->none;
        };
        a.mpv_wakeup_fn = [](mpv_handle* h) {
            Handle* p = of(h);
            {
                std::lock_guard lock(p->wait_mutex);
                p->woken = true;
            }
            p->wake.notify_all();
        };
        a.mpv_set_wakeup_callback_fn = [](mpv_handle*, void (*)(void*), void*) {};
        a.mpv_hook_add_fn = [](mpv_handle*, uint64_t, const char* name, int) {
            waits("hook", name);
            return 0;
        };
        a.mpv_hook_continue_fn = [](mpv_handle*, uint64_t) { return 0; };
        return a;
    }();
    return &table;
}

} // namespace fake_libmpv
