#pragma once
// The one guard of code that nothing may leave: slot bodies, event handlers, the callbacks of
// libmpv and of the render surface, thread bodies and destructors. An exception is caught where
// the body ends and becomes one debug line; the caller goes on with its safe default.
//
//   guarded(QStringLiteral("[Config] Reload failed: "), [&] { ... });
//
// Calls that cannot throw are not wrapped.

#include <QString>
#include <exception>
#include <functional>

// Runs `body`. When an exception leaves it, `log` gets `failure` followed by the error's text
// ("unknown error" for one that is no std::exception); without `log` the line goes to
// debug_print. Answers whether `body` ran to its end. A `log` that throws is not heard from.
bool guarded(const QString& failure, const std::function<void()>& body,
             const std::function<void(const QString&)>& log = {});

// The text of a caught error: its what() for a std::exception, "unknown error" for any other.
QString exception_text(const std::exception_ptr& error);
// The text of a caught std::exception: its what().
QString error_text(const std::exception& error);
