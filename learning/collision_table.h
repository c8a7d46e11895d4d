#pragma once

// Hashing with collisions, for a table of the learner's own keys: a hash table of M cells
// (addresses 1 to M), one of two hash functions, and one of two ways to handle keys that
// collide — linear probing (the next address, M wrapping round to 1) or chaining (each address
// holds a list). Each operation (insert, search, delete) runs here once, into the cells it
// looked at (`Look`) and what came of it; its prompts' texts and the cells' colours at each
// pause are made from those looks (CollisionSteps), and the measured averages (MeasureAverages)
// count the same looks. The widget only walks the steps. No Qt.
//
// A key's code: a whole number's value where the table holds whole numbers; otherwise the sum
// of its characters' code page 932 codes, each read unsigned (a single-byte character 0 to 255,
// a double-byte one its two bytes, lead byte high: 「あ」 is 0x82A0 = 33440). Unsigned, unlike
// the main window's 16-bit code, so that a sum only grows and every key lands in 1 to M; for a
// single letter "A" to "Z" the two agree, so with M = 26 and the first function the letters go
// where the main window puts them. The remainder is never negative (a negative whole number's
// too), so that every key has an address.

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "storage_table.h"

namespace quorvane {

inline constexpr int kFewestCells = 2;
inline constexpr int kMostCells = 1000;

enum class HashRule : std::uint8_t {
    Offset13,  // (文字コード + 13) を M で割った余り + 1: the main window's, for M = 26
    Plain,     // 文字コード を M で割った余り + 1
};
enum class Collision : std::uint8_t { LinearProbing, Chaining };

// The words the settings are chosen by.
std::string RuleName(HashRule rule);
std::string_view CollisionName(Collision collision);

struct HashSettings {
    int cells = 26;  // M
    HashRule rule = HashRule::Offset13;
    Collision collision = Collision::LinearProbing;
    friend bool operator==(const HashSettings&, const HashSettings&) = default;
};

// A key's code (see above); empty for a text with a character code page 932 lacks, or none.
std::optional<std::int64_t> CodeOf(std::string_view key, bool wholeNumbers);
// The address 1 to M of a code.
int HashOf(std::int64_t code, const HashSettings& settings);
// How a key's hash value is worked out, in words: 「「AB」の文字コードは 65 + 66 = 131 です。
// (131 + 13) を 10 で割った余りは 4 なので、ハッシュ値は 4 + 1 = 5 です。」
std::string HashWorking(std::string_view key, bool wholeNumbers, const HashSettings& settings);

// What one cell holds.
struct HashCell {
    std::vector<std::string> keys;  // linear probing: at most one; chaining: the list in order
    bool deleted = false;           // linear probing: a key was here and was deleted
    [[nodiscard]] bool Empty() const { return keys.empty() && !deleted; }
    friend bool operator==(const HashCell&, const HashCell&) = default;
};

// One look an operation took, in order.
struct Look {
    enum class Saw : std::uint8_t {
        Empty,    // an empty cell, or an empty list
        Deleted,  // a 削除済み cell
        Other,    // a cell, or a list's key, holding another key
        Match,    // the key itself
        ListEnd,  // past the last key of a list
        Room,     // where an insert puts the key: an empty or 削除済み cell, or a list's end
    };
    int address = 0;
    int position = 0;  // chaining: the key's place in the list, from 1; 0 for the list as a whole
    Saw saw = Saw::Empty;
    // The key seen, where there was one; for Room, the list it joins (chaining) or 削除済み
    // where it takes a 削除済み cell (linear probing).
    std::string seen;
    bool probe = true;  // counted as a probe (see ProbesOf)
    friend bool operator==(const Look&, const Look&) = default;
};

enum class Operation : std::uint8_t { Insert, Search, Delete };

struct OperationRun {
    Operation operation = Operation::Search;
    std::string key;
    int hash = 0;  // 0 where the key has no code
    std::vector<Look> looks;
    enum class Outcome : std::uint8_t {
        Stored,         // inserted at `address`
        AlreadyStored,  // an insert that met the key itself
        Full,           // an insert refused: linear probing, no empty or 削除済み cell
        NoCode,         // the key has no code
        Found,          // a search or delete found it at `address`
        NotFound,
        Deleted,  // deleted from `address`
    };
    Outcome outcome = Outcome::NotFound;
    int address = 0;
    bool explainsDeletion = false;  // the first 削除済み cell of the table: its reason is given
};

// How many probes the looks count, as the textbook's formulas count them: under linear probing
// every cell looked at, the empty one that ends a failed search included; under chaining every
// key of the list compared with the key (an empty list: none).
int ProbesOf(const OperationRun& run);

class CollisionTable {
public:
    // Any M from 1 on: the learner's tables take kFewestCells to kMostCells, the データの大きさ
    // tab's as many as its keys and load factor need.
    CollisionTable(HashSettings settings, bool wholeNumbers);

    [[nodiscard]] const HashSettings& Settings() const { return settings_; }
    [[nodiscard]] bool WholeNumbers() const { return wholeNumbers_; }
    [[nodiscard]] const HashCell& Cell(int address) const;
    // n, the keys stored (a 削除済み cell holds none), and α = n / M.
    [[nodiscard]] int Stored() const { return stored_; }
    [[nodiscard]] double LoadFactor() const;

    OperationRun Insert(std::string_view key);
    [[nodiscard]] OperationRun Search(std::string_view key) const;
    OperationRun Delete(std::string_view key);

    friend bool operator==(const CollisionTable&, const CollisionTable&) = default;

private:
    [[nodiscard]] int Next(int address) const { return address % settings_.cells + 1; }
    // Looks for the key as a search does, adding its looks to the run.
    // The run begun: the key's hash value, or the outcome NoCode where it has no code.
    [[nodiscard]] OperationRun Hashed(Operation operation, std::string_view key) const;
    void Find(OperationRun& run) const;

    HashSettings settings_;
    bool wholeNumbers_ = false;
    std::vector<HashCell> cells_;  // by address - 1
    int stored_ = 0;
    bool deletedOnce_ = false;
};

// The cell's text: the key, 「A → K → U」, 「削除済み」, or nothing.
inline constexpr std::string_view kDeletedWord = "削除済み";
std::string CellText(const HashCell& cell);

// The operations written as the entrance examination writes algorithms (procedures.h's
// notation): T[1]〜T[M] the hash table, n the keys stored. A delete searches as the search does,
// then marks the cell 削除済み (linear probing) or takes the key out of its list (chaining).
struct CollisionProcedure {
    std::vector<std::string> comments;  // "# …"
    std::vector<std::string> lines;     // numbered: "(4) T[i] != \"\" … の間，繰り返す:"
};
const CollisionProcedure& ProcedureFor(Operation operation, const HashSettings& settings);
// The comments and lines, each ending in a line feed.
std::string CollisionProcedureText(Operation operation, const HashSettings& settings);

// One pause of an operation walked on screen.
struct CollisionStep {
    std::string text;  // the prompt
    // The colours of the cells this step marks (every other cell white), as the main window
    // colours: green for the key's hash value, red for the cell looked at now.
    std::vector<std::pair<int, CellColor>> colors;
    int probes = 0;  // the counter at this step
    // Whether the table shows the operation's change from this step on.
    bool changed = false;
    // The line of ProcedureFor(run.operation, settings) the step stands at, and the variables
    // as the procedure names them: {"kagi", "\"K\""}, {"h", "6"}, {"i", "7"}.
    std::optional<std::size_t> line;
    std::vector<std::pair<std::string, std::string>> variables;
};

// What the record says of keys stored together, with no step shown:
// 「残りの 24 個のデータをまとめて格納しました。」
std::string StoredTogether(int keys);

// The operation's pauses, a prompt each; `working` puts how the hash value is worked out first.
std::vector<CollisionStep> CollisionSteps(const OperationRun& run, const HashSettings& settings,
                                          std::string_view working = {});

// 予想モード: before an operation is walked, the learner predicts where an insert puts its key
// (「どのアドレスに入りますか？」) or how many probes a search or delete takes
// (「何回調べますか？」); after it, the feedback says whether that was right and why, from the
// operation's own looks. No question where there is nothing to predict (a refused insert, a
// key without a code).
struct CollisionQuestion {
    std::string text;
    int answer = 0;
    int first = 0;  // the smallest answer that makes sense: address 1, or 0 probes
};
std::optional<CollisionQuestion> QuestionFor(const OperationRun& run);
// 「正解です。」 or 「不正解です。正しくは 7 です。」 (with no answer, 「正しくは 7 です。」), then
// why.
std::string Feedback(const OperationRun& run, std::optional<int> predicted);

// The average probes measured on tables of kMeasuredCells cells filled with random keys (a
// fixed seed) to a load factor, against the textbook's formulas.
inline constexpr int kMeasuredCells = 1000;
inline constexpr std::uint32_t kMeasureSeed = 20261213;
inline constexpr int kMeasureTables = 10;      // tables filled, each with keys of its own
inline constexpr int kMissingPerTable = 1000;  // missing keys searched for in each

// Stores random whole numbers in `table` until it holds `keys`: std::mt19937's raw output,
// which is the same on every platform (the standard distributions' is not). Returns the keys
// added, in order; empty where `stop` said so. `stored` hears each one.
std::optional<std::vector<std::string>> FillRandomly(CollisionTable& table, int keys,
                                                     std::mt19937& random,
                                                     const std::function<bool()>& stop = {},
                                                     const std::function<void()>& stored = {});

struct AverageProbes {
    double alpha = 0;
    double stored = 0;   // mean over every stored key
    double missing = 0;  // mean over random keys not stored
    double storedFormula = 0;
    double missingFormula = 0;
};
// The load factors measured: 0.1 to 0.9, and 1.0 under chaining.
std::vector<double> MeasuredLoadFactors(Collision collision);
double StoredFormula(Collision collision, double alpha);
double MissingFormula(Collision collision, double alpha);
AverageProbes MeasureAverage(Collision collision, double alpha);
std::vector<AverageProbes> MeasureAverages(Collision collision);
// The formulas in words, and what a probe is, said beside the figure.
std::string FormulaText(Collision collision);
std::string ProbeCountText(Collision collision);

}  // namespace quorvane
