/*
 * Writes CSV text: Field leaves a field bare unless it holds a comma, quote, CR or LF, and then
 * wraps it in quotes; Row joins fields with commas and ends each row with CR LF.
 */
#include "csv.h"

namespace quorvane::csv {

std::string Field(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        // Each quote inside a quoted field is doubled, so a"b becomes "a""b".
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

std::string Row(const std::vector<std::string>& fields) {
    std::string row;
    for (const std::string& field : fields) {
        if (!row.empty()) {
            row += ',';
        }
        row += Field(field);
    }
    return row + "\r\n";
}

}  // namespace quorvane::csv
