// libFuzzer target: any bytes as the key, through all three searches, with the record listening.
// Checks what must hold for every key, stored or not, valid text or not.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "binary_search.h"
#include "hash_search.h"
#include "lesson_walk.h"
#include "linear_search.h"
#include "recording_display.h"
#include "search_record.h"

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

// Well-formed UTF-8 without control characters: a line that shows as one line.
bool IsCleanLine(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (lead < 0x20 || lead == 0x7F) {
            return false;
        }
        if (lead >= 0x80) {
            length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            if (lead < 0xC2 || lead > 0xF4 || i + length > text.size()) {
                return false;
            }
            for (std::size_t k = 1; k < length; ++k) {
                if ((static_cast<unsigned char>(text[i + k]) & 0xC0U) != 0x80U) {
                    return false;
                }
            }
        }
        i += length;
    }
    return true;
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
        // The lesson (the record among its tools) follows the hash search, whose lines turn most
        // on the key's bytes (its code, its first character, how it is shown); the other
        // searches' lines add only cost.
        quorvane::Lesson lesson;
        const bool recorded = search == quorvane::HashSearch;
        if (recorded) {
            quorvane::testing::WalkLesson(lesson, quorvane::SearchMethod::Hash, display);
        } else {
            search(display);
        }
        const quorvane::SearchRecord& record = lesson.Record();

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

        const auto& lines = record.Lines();
        Require(!recorded || (lines.size() >= 2 && lines.back().text == prompts.back()),
                "the record's last line is not the result prompt");
        for (const quorvane::RecordLine& line : lines) {
            Require(IsCleanLine(line.text), "a record line is not one clean line of UTF-8");
        }
    }
    return 0;
}
