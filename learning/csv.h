#pragma once

// The one way the learning tools write CSV: fields quoted where they hold a separator, a quote
// or a line break; rows ending in CR LF.

#include <string>
#include <string_view>
#include <vector>

namespace quorvane::csv {

// Spreadsheet programs read a CSV file as UTF-8 only when it starts with the byte order mark.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string Field(std::string_view text);
std::string Row(const std::vector<std::string>& fields);

}  // namespace quorvane::csv
