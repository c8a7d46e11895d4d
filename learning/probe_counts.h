#pragma once

// How many probes each search makes for each key of the main window's table, measured by
// running the searches themselves with no display and nobody listening. The comparison window shows
// these figures; nothing of the runs reaches the main window.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "search_methods.h"
#include "search_table.h"

namespace quorvane {

// The probes one search of the main window's table makes for one key: the probe counter's last
// value.
int CountProbes(SearchMethod method, std::string_view key);

struct KeyProbes {
    std::string key;
    bool stored = false;                              // whether the table holds the key
    std::array<int, kSearchMethods.size()> probes{};  // by MethodIndex
};

// "A" to "Z", then "a", which is not stored.
std::vector<std::string> ComparedKeys();

// Every method's probes for every compared key.
std::vector<KeyProbes> MeasureProbes();
// Every method's probes for every key of a table of the learner's own, each key once, in the
// order stored; for a table of numbers, then the number after the largest, which is not stored.
std::vector<KeyProbes> MeasureProbes(const SearchTable& table);

struct MethodSummary {
    double mean = 0;
    int max = 0;
};

// Each method's mean and worst case over the stored keys: those are what a search costs when
// it finds what it looks for. By MethodIndex.
std::array<MethodSummary, kSearchMethods.size()> Summarize(const std::vector<KeyProbes>& rows);

}  // namespace quorvane
