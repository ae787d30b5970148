#include "app/guarded.h"

#include "app/debug.h"

#include <exception>

bool guarded(const QString& failure, const std::function<void()>& body,
             const std::function<void(const QString&)>& log) {
    QString error;
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    } catch (...) {
        error = QStringLiteral("unknown error");
    }
    try {
        if (log)
            log(failure + error);
        else
            debug_print(failure + error);
    } catch (...) {
        // A failing log leaves nowhere to report to; the body's failure is handled all the same.
    }
    return false;
}
