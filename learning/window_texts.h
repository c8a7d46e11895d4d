#pragma once

// The words of the main window, the explanation windows and the About window, and the exit
// message: written once here, in UTF-8, for every front end (the desktop's windows and the page
// in a browser). Where the windows are placed and how large they are is each front end's own
// matter; what they say is this. The searches' own prompts are in messages.h, the methods'
// names (the buttons' captions) in search_methods.h.

#include <array>
#include <string_view>

#include "messages.h"

namespace quorvane::window_texts {

// The application's title: every prompt's caption (messages.h), the About window's title.
inline constexpr std::string_view kApplicationTitle = messages::kApplicationTitle;

// The main window.
inline constexpr std::string_view kMainCaptionSuffix = "(線形探索・２分探索・ハッシュ表探索)";
inline constexpr std::string_view kAddressHeading = "アドレス";
inline constexpr std::string_view kLetterHeading = "格納文字";
inline constexpr std::string_view kKeyHeading = "ここに入力して下さい";
inline constexpr std::string_view kCounterUnit = "回";
inline constexpr std::string_view kExitButton = "終了";
// What a screen reader says of the probe counter.
inline constexpr std::string_view kCounterDescription = "探索回数";
// What the buttons tell assistive technology while a search runs or a prompt waits.
inline constexpr std::string_view kWaitingDescription =
    "メッセージへの応答を待っている間は働きません";
// Shown by the exit button (and by closing the main window) before the program ends.
inline constexpr std::string_view kExitMessage = "プログラムを終了します";

// The menu bar. "&" marks the mnemonic letter and is not shown.
inline constexpr std::string_view kUsageMenu = "使用方法(&U)";
inline constexpr std::string_view kOtherMenu = "その他(&H)";
// The menu 表示: the zoom (zoom_steps.h).
inline constexpr std::string_view kViewMenu = "表示(&V)";
inline constexpr std::string_view kZoomIn = "拡大(&I)";
inline constexpr std::string_view kZoomOut = "縮小(&O)";
inline constexpr std::string_view kZoomReset = "標準の大きさ(&R)";
inline constexpr std::string_view kZoomSizes = "大きさ(&Z)";
inline constexpr std::string_view kZoomTooLarge = "これ以上大きくすると画面に収まりません";
inline constexpr std::string_view kPercentSuffix = " %";  // 「125 %」

// Both explanation windows and the About window.
inline constexpr std::string_view kOk = "OK";
inline constexpr std::string_view kHorsePictureName = "馬の絵";
inline constexpr std::string_view kExplanationCloses = "この説明を閉じます";

// "探索法とは": what a search method is. Its caption is also its menu item's.
inline constexpr std::string_view kWhatCaption = "探索法とは";
inline constexpr std::string_view kWhatDefinition =
    "探索法とは、格納されているデータを捜す(探索)する為の方法(やり方)のことです。";
inline constexpr std::string_view kWhatIntroduction = "このアプリケーションでは、";
inline constexpr std::array<std::string_view, 3> kWhatMethods{"①線形探索法", "②２分探索法",
                                                              "③ハッシュ表探索"};
inline constexpr std::string_view kWhatConclusion = "の３種類を用意しております。";

// "使用上の決まり": the rules of use. Its caption is also its menu item's.
inline constexpr std::string_view kRulesCaption = "使用上の決まり";
inline constexpr std::string_view kRulesIntroduction = "このアプリケーションでは、";
inline constexpr std::string_view kRules =
    "英字Ａ～Ｚの大文字がアドレス１～26に格納されています。 "
    "従って、英字Ａ～Ｚの大文字を入力すれば検索が可能となります。"
    "無いものを入力した場合は検索されない旨のメッセージが出ます。"
    "では、それぞれの探索法によるアルゴリズムの違いをお楽しみ下さい。";

// The About window. Its caption is the title followed by kAboutCaptionSuffix; before it loads,
// kAboutDesignCaption, which is also its menu item's.
inline constexpr std::string_view kAboutDesignCaption = "バージョン情報";
inline constexpr std::string_view kAboutCaptionSuffix = "のバージョン情報";
inline constexpr std::string_view kVersion = "Version-1.02 (1999年2月20日作成)";
inline constexpr std::string_view kDescription =
    "このアプリケーションは、データ検索のうち、線形探索法・２分探索法・"
    "ハッシュ表探索のアルゴリズムを理解する為のソフトです。";
inline constexpr std::string_view kCredit = "Produced by Quorvane Project";
inline constexpr std::string_view kIconName = "アプリケーションのアイコン";
inline constexpr std::string_view kAboutCloses = "バージョン情報を閉じます";

}  // namespace quorvane::window_texts
