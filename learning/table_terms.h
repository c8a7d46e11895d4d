#pragma once

// What the lesson's texts say of the table a search runs on: how many keys it holds, where its
// sentinel's row is, its hash function's figures, and what its keys are called. The main
// window's table holds letters (文字); a table of the learner's own holds data (データ, each one
// an 要素). Every listener of the lesson reads the same terms, set once before each search.

#include <string>
#include <string_view>

#include "hash_search.h"
#include "search_table.h"
#include "storage_table.h"

namespace quorvane {

struct TableTerms {
    int size = kLastDataAddress;
    HashFunction hash;
    bool ownData = false;  // a table of the learner's own keys, not the main window's letters
    int table = 0;         // 0 for the letters; n for the learner's n-th table (Lesson)

    // The main window's table.
    static const TableTerms& Letters();
    static TableTerms Of(const SearchTable& table);
    friend bool operator==(const TableTerms&, const TableTerms&) = default;

    [[nodiscard]] int Sentinel() const { return size + 1; }
    [[nodiscard]] bool IsDataAddress(int address) const {
        return address >= kFirstAddress && address <= size;
    }
    // What a key of the table is called: 「文字」 or 「データ」.
    [[nodiscard]] std::string_view Item() const { return ownData ? "データ" : "文字"; }
    // The key searched for: 「探索文字」 or 「探索データ」.
    [[nodiscard]] std::string KeyName() const { return "探索" + std::string(Item()); }
    // A key kept in the table: 「格納文字」 or 「格納データ」.
    [[nodiscard]] std::string StoredName() const { return "格納" + std::string(Item()); }
};

}  // namespace quorvane
