/*
 * Turns the データの大きさ tab's measured figures into Japanese text: table cells, the sentences under
 * the table, the rows for a spreadsheet or the clipboard, and the refusal of a typed size. Figures
 * meant for reading go through Grouped, with 標本 after a sample's figure, while Rows keeps plain
 * digits so a spreadsheet reads them as numbers. Sentences chains the four sentence builders in a
 * fixed order. Csv and Tabbed both render the same Rows, so a column added there shows up in both.
 */
#include "size_texts.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "collision_table.h"
#include "csv.h"
#include "messages.h"
#include "text_style.h"

namespace quorvane::size_texts {
namespace {

using text_style::Grouped;

// The pieces one after another. Sentences are built this way: GCC 12 at -O3 warns falsely
// (-Wrestrict) on "literal" + string.
std::string Join(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces) {
        text.append(piece);
    }
    return text;
}

// 「1,000 回」, and （標本） after a figure of a sample.
std::string Times(int count, bool sampled) {
    return Grouped(std::int64_t{count}) + " 回" +
           (sampled ? "（" + std::string(kSampled) + "）" : "");
}

// Used for the most and mean cells; the sampled flag adds a space and 標本, as in 「500,000.5 標本」.
std::string Cell(const std::string& figure, bool sampled) {
    return sampled ? Join({figure, " ", kSampled}) : figure;
}

// Plain digits, the mean to one decimal place, as a spreadsheet reads numbers.
std::string Plain(double mean) {
    // Rounding to tenths before splitting lets a carry reach the whole part: a mean of 2.96 gives
    // 29.6, rounded to 30, written 「3.0」 rather than 「2.10」.
    const long long tenths = std::llround(mean * 10);
    return Join({std::to_string(tenths / 10), ".", std::to_string(tenths % 10)});
}

}  // namespace

std::string_view SpokenName(SearchMethod method) {
    // Only the linear and binary searches get a spoken name of their own; the hash search, and any
    // other value, falls through to MethodName.
    switch (method) {
        case SearchMethod::Linear:
            return "線形探索";
        case SearchMethod::Binary:
            return "二分探索";
        case SearchMethod::Hash:
            break;
    }
    return MethodName(method);
}

std::string Keys(int keys) {
    return Join({Grouped(std::int64_t{keys}), " 個"});
}

std::string MostCell(const MethodFigures& figures) {
    return Cell(Grouped(std::int64_t{figures.most}), figures.sampled);
}

std::string MeanCell(const MethodFigures& figures) {
    return Cell(Grouped(figures.mean), figures.sampled);
}

std::string MissingCell(const MethodFigures& figures) {
    // One search, whatever the sample: always exact.
    return Grouped(std::int64_t{figures.missing});
}

std::string MostSentence(const SizeFigures& figures) {
    std::string sentence =
        Join({"データが ", Keys(figures.keys), "のとき、いちばん多い比較の回数は"});
    // Methods are told in kSizeMethods' column order; only the first goes without a leading 「、」.
    for (std::size_t m = 0; m < kSizeMethods.size(); ++m) {
        const MethodFigures& method = figures.methods.at(m);
        sentence += Join({m == 0 ? "" : "、", SpokenName(kSizeMethods.at(m)), "で ",
                          Times(method.most, method.sampled)});
    }
    return sentence.append("です。");
}

std::string GrowthSentence(const SizeFigures& smaller, const SizeFigures& larger) {
    // Only a strictly larger whole multiple counts: 100 then 1,000 gives 「10 倍」, while 1,000 then
    // 1,500, or a size of zero, gives the empty string that Sentences skips.
    if (smaller.keys <= 0 || larger.keys <= smaller.keys || larger.keys % smaller.keys != 0) {
        return {};
    }
    const MethodFigures& before = smaller.Of(SearchMethod::Binary);
    const MethodFigures& after = larger.Of(SearchMethod::Binary);
    // The binary search's largest probe count is compared; when it does not grow (grown is 0 or
    // less), the sentence says 「増えません」 instead of a count.
    const int grown = after.most - before.most;
    // Times is told false because, by PlanFor's estimate, a binary search over at most kMostKeys
    // keys costs 1,000,000 × 700 ns = 0.7 s, which is under kExactBudgetNs, so it is never
    // sampled.
    return Join({"データが ", messages::Decimal(larger.keys / smaller.keys), " 倍になっても、",
                 SpokenName(SearchMethod::Binary), "のいちばん多い回数は",
                 grown > 0 ? Join({" ", Times(grown, false), "しか増えません"}) : "増えません",
                 "（", Keys(smaller.keys), "で ", Times(before.most, false), "、",
                 Keys(larger.keys), "で ", Times(after.most, false), "）。"});
}

std::string SampleSentence(const std::vector<SizeFigures>& sizes) {
    std::string sentence;
    // One sentence per method that was sampled at any size, naming those sizes joined by 「と」, e.g.
    // 「線形探索の 100,000 個と 1,000,000 個の…」; methods never sampled add nothing.
    for (std::size_t m = 0; m < kSizeMethods.size(); ++m) {
        std::string which;
        for (const SizeFigures& size : sizes) {
            if (size.methods.at(m).sampled) {
                which += Join({which.empty() ? "" : "と ", Keys(size.keys)});
            }
        }
        if (!which.empty()) {
            sentence += Join({SpokenName(kSizeMethods.at(m)), "の ", which,
                              "の最大と平均は、最初から最後まで等間隔に選んだ ", Keys(kSampleKeys),
                              "のキーで測った値です（", kSampled, "）。"});
        }
    }
    return sentence;
}

std::string HashSentence(double loadFactor) {
    std::array<char, 16> alpha{};
    // %g drops trailing zeros, so the load factor prints as the learner chose it; 16 characters
    // hold any %g output.
    std::snprintf(alpha.data(), alpha.size(), "%g", loadFactor);  // 「0.5」, 「0.25」
    return Join({SpokenName(SearchMethod::Hash), "は、乱数の整数 N 個を負荷率 ", alpha.data(),
                 " のハッシュ表（セルは N / ", alpha.data(), " 個、切り上げ。",
                 CollisionName(Collision::LinearProbing), "）に入れて測っています。"});
}

std::vector<std::string> Sentences(const std::vector<SizeFigures>& sizes) {
    std::vector<std::string> sentences;
    // Each growth sentence compares a size with the one before it in the vector, so the order
    // given decides which pairs are compared.
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        sentences.push_back(MostSentence(sizes[i]));
        if (i > 0) {
            if (std::string growth = GrowthSentence(sizes[i - 1], sizes[i]); !growth.empty()) {
                sentences.push_back(std::move(growth));
            }
        }
    }
    if (std::string sample = SampleSentence(sizes); !sample.empty()) {
        sentences.push_back(std::move(sample));
    }
    if (!sizes.empty()) {
        // The hash sentence is written from the first size's load factor alone.
        sentences.push_back(HashSentence(sizes.front().loadFactor));
    }
    return sentences;
}

std::vector<std::vector<std::string>> Rows(const std::vector<SizeFigures>& sizes) {
    // The header has the keys column, then four columns per method in kSizeMethods order; each
    // data row below pushes its cells in the same order, so header and cells line up (13 columns
    // in all).
    std::vector<std::string> header{std::string(kKeysHeader)};
    for (const SearchMethod method : kSizeMethods) {
        for (const std::string_view figure : {kMost, kMean, kMissing, std::string_view("測り方")}) {
            header.push_back(Join({MethodName(method), " ", figure}));
        }
    }
    std::vector<std::vector<std::string>> rows{header};
    for (const SizeFigures& size : sizes) {
        std::vector<std::string> row{messages::Decimal(size.keys)};
        for (const MethodFigures& method : size.methods) {
            row.push_back(messages::Decimal(method.most));
            row.push_back(Plain(method.mean));
            row.push_back(messages::Decimal(method.missing));
            row.emplace_back(method.sampled ? kSampled : kEveryKey);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// csv::Row supplies each row's CR LF ending.
std::string Csv(const std::vector<SizeFigures>& sizes) {
    std::string text;
    for (const std::vector<std::string>& row : Rows(sizes)) {
        text += csv::Row(row);
    }
    return text;
}

std::string Tabbed(const std::vector<SizeFigures>& sizes) {
    std::string text;
    for (const std::vector<std::string>& row : Rows(sizes)) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Cells are joined by tabs with no quoting, one line per row.
            text += Join({i == 0 ? "" : "\t", row[i]});
        }
        text += "\n";
    }
    return text;
}

std::string TypeASize() {
    return Join({Grouped(std::int64_t{kFewestKeys}), "〜", Grouped(std::int64_t{kMostKeys}),
                 " の整数を入力して下さい。"});
}

std::string NotASize(std::string_view typed, bool number) {
    // An empty entry gets only the request; otherwise `number` picks the reason: true means it was
    // a whole number but out of range.
    if (typed.empty()) {
        return TypeASize();
    }
    return Join({text_style::Quoted(typed), number ? "は範囲の外です。" : "は整数ではありません。",
                 TypeASize()});
}

}  // namespace quorvane::size_texts
