#include "size_texts.h"

#include <cmath>
#include <cstdint>

#include "csv.h"
#include "messages.h"
#include "text_style.h"

namespace quorvane::size_texts {
namespace {

using text_style::Grouped;

// 「1,000 回」, and （標本） after a figure of a sample.
std::string Times(int count, bool sampled) {
    return Grouped(std::int64_t{count}) + " 回" +
           (sampled ? "（" + std::string(kSampled) + "）" : "");
}

std::string Cell(std::string figure, bool sampled) {
    return sampled ? figure + " " + std::string(kSampled) : figure;
}

// Plain digits, the mean to one decimal place, as a spreadsheet reads numbers.
std::string Plain(double mean) {
    std::string tenths = std::to_string(std::llround(mean * 10));
    if (tenths.size() < 2) {
        tenths.insert(0, 1, '0');
    }
    return tenths.insert(tenths.size() - 1, ".");
}

}  // namespace

std::string_view SpokenName(SearchMethod method) {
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
    return Grouped(std::int64_t{keys}) + " 個";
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
    std::string sentence = "データが " + Keys(figures.keys) + "のとき、いちばん多い比較の回数は";
    for (std::size_t m = 0; m < kSizeMethods.size(); ++m) {
        const MethodFigures& method = figures.methods.at(m);
        sentence += (m == 0 ? "" : "、") + std::string(SpokenName(kSizeMethods.at(m))) + "で " +
                    Times(method.most, method.sampled);
    }
    return sentence + "です。";
}

std::string GrowthSentence(const SizeFigures& smaller, const SizeFigures& larger) {
    if (smaller.keys <= 0 || larger.keys <= smaller.keys || larger.keys % smaller.keys != 0) {
        return {};
    }
    const MethodFigures& before = smaller.Of(SearchMethod::Binary);
    const MethodFigures& after = larger.Of(SearchMethod::Binary);
    const int grown = after.most - before.most;
    std::string sentence = "データが " + messages::Decimal(larger.keys / smaller.keys) +
                           " 倍になっても、" + std::string(SpokenName(SearchMethod::Binary)) +
                           "のいちばん多い回数は";
    sentence += grown > 0 ? " " + Times(grown, false) + "しか増えません" : "増えません";
    return sentence + "（" + Keys(smaller.keys) + "で " + Times(before.most, false) + "、" +
           Keys(larger.keys) + "で " + Times(after.most, false) + "）。";
}

std::string SampleSentence(const std::vector<SizeFigures>& sizes) {
    std::string sentence;
    for (std::size_t m = 0; m < kSizeMethods.size(); ++m) {
        std::string which;
        for (const SizeFigures& size : sizes) {
            if (size.methods.at(m).sampled) {
                which += (which.empty() ? "" : "と ") + Keys(size.keys);
            }
        }
        if (!which.empty()) {
            sentence += std::string(SpokenName(kSizeMethods.at(m))) + "の " + which +
                        "の最大と平均は、最初から最後まで等間隔に選んだ " + Keys(kSampleKeys) +
                        "のキーで測った値です（" + std::string(kSampled) + "）。";
        }
    }
    return sentence;
}

std::vector<std::string> Sentences(const std::vector<SizeFigures>& sizes) {
    std::vector<std::string> sentences;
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
    return sentences;
}

std::vector<std::vector<std::string>> Rows(const std::vector<SizeFigures>& sizes) {
    std::vector<std::string> header{std::string(kKeysHeader)};
    for (const SearchMethod method : kSizeMethods) {
        const std::string name(MethodName(method));
        for (const std::string_view figure : {kMost, kMean, kMissing}) {
            header.push_back(name + " " + std::string(figure));
        }
        header.push_back(name + " 測り方");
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
            text += (i == 0 ? "" : "\t") + row[i];
        }
        text += "\n";
    }
    return text;
}

std::string TypeASize() {
    return Grouped(std::int64_t{kFewestKeys}) + "〜" + Grouped(std::int64_t{kMostKeys}) +
           " の整数を入力して下さい。";
}

std::string NotASize(std::string_view typed, bool number) {
    if (typed.empty()) {
        return TypeASize();
    }
    return text_style::Quoted(typed) + (number ? "は範囲の外です。" : "は整数ではありません。") +
           TypeASize();
}

}  // namespace quorvane::size_texts
