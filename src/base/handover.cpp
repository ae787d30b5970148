#include "base/handover.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>

namespace {

QEvent::Type wake_event() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// Held while pool work is put and taken. One lock for all the work, made before any of it: a
// lock of the task's own would itself be made on one thread and first taken on another that
// picks the task from Qt's queue, with nothing between the two that the checker sees.
QMutex pool_lock;

// A pool task whose work is put and taken under pool_lock.
class PoolTask : public QRunnable {
public:
    explicit PoolTask(std::function<void()> work) {
        QMutexLocker lock(&pool_lock);
        _work = std::move(work);
    }
    void run() override {
        std::function<void()> work;
        {
            QMutexLocker lock(&pool_lock);
            work = std::move(_work);
        }
        if (work)
            work();
    }

private:
    std::function<void()> _work;
};

} // namespace

void run_on_pool(std::function<void()> work) {
    QThreadPool::globalInstance()->start(new PoolTask(std::move(work)));
}

CallMailbox::CallMailbox(QObject* context) : QObject(context) {}

CallMailbox* CallMailbox::of(QObject* context) {
    if (auto* box = context->findChild<CallMailbox*>(QString(), Qt::FindDirectChildrenOnly))
        return box;
    return new CallMailbox(context);
}

void CallMailbox::post(std::function<void()> call) {
    {
        QMutexLocker lock(&_lock);
        _calls.push_back(std::move(call));
        if (std::exchange(_woken, true))
            return;
    }
    QCoreApplication::postEvent(this, new QEvent(wake_event()));
}

bool CallMailbox::event(QEvent* e) {
    if (e->type() != wake_event())
        return QObject::event(e);
    std::vector<std::function<void()>> calls;
    {
        QMutexLocker lock(&_lock);
        calls.swap(_calls);
        _woken = false;
    }
    // A call may destroy the mailbox's context: the calls after it are dropped then.
    const QPointer<CallMailbox> alive(this);
    for (std::function<void()>& call : calls) {
        if (!alive)
            break;
        call();
    }
    return true;
}
