// Prompt probe: in the running program, the time from a click on the binary-search button to
// the first step's prompt being on the display.
//
//   bench_prompt [CLICKS]
//
// Searches for "M" once cold, then CLICKS more times (50 unless told), answering every prompt
// with Enter. Prints "cold <ns>" and then "warm <ns>" lines, one a click. The click is timed
// from the release, when a button acts, to the prompt's first frame (see frame_watch.h).

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "application.h"
#include "form1.h"
#include "frame_watch.h"
#include "probe.h"

namespace {

using quorvane::bench::Child;
using quorvane::bench::Fail;
using quorvane::bench::ShowMainWindow;

constexpr int kDefaultClicks = 50;
// Long enough for the window to repaint between the press and the release, and after a search.
constexpr int kSettleMs = 30;
constexpr int kGiveUpMs = 30'000;

}  // namespace

int main(int argc, char* argv[]) {
    const int clicks = argc > 1 ? std::atoi(argv[1]) : kDefaultClicks;
    if (clicks < 1) {
        Fail("usage: bench_prompt [CLICKS]");
    }
    const auto app = quorvane::StartApplication(argc, argv);
    quorvane::Form1 form;
    ShowMainWindow(form);
    auto* key = &Child<QLineEdit>(form, "Text1");
    auto* button = &Child<QPushButton>(form, "Command2");
    QTest::keyClicks(key, QStringLiteral("M"));
    if (key->text() != QStringLiteral("M")) {
        Fail("Text1 did not take the key");
    }

    std::int64_t releaseNs = 0;
    std::optional<std::int64_t> latency;
    const quorvane::bench::FrameWatch watch(
        [](QWidget& window) { return qobject_cast<QMessageBox*>(&window) != nullptr; },
        [&](QWidget& box, std::int64_t frameNs) {
            if (!latency) {
                latency = frameNs - releaseNs;
            }
            QTest::keyClick(&box, Qt::Key_Return);
        });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { Fail("a prompt never showed"); });

    QWindow* window = form.windowHandle();
    const QPoint centre = button->mapTo(&form, button->rect().center());
    for (int click = 0; click <= clicks; ++click) {
        QTest::mousePress(window, Qt::LeftButton, {}, centre);
        QTest::qWait(kSettleMs);
        watchdog.start(kGiveUpMs);
        latency.reset();
        releaseNs = quorvane::bench::MonotonicNs();
        // Returns once the whole search, every prompt answered, is over.
        QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
        watchdog.stop();
        if (!latency) {
            Fail("the click showed no prompt");
        }
        std::printf("%s %lld\n", click == 0 ? "cold" : "warm", static_cast<long long>(*latency));
        QTest::qWait(kSettleMs);
    }
    std::fflush(stdout);
    return EXIT_SUCCESS;
}
