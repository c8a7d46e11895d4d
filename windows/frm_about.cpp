#include "frm_about.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include "controls.h"
#include "design.h"
#include "window_texts.h"

namespace quorvane {
namespace {

using controls::LabelDesign;
using design::TwipRect;

namespace texts = window_texts;

constexpr const char* kDesignCaption = texts::kAboutDesignCaption.data();
constexpr const char* kCaptionSuffix = texts::kAboutCaptionSuffix.data();
constexpr const char* kVersion = texts::kVersion.data();
constexpr const char* kCredit = texts::kCredit.data();

// clang-format off
constexpr design::TwipSize kClientSize{5550, 3825};

//                                        name       left  top   width height
constexpr controls::PictureDesign kPicIcon{"picIcon", { 240,  240,  540,  540},
                                           ":/app-icon-32.png", texts::kIconName.data()};

//                                    name              left  top   width height  points bold   colour
constexpr LabelDesign kLblTitle{      "lblTitle",       {1080,  360, 3525,  360}, 14.25, true,  &design::kBlue,
                                      ""};
// lblVersion is 45 twips taller than first drawn: 225 is less than one line at 12 pt.
constexpr LabelDesign kLblVersion{    "lblVersion",     {1080,  840, 4005,  270}, 12.0,  true,  nullptr,
                                      ""};
constexpr LabelDesign kLblDescription{"lblDescription", {1080, 1200, 4125,  765}, 11.25, false, &design::kBlack,
                                      texts::kDescription.data()};
constexpr LabelDesign kLabel1{        "Label1",         {1080, 2040, 4095,  255}, 11.25, false, nullptr,
                                      kCredit};
constexpr LabelDesign kLblDisclaimer{ "lblDisclaimer",  { 360, 2760, 4575,  225}, 11.25, false, &design::kBlack,
                                      ""};

// A rule one pixel (15 twips) thick from (120, 2520) to (5400, 2520).
constexpr TwipRect kLine1Rect        { 120, 2520, 5280,   15};

constexpr controls::ButtonDesign kCmdOK{"cmdOK", {3960, 3240, 1425,  465},
                                        texts::kOk.data(), texts::kAboutCloses.data()};
// clang-format on

}  // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    // Every way out (OK, Enter, Esc, the close box) ends in close() or reject(); either one
    // then deletes the window, so the main window can make a fresh one next time.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(kDesignCaption));
    setFixedSize(design::Pixels(kClientSize));
    design::KeepLightBehindText(*this);

    picIcon = controls::AddPicture(*this, kPicIcon);

    lblTitle = controls::AddTransparentLabel(*this, kLblTitle);
    lblVersion = controls::AddTransparentLabel(*this, kLblVersion);
    lblDescription = controls::AddTransparentLabel(*this, kLblDescription);
    Label1 = controls::AddTransparentLabel(*this, kLabel1);

    // A filled strip rather than a QFrame::HLine: the style would draw that sunken and
    // two-toned, and the rule is meant to be a single flat grey pixel.
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::NoFrame);
    Line1->setAutoFillBackground(true);
    QPalette linePalette = Line1->palette();
    linePalette.setColor(QPalette::Window, design::kGrey);
    Line1->setPalette(linePalette);
    design::Place(*Line1, kLine1Rect);

    lblDisclaimer = controls::AddTransparentLabel(*this, kLblDisclaimer);

    cmdOK = controls::AddButton(*this, kCmdOK);
    // Enter presses OK; QDialog already maps Esc to reject().
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    Form_Load();
}

void frmAbout::Form_Load() {
    setWindowTitle(FromUtf8(texts::kApplicationTitle) + QString::fromUtf8(kCaptionSuffix));
    lblVersion->setText(QString::fromUtf8(kVersion));
    lblTitle->setText(FromUtf8(texts::kApplicationTitle));
}

void frmAbout::cmdOK_Click() {
    close();
}

}  // namespace quorvane
