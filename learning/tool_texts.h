#pragma once

// The learning tools' own words, written once here for every front end (the desktop's panel and
// the page's): the menu and the panel, the record's and 手順's captions and buttons, the step
// review's controls and caption, the comparison's table. The words of the prediction mode are in
// prediction_texts.h, the data sizes' in size_texts.h. "&" marks a mnemonic letter and is not
// shown.

#include <array>
#include <string>
#include <string_view>

#include "procedure_tracker.h"
#include "search_methods.h"
#include "step_history.h"

namespace quorvane::tool_texts {

// The menu 学習(L) and the panel that holds the tools as tabs.
inline constexpr std::string_view kMenu = "学習(&L)";
inline constexpr std::string_view kPanelTitle = "学習パネル";
inline constexpr std::string_view kAutoAdvance = "自動で進める";

// Every tool that copies, and the panel's close button.
inline constexpr std::string_view kCopy = "コピー";
inline constexpr std::string_view kClose = "閉じる";

// 探索の記録.
inline constexpr std::string_view kRecordCaption = "探索の記録";
inline constexpr std::string_view kRecordCopyDescription = "記録全体をクリップボードにコピーします";
inline constexpr std::string_view kRecordSave = "保存...";
inline constexpr std::string_view kRecordSaveDescription =
    "記録をテキストまたは CSV のファイルに保存します";
inline constexpr std::string_view kRecordSaveCaption = "探索の記録を保存";
inline constexpr std::string_view kRecordClear = "クリア";
inline constexpr std::string_view kRecordClearDescription = "記録を消します";
// The kinds of file the record saves as.
inline constexpr std::string_view kTextFile = "テキスト";
inline constexpr std::string_view kCsvFile = "CSV";

// 手順.
inline constexpr std::string_view kProcedureCaption = "手順";
inline constexpr std::string_view kVariables = "変数";
inline constexpr std::string_view kValue = "値";
inline constexpr std::string_view kCurrentLine = "現在の行";
inline constexpr std::string_view kRunLine = "前の停止から実行した行";
inline constexpr std::string_view kProcedureCopyDescription =
    "手順をテキストとしてクリップボードにコピーします";
inline constexpr std::string_view kProcedureBeforeSearch =
    "探索を始めると、その探索法の手順を示します";
inline constexpr std::string_view kSearchOver = "探索は終わりました";
// The code's accessible name: 「２分探索法の手順」.
std::string ProcedureName(SearchMethod method);
// Every variable set, as one line: 「hidari = 1, migi = 26, aida = 13, Moji[aida] = "M"」.
std::string VariablesListed(const ProcedureState& state);
// What a screen reader hears of the code: 「現在の行: (7) …。hidari = 1, migi = 26」, or
// 「探索は終わりました」 where no line is current; `variables` as VariablesListed gives them.
std::string ProcedureDescription(std::string_view currentLine, std::string_view variables);

// 探索回数の比較.
inline constexpr std::string_view kComparisonCaption = "探索回数の比較";
inline constexpr std::string_view kComparisonTableName = "探索回数の表";
inline constexpr std::string_view kMeanRow = "平均";
inline constexpr std::string_view kMaxRow = "最大";
// After a key the table does not hold: 「a（無し）」.
inline constexpr std::string_view kNotStored = "（無し）";
inline constexpr std::string_view kChartName = "探索回数のグラフ";
inline constexpr std::string_view kProbeAxis = "探索回数";
inline constexpr std::string_view kKeyAxis = "探索文字";
inline constexpr std::string_view kSaveChart = "画像を保存...";
inline constexpr std::string_view kSaveChartDescription = "グラフを PNG 画像のファイルに保存します";
inline constexpr std::string_view kSaveChartCaption = "グラフを画像として保存";

// The step review's controls.
inline constexpr std::string_view kNoReview =
    "振り返り: なし（探索の行を選ぶと、その時の表を示します）";
inline constexpr std::string_view kBack = "前へ(&B)";
inline constexpr std::string_view kBackDescription = "この探索の一つ前の手順を表に示します";
inline constexpr std::string_view kNext = "次へ(&N)";
inline constexpr std::string_view kNextDescription = "この探索の次の手順を表に示します";
inline constexpr std::string_view kPlay = "再生(&P)";
inline constexpr std::string_view kPause = "一時停止(&P)";
inline constexpr std::string_view kPlayDescription =
    "この探索の手順を一つずつ自動で示します。スペースキーでも一時停止・再開できます";
inline constexpr std::string_view kSpeed = "速さ(&S)";
inline constexpr std::string_view kSpeedDescription =
    "再生と「自動で進める」で、一つの手順を示す時間";
inline constexpr std::string_view kLatest = "最新に戻る(&L)";
inline constexpr std::string_view kLatestDescription =
    "表を最後の探索が終わった時の状態に戻します。Esc キーでも戻ります";

// The speeds of a replay and of 自動で進める, in milliseconds per step; the default first.
inline constexpr int kDefaultInterval = 1000;
inline constexpr std::array kIntervals{500, 1000, 2000, 3000};
// 「0.5 秒」
std::string Seconds(int milliseconds);

// 「振り返り: ２分探索法「K」 2回目／4回」, or 「… 結果／4回」 for the result's step.
std::string ReviewCaption(const StepHistory::Search& search, int probe);
// 「アドレス 13 が赤、6 が白。探索回数 2」: what showing `to` after `from` changed on the table.
std::string ReviewChanges(const TablePicture& from, const TablePicture& to);

}  // namespace quorvane::tool_texts
