/*
 * Runs a body under a catch-all and turns what it throws into one line of text; exception_text
 * gets that text by throwing the stored exception again.
 */
#include "base/guarded.h"

#include "base/debug.h"

#include <exception>

bool guarded(const QString& failure, const std::function<void()>& body,
             const std::function<void(const QString&)>& log) {
    QString error;
    try {
        body();
        return true;
    } catch (...) {
        error = exception_text(std::current_exception());
    }
    // Logging has a try of its own, since `log` may throw too.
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

QString exception_text(const std::exception_ptr& error) {
    try {
        // `error` must hold an exception: rethrowing a null pointer is undefined.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

QString error_text(const std::exception& error) {
    return QString::fromUtf8(error.what());
}
