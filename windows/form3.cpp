#include "form3.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "controls.h"
#include "design.h"

namespace quorvane {
namespace {

using controls::ButtonDesign;
using controls::LabelDesign;
using design::TwipRect;

// clang-format off
constexpr char kCaption[] = "使用上の決まり";
constexpr design::TwipSize kClientSize{5520, 3795};

//                                name        left  top   width height  points bold   colour
//                                text
constexpr LabelDesign kLabel2{    "Label2",   {1080,  360, 2895,  255}, 12.0,  false, nullptr,
                                  "このアプリケーションでは、"};
constexpr LabelDesign kLabel3{    "Label3",   {1200,  720, 3495, 2295}, 12.75, true,  &design::kRed,
                                  "英字Ａ～Ｚの大文字がアドレス１～26に格納されています。 "
                                  "従って、英字Ａ～Ｚの大文字を入力すれば検索が可能となります。"
                                  "無いものを入力した場合は検索されない旨のメッセージが出ます。"
                                  "では、それぞれの探索法によるアルゴリズムの違いをお楽しみ下さい。"};
constexpr ButtonDesign kCommand1{ "Command1", {3960, 3120, 1335,  495},
                                  "OK", "この説明を閉じます"};
// clang-format on

}  // namespace

Form3::Form3(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(kCaption));
    resize(design::Pixels(kClientSize));

    Picture1 = controls::AddPicture(*this, controls::kHorsePicture);
    Label2 = controls::AddLabel(*this, kLabel2);
    Label3 = controls::AddLabel(*this, kLabel3);
    Command1 = controls::AddButton(*this, kCommand1);

    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
}

void Form3::Command1_Click() {
    close();
}

}  // namespace quorvane
