// Record probe: the learning panel with the record in it, beside a record of LINES lines.
//
//   bench_record LINES [SEARCHES] [ZOOMS]
//
// Fills the record to at least LINES lines with the panel never opened (hash searches for "あ",
// whose hash lies outside the table: five lines and one prompt each), then:
//   open <ns>       opens the panel the first time (学習 > 探索の記録): from the menu item to the
//                   main window's next frame on the display
//   lines <n>       the lines in the record's list then
//   step_cpu <ns>   the process's CPU time per prompt of a linear search for "a" (27 probes and
//                   the result, 28 prompts), one line for each of SEARCHES searches (10 unless
//                   told) after two to warm up, the panel open at the record
//   zoom <ns>       from Ctrl++ (250 % to 300 %) or Ctrl+- (300 % to 250 %) to the main
//                   window's next frame on the display, ZOOMS times (20 unless told)
// Every prompt is answered with Enter once it is on the display.

#include <QAction>
#include <QListView>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "application.h"
#include "design.h"
#include "form1.h"
#include "probe.h"

namespace {

using quorvane::bench::Child;
using quorvane::bench::Fail;

constexpr int kDefaultSearches = 10;
constexpr int kDefaultZooms = 20;
constexpr int kLinesPerFill = 5;
constexpr int kWarmUp = 2;
constexpr int kPromptsPerSearch = 28;
constexpr int kSettleMs = 30;

}  // namespace

int main(int argc, char* argv[]) {
    const int lines = argc > 1 ? std::atoi(argv[1]) : -1;
    const int searchCount = argc > 2 ? std::atoi(argv[2]) : kDefaultSearches;
    const int zooms = argc > 3 ? std::atoi(argv[3]) : kDefaultZooms;
    if (lines < 0 || searchCount < 1 || zooms < 1) {
        Fail("usage: bench_record LINES [SEARCHES] [ZOOMS]");
    }
    const auto app = quorvane::StartApplication(argc, argv);
    quorvane::Form1 form;
    quorvane::bench::ShowMainWindow(form);
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) {
        Fail("the main window never became active");
    }
    quorvane::bench::Searches searches(form);
    for (int filled = 0; filled < lines; filled += kLinesPerFill) {
        searches.Run(QStringLiteral("あ"), "Command3");
    }

    const std::int64_t openNs =
        quorvane::bench::TimeToFrame(form, [&] { Child<QAction>(form, "sub3_1").trigger(); });
    auto& list = Child<QListView>(form, "lstRecord");
    if (!list.isVisible()) {
        Fail("the record did not open");
    }
    std::printf("open %lld\n", static_cast<long long>(openNs));
    std::printf("lines %d\n", list.model()->rowCount());
    QTest::qWait(kSettleMs);

    for (int search = 0; search < kWarmUp + searchCount; ++search) {
        const std::int64_t before = quorvane::bench::ProcessCpuNs();
        searches.Run(QStringLiteral("a"), "Command1");
        const std::int64_t used = quorvane::bench::ProcessCpuNs() - before;
        if (search >= kWarmUp) {
            std::printf("step_cpu %lld\n", static_cast<long long>(used / kPromptsPerSearch));
        }
        QTest::qWait(kSettleMs);
    }

    // The key goes where the learner's does: to the active window, here the list with the focus.
    form.activateWindow();
    list.setFocus();
    const auto zoomKey = [&](Qt::Key key) {
        QTest::keyClick(&list, key, Qt::ControlModifier);
        QTest::qWait(kSettleMs);
    };
    while (quorvane::design::ZoomPercent() < 250) {
        zoomKey(Qt::Key_Plus);
    }
    for (int zoom = 0; zoom < zooms; ++zoom) {
        const bool up = quorvane::design::ZoomPercent() < 300;
        const std::int64_t ns = quorvane::bench::TimeToFrame(form, [&] {
            QTest::keyClick(&list, up ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
        });
        if (quorvane::design::ZoomPercent() != (up ? 300 : 250)) {
            Fail("the zoom key did not change the zoom");
        }
        std::printf("zoom %lld\n", static_cast<long long>(ns));
        QTest::qWait(kSettleMs);
    }
    std::fflush(stdout);
    return EXIT_SUCCESS;
}
