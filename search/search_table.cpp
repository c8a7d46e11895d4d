/*
 * Builds the tables the searches run on, from texts or from whole numbers, and compares a row's
 * key with a search key. A number table compares numerically whenever the search key parses as a
 * whole number, and otherwise falls back to comparing the row's decimal text. Sorting, order
 * checks and duplicate counts use whichever of the two key vectors the table's order selects.
 */
#include "search_table.h"

#include <algorithm>
#include <charconv>

#include "storage_table.h"

namespace quorvane {
namespace {

// 18 nines is below the int64 maximum of about 9.22e18, so from_chars can never overflow; 19
// digits could.
constexpr std::size_t kMostDigits = 18;  // so that every such number fits in 64 bits

}  // namespace

// Only one leading minus is stripped: "-42" gives -42, while "-", "+5", "--5" and "" give nothing.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || digits.size() > kMostDigits) {
        return std::nullopt;
    }
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    std::int64_t value = 0;
    // The whole text, sign included, goes to from_chars. The checks above guarantee it parses, so
    // its result is not inspected.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Numeric order is used only when both texts are whole numbers. For example, "10" against "9"
// gives LetterGreater, whereas a pair like "10" and "x" falls back to the text comparison.
Comparison CompareKeys(std::string_view letter, std::string_view key, KeyOrder order) {
    if (order == KeyOrder::Number) {
        const std::optional<std::int64_t> a = WholeNumber(letter);
        const std::optional<std::int64_t> b = WholeNumber(key);
        if (a && b) {
            return CompareNumbers(*a, *b);
        }
    }
    return Compare(letter, key);
}

const SearchTable& SearchTable::Letters() {
    // Built once, on the first call, as a function-local static: keys "A" to "Z" at 1 to 26 and
    // the sentinel letter for address 27.
    static const SearchTable letters = [] {
        std::vector<std::string> keys;
        for (int address = kFirstAddress; address <= kLastDataAddress; ++address) {
            keys.push_back(InitialLetter(address));
        }
        return OfTexts(std::move(keys), InitialLetter(kSentinelAddress));
    }();
    return letters;
}

SearchTable SearchTable::OfTexts(std::vector<std::string> keys, std::string sentinelLetter,
                                 HashFunction hash) {
    SearchTable table;
    table.texts_ = std::move(keys);
    table.sentinelLetter_ = std::move(sentinelLetter);
    table.hash_ = hash;
    return table;
}

// A number table gets no sentinel letter, so sentinelLetter_ stays empty.
SearchTable SearchTable::OfNumbers(std::vector<std::int64_t> keys, HashFunction hash) {
    SearchTable table;
    table.order_ = KeyOrder::Number;
    table.numbers_ = std::move(keys);
    table.hash_ = hash;
    return table;
}

// Ascending(4) holds 1, 2, 3, 4 at addresses 1 to 4.
SearchTable SearchTable::Ascending(int n) {
    std::vector<std::int64_t> keys(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i] = static_cast<std::int64_t>(i) + 1;
    }
    return OfNumbers(std::move(keys));
}

// Addresses are 1-based, so the sentinel's address N + 1 makes at() throw. Numbers are shown via
// to_string, e.g. -7 as "-7".
std::string SearchTable::Key(int address) const {
    const auto index = static_cast<std::size_t>(address - 1);
    return order_ == KeyOrder::Number ? std::to_string(numbers_.at(index)) : texts_.at(index);
}

bool SearchTable::IsAscending() const {
    // The classic algorithms, not std::ranges: emscripten 3.1.6's library has none.
    return order_ == KeyOrder::Number ? std::is_sorted(numbers_.begin(), numbers_.end())
                                      : std::is_sorted(texts_.begin(), texts_.end());
}

// Both vectors are sorted; the one the order does not use is empty, so sorting it costs nothing.
SearchTable SearchTable::Sorted() const {
    SearchTable sorted = *this;
    // std::string's < is byte order, which for UTF-8 is the order of the code points.
    std::stable_sort(sorted.numbers_.begin(), sorted.numbers_.end());
    std::stable_sort(sorted.texts_.begin(), sorted.texts_.end());
    return sorted;
}

int SearchTable::Duplicates() const {
    // The lambda takes the keys by value, so it sorts a copy. For a, b, a, b, c: the sorted runs a
    // a and b b give 2 + 2 = 4, and the lone c gives 0.
    const auto count = [](auto keys) {
        std::sort(keys.begin(), keys.end());
        int duplicates = 0;
        for (std::size_t i = 0; i < keys.size();) {
            std::size_t j = i + 1;
            while (j < keys.size() && keys[j] == keys[i]) {
                ++j;
            }
            // Every member of a run of two or more counts, not just the extras.
            duplicates += j - i > 1 ? static_cast<int>(j - i) : 0;
            i = j;
        }
        return duplicates;
    };
    return order_ == KeyOrder::Number ? count(numbers_) : count(texts_);
}

// The number is set only in a number table and only when the text parses; "abc" there leaves it
// empty, so Compare falls back to CompareTexts.
SearchKey SearchTable::MakeKey(std::string_view text) const {
    return {std::string(text),
            order_ == KeyOrder::Number ? WholeNumber(text) : std::optional<std::int64_t>{}};
}

// Reached when the key is not a number or the table holds texts; number rows are compared through
// their decimal text. Uses [] rather than at(), so the address must be a data address.
Comparison SearchTable::CompareTexts(int address, const SearchKey& key) const {
    const auto index = static_cast<std::size_t>(address - 1);
    if (order_ == KeyOrder::Number) {
        return quorvane::Compare(std::to_string(numbers_[index]), key.text);
    }
    return quorvane::Compare(texts_[index], key.text);
}

}  // namespace quorvane
