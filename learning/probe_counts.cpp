#include "probe_counts.h"

#include <algorithm>
#include <charconv>

#include "search_display.h"
#include "storage_table.h"

namespace quorvane {
namespace {

// A display nobody sees: a fresh table, the given key, prompts that return at once and no
// observer, so a search run on it changes nothing elsewhere.
class SilentDisplay final : public SearchDisplay {
public:
    explicit SilentDisplay(std::string_view key) : key_(key) {}

    void SetAddressColor(int address, CellColor color) override { table_.SetColor(address, color); }
    [[nodiscard]] std::string GetLetter(int address) const override {
        return table_.Letter(address);
    }
    void SetLetter(int address, std::string_view letter) override {
        table_.SetLetter(address, std::string(letter));
    }
    void SetProbeCount(std::string_view count) override { count_ = count; }
    [[nodiscard]] std::string GetSearchKey() const override { return key_; }
    void Prompt(std::string_view /*text*/) override {}

    // The counter's value; 0 while it is empty.
    [[nodiscard]] int ProbeCount() const {
        int count = 0;
        std::from_chars(count_.data(), count_.data() + count_.size(), count);
        return count;
    }

private:
    StorageTable table_;
    std::string key_;
    std::string count_;
};

bool IsStored(std::string_view key) {
    const StorageTable table;
    for (int address = kFirstAddress; address <= kLastDataAddress; ++address) {
        if (table.Letter(address) == key) {
            return true;
        }
    }
    return false;
}

}  // namespace

int CountProbes(SearchMethod method, std::string_view key) {
    SilentDisplay display(key);
    SearchOf(method)(display);
    return display.ProbeCount();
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
        row.stored = IsStored(row.key);
        for (const SearchMethod method : kSearchMethods) {
            row.probes.at(MethodIndex(method)) = CountProbes(method, row.key);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::array<MethodSummary, kSearchMethods.size()> Summarize(const std::vector<KeyProbes>& rows) {
    std::array<MethodSummary, kSearchMethods.size()> summaries{};
    const auto stored = std::ranges::count_if(rows, &KeyProbes::stored);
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
