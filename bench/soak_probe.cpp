// Soak probe: what the running program holds after many prompts, or after many openings of
// its secondary windows.
//
//   bench_soak searches WARMUP COUNT   linear searches for "a", 28 prompts each
//   bench_soak windows WARMUP COUNT    open and close each secondary window in turn
//
// It prints "accessibility on" or "accessibility off" (whether the bridge to assistive
// technology is active), then after the warm-up and every tenth of COUNT one line:
// "<done> <rss bytes> <heap bytes> <live QObjects> <top-level widgets>". Every prompt is
// answered with Enter once its first frame is on the display, as a learner would, so whatever
// painting a prompt does is done.

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "application.h"
#include "form1.h"
#include "frame_watch.h"
#include "memory_counts.h"
#include "probe.h"

namespace {

using quorvane::bench::Child;
using quorvane::bench::Fail;

void Report(int done) {
    const auto counts = quorvane::testing::MemoryCounts::Now();
    std::printf("%d %zu %zu %lld %lld\n", done, counts.rssBytes, counts.heapBytes,
                static_cast<long long>(counts.objects), static_cast<long long>(counts.windows));
    std::fflush(stdout);
}

// The menu items that open the secondary windows, and the windows they open.
constexpr struct {
    const char* item;
    const char* window;
} kWindows[] = {
    {"sub1_1", "Form2"}, {"sub1_2", "Form3"}, {"sub2_1", "frmAbout"}, {"sub3_1", "LearningPanel"}};

// Opens each secondary window from its menu item, waits until it is on the display, and
// closes it as its OK button does.
void OpenAndCloseEach(QWidget& mainWindow) {
    for (const auto& [item, name] : kWindows) {
        Child<QAction>(mainWindow, item).trigger();
        QWidget& window = Child<QWidget>(mainWindow, name);
        if (!QTest::qWaitForWindowExposed(&window)) {
            Fail("a secondary window never showed");
        }
        window.close();
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4 ||
        (std::strcmp(argv[1], "searches") != 0 && std::strcmp(argv[1], "windows") != 0)) {
        Fail("usage: bench_soak searches|windows WARMUP COUNT");
    }
    const bool searches = std::strcmp(argv[1], "searches") == 0;
    const int warmup = std::atoi(argv[2]);
    const int count = std::atoi(argv[3]);
    const auto app = quorvane::StartApplication(argc, argv);
    quorvane::Form1 form;
    quorvane::bench::ShowMainWindow(form);
    Child<QLineEdit>(form, "Text1").setText(QStringLiteral("a"));
    auto& button = Child<QPushButton>(form, "Command1");

    const quorvane::bench::FrameWatch watch(
        [](QWidget& window) { return qobject_cast<QMessageBox*>(&window) != nullptr; },
        [](QWidget& box, std::int64_t) { QTest::keyClick(&box, Qt::Key_Return); });
    const auto once = [&] {
        if (searches) {
            button.click();  // returns when every prompt has been answered
        } else {
            OpenAndCloseEach(form);
        }
    };
    for (int i = 0; i < warmup; ++i) {
        once();
    }
    std::printf("accessibility %s\n", QAccessible::isActive() ? "on" : "off");
    Report(0);
    const int step = std::max(1, count / 10);
    for (int i = 1; i <= count; ++i) {
        once();
        if (i % step == 0 || i == count) {
            Report(i);
        }
    }
    return EXIT_SUCCESS;
}
