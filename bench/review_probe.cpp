// Review probe: in the running program, the time from choosing a step in the record to the
// main window's table painted with it, for a search 1,000 searches back; and the memory a
// recorded search takes.
//
//   bench_review [SEARCHES] [MOVES]
//
// Searches once for "a" by the linear method (27 probes and the result: the longest search),
// then SEARCHES more times (1,000 unless told), every method for every key "A" to "Z" and "a"
// in turn, answering each prompt with Enter once it is on the display. Then it opens the
// record and moves MOVES times (100 unless told) with the arrow keys among the first search's
// steps, down to its result and back up. Prints:
//   heap <bytes>             the heap the SEARCHES searches added, record lines included
//   step_bytes <method> <key> <bytes>   what one search's steps take, for each method and key
//   move <ns>                from the key press to the table's frame on the display

#include <malloc.h>

#include <QAction>
#include <QListView>
#include <QTest>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "application.h"
#include "form1.h"
#include "lesson.h"
#include "probe.h"
#include "probe_counts.h"
#include "search_methods.h"
#include "search_table.h"

namespace {

using quorvane::bench::Child;
using quorvane::bench::Fail;

constexpr int kDefaultSearches = 1000;
constexpr int kDefaultMoves = 100;
// The first search's lines in the record: its heading, the sentinel, 27 probes, the result.
constexpr int kFirstStepRow = 2;
constexpr int kLastStepRow = 29;

std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A table with nothing on screen: the lesson walks its steps on it.
class SilentDisplay : public quorvane::SearchDisplay {
public:
    explicit SilentDisplay(std::string key) : key_(std::move(key)) {}
    void SetAddressColor(int /*address*/, quorvane::CellColor /*color*/) override {}
    [[nodiscard]] std::string GetLetter(int address) const override {
        return quorvane::SearchTable::Letters().Key(address);
    }
    void SetLetter(int /*address*/, std::string_view /*letter*/) override {}
    void SetProbeCount(std::string_view /*count*/) override {}
    [[nodiscard]] std::string GetSearchKey() const override { return key_; }
    void Prompt(std::string_view /*text*/) override {}

private:
    std::string key_;
};

// What one search's steps take in the history, by method and key.
void PrintStepBytes() {
    for (const quorvane::SearchMethod method : quorvane::kSearchMethods) {
        for (const std::string& key : quorvane::ComparedKeys()) {
            quorvane::Lesson lesson;
            SilentDisplay display(key);
            const std::size_t before = lesson.History().Bytes();
            lesson.Start(method, key);
            while (lesson.Advance(display)) {
            }
            std::printf("step_bytes %d %s %zu\n", static_cast<int>(method), key.c_str(),
                        lesson.History().Bytes() - before);
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const int searchCount = argc > 1 ? std::atoi(argv[1]) : kDefaultSearches;
    const int moves = argc > 2 ? std::atoi(argv[2]) : kDefaultMoves;
    if (searchCount < 1 || moves < 1) {
        Fail("usage: bench_review [SEARCHES] [MOVES]");
    }
    PrintStepBytes();

    const auto app = quorvane::StartApplication(argc, argv);
    quorvane::Form1 form;
    quorvane::bench::ShowMainWindow(form);
    quorvane::bench::Searches searches(form);

    searches.Run(QStringLiteral("a"), "Command1");
    const std::vector<std::string> keys = quorvane::ComparedKeys();
    const std::array<const char*, 3> buttons{"Command1", "Command2", "Command3"};
    const std::size_t heapBefore = HeapInUse();
    for (int i = 0; i < searchCount; ++i) {
        searches.Run(QString::fromStdString(
                         keys[static_cast<std::size_t>(i) / buttons.size() % keys.size()]),
                     buttons[static_cast<std::size_t>(i) % buttons.size()]);
    }
    std::printf("heap %lld\n",
                static_cast<long long>(HeapInUse()) - static_cast<long long>(heapBefore));

    Child<QAction>(form, "sub3_1").trigger();
    auto& list = Child<QListView>(form, "lstRecord");
    list.window()->activateWindow();
    if (!QTest::qWaitForWindowActive(list.window())) {
        Fail("the record never became active");
    }
    list.setFocus();
    list.setCurrentIndex(list.model()->index(kFirstStepRow, 0));
    QTest::qWait(50);

    int row = kFirstStepRow;
    int step = 1;
    for (int move = 0; move < moves; ++move) {
        if (row + step > kLastStepRow || row + step < kFirstStepRow) {
            step = -step;
        }
        // The table's next frame: the first paint in the main window after the key press.
        const std::int64_t ns = quorvane::bench::TimeToFrame(
            form, [&] { QTest::keyClick(&list, step > 0 ? Qt::Key_Down : Qt::Key_Up); });
        row += step;
        if (list.currentIndex().row() != row) {
            Fail("the arrow key did not move to the next line");
        }
        std::printf("move %lld\n", static_cast<long long>(ns));
        QTest::qWait(20);
    }
    std::fflush(stdout);
    return EXIT_SUCCESS;
}
