#pragma once
// A value that one thread replaces whole while another reads it (texts, callables): each get()
// answers a copy taken under a short lock.

#include <mutex>
#include <utility>

template <typename T> class SharedValue {
public:
    SharedValue() = default;
    explicit SharedValue(T value) : value_(std::move(value)) {}
    SharedValue(const SharedValue&) = delete;
    SharedValue& operator=(const SharedValue&) = delete;

    T get() const {
        std::lock_guard lock(mutex_);
        return value_;
    }
    void set(T value) {
        std::lock_guard lock(mutex_);
        value_ = std::move(value);
    }

private:
    mutable std::mutex mutex_;
    T value_{};
};
