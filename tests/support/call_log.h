#pragma once
// The calls a fake got, by name, one of which can be made to fail: a fake host's method says
// log.step("name") and throws when that name is `failing`.

#include <QString>
#include <QStringList>
#include <stdexcept>

struct CallLog {
    QStringList calls;
    QString failing;

    void step(const QString& name) {
        if (name == failing)
            throw std::runtime_error("the call " + name.toStdString() + " failed");
        calls << name;
    }
};
