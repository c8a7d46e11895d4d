#include "form2.h"

#include "design.h"

namespace quorvane {
namespace {

using controls::LabelDesign;

// clang-format off
constexpr char kCaption[] = "探索法とは";

//                                name        left  top   width height  points bold   colour
//                                text
// Label1 is 15 twips taller than first drawn: the stand-in face's brackets reach further down.
constexpr LabelDesign kLabel1{    "Label1",   {1200,  120, 3735,  870}, 14.25, true,  &design::kBlue,
                                  "探索法とは、格納されているデータを捜す(探索)する為の方法(やり方)のことです。"};
constexpr LabelDesign kLabel2{    "Label2",   { 240, 1200, 2895,  255}, 12.0,  false, nullptr,
                                  "このアプリケーションでは、"};
constexpr LabelDesign kLabel3{    "Label3",   { 480, 1560, 2175,  375}, 14.25, true,  &design::kRed,
                                  "①線形探索法"};
constexpr LabelDesign kLabel4{    "Label4",   { 480, 2040, 1935,  375}, 14.25, true,  &design::kRed,
                                  "②２分探索法"};
constexpr LabelDesign kLabel5{    "Label5",   { 480, 2520, 2415,  375}, 14.25, true,  &design::kRed,
                                  "③ハッシュ表探索"};
constexpr LabelDesign kLabel6{    "Label6",   { 240, 3000, 3255,  255}, 12.0,  false, nullptr,
                                  "の３種類を用意しております。"};

constexpr LabelDesign kLabels[] = {kLabel1, kLabel2, kLabel3, kLabel4, kLabel5, kLabel6};
// clang-format on

}  // namespace

Form2::Form2(QWidget* parent) : ExplanationWindow("Form2", kCaption, kLabels, parent) {}

}  // namespace quorvane
