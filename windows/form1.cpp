#include "form1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "cell_colors.h"
#include "cell_label.h"
#include "controls.h"
#include "design.h"
#include "dialog_placement.h"
#include "form2.h"
#include "form3.h"
#include "frm_about.h"
#include "key_edit.h"
#include "main_menu.h"
#include "prompt.h"
#include "view_menu.h"
#include "window_texts.h"

namespace quorvane {
namespace {

using design::TwipRect;
using design::TwipSize;

namespace texts = window_texts;

const QString kCaption = FromUtf8(texts::kApplicationTitle) + FromUtf8(texts::kMainCaptionSuffix);
constexpr std::string_view kExitMessage = texts::kExitMessage;

// The design, in twips: left, top, width, height.
constexpr TwipSize kClientArea{5520, 7395};
constexpr TwipRect kLabel5{240, 120, 855, 255};    // the address column's heading
constexpr TwipRect kLabel6{1440, 120, 1095, 255};  // the letter column's heading
constexpr TwipRect kLabel7{3720, 120, 1695, 255};  // "ここに入力して下さい"
constexpr TwipRect kLabel1{240, 480, 855, 255};    // address cell 1; the others stack below
constexpr TwipRect kLabel2{1440, 480, 1095, 255};  // letter cell 1
constexpr TwipRect kText1{3720, 480, 1695, 495};
constexpr TwipRect kLabel3{3840, 1080, 375, 375};  // the probe counter
constexpr TwipRect kLabel4{4200, 1080, 495, 375};  // "回"
constexpr TwipRect kCommand1{3720, 1680, 1695, 495};
constexpr TwipRect kCommand2{3720, 2280, 1695, 495};
constexpr TwipRect kCommand3{3720, 2880, 1695, 495};
constexpr TwipRect kCommand4{3720, 3840, 1695, 615};

// Room left free on either side of the words beside a row (学習 > 色以外でも示す).
constexpr int kBesideRowGapTwips = 60;

constexpr qreal kHeadingPoints = 11.25;
constexpr qreal kKeyPoints = 14.25;
constexpr qreal kCounterPoints = 12;
constexpr qreal kExitPoints = 12;

// The column headings; also what a screen reader says of a cell after its text.
const QString kAddressHeading = FromUtf8(texts::kAddressHeading);
const QString kLetterHeading = FromUtf8(texts::kLetterHeading);
const QString kCounterDescription = FromUtf8(texts::kCounterDescription);
// What the buttons tell assistive technology while a search runs or a prompt waits.
const QString kWaitingDescription = FromUtf8(texts::kWaitingDescription);

// The client area: it asks for its designed size, so the window fits it below the menu bar.
class ClientArea : public QWidget {
public:
    using QWidget::QWidget;
    [[nodiscard]] QSize sizeHint() const override { return design::Pixels(kClientArea); }
};

// Opens a secondary window, or brings it to the front if it is open already.
template <typename Window>
void ShowWindow(QPointer<Window>& window, QWidget* owner) {
    if (window == nullptr) {
        window = new Window(owner);
        StandAloneOnWayland(*window);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

// While a search runs or the exit prompt waits: the key box keeps its text whatever asks to
// change it, and the buttons tell assistive technology that they will not act. The window looks
// as it did.
class Form1::Busy {
public:
    explicit Busy(Form1& form) : form_(form), outermost_(!form.busy_) {
        form_.busy_ = true;
        if (outermost_) {
            Show(true);
        }
    }
    ~Busy() {
        if (outermost_) {
            form_.busy_ = false;
            Show(false);
        }
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    void Show(bool busy) {
        form_.Text1->SetHeld(busy);
        // The menu bar opens nothing (a blocked window takes no clicks anyway; the main window
        // is not blocked while a question waits, see PredictionDialog), and every item says it
        // will not act, should a menu open by the keyboard.
        form_.menu->setAttribute(Qt::WA_TransparentForMouseEvents, busy);
        for (const QAction* menu : form_.menu->actions()) {
            for (QAction* item : menu->menu()->actions()) {
                item->setEnabled(!busy);
            }
        }
        if (!busy) {
            form_.viewMenu_->ShowZoom();  // 拡大 stays refused where it would not fit
        }
        for (QPushButton* button :
             {form_.Command1, form_.Command2, form_.Command3, form_.Command4}) {
            button->setAccessibleDescription(busy ? kWaitingDescription : QString());
        }
    }

    Form1& form_;
    bool outermost_;
};

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(kCaption);

    menu = new MainMenu(this);
    setMenuBar(menu);
    connect(menu->sub1_1, &QAction::triggered, this, &Form1::sub1_1_Click);
    connect(menu->sub1_2, &QAction::triggered, this, &Form1::sub1_2_Click);
    connect(menu->sub2_1, &QAction::triggered, this, &Form1::sub2_1_Click);
    menu->addMenu(tools_.Menu());
    viewMenu_ = new ViewMenu(*this, [this] { tools_.FitMainWindow(); });
    menu->addMenu(viewMenu_);

    auto* client = new ClientArea(this);
    // White, with black text whatever the desktop's theme, as the cells are.
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, design::kWhite);
    palette.setColor(QPalette::WindowText, design::kBlack);
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    using controls::AddButton;
    using controls::AddCell;
    using controls::AddPlainLabel;
    using controls::ElementName;
    Label5 = AddCell(*client, QStringLiteral("Label5"), kAddressHeading, kLabel5);
    design::SetGothic(*Label5, kHeadingPoints);
    Label6 = AddCell(*client, QStringLiteral("Label6"), kLetterHeading, kLabel6);
    design::SetGothic(*Label6, kHeadingPoints);
    Label7 = AddCell(*client, QStringLiteral("Label7"), FromUtf8(texts::kKeyHeading), kLabel7);

    Label1[0] = AddCell(*client, ElementName("Label1", kFirstAddress), QString(), kLabel1);
    Label1[0]->setAccessibleDescription(kAddressHeading);
    Label2[0] = AddCell(*client, ElementName("Label2", kFirstAddress), QString(), kLabel2);
    Label2[0]->setAccessibleDescription(kLetterHeading);

    Text1 = new KeyEdit(client);
    Text1->setObjectName(QStringLiteral("Text1"));
    design::SetGothic(*Text1, kKeyPoints);
    design::Place(*Text1, kText1);
    Text1->SetWindowShortcuts(menu->Shortcuts());
    Label7->setBuddy(Text1);  // the box is named after its heading

    Label3 = AddPlainLabel(*client, "Label3", QString(), kLabel3);
    design::SetGothic(*Label3, kCounterPoints);
    Label3->setAccessibleDescription(kCounterDescription);
    Label4 = AddPlainLabel(*client, "Label4", FromUtf8(texts::kCounterUnit), kLabel4);
    design::SetGothic(*Label4, kCounterPoints);

    Command1 =
        AddButton(*client, "Command1", FromUtf8(MethodName(SearchMethod::Linear)), kCommand1);
    Command2 =
        AddButton(*client, "Command2", FromUtf8(MethodName(SearchMethod::Binary)), kCommand2);
    Command3 = AddButton(*client, "Command3", FromUtf8(MethodName(SearchMethod::Hash)), kCommand3);
    Command4 = AddButton(*client, "Command4", FromUtf8(texts::kExitButton), kCommand4);
    design::SetGothic(*Command4, kExitPoints);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    for (QPushButton* button : {Command1, Command2, Command3, Command4}) {
        rule_.Watch(*button);
    }

    // Only the box and the buttons take focus, in this order, starting in the box.
    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    Text1->setFocus();

    Form_Load();
    for (int address = kFirstAddress; address <= kSentinelAddress; ++address) {
        for (CellLabel* cell : {&AddressCell(address), &LetterCell(address)}) {
            connect(cell, &CellLabel::Clicked, this,
                    [this, address] { tools_.TableClicked(address); });
        }
    }
    resize(sizeHint());
    viewMenu_->FitZoomToScreen();
}

void Form1::Form_Load() {
    FillStorageTable();
    // Assistive technology reads children in creation order: keep the table's rows together,
    // then the controls on the right.
    const QList<QWidget*> rightColumn{Label7,   Text1,    Label3,   Label4,
                                      Command1, Command2, Command3, Command4};
    for (QWidget* widget : rightColumn) {
        widget->raise();
    }
}

void Form1::FillStorageTable() {
    for (int address = kFirstAddress; address <= kSentinelAddress; ++address) {
        for (auto* cells : {&Label1, &Label2}) {
            const bool isAddress = cells == &Label1;
            CellLabel*& cell = (*cells)[address - kFirstAddress];
            if (address > kFirstAddress) {
                cell = controls::AddCellBelow(
                    *(*cells)[address - kFirstAddress - 1],
                    controls::ElementName(isAddress ? "Label1" : "Label2", address));
            }
            cell->setText(FromUtf8(isAddress ? AddressText(address) : InitialLetter(address)));
        }
    }
}

CellLabel& Form1::AddressCell(int address) const {
    return *Label1.at(address - kFirstAddress);
}
CellLabel& Form1::LetterCell(int address) const {
    return *Label2.at(address - kFirstAddress);
}

void Form1::SetAddressColor(int address, CellColor color) {
    CellLabel& cell = AddressCell(address);
    cell.SetBackColor(ToQColor(color));
    // 「アドレス（赤）」: white, the table's own colour, goes unsaid.
    cell.setAccessibleDescription(
        color == CellColor::White ? kAddressHeading
                                  : kAddressHeading + u'（' + FromUtf8(ColorWord(color)) + u'）');
}

std::string Form1::GetLetter(int address) const {
    return LetterCell(address).text().toStdString();
}

void Form1::SetLetter(int address, std::string_view letter) {
    LetterCell(address).setText(FromUtf8(letter));
}

void Form1::SetProbeCount(std::string_view count) {
    Label3->setText(FromUtf8(count));
}

std::string Form1::GetSearchKey() const {
    return Text1->text().toStdString();
}

void Form1::Prompt(std::string_view text) {
    ShowPrompt(FromUtf8(text),
               {*this, TableArea(), TableRect(), [this] { return tools_.KeepInView(); }});
}

bool Form1::Idle() const {
    return rule_.Idle();
}

bool Form1::Admit() {
    return rule_.Admit(sender());  // null when the slot is called directly
}

QWidget& Form1::TableArea() const {
    return *Label5->parentWidget();
}

QRect Form1::TableRect() const {
    // Both columns, headings included.
    return Label5->geometry()
        .united(Label6->geometry())
        .united(Label1.back()->geometry())
        .united(Label2.back()->geometry());
}

QRect Form1::BesideRow(int address) const {
    // From the letter column to the controls on the right, whose left edge Text1 shares.
    const QRect letter = LetterCell(address).geometry();
    const int gap = design::Pixels(kBesideRowGapTwips);
    const int left = letter.right() + 1 + gap;
    return {left, letter.top(), Text1->geometry().left() - gap - left, letter.height()};
}

QList<QRect> Form1::KeyAndCounter() const {
    return {Text1->geometry(), Label3->geometry().united(Label4->geometry())};
}

void Form1::RunSearch(SearchMethod method) {
    if (!Admit()) {
        return;
    }
    const Busy busy(*this);
    tools_.Search(method, GetSearchKey());
}

void Form1::Command1_Click() {
    RunSearch(SearchMethod::Linear);
}
void Form1::Command2_Click() {
    RunSearch(SearchMethod::Binary);
}
void Form1::Command3_Click() {
    RunSearch(SearchMethod::Hash);
}
void Form1::Command4_Click() {
    if (Admit()) {
        ConfirmExit();
    }
}
void Form1::sub1_1_Click() {
    if (Idle()) {
        ShowWindow(form2_, this);
    }
}
void Form1::sub1_2_Click() {
    if (Idle()) {
        ShowWindow(form3_, this);
    }
}
void Form1::sub2_1_Click() {
    if (Idle()) {
        ShowWindow(about_, this);
    }
}
void Form1::closeEvent(QCloseEvent* event) {
    if (ending_) {
        event->accept();
        return;
    }
    if (!Idle()) {
        event->ignore();
        return;
    }
    ConfirmExit();  // Form_Unload
    event->accept();
}

void Form1::ConfirmExit() {
    {
        const Busy busy(*this);
        Prompt(kExitMessage);
    }
    EndApplication();
}

void Form1::EndApplication() {
    // Once ending, no handler runs again: closing the windows below asks nothing.
    ending_ = true;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this) {
            window->close();
        }
    }
    hide();
    QCoreApplication::exit(0);
}

}  // namespace quorvane
