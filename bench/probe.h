#pragma once

// What the probes that work inside the running program share.

#include <QObject>
#include <QString>

namespace quorvane {
class Form1;
}

namespace quorvane::bench {

// Says what went wrong on standard error, after the probe's name, and exits with status 1.
[[noreturn]] void Fail(const char* what);

// Shows the main window and waits until it is on the display.
void ShowMainWindow(Form1& form);

// The child of `parent` with that object name and type.
template <typename T>
T& Child(const QObject& parent, const char* name) {
    auto* child = parent.findChild<T*>(QLatin1String(name));
    if (child == nullptr) {
        Fail(qPrintable(
            QStringLiteral("no %1 in the %2")
                .arg(QLatin1String(name), QLatin1String(parent.metaObject()->className()))));
    }
    return *child;
}

}  // namespace quorvane::bench
