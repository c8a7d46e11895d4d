#include "size_figures.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "search_table.h"

namespace quorvane {
namespace {

// A sampled method's measurement must cost less than the exact one: kept above this size.
static_assert(kSampleKeys * kSampleKeys * kLinearComparisonNs / 2 < kExactBudgetNs);

// The estimated time of every key's search, without looking at a single one.
double ExactCost(SearchMethod method, int keys) {
    const auto n = static_cast<double>(keys);
    return method == SearchMethod::Linear ? n * (n + 1) / 2 * kLinearComparisonNs
                                          : n * kBinarySearchNs;
}

std::optional<MethodFigures> Measure(const SizePlan& plan, const SearchTable& table,
                                     const StopAsked& stop,
                                     const std::function<void(double)>& progressed, double& done) {
    MethodFigures figures;
    figures.sampled = plan.sampled;
    std::int64_t total = 0;
    const int count = plan.Count();
    for (int index = 0; index < count; ++index) {
        if (stop && stop()) {
            return std::nullopt;
        }
        const int key = plan.Key(index);
        const int probes = CountProbes(plan.method, table, std::to_string(key));
        total += probes;
        figures.most = std::max(figures.most, probes);
        done += plan.KeyCost(key);
        if (progressed) {
            progressed(done);
        }
    }
    figures.mean = count == 0 ? 0.0 : static_cast<double>(total) / count;
    figures.missing = CountProbes(plan.method, table, std::to_string(plan.keys + 1));
    done += plan.KeyCost(plan.keys + 1);
    if (progressed) {
        progressed(done);
    }
    return figures;
}

}  // namespace

const MethodFigures& SizeFigures::Of(SearchMethod method) const {
    return methods.at(SizeMethodIndex(method).value());
}

std::optional<std::size_t> SizeMethodIndex(SearchMethod method) {
    const auto found = std::find(kSizeMethods.begin(), kSizeMethods.end(), method);
    return found == kSizeMethods.end() ? std::nullopt
                                       : std::optional<std::size_t>(found - kSizeMethods.begin());
}

SizePlan PlanFor(SearchMethod method, int keys) {
    return {method, keys, ExactCost(method, keys) >= kExactBudgetNs};
}

int SizePlan::Count() const {
    return sampled ? kSampleKeys : keys;
}

int SizePlan::Key(int index) const {
    if (!sampled) {
        return index + 1;
    }
    // Evenly from the first key to the last, both included, rounded to the nearest.
    const std::int64_t span = static_cast<std::int64_t>(keys) - 1;
    constexpr std::int64_t kGaps = kSampleKeys - 1;
    return static_cast<int>(1 + (index * span + kGaps / 2) / kGaps);
}

double SizePlan::KeyCost(int key) const {
    return method == SearchMethod::Linear ? key * kLinearComparisonNs : kBinarySearchNs;
}

double SizePlan::Cost() const {
    double cost = KeyCost(keys + 1);
    if (!sampled) {
        return cost + ExactCost(method, keys);
    }
    for (int index = 0; index < Count(); ++index) {
        cost += KeyCost(Key(index));
    }
    return cost;
}

double SweepCost(const std::vector<int>& sizes) {
    double cost = 0;
    for (const int keys : sizes) {
        for (const SearchMethod method : kSizeMethods) {
            cost += PlanFor(method, keys).Cost();
        }
    }
    return cost;
}

std::optional<MethodFigures> MeasureMethod(const SizePlan& plan, const StopAsked& stop,
                                           const std::function<void(double)>& progressed) {
    const SearchTable table = SearchTable::Ascending(plan.keys);
    double done = 0;
    return Measure(plan, table, stop, progressed, done);
}

std::optional<SizeFigures> MeasureSize(int keys, const StopAsked& stop,
                                       const std::function<void(double)>& progressed) {
    // One table for every method: at a million keys it is the measurement's memory.
    const SearchTable table = SearchTable::Ascending(keys);
    SizeFigures figures{keys, {}};
    double done = 0;
    for (std::size_t m = 0; m < kSizeMethods.size(); ++m) {
        const std::optional<MethodFigures> method =
            Measure(PlanFor(kSizeMethods.at(m), keys), table, stop, progressed, done);
        if (!method) {
            return std::nullopt;
        }
        figures.methods.at(m) = *method;
    }
    return figures;
}

}  // namespace quorvane
