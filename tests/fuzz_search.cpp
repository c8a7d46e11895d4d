// libFuzzer target: any bytes as the key, through all three searches. Checks what must hold
// for every key, stored or not, valid text or not.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "binary_search.h"
#include "hash_search.h"
#include "linear_search.h"
#include "recording_display.h"

namespace {

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

bool IsPlainDecimal(const std::string& text) {
    if (text.empty() || text.size() > 2 || text.front() == '0') {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return std::stoi(text) <= quorvane::kSentinelAddress;
}

bool IsResult(const std::string& prompt) {
    return prompt == "該当無し" || prompt.find(" 番目に存在") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string key(reinterpret_cast<const char*>(data), size);  // NOLINT
    for (const auto& search :
         {quorvane::LinearSearch, quorvane::BinarySearch, quorvane::HashSearch}) {
        quorvane::testing::RecordingDisplay display(key);
        search(display);

        Require(display.OutOfTable().empty(), "an address outside 1 to 27 was touched");
        const auto& prompts = display.Prompts();
        Require(!prompts.empty() && IsResult(prompts.back()), "the last prompt is no result");
        for (std::size_t i = 0; i + 1 < prompts.size(); ++i) {
            Require(!IsResult(prompts[i]), "a result prompt before the last");
        }
        Require(display.Table().Letter(quorvane::kSentinelAddress) == "[", "row 27 not restored");
        Require(display.Table().Color(quorvane::kSentinelAddress) == quorvane::CellColor::White,
                "row 27 left coloured");
        Require(IsPlainDecimal(display.ProbeCount()), "counter is no plain decimal");
    }
    return 0;
}
