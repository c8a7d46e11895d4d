/*
 * Measures how many probes each search method makes, by calling CountProbes for each key, and sums
 * the results up per method. The main window's table is measured for the keys of its data
 * addresses plus "a". A learner's table is measured for each distinct stored key, in stored order,
 * plus, for a table of numbers, one number larger than any stored. Summarize averages and takes
 * the maximum over the rows marked stored only.
 */
#include "probe_counts.h"

#include <algorithm>

#include "storage_table.h"

namespace quorvane {
namespace {

bool IsStored(std::string_view key) {
    const SearchTable& table = SearchTable::Letters();
    for (int address = kFirstAddress; address <= table.Size(); ++address) {
        if (table.Key(address) == key) {
            return true;
        }
    }
    return false;
}

}  // namespace

int CountProbes(SearchMethod method, std::string_view key) {
    return CountProbes(method, SearchTable::Letters(), key);
}

std::vector<std::string> ComparedKeys() {
    std::vector<std::string> keys;
    for (int address = kFirstAddress; address <= kLastDataAddress; ++address) {
        keys.push_back(InitialLetter(address));
    }
    keys.emplace_back("a");
    return keys;
}

std::vector<KeyProbes> MeasureProbes() {
    std::vector<KeyProbes> rows;
    for (std::string& key : ComparedKeys()) {
        KeyProbes row{std::move(key), false, {}};
        // Stored is found by scanning the Letters table, so "a" comes out false unless that table
        // holds it.
        row.stored = IsStored(row.key);
        for (const SearchMethod method : kSearchMethods) {
            row.probes.at(MethodIndex(method)) = CountProbes(method, row.key);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<KeyProbes> MeasureProbes(const SearchTable& table) {
    std::vector<std::string> keys;
    for (int address = kFirstAddress; address <= table.Size(); ++address) {
        std::string key = table.Key(address);
        // The linear find keeps only the first occurrence of a repeated key, so each key gets one
        // row.
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            keys.push_back(std::move(key));
        }
    }
    // Rows before this index are stored keys; only the number added below is not.
    const std::size_t stored = keys.size();
    if (table.Order() == KeyOrder::Number && !keys.empty()) {
        std::int64_t largest = 0;
        for (const std::string& key : keys) {
            // value_or(largest) lets a key without a number leave the maximum unchanged. The
            // maximum starts at 0, so keys 3, 10 and 7 add "11", while all-negative keys add "1".
            largest = std::max(largest, table.MakeKey(key).number.value_or(largest));
        }
        keys.push_back(std::to_string(largest + 1));
    }
    std::vector<KeyProbes> rows;
    rows.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        KeyProbes row{std::move(keys[i]), i < stored, {}};
        for (const SearchMethod method : kSearchMethods) {
            row.probes.at(MethodIndex(method)) = CountProbes(method, table, row.key);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::array<MethodSummary, kSearchMethods.size()> Summarize(const std::vector<KeyProbes>& rows) {
    std::array<MethodSummary, kSearchMethods.size()> summaries{};
    // Not std::ranges::count_if: emscripten 3.1.6's library lacks it.
    const auto stored =
        std::count_if(rows.begin(), rows.end(), [](const KeyProbes& row) { return row.stored; });
    for (std::size_t method = 0; method < summaries.size(); ++method) {
        int total = 0;
        for (const KeyProbes& row : rows) {
            if (row.stored) {
                total += row.probes.at(method);
                summaries.at(method).max =
                    std::max(summaries.at(method).max, row.probes.at(method));
            }
        }
        summaries.at(method).mean =
            stored == 0 ? 0.0 : static_cast<double>(total) / static_cast<double>(stored);
    }
    return summaries;
}

}  // namespace quorvane
