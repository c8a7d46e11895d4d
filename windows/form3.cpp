#include "form3.h"

#include "design.h"
#include "window_texts.h"

namespace quorvane {
namespace {

using controls::LabelDesign;

// clang-format off
namespace texts = window_texts;

constexpr const char* kCaption = texts::kRulesCaption.data();

//                                name        left  top   width height  points bold   colour
//                                text
constexpr LabelDesign kLabel2{    "Label2",   {1080,  360, 2895,  255}, 12.0,  false, nullptr,
                                  texts::kRulesIntroduction.data()};
constexpr LabelDesign kLabel3{    "Label3",   {1200,  720, 3495, 2295}, 12.75, true,  &design::kRed,
                                  texts::kRules.data()};

constexpr LabelDesign kLabels[] = {kLabel2, kLabel3};
// clang-format on

}  // namespace

Form3::Form3(QWidget* parent) : ExplanationWindow("Form3", kCaption, kLabels, parent) {}

}  // namespace quorvane
