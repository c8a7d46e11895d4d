// Prompt probe: in the running program, the time from a click on the binary-search button to
// the first step's prompt being on the display.
//
//   bench_prompt [CLICKS] [own-linear | own-binary]
//
// Searches for "M" once cold, then CLICKS more times (50 unless told), answering every prompt
// with Enter. With own-linear or own-binary, the search is instead one of 自分の表で探索's table
// of the numbers 1 to 1,000, for its last key: the linear search's longest walk (its steps are
// all made before the first prompt shows), or the binary search. Prints "cold <ns>" and then "warm
// <ns>" lines, one a click. The click is timed from the release, when a button acts, to the
// prompt's first frame (see frame_watch.h).

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "application.h"
#include "form1.h"
#include "frame_watch.h"
#include "own_table_window.h"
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
    const std::string_view own = argc > 2 ? argv[2] : "";
    const auto app = quorvane::StartApplication(argc, argv);
    quorvane::Form1 form;
    ShowMainWindow(form);
    QWidget* clicked = &form;
    auto* key = &Child<QLineEdit>(form, "Text1");
    auto* button = &Child<QPushButton>(form, "Command2");
    QTest::keyClicks(key, QStringLiteral("M"));
    if (key->text() != QStringLiteral("M")) {
        Fail("Text1 did not take the key");
    }
    if (!own.empty()) {
        Child<QAction>(form, "sub3_7").trigger();
        QWidget* window = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            window = top->objectName() == QStringLiteral("OwnTableWindow") ? top : window;
        }
        if (window == nullptr || !QTest::qWaitForWindowExposed(window)) {
            Fail("自分の表で探索 did not open");
        }
        QString keys;
        for (int n = 1; n <= 1000; ++n) {
            keys += QString::number(n) + QLatin1Char('\n');
        }
        Child<QPlainTextEdit>(*window, "txtKeys").setPlainText(keys);
        Child<QPushButton>(*window, "cmdMake").click();
        key = &Child<QLineEdit>(*window, "txtKey");
        key->setText(QStringLiteral("1000"));
        button = &Child<QPushButton>(*window, own == "own-linear" ? "cmdMethod1" : "cmdMethod2");
        clicked = window;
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

    QWindow* window = clicked->windowHandle();
    const QPoint centre = button->mapTo(clicked, button->rect().center());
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
