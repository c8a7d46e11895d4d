// Core probe: what the lesson's core costs, with no window at all.
//
//   bench_core
//
// Prints, each the median of several rounds:
//   steps <method> <ns>       running one search of the main window's table to its end into its
//                             list of steps (the longest: the linear search for a missing key)
//   count_binary <n> <ns>     counting one binary search of a table of n keys, averaged over
//                             every key of a sweep through the table
//   count_linear <n> <ns>     the same for the linear search of its last key
//   collision_averages <way> <ns>
//                             measuring the averages against α for one way of handling
//                             collisions (collision_table.h: 10 tables of 1,000 cells per α)
//   hash_column <n> <α> <ns>  the データの大きさ tab's hash column at n keys: filling the table
//                             and searching for every key
//   lesson <method> <key> <KiB> <KiB>
//                             the heap a lesson keeps per search walked (the record, the steps
//                             kept for review, the procedure), over 300 searches, and what is
//                             left of it after クリア (Lesson::Clear)

#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "collision_table.h"
#include "lesson.h"
#include "search_display.h"
#include "search_methods.h"
#include "search_steps.h"
#include "search_table.h"
#include "size_figures.h"
#include "storage_table.h"

namespace {

using Clock = std::chrono::steady_clock;

template <typename Work>
double MedianNs(int rounds, int repeats, Work work) {
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < repeats; ++i) {
            work(i);
        }
        const std::chrono::duration<double, std::nano> took = Clock::now() - start;
        times.push_back(took.count() / repeats);
    }
    std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2),
                     times.end());
    return times[times.size() / 2];
}

// The table as a window holds it, and nothing shown: every prompt is answered at once.
class QuietDisplay : public quorvane::SearchDisplay {
public:
    QuietDisplay() {
        for (int address = quorvane::kFirstAddress; address <= quorvane::kSentinelAddress;
             ++address) {
            letters_.at(static_cast<std::size_t>(address - 1)) = quorvane::InitialLetter(address);
        }
    }
    void SetAddressColor(int /*address*/, quorvane::CellColor /*color*/) override {}
    [[nodiscard]] std::string GetLetter(int address) const override {
        return letters_.at(static_cast<std::size_t>(address - 1));
    }
    void SetLetter(int address, std::string_view letter) override {
        letters_.at(static_cast<std::size_t>(address - 1)) = letter;
    }
    void SetProbeCount(std::string_view /*count*/) override {}
    [[nodiscard]] std::string GetSearchKey() const override { return key; }
    void Prompt(std::string_view /*text*/) override {}

    std::string key;

private:
    std::array<std::string, quorvane::kRowCount> letters_;
};

double HeapKiB() {
    return static_cast<double>(mallinfo2().uordblks) / 1024;
}

void MeasureLesson() {
    constexpr int kSearches = 300;
    quorvane::Lesson lesson;
    QuietDisplay display;
    const auto walk = [&](quorvane::SearchMethod method) {
        lesson.Start(method, display.key);
        while (lesson.Advance(display)) {
        }
    };
    display.key = "A";
    for (int i = 0; i < 20; ++i) {  // warm-up
        walk(quorvane::SearchMethod::Linear);
    }
    lesson.Clear();
    const std::pair<quorvane::SearchMethod, const char*> cases[] = {
        {quorvane::SearchMethod::Linear, "Z"},
        {quorvane::SearchMethod::Linear, "zz"},
        {quorvane::SearchMethod::Binary, "C"},
        {quorvane::SearchMethod::Hash, "G"}};
    for (const auto& [method, key] : cases) {
        display.key = key;
        const double before = HeapKiB();
        for (int i = 0; i < kSearches; ++i) {
            walk(method);
        }
        const double perSearch = (HeapKiB() - before) / kSearches;
        lesson.Clear();
        std::printf("lesson %s %s %.2f %.1f\n", std::string(quorvane::MethodName(method)).c_str(),
                    key, perSearch, HeapKiB() - before);
    }
}

}  // namespace

int main() {
    MeasureLesson();
    constexpr int kRounds = 9;
    for (const quorvane::SearchMethod method : quorvane::kSearchMethods) {
        std::size_t steps = 0;
        const double ns = MedianNs(kRounds, 200, [&](int) {
            steps +=
                quorvane::RunToSteps(method, "a", quorvane::SearchTable::Letters(), true).size();
        });
        std::printf("steps %s %.0f\n", std::string(quorvane::MethodName(method)).c_str(), ns);
    }
    for (const int n : {1'000, 1'000'000}) {
        const quorvane::SearchTable table = quorvane::SearchTable::Ascending(n);
        // Keys spread through the table, made before the clock starts.
        std::vector<std::string> keys;
        for (int i = 0; i < 1000; ++i) {
            keys.push_back(std::to_string(1 + static_cast<long long>(i) * (n - 1) / 999));
        }
        long long probes = 0;
        const double binary = MedianNs(kRounds, 100'000, [&](int i) {
            probes += quorvane::CountProbes(quorvane::SearchMethod::Binary, table,
                                            keys[static_cast<std::size_t>(i) % keys.size()]);
        });
        std::printf("count_binary %d %.1f\n", n, binary);
        const double linear = MedianNs(3, 3, [&](int) {
            probes +=
                quorvane::CountProbes(quorvane::SearchMethod::Linear, table, std::to_string(n));
        });
        std::printf("count_linear %d %.0f\n", n, linear);
        if (probes == 0) {
            return 1;  // keeps the counting from being optimised away
        }
    }
    double averages = 0;
    for (const quorvane::Collision way :
         {quorvane::Collision::LinearProbing, quorvane::Collision::Chaining}) {
        const double ns =
            MedianNs(3, 1, [&](int) { averages += quorvane::MeasureAverages(way).back().stored; });
        std::printf("collision_averages %s %.0f\n",
                    std::string(quorvane::CollisionName(way)).c_str(), ns);
    }
    for (const int n : {100'000, 1'000'000}) {
        const double ns = MedianNs(1, 1, [&](int) {
            averages +=
                quorvane::MeasureMethod(quorvane::PlanFor(quorvane::SearchMethod::Hash, n, 0.5), {})
                    ->mean;
        });
        std::printf("hash_column %d 0.5 %.0f\n", n, ns);
    }
    return averages > 0 ? 0 : 1;
}
