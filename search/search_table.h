#pragma once

// A table the searches look through: N keys at addresses 1 to N, in any order, and a spare
// row at N + 1 for the linear search's sentinel. Keys compare by their character codes or, in
// a table of whole numbers, as numbers; the hash search's function has its figures here too.
// The main window's table ("A" to "Z" at 1 to 26, "[" in the sentinel row at 27) is one such
// table.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hash_search.h"
#include "search_observer.h"

namespace quorvane {

// How keys are ordered and matched.
enum class KeyOrder : std::uint8_t {
    CharacterCode,  // byte order of the UTF-8 texts, which is the order of the code points
    Number,         // whole numbers by value; a text that is no number by character code
};

// A whole number written plainly: an optional minus sign and ASCII digits, at most 18 of them.
std::optional<std::int64_t> WholeNumber(std::string_view text);

// How two whole numbers compare.
constexpr Comparison CompareNumbers(std::int64_t letter, std::int64_t key) {
    if (letter < key) {
        return Comparison::LetterLess;
    }
    return letter == key ? Comparison::Equal : Comparison::LetterGreater;
}

// How `letter` compares with `key` under `order`.
Comparison CompareKeys(std::string_view letter, std::string_view key, KeyOrder order);

// The key a search looks for, read once and made ready to compare.
struct SearchKey {
    std::string text;
    std::optional<std::int64_t> number;  // in a table of numbers, where the key is one
};

class SearchTable {
public:
    // The main window's table.
    static const SearchTable& Letters();
    // Texts at addresses 1 to N, compared by character code; the sentinel row shows
    // `sentinelLetter` while no search runs.
    static SearchTable OfTexts(std::vector<std::string> keys, std::string sentinelLetter = {},
                               HashFunction hash = {});
    // Whole numbers at addresses 1 to N, compared as numbers.
    static SearchTable OfNumbers(std::vector<std::int64_t> keys, HashFunction hash = {});
    // The numbers 1 to n in ascending order.
    static SearchTable Ascending(int n);

    // N, the number of keys; the sentinel's row is N + 1. Inline, as Compare's fast path: a
    // search that only counts calls them at every probe of tables of up to a million keys.
    [[nodiscard]] int Size() const {
        return static_cast<int>(order_ == KeyOrder::Number ? numbers_.size() : texts_.size());
    }
    [[nodiscard]] int SentinelAddress() const { return Size() + 1; }
    [[nodiscard]] bool IsDataAddress(int address) const {
        return address >= 1 && address <= Size();
    }
    [[nodiscard]] KeyOrder Order() const { return order_; }
    [[nodiscard]] HashFunction Hash() const { return hash_; }
    // The key at a data address as its row shows it.
    [[nodiscard]] std::string Key(int address) const;
    // What the sentinel's row shows while no search runs.
    [[nodiscard]] const std::string& SentinelLetter() const { return sentinelLetter_; }

    // Whether each key is no greater than the next, by the table's comparison.
    [[nodiscard]] bool IsAscending() const;
    // The same keys in ascending order by the table's comparison, equal keys in their order.
    [[nodiscard]] SearchTable Sorted() const;
    // How many keys are equal to some other key of the table (two "a" and two "b": 4).
    [[nodiscard]] int Duplicates() const;

    [[nodiscard]] SearchKey MakeKey(std::string_view text) const;
    // How the key at a data address compares with `key`, with no text made for it.
    [[nodiscard]] Comparison Compare(int address, const SearchKey& key) const {
        if (order_ == KeyOrder::Number && key.number) {
            return CompareNumbers(numbers_[static_cast<std::size_t>(address - 1)], *key.number);
        }
        return CompareTexts(address, key);
    }

private:
    SearchTable() = default;
    // Compare where the key or the table is text.
    [[nodiscard]] Comparison CompareTexts(int address, const SearchKey& key) const;

    KeyOrder order_ = KeyOrder::CharacterCode;
    HashFunction hash_;
    std::vector<std::string> texts_;     // by address - 1, for KeyOrder::CharacterCode
    std::vector<std::int64_t> numbers_;  // by address - 1, for KeyOrder::Number
    std::string sentinelLetter_;
};

}  // namespace quorvane
