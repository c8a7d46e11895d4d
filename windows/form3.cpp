#include "form3.h"

#include "design.h"

namespace quorvane {
namespace {

using controls::LabelDesign;

// clang-format off
constexpr char kCaption[] = "使用上の決まり";

//                                name        left  top   width height  points bold   colour
//                                text
constexpr LabelDesign kLabel2{    "Label2",   {1080,  360, 2895,  255}, 12.0,  false, nullptr,
                                  "このアプリケーションでは、"};
constexpr LabelDesign kLabel3{    "Label3",   {1200,  720, 3495, 2295}, 12.75, true,  &design::kRed,
                                  "英字Ａ～Ｚの大文字がアドレス１～26に格納されています。 "
                                  "従って、英字Ａ～Ｚの大文字を入力すれば検索が可能となります。"
                                  "無いものを入力した場合は検索されない旨のメッセージが出ます。"
                                  "では、それぞれの探索法によるアルゴリズムの違いをお楽しみ下さい。"};

constexpr LabelDesign kLabels[] = {kLabel2, kLabel3};
// clang-format on

}  // namespace

Form3::Form3(QWidget* parent) : ExplanationWindow("Form3", kCaption, kLabels, parent) {}

}  // namespace quorvane
