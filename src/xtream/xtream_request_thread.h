#pragma once
// Runs one Xtream request on its own thread and hands the answer (or the failure) back by
// signal. The request function works on copies made before the start; it never reads window
// state. A cancelled worker finishes its request and emits nothing. The signals are emitted on
// the worker object's thread (the one that made it), through its call mailbox, before
// `finished` arrives there.

#include "base/handover.h"
#include "workers/worker.h"

#include <QMetaType>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

// The answer as the signal carries it: shared, so a large catalogue is never copied.
struct XtreamAnswer {
    std::shared_ptr<nlohmann::ordered_json> data;
};
Q_DECLARE_METATYPE(XtreamAnswer)

class XtreamRequestThread : public QThread {
    Q_OBJECT
public:
    using RequestFn = std::function<nlohmann::ordered_json(const QString& action,
                                                           const nlohmann::ordered_json& params)>;

    XtreamRequestThread(RequestFn request_fn, const QString& action,
                        const nlohmann::ordered_json& params = nullptr, QObject* parent = nullptr);

    void cancel() { _cancelled = true; }

    const RequestFn request_fn;
    const QString action;
    const nlohmann::ordered_json params;
    std::atomic<bool> _cancelled{false};

signals:
    void resultReady(const XtreamAnswer& data);
    void error(const WorkerError& err);

protected:
    void run() override;

private:
    void _post_error(const WorkerError& err);

    // Made on the object's thread before the start; run() posts the signals there.
    CallMailbox* const _calls;
};
