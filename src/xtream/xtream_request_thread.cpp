/*
 * Runs one request on the worker thread and turns its outcome, an answer or an exception, into a
 * call posted to the mailbox taken in the constructor; that call emits the signal. The cancel flag
 * is read after the request has ended.
 */
#include "xtream/xtream_request_thread.h"

#include "base/debug.h"
#include "base/guarded.h"
#include "xtream/xtream_api.h"

XtreamRequestThread::XtreamRequestThread(RequestFn request_fn, const QString& action,
                                         const nlohmann::ordered_json& params, QObject* parent)
    : QThread(parent), request_fn(std::move(request_fn)), action(action),
      params(params.is_object() ? params : nlohmann::ordered_json::object()),
      _calls(CallMailbox::of(this)) {
    // A local static is initialised once, even with several threads, so both types are registered
    // before the first worker can start.
    static const int registered = [] {
        qRegisterMetaType<XtreamAnswer>();
        qRegisterMetaType<WorkerError>();
        return 0;
    }();
    (void)registered;
}

void XtreamRequestThread::run() {
    try {
        auto answer = std::make_shared<nlohmann::ordered_json>(request_fn(action, params));
        if (!_cancelled)
            _calls->post([this, answer] { emit resultReady(XtreamAnswer{answer}); });
    } catch (const xtream::ReplyError& e) {
        // The problem names what the user is told; the reader's text goes to the debug line.
        if (!_cancelled)
            _post_error(WorkerError{xtream::reply_problem_kind(e.problem), redact(error_text(e))});
    } catch (...) {
        // This reads the exception being handled, so it has to be called inside the handler.
        WorkerError err = current_worker_error();
        err.message = redact(err.message);
        if (!_cancelled)
            _post_error(err);
    }
}

void XtreamRequestThread::_post_error(const WorkerError& err) {
    _calls->post([this, err] { emit error(err); });
}
