/*
 * Supplies Form2's design: its caption and six label designs, handed in table order to
 * ExplanationWindow, which lays them out and adds the shared picture and OK button.
 */
#include "form2.h"

#include "design.h"
#include "window_texts.h"

namespace quorvane {
namespace {

using controls::LabelDesign;

// clang-format off
namespace texts = window_texts;

// ExplanationWindow reads this as UTF-8 for the window title.
constexpr const char* kCaption = texts::kWhatCaption.data();

//                                name        left  top   width height  points bold   colour
//                                text
// Label1 is 15 twips taller than first drawn: the stand-in face's brackets reach further down.
constexpr LabelDesign kLabel1{    "Label1",   {1200,  120, 3735,  870}, 14.25, true,  &design::kBlue,
                                  texts::kWhatDefinition.data()};
// A nullptr colour with regular 12 pt keeps the two framing sentences in the palette's text
// colour, unlike the bold coloured labels around them.
constexpr LabelDesign kLabel2{    "Label2",   { 240, 1200, 2895,  255}, 12.0,  false, nullptr,
                                  texts::kWhatIntroduction.data()};
// Labels 3 to 5 each show one of the three method names, kWhatMethods[0] to [2], at the same left
// edge and 480 twips apart: tops 1560, 2040, 2520.
constexpr LabelDesign kLabel3{    "Label3",   { 480, 1560, 2175,  375}, 14.25, true,  &design::kRed,
                                  texts::kWhatMethods[0].data()};
constexpr LabelDesign kLabel4{    "Label4",   { 480, 2040, 1935,  375}, 14.25, true,  &design::kRed,
                                  texts::kWhatMethods[1].data()};
constexpr LabelDesign kLabel5{    "Label5",   { 480, 2520, 2415,  375}, 14.25, true,  &design::kRed,
                                  texts::kWhatMethods[2].data()};
// The right edge is 240 + 3255 = 3495, left of the OK button's 3960, so the label and the button
// do not touch even though their rows overlap.
constexpr LabelDesign kLabel6{    "Label6",   { 240, 3000, 3255,  255}, 12.0,  false, nullptr,
                                  texts::kWhatConclusion.data()};

// ExplanationWindow creates the labels in this array's order.
constexpr LabelDesign kLabels[] = {kLabel1, kLabel2, kLabel3, kLabel4, kLabel5, kLabel6};
// clang-format on

}  // namespace

Form2::Form2(QWidget* parent) : ExplanationWindow("Form2", kCaption, kLabels, parent) {}

}  // namespace quorvane
