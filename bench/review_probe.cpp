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
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "application.h"
#include "form1.h"
#include "frame_watch.h"
#include "probe.h"
#include "probe_counts.h"
#include "search_methods.h"
#include "search_record.h"
#include "step_history.h"

namespace {

using quorvane::bench::Child;
using quorvane::bench::Fail;
using quorvane::bench::MonotonicNs;

constexpr int kDefaultSearches = 1000;
constexpr int kDefaultMoves = 100;
constexpr int kGiveUpMs = 30'000;
// The first search's lines in the record: its heading, the sentinel, 27 probes, the result.
constexpr int kFirstStepRow = 2;
constexpr int kLastStepRow = 29;

std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A table with nothing on screen, as the step history sees it through the recorder.
class SilentDisplay : public quorvane::SearchDisplay {
public:
    explicit SilentDisplay(std::string key) : key_(std::move(key)) {}
    void SetAddressColor(int /*address*/, quorvane::CellColor /*color*/) override {}
    [[nodiscard]] std::string GetLetter(int address) const override {
        return table_.Letter(address);
    }
    void SetLetter(int address, std::string_view letter) override {
        table_.SetLetter(address, std::string(letter));
    }
    void SetProbeCount(std::string_view /*count*/) override {}
    [[nodiscard]] std::string GetSearchKey() const override { return key_; }
    void Prompt(std::string_view /*text*/) override {}
    [[nodiscard]] quorvane::SearchObserver* Observer() override { return &observers; }

    quorvane::ObserverList observers;

private:
    quorvane::StorageTable table_;
    std::string key_;
};

// What one search's steps take in the history, by method and key.
void PrintStepBytes() {
    for (const quorvane::SearchMethod method : quorvane::kSearchMethods) {
        for (const std::string& key : quorvane::ComparedKeys()) {
            quorvane::StepHistory history;
            SilentDisplay display(key);
            display.observers.Add(history);
            quorvane::StepRecorder recorder(display, history);
            const std::size_t before = history.Bytes();
            quorvane::SearchOf(method)(recorder);
            std::printf("step_bytes %d %s %zu\n", static_cast<int>(method), key.c_str(),
                        history.Bytes() - before);
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const int searches = argc > 1 ? std::atoi(argv[1]) : kDefaultSearches;
    const int moves = argc > 2 ? std::atoi(argv[2]) : kDefaultMoves;
    if (searches < 1 || moves < 1) {
        Fail("usage: bench_review [SEARCHES] [MOVES]");
    }
    PrintStepBytes();

    const auto app = quorvane::StartApplication(argc, argv);
    quorvane::Form1 form;
    quorvane::bench::ShowMainWindow(form);
    auto& key = Child<QLineEdit>(form, "Text1");
    const quorvane::bench::FrameWatch answer(
        [](QWidget& window) { return qobject_cast<QMessageBox*>(&window) != nullptr; },
        [](QWidget& box, std::int64_t /*frameNs*/) { QTest::keyClick(&box, Qt::Key_Return); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { Fail("a search never ended"); });
    const auto search = [&](const std::string& letter, const char* button) {
        key.setText(QString::fromStdString(letter));
        watchdog.start(kGiveUpMs);
        Child<QPushButton>(form, button).click();  // returns once the search is over
        watchdog.stop();
    };

    search("a", "Command1");
    const std::vector<std::string> keys = quorvane::ComparedKeys();
    const std::array<const char*, 3> buttons{"Command1", "Command2", "Command3"};
    const std::size_t heapBefore = HeapInUse();
    for (int i = 0; i < searches; ++i) {
        search(keys[static_cast<std::size_t>(i) / buttons.size() % keys.size()],
               buttons[static_cast<std::size_t>(i) % buttons.size()]);
    }
    std::printf("heap %lld\n",
                static_cast<long long>(HeapInUse()) - static_cast<long long>(heapBefore));

    Child<QAction>(form, "sub3_1").trigger();
    auto& list = Child<QListWidget>(form, "lstRecord");
    list.window()->activateWindow();
    if (!QTest::qWaitForWindowActive(list.window())) {
        Fail("the record never became active");
    }
    list.setFocus();
    list.setCurrentRow(kFirstStepRow);
    QTest::qWait(50);

    // The table's next frame: the first paint in the main window after the key press, then a
    // round trip to the X server, as frame_watch.h explains.
    std::optional<std::int64_t> frameNs;
    bool waiting = false;
    QEventLoop frameLoop;
    QObject::disconnect(&watchdog, nullptr, nullptr, nullptr);
    QObject::connect(&watchdog, &QTimer::timeout, [] { Fail("choosing a step painted nothing"); });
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
            static_cast<QWidget*>(watched)->window() != &form) {
            return;
        }
        waiting = false;
        QTimer::singleShot(0, [&] {
            quorvane::bench::SyncWithDisplay();
            frameNs = MonotonicNs();
            frameLoop.quit();
        });
    };
    qApp->installEventFilter(&watch);

    int row = kFirstStepRow;
    int step = 1;
    for (int move = 0; move < moves; ++move) {
        if (row + step > kLastStepRow || row + step < kFirstStepRow) {
            step = -step;
        }
        frameNs.reset();
        waiting = true;
        const std::int64_t pressNs = MonotonicNs();
        QTest::keyClick(&list, step > 0 ? Qt::Key_Down : Qt::Key_Up);
        // Not QTest::qWaitFor, which sleeps 10 ms between its looks.
        if (!frameNs) {
            watchdog.start(kGiveUpMs);
            frameLoop.exec();
            watchdog.stop();
        }
        row += step;
        if (list.currentRow() != row) {
            Fail("the arrow key did not move to the next line");
        }
        std::printf("move %lld\n", static_cast<long long>(*frameNs - pressNs));
        QTest::qWait(20);
    }
    qApp->removeEventFilter(&watch);
    std::fflush(stdout);
    return EXIT_SUCCESS;
}
