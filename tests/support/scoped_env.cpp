/*
 * Saves what each variable held before its first change and puts it back on destruction, unsetting
 * those that were unset.
 */
#include "support/scoped_env.h"

#include <cstdlib>

ScopedEnv::~ScopedEnv() {
    for (const auto& [name, value] : saved_) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

void ScopedEnv::remember(const char* name) {
    const QByteArray key(name);
    // A later set or unset must not replace the original value.
    if (saved_.count(key))
        return;
    if (qEnvironmentVariableIsSet(name))
        saved_[key] = qgetenv(name);
    else
        saved_[key] = std::nullopt;
}

void ScopedEnv::set(const char* name, const QString& value) {
    remember(name);
    qputenv(name, value.toLocal8Bit());
}

void ScopedEnv::unset(const char* name) {
    remember(name);
    qunsetenv(name);
}
