#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Every text a search shows through Prompt, and how the result messages
// are put together.
// The blanks at either end of the pieces are part of the texts.
namespace quorvane::messages {

// The caption of every prompt: the application's title.
inline constexpr std::string_view kApplicationTitle = "Quorvane";

inline constexpr std::string_view kStepPause = "確認したらOKを押して下さい。";
inline constexpr std::string_view kNotFound = "該当無し";
inline constexpr std::string_view kFoundAt = " 番目に存在( ";
inline constexpr std::string_view kProbesTaken = " 回で探索しました)";
inline constexpr std::string_view kHashValueIs = "ハッシュ値は ";
inline constexpr std::string_view kHashStepPause = " です。確認したらOKを押して下さい。";
inline constexpr std::string_view kHashFoundAt = " 番目に存在";

// Plain decimal: no sign, no leading zeros or blanks, no separators.
std::string Decimal(int number);

// 「3 番目に存在( 3 回で探索しました)」
std::string Found(int address, int probes);
// 「ハッシュ値は 7 です。確認したらOKを押して下さい。」
std::string HashValue(int hash);
// 「7 番目に存在」
std::string HashFound(int address);

// A prompt a search shows, kept as its figures until someone needs its words: a search that
// only counts never writes them.
struct Message {
    enum class Kind : std::uint8_t { StepPause, HashValue, Found, HashFound, NotFound };
    Kind kind = Kind::StepPause;
    int address = 0;
    int probes = 0;

    [[nodiscard]] std::string Text() const;
};

}  // namespace quorvane::messages
