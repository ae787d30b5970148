#pragma once
// A system library loaded at run time, seen only through its exported functions. The Windows and
// macOS glue call through it, so tests on any system can hand in a library of their own.

#include <QtGlobal>
#include <stdexcept>
#include <string>

#if defined(Q_OS_WIN) && !defined(_WIN64)
#define DANETH_WINAPI __stdcall
#else
#define DANETH_WINAPI
#endif

namespace platform {

class NativeLibrary {
public:
    virtual ~NativeLibrary() = default;
    // The address of the exported function `name`, or nullptr when the library has none.
    virtual void* symbol(const char* name) const = 0;
};

// The library has no function of the asked name.
class SymbolNotFound : public std::runtime_error {
public:
    explicit SymbolNotFound(const std::string& name)
        : std::runtime_error("function not found: " + name) {}
};

// The function `name` of `lib` as a pointer of type Fn; throws SymbolNotFound when missing.
template <typename Fn> Fn bind_symbol(const NativeLibrary& lib, const char* name) {
    void* address = lib.symbol(name);
    if (!address)
        throw SymbolNotFound(name);
    return reinterpret_cast<Fn>(address);
}

} // namespace platform
