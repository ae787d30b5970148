#pragma once
// Sets or unsets environment variables for one scope and restores them afterwards.

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

class ScopedEnv {
public:
    ScopedEnv() = default;
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    void set(const char* name, const QString& value);
    void unset(const char* name);

private:
    void remember(const char* name);
    std::map<QByteArray, std::optional<QByteArray>> saved_;
};
