/*
 * Reads the learner's keys into a table. The file path first checks the size, each line's bytes
 * and NUL bytes. It then takes the lines as UTF-8 if every line is well formed, and otherwise
 * re-reads every line as Shift_JIS. Both typed text and files end in KeysOfLines, which trims each
 * key and checks its length and the key count. Each refusal carries the 1-based line and a reason.
 * OwnTable turns the accepted keys into a numeric table only when every key reads back as the same
 * whole number.
 */
#include "own_keys.h"

#include <algorithm>

#include "key_code.h"
#include "messages.h"
#include "storage_table.h"
#include "text_style.h"
#include "utf8.h"

namespace quorvane {
namespace {

using messages::Decimal;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kKept = "今の表はそのままです。";

std::string LineWords(int line) {
    // Makes the 1-based line-number prefix that starts a per-line refusal.
    return Decimal(line) + " 行目: ";
}

// The number of characters of well-formed UTF-8; empty where it is not.
std::optional<int> Utf8Length(std::string_view text) {
    // Empty text counts as 0 characters; one malformed character makes the whole text fail.
    int characters = 0;
    while (!text.empty()) {
        const Utf8Character c = FirstCharacter(text);
        if (!c.code) {
            return std::nullopt;
        }
        text.remove_prefix(c.length);
        ++characters;
    }
    return characters;
}

// A Shift_JIS line as UTF-8; empty where a byte or pair has no character.
std::optional<std::string> FromShiftJis(std::string_view line) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto lead = static_cast<unsigned char>(line[i]);
        std::uint16_t code = lead;
        // These lead bytes start a two-byte character; any other byte is looked up alone, so a
        // single byte with no character also fails.
        const bool doubleByte = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
        if (doubleByte) {
            // A lead byte at the line's end has no trailing byte to pair with.
            if (i + 1 >= line.size()) {
                return std::nullopt;
            }
            // The pair becomes one code, lead in the high byte: 0x82 then 0xA0 gives 0x82A0.
            code = static_cast<std::uint16_t>(lead << 8 | static_cast<unsigned char>(line[++i]));
        }
        const std::optional<char32_t> character = Cp932Character(code);
        if (!character) {
            return std::nullopt;
        }
        text += EncodeUtf8(*character);
    }
    return text;
}

// Splits on LF and drops one CR before it, so "a\r\nb\n" gives {"a", "b"}. A final LF adds no
// empty line, but blank lines in between are kept, so line numbers match the file.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The first field of a CSV line: up to the first comma, or a quoted field with "" for a quote.
std::string FirstColumn(std::string_view line) {
    if (!line.starts_with('"')) {
        return std::string(line.substr(0, line.find(',')));
    }
    std::string field;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            if (i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
                continue;
            }
            break;
        }
        field += line[i];
    }
    return field;
}

// Trims only spaces and tabs.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

KeysRead Refused(std::string reason) {
    // Every refusal ends by saying the current table is kept.
    return {std::nullopt, reason + std::string(kKept)};
}

// The keys of UTF-8 lines, the first column of each where `csv`.
KeysRead KeysOfLines(const std::vector<std::string>& lines, bool csv) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        const std::string field = csv ? FirstColumn(lines[i]) : lines[i];
        const std::string_view key = Trimmed(field);
        if (key.empty()) {
            continue;
        }
        const std::optional<int> length = Utf8Length(key);
        if (!length) {
            return Refused(LineWords(line) + "UTF-8 として読めない文字があります。");
        }
        if (*length > kLongestOwnKey) {
            return Refused(LineWords(line) + text_style::Quoted(key) + "は " + Decimal(*length) +
                           " 文字あります。データは " + Decimal(kLongestOwnKey) +
                           " 文字までです。");
        }
        // Checked before adding, so exactly kMostOwnKeys keys pass and the next non-blank key is
        // refused.
        if (static_cast<int>(keys.size()) == kMostOwnKeys) {
            return Refused(LineWords(line) + Decimal(kMostOwnKeys + 1) +
                           " 個目のデータです。データは " + Decimal(kMostOwnKeys) +
                           " 個までです。");
        }
        keys.emplace_back(key);
    }
    if (keys.empty()) {
        return Refused("データがありません。1 行に 1 個ずつ入れて下さい。");
    }
    return {OwnTable(std::move(keys)), {}};
}

}  // namespace

SearchTable OwnTable(std::vector<std::string> keys) {
    // The hash uses the key count as N, so a table of 10 keys hashes into 10 addresses.
    const HashFunction hash{kHashOffset, static_cast<int>(keys.size())};
    std::vector<std::int64_t> numbers;
    for (const std::string& key : keys) {
        // Only a number written as the table would show it: "007" stays a text.
        const std::optional<std::int64_t> number = WholeNumber(key);
        // One key that is not a whole number, or does not read back the same as "007" does not,
        // turns the whole table into texts.
        if (!number || std::to_string(*number) != key) {
            return SearchTable::OfTexts(std::move(keys), {}, hash);
        }
        numbers.push_back(*number);
    }
    return SearchTable::OfNumbers(std::move(numbers), hash);
}

KeysRead KeysFromText(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string_view line : Lines(text)) {
        lines.emplace_back(line);
    }
    return KeysOfLines(lines, false);
}

KeysRead KeysFromFile(std::string_view bytes) {
    // The size is checked before the byte order mark or any line is looked at.
    if (bytes.size() > kMostKeyFileBytes) {
        return Refused("ファイルが大きすぎます（" + Decimal(static_cast<int>(kMostKeyFileBytes)) +
                       " バイトまで）。");
    }
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    const std::vector<std::string_view> raw = Lines(bytes);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // The byte limit and the NUL check apply to the raw bytes, before either encoding is
        // tried.
        if (raw[i].size() > kLongestKeyLine) {
            return Refused(LineWords(static_cast<int>(i) + 1) + "行が長すぎます（" +
                           Decimal(static_cast<int>(kLongestKeyLine)) + " バイトまで）。");
        }
        if (raw[i].find('\0') != std::string_view::npos) {
            return Refused(LineWords(static_cast<int>(i) + 1) +
                           "文字ではないバイトがあります。テキストファイルではないようです。");
        }
    }
    // UTF-8 where every line is; otherwise Shift_JIS where every line is. A line feed is the same
    // byte in both, and never part of a Shift_JIS pair.
    std::vector<std::string> lines;
    std::optional<std::size_t> notUtf8;
    // The scan stops at the first line that is not UTF-8; its index is what the refusal names.
    for (std::size_t i = 0; i < raw.size() && !notUtf8; ++i) {
        if (Utf8Length(raw[i])) {
            lines.emplace_back(raw[i]);
        } else {
            notUtf8 = i;
        }
    }
    if (notUtf8) {
        lines.clear();
        // Every line is re-read as Shift_JIS, even lines that were valid UTF-8. A failure names
        // the first non-UTF-8 line, which may differ from the line that failed here.
        for (std::size_t i = 0; i < raw.size(); ++i) {
            std::optional<std::string> line = FromShiftJis(raw[i]);
            if (!line) {
                return Refused(
                    LineWords(static_cast<int>(*notUtf8) + 1) +
                    "UTF-8 でもシフトJISでも読めません。UTF-8 かシフトJISで保存したファイル"
                    "を開いて下さい。");
            }
            lines.push_back(std::move(*line));
        }
    }
    // Files are always read as CSV, unlike typed text.
    return KeysOfLines(lines, true);
}

const std::vector<OwnExample>& OwnExamples() {
    // Built once on the first call; the returned reference stays valid for the program's life.
    static const std::vector<OwnExample> examples{
        {"英字 26 個",
         "A\nB\nC\nD\nE\nF\nG\nH\nI\nJ\nK\nL\nM\nN\nO\nP\nQ\nR\nS\nT\nU\nV\nW\nX\nY\nZ\n"},
        // Not in order, so that sorting them shows numbers compared as numbers.
        {"出席番号 10 個", "12\n3\n25\n8\n30\n1\n17\n10\n2\n21\n"},
        {"名前 10 個",
         "さとう\nあおき\nなかの\nいしだ\nもりた\nくどう\nはやし\nおかだ\nみずの\nふじい\n"},
    };
    return examples;
}

std::string KeysText(const SearchTable& table) {
    std::string text;
    // Writes one key per line for each address from kFirstAddress to Size, in table order.
    for (int address = kFirstAddress; address <= table.Size(); ++address) {
        text += table.Key(address) + "\n";
    }
    return text;
}

}  // namespace quorvane
