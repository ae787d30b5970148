#include "xtream/xtream_request_thread.h"

#include "base/debug.h"

XtreamRequestThread::XtreamRequestThread(RequestFn request_fn, const QString& action,
                                         const nlohmann::ordered_json& params, QObject* parent)
    : QThread(parent), request_fn(std::move(request_fn)), action(action),
      params(params.is_object() ? params : nlohmann::ordered_json::object()) {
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
            emit resultReady(XtreamAnswer{std::move(answer)});
    } catch (...) {
        WorkerError err = current_worker_error();
        err.message = redact(err.message);
        if (!_cancelled)
            emit error(err);
    }
}
