#include "size_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "collision_table.h"
#include "search_table.h"

namespace quorvane {
namespace {

// A sampled method's measurement must cost less than the exact one: kept above this size.
static_assert(kSampleKeys * kSampleKeys * kLinearComparisonNs / 2 < kExactBudgetNs);

// The estimated time of every key's search, without looking at a single one.
double ExactCost(SearchMethod method, int keys) {
    const auto n = static_cast<double>(keys);
    switch (method) {
        case SearchMethod::Linear:
            return n * (n + 1) / 2 * kLinearComparisonNs;
        case SearchMethod::Hash:
            return n * kHashKeyNs;
        case SearchMethod::Binary:
            break;
    }
    return n * kBinarySearchNs;
}

// One method's figures: the most and mean probes over the plan's keys, and the missing key's
// (N + 1), `probesOf` searching for the key at an address.
template <typename ProbesOfKey>
std::optional<MethodFigures> Count(const SizePlan& plan, const StopAsked& stop,
                                   const std::function<void(double)>& progressed, double& done,
                                   const ProbesOfKey& probesOf) {
    MethodFigures figures;
    figures.sampled = plan.sampled;
    std::int64_t total = 0;
    const int count = plan.Count();
    for (int index = 0; index < count; ++index) {
        if (stop && stop()) {
            return std::nullopt;
        }
        const int key = plan.Key(index);
        const int probes = probesOf(key);
        total += probes;
        figures.most = std::max(figures.most, probes);
        done += plan.KeyCost(key);
        if (progressed) {
            progressed(done);
        }
    }
    figures.mean = count == 0 ? 0.0 : static_cast<double>(total) / count;
    figures.missing = probesOf(plan.keys + 1);
    done += plan.KeyCost(plan.keys + 1);
    if (progressed) {
        progressed(done);
    }
    return figures;
}

// The hash search's: its table filled with random keys (see kSizeMethods), then searched, each
// search counted as the collision table counts probes; the missing key is one larger than the
// largest stored.
std::optional<MethodFigures> MeasureHash(const SizePlan& plan, const StopAsked& stop,
                                         const std::function<void(double)>& progressed,
                                         double& done) {
    CollisionTable table(
        {HashCellsFor(plan.keys, plan.loadFactor), HashRule::Plain, Collision::LinearProbing},
        true);
    std::mt19937 random(kMeasureSeed);
    const auto keys = FillRandomly(table, plan.keys, random, stop, [&] {
        done += plan.KeyCost(0);  // storing costs about what searching does
        if (progressed) {
            progressed(done);
        }
    });
    if (!keys) {
        return std::nullopt;
    }
    std::uint64_t largest = 0;
    for (const std::string& key : *keys) {
        largest = std::max<std::uint64_t>(largest, std::stoull(key));
    }
    const std::string missing = std::to_string(largest + 1);
    return Count(plan, stop, progressed, done, [&](int key) {
        return ProbesOf(
            table.Search(key > plan.keys ? missing : keys->at(static_cast<std::size_t>(key - 1))));
    });
}

std::optional<MethodFigures> Measure(const SizePlan& plan, const SearchTable& table,
                                     const StopAsked& stop,
                                     const std::function<void(double)>& progressed, double& done) {
    if (plan.method == SearchMethod::Hash) {
        return MeasureHash(plan, stop, progressed, done);
    }
    return Count(plan, stop, progressed, done,
                 [&](int key) { return CountProbes(plan.method, table, std::to_string(key)); });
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

int HashCellsFor(int keys, double loadFactor) {
    return std::max(1, static_cast<int>(std::ceil(keys / loadFactor - 1e-9)));
}

SizePlan PlanFor(SearchMethod method, int keys, double loadFactor) {
    // The hash search's table must be filled whatever is searched: a sample would save little.
    return {method, keys, method != SearchMethod::Hash && ExactCost(method, keys) >= kExactBudgetNs,
            loadFactor};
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
    switch (method) {
        case SearchMethod::Linear:
            return key * kLinearComparisonNs;
        case SearchMethod::Hash:
            return kHashKeyNs / 2;
        case SearchMethod::Binary:
            break;
    }
    return kBinarySearchNs;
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
                                       const std::function<void(double)>& progressed,
                                       double loadFactor) {
    // One table for every method: at a million keys it is the measurement's memory.
    const SearchTable table = SearchTable::Ascending(keys);
    SizeFigures figures{keys, loadFactor, {}};
    double done = 0;
    for (std::size_t m = 0; m < kSizeMethods.size(); ++m) {
        const std::optional<MethodFigures> method =
            Measure(PlanFor(kSizeMethods.at(m), keys, loadFactor), table, stop, progressed, done);
        if (!method) {
            return std::nullopt;
        }
        figures.methods.at(m) = *method;
    }
    return figures;
}

}  // namespace quorvane
