/*
 * Helpers that the in-program probes share: ending the probe on failure, showing the main window,
 * driving searches through the main window's widgets, and timing an action to its window's next
 * frame. Searches answers every message box with Enter through a FrameWatch. It also arms a
 * watchdog around each button click, and the click returns only when the search is over.
 */
#include "probe.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "form1.h"
#include "frame_watch.h"

namespace quorvane::bench {
namespace {

constexpr int kGiveUpMs = 30'000;

}  // namespace

void Fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what);
    // _Exit ends the process at once, running no destructors or atexit handlers, even when called
    // from a timer or an event filter.
    std::_Exit(EXIT_FAILURE);
}

void ShowMainWindow(Form1& form) {
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        Fail("the main window never showed");
    }
}

Searches::Searches(Form1& form)
    : form_(form),
      key_(Child<QLineEdit>(form, "Text1")),
      answer_(std::make_unique<FrameWatch>(
          [](QWidget& window) { return qobject_cast<QMessageBox*>(&window) != nullptr; },
          [](QWidget& box, std::int64_t /*frameNs*/) { QTest::keyClick(&box, Qt::Key_Return); })) {
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, [] { Fail("a search never ended"); });
}

Searches::~Searches() = default;

void Searches::Run(const QString& key, const char* button) {
    key_.setText(key);
    // If the click has not returned within kGiveUpMs (30,000 ms), the timeout fails the probe.
    watchdog_.start(kGiveUpMs);
    Child<QPushButton>(form_, button).click();  // returns once the search is over
    watchdog_.stop();
}

std::int64_t TimeToFrame(QWidget& window, const std::function<void()>& act) {
    std::optional<std::int64_t> frameNs;
    bool waiting = true;
    QEventLoop frameLoop;
    class PaintWatch : public QObject {
    public:
        std::function<void(QObject*)> painted;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                painted(watched);
            }
            return false;
        }
    } watch;
    watch.painted = [&](QObject* watched) {
        if (!waiting || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != &window) {
            return;
        }
        // Cleared at the first matching paint, so later paints start no second timer.
        waiting = false;
        QTimer::singleShot(0, &frameLoop, [&] {
            SyncWithDisplay();
            frameNs = MonotonicNs();
            frameLoop.quit();
        });
    };
    qApp->installEventFilter(&watch);
    const std::int64_t startNs = MonotonicNs();
    act();
    // Not QTest::qWaitFor, which sleeps 10 ms between its looks.
    if (!frameNs) {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { Fail("nothing was painted"); });
        watchdog.start(kGiveUpMs);
        frameLoop.exec();
    }
    qApp->removeEventFilter(&watch);
    // frameNs is set by now, because frameLoop quits only after setting it.
    return *frameNs - startNs;
}

std::int64_t ProcessCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace quorvane::bench
