// Size probe: the データの大きさ tab's measuring, its memory and the UI meanwhile.
//
//   bench_size sweep    the six offered sizes measured one after another, as the tab's worker
//                       measures them, with no window:
//                         size <n> <ns>   each size, both methods
//                         sweep <ns>      all of them
//   bench_size tab      the program with the panel opened at データの大きさ (every offered size
//                       chosen), until the tab has measured them all:
//                         click <ns>      while it measures, from a click on 縦軸を対数目盛にする
//                                         to the main window's next frame on the display, every
//                                         kClickGapMs
//                         measured <ns>   from opening the tab to its last figures
//                         peak_rss <kib>  the process's peak resident memory at the end
//   bench_size other    the same program with the panel opened at 探索の記録 instead (the tab
//                       made, never shown, so never measuring), for as long: peak_rss <kib>
//   bench_size none     the program with the panel never opened: peak_rss <kib>

#include <QAction>
#include <QCheckBox>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "application.h"
#include "form1.h"
#include "probe.h"
#include "size_figures.h"
#include "size_view.h"

namespace {

using quorvane::bench::Child;
using quorvane::bench::Fail;
using Clock = std::chrono::steady_clock;

constexpr int kClickGapMs = 100;
// How long the other modes wait: about as long as the tab measures on a busy machine.
constexpr int kOtherWaitMs = 4000;

long PeakRssKib() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmHWM:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return -1;
}

int Sweep() {
    const auto start = Clock::now();
    for (const int keys : quorvane::kOfferedSizes) {
        const auto before = Clock::now();
        if (!quorvane::MeasureSize(keys, quorvane::StopAsked{})) {
            Fail("a size was not measured");
        }
        std::printf("size %d %lld\n", keys,
                    static_cast<long long>((Clock::now() - before) / std::chrono::nanoseconds(1)));
    }
    std::printf("sweep %lld\n",
                static_cast<long long>((Clock::now() - start) / std::chrono::nanoseconds(1)));
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "sweep") {
        return Sweep();
    }
    if (mode != "tab" && mode != "other" && mode != "none") {
        Fail("usage: bench_size sweep|tab|other|none");
    }
    const auto app = quorvane::StartApplication(argc, argv);
    quorvane::Form1 form;
    quorvane::bench::ShowMainWindow(form);
    if (mode == "none") {
        QTest::qWait(kOtherWaitMs);
    } else if (mode == "other") {
        Child<QAction>(form, "sub3_1").trigger();
        QTest::qWait(kOtherWaitMs);
    } else {
        const auto start = Clock::now();
        Child<QAction>(form, "sub3_7").trigger();
        auto& view = Child<quorvane::SizeView>(form, "SizeView");
        auto& logarithmic = Child<QCheckBox>(view, "logarithmic");
        while (view.Measuring()) {
            const std::int64_t ns = quorvane::bench::TimeToFrame(
                form, [&] { QTest::mouseClick(&logarithmic, Qt::LeftButton); });
            std::printf("click %lld\n", static_cast<long long>(ns));
            QTest::qWait(kClickGapMs);
        }
        std::printf("measured %lld\n",
                    static_cast<long long>((Clock::now() - start) / std::chrono::nanoseconds(1)));
        if (view.Shown().size() != quorvane::kOfferedSizes.size()) {
            Fail("the tab did not measure every size");
        }
    }
    std::printf("peak_rss %ld\n", PeakRssKib());
    std::fflush(stdout);
    return EXIT_SUCCESS;
}
