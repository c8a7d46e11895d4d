#pragma once

// What the probes that work inside the running program share.

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>

class QLineEdit;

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

// Runs searches on the main window as the learner does: the key typed, the method's button
// pressed, each prompt answered with Enter once it is on the display (frame_watch.h).
class Searches {
public:
    explicit Searches(Form1& form);
    ~Searches();
    Searches(const Searches&) = delete;
    Searches& operator=(const Searches&) = delete;

    // Returns once the search is over; fails the probe if it never ends. `button` is the
    // method's button: "Command1" linear, "Command2" binary, "Command3" hash.
    void Run(const QString& key, const char* button);

private:
    Form1& form_;
    QLineEdit& key_;
    std::unique_ptr<QObject> answer_;
    QTimer watchdog_;
};

// The time from `act` to the next frame of `window` on the display: its first paint event after
// `act` begins, then an X round trip, as for a first frame (frame_watch.h). Fails the probe if
// nothing is painted.
std::int64_t TimeToFrame(QWidget& window, const std::function<void()>& act);

// The CPU time this process has used, in nanoseconds.
std::int64_t ProcessCpuNs();

}  // namespace quorvane::bench
