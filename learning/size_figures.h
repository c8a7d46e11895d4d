#pragma once

// How the searches' cost grows with the data (the データの大きさ tab): tables of the keys 1 to N
// in ascending order, searched by the same code as the main window's buttons (CountProbes),
// and for each N and method the most probes over the stored keys, their mean, and the probes
// for a key larger than every stored one.
//
// Every stored key is measured wherever that is estimated to take under a second (and always
// for the hash search, whose table must be filled anyway); beyond, a method is measured on
// kSampleKeys keys spread evenly from the first to the last, and its
// figures say so. The estimate comes from the table's size alone, so that the same N is always
// measured the same way. Measuring may run on any thread: it touches nothing but its own data,
// and stops between two keys when asked.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "search_methods.h"

namespace quorvane {

// The methods measured, in the order of their columns.
inline constexpr std::array kSizeMethods{SearchMethod::Linear, SearchMethod::Binary,
                                         SearchMethod::Hash};

// The hash search's column: N random whole numbers (collision_table.h's fixed seed) stored by
// linear probing with 文字コード mod M + 1 in a table of M = ⌈N / α⌉ cells, α the load factor
// the learner chooses. (The keys 1 to N would never collide under that function, whatever α.)
inline constexpr std::array kOfferedLoadFactors{0.25, 0.5, 0.75, 0.9};
inline constexpr double kDefaultLoadFactor = 0.5;
int HashCellsFor(int keys, double loadFactor);

// The sizes offered, and the range one may type.
inline constexpr std::array kOfferedSizes{26, 100, 1'000, 10'000, 100'000, 1'000'000};
inline constexpr int kFewestKeys = 1;
inline constexpr int kMostKeys = 1'000'000;

// How many keys a sample holds, and the time beyond which a method is sampled.
inline constexpr int kSampleKeys = 1'000;
inline constexpr double kExactBudgetNs = 1e9;

// What one method's measurement is estimated to cost, from the table's size: a linear search
// makes one comparison per probe, a binary search's whole run costs about the same at any size
// (the figures of bench_core on a busy two-core machine, rounded up).
inline constexpr double kLinearComparisonNs = 2.0;
inline constexpr double kBinarySearchNs = 700.0;
// The hash search's, per key: storing it and searching for it, each about half.
inline constexpr double kHashKeyNs = 4000.0;

struct MethodFigures {
    int most = 0;          // the most probes over the keys measured
    double mean = 0;       // their mean
    int missing = 0;       // the probes for a key larger than every stored one
    bool sampled = false;  // measured on a sample, not on every key
    friend bool operator==(const MethodFigures&, const MethodFigures&) = default;
};

struct SizeFigures {
    int keys = 0;
    double loadFactor = kDefaultLoadFactor;                    // the hash search's table's
    std::array<MethodFigures, kSizeMethods.size()> methods{};  // by SizeMethodIndex

    [[nodiscard]] const MethodFigures& Of(SearchMethod method) const;
    friend bool operator==(const SizeFigures&, const SizeFigures&) = default;
};

// A method's column, or nothing for a method not measured here.
std::optional<std::size_t> SizeMethodIndex(SearchMethod method);

// How a method is measured at n keys.
struct SizePlan {
    SearchMethod method = SearchMethod::Linear;
    int keys = 0;
    bool sampled = false;
    double loadFactor = kDefaultLoadFactor;
    // The keys searched for, by address: every one, or the sample.
    [[nodiscard]] int Count() const;
    [[nodiscard]] int Key(int index) const;
    // The estimated time of one key's search, and of all of them with the missing key's.
    [[nodiscard]] double KeyCost(int key) const;
    [[nodiscard]] double Cost() const;
};

SizePlan PlanFor(SearchMethod method, int keys, double loadFactor = kDefaultLoadFactor);

// The estimated time to measure every method at every one of `sizes`.
double SweepCost(const std::vector<int>& sizes);

// Whether whoever asked for a measurement has called it off; asked between keys. (A function
// rather than std::stop_token, which the WebAssembly build's library lacks.) Empty: never.
using StopAsked = std::function<bool()>;

// Measures every method at n keys. `progressed` hears the estimated time of the work done so far
// at this size after each key; empty once `stop` says so.
std::optional<SizeFigures> MeasureSize(int keys, const StopAsked& stop,
                                       const std::function<void(double)>& progressed = {},
                                       double loadFactor = kDefaultLoadFactor);

// One method only, as MeasureSize measures it, on a table of plan.keys keys.
std::optional<MethodFigures> MeasureMethod(const SizePlan& plan, const StopAsked& stop,
                                           const std::function<void(double)>& progressed = {});

}  // namespace quorvane
