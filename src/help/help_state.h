#pragma once
// The Help menu's windows keep nothing between openings; only the licence files' lookup lives
// here, so that tests can point it at files of their own.

#include <QString>
#include <functional>

struct HelpState {
    // The path of a resource file such as "licenses/GPL-2.0.txt"; empty means the program's own
    // resource lookup.
    std::function<QString(const QString& filename)> _resource_path;
};
