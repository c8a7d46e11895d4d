#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "search_display.h"
#include "storage_table.h"

namespace quorvane::testing {

// A display without widgets: it starts with the filled table, keeps what the searches write,
// and logs every call as a short token, so a whole search reads as one line:
//   W5 / G5 / R5    SetAddressColor(5, White / Green / Red)
//   ?5              GetLetter(5)
//   =27:C           SetLetter(27, "C")
//   #3              SetProbeCount("3")
//   k               GetSearchKey()
//   [text]          Prompt(text)
// Out-of-table addresses are logged, not read, so a faulty search shows up in the log instead
// of crashing the test.
class RecordingDisplay : public SearchDisplay {
public:
    explicit RecordingDisplay(std::string key = {}) : key_(std::move(key)) {}

    void SetAddressColor(int address, CellColor color) override;
    [[nodiscard]] std::string GetLetter(int address) const override;
    void SetLetter(int address, std::string_view letter) override;
    void SetProbeCount(std::string_view count) override;
    [[nodiscard]] std::string GetSearchKey() const override;
    void SetSearchKey(std::string key) { key_ = std::move(key); }
    void Prompt(std::string_view text) override;
    // Adds a token of the test's own to the log, so that an observer's events show among the
    // display calls.
    void Note(std::string token) { calls_.push_back(std::move(token)); }

    // The log, tokens joined by blanks, with the 26 whitening calls of a clear shown as "clear".
    [[nodiscard]] std::string Log() const;
    [[nodiscard]] const std::vector<std::string>& Calls() const { return calls_; }
    [[nodiscard]] const std::vector<std::string>& Prompts() const { return prompts_; }
    [[nodiscard]] const StorageTable& Table() const { return table_; }
    [[nodiscard]] const std::string& ProbeCount() const { return probeCount_; }
    // Addresses outside 1 to 27 that a search tried to read or colour.
    [[nodiscard]] const std::vector<int>& OutOfTable() const { return outOfTable_; }

private:
    bool Check(int address) const;

    StorageTable table_;
    std::string key_;
    std::string probeCount_;
    std::vector<std::string> prompts_;
    mutable std::vector<std::string> calls_;
    mutable std::vector<int> outOfTable_;
};

}  // namespace quorvane::testing
