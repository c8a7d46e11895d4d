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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "search_methods.h"
#include "search_steps.h"
#include "search_table.h"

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

}  // namespace

int main() {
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
    return 0;
}
