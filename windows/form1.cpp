#include "form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>

#include "cell_label.h"
#include "design.h"
#include "dialog_placement.h"
#include "form2.h"
#include "form3.h"
#include "frm_about.h"
#include "key_edit.h"
#include "main_menu.h"

namespace quorvane {
namespace {

using design::TwipRect;
using design::TwipSize;

const QString kCaption =
    design::kApplicationTitle + QStringLiteral("(線形探索・２分探索・ハッシュ表探索)");
constexpr std::string_view kExitMessage = "プログラムを終了します";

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

constexpr qreal kHeadingPoints = 11.25;
constexpr qreal kKeyPoints = 14.25;
constexpr qreal kCounterPoints = 12;
constexpr qreal kExitPoints = 12;

// The column headings; also what a screen reader says of a cell after its text.
const QString kAddressHeading = QStringLiteral("アドレス");
const QString kLetterHeading = QStringLiteral("格納文字");
const QString kCounterDescription = QStringLiteral("探索回数");

QString ColorName(CellColor color) {
    switch (color) {
        case CellColor::Green:
            return QStringLiteral("（緑）");
        case CellColor::Red:
            return QStringLiteral("（赤）");
        case CellColor::White:
            break;
    }
    return {};
}

QColor ToQColor(CellColor color) {
    const Rgb rgb = RgbOf(color);
    return {rgb.red, rgb.green, rgb.blue};
}

// The client area: it asks for its designed size, so the window fits it below the menu bar.
class ClientArea : public QWidget {
public:
    using QWidget::QWidget;
    [[nodiscard]] QSize sizeHint() const override { return design::Pixels(kClientArea); }
};

QLabel* MakeLabel(const char* name, const QString& text, TwipRect rect, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    design::Place(*label, rect);
    return label;
}

// Control-array elements are named after their array and index: "Label1_5".
QString CellName(const char* array, int address) {
    return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(address);
}

CellLabel* MakeCell(const QString& name, const QString& text, TwipRect rect, QWidget* parent) {
    auto* cell = new CellLabel(text, parent);
    cell->setObjectName(name);
    design::Place(*cell, rect);
    return cell;
}

QPushButton* MakeButton(const char* name, const QString& text, TwipRect rect, QWidget* parent) {
    QPushButton* button = design::MakeButton(name, text, parent);
    design::Place(*button, rect);
    return button;
}

// Opens a secondary window, or brings it to the front if it is open already.
template <typename Window>
void ShowWindow(QPointer<Window>& window, QWidget* owner) {
    if (window == nullptr) {
        window = new Window(owner);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(kCaption);

    menu = new MainMenu(this);
    setMenuBar(menu);
    connect(menu->sub1_1, &QAction::triggered, this, &Form1::sub1_1_Click);
    connect(menu->sub1_2, &QAction::triggered, this, &Form1::sub1_2_Click);
    connect(menu->sub2_1, &QAction::triggered, this, &Form1::sub2_1_Click);
    menu->addMenu(tools_.Menu());

    auto* client = new ClientArea(this);
    // White, with black text whatever the desktop's theme, as the cells are.
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, design::kWhite);
    palette.setColor(QPalette::WindowText, design::kBlack);
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    Label5 = MakeCell(QStringLiteral("Label5"), kAddressHeading, kLabel5, client);
    Label5->setFont(design::Gothic(kHeadingPoints));
    Label6 = MakeCell(QStringLiteral("Label6"), kLetterHeading, kLabel6, client);
    Label6->setFont(design::Gothic(kHeadingPoints));
    Label7 =
        MakeCell(QStringLiteral("Label7"), QStringLiteral("ここに入力して下さい"), kLabel7, client);

    Label1[0] = MakeCell(CellName("Label1", kFirstAddress), QString(), kLabel1, client);
    Label1[0]->setAccessibleDescription(kAddressHeading);
    Label2[0] = MakeCell(CellName("Label2", kFirstAddress), QString(), kLabel2, client);
    Label2[0]->setAccessibleDescription(kLetterHeading);

    Text1 = new KeyEdit(client);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(design::Gothic(kKeyPoints));
    design::Place(*Text1, kText1);
    Text1->SetWindowShortcuts(menu->Shortcuts());
    Label7->setBuddy(Text1);  // the box is named after its heading

    Label3 = MakeLabel("Label3", QString(), kLabel3, client);
    Label3->setFont(design::Gothic(kCounterPoints));
    Label3->setAccessibleDescription(kCounterDescription);
    Label4 = MakeLabel("Label4", QStringLiteral("回"), kLabel4, client);
    Label4->setFont(design::Gothic(kCounterPoints));

    Command1 =
        MakeButton("Command1", FromUtf8(MethodName(SearchMethod::Linear)), kCommand1, client);
    Command2 =
        MakeButton("Command2", FromUtf8(MethodName(SearchMethod::Binary)), kCommand2, client);
    Command3 = MakeButton("Command3", FromUtf8(MethodName(SearchMethod::Hash)), kCommand3, client);
    Command4 = MakeButton("Command4", QStringLiteral("終了"), kCommand4, client);
    Command4->setFont(design::Gothic(kExitPoints));
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);

    // Only the box and the buttons take focus, in this order, starting in the box.
    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    Text1->setFocus();

    Form_Load();
    resize(sizeHint());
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
                // A copy of the cell above, placed right below it.
                const CellLabel& above = *(*cells)[address - kFirstAddress - 1];
                cell = new CellLabel(QString(), above.parentWidget());
                cell->hide();
                cell->setObjectName(CellName(isAddress ? "Label1" : "Label2", address));
                cell->setFont(above.font());
                cell->setAlignment(above.alignment());
                cell->setAccessibleDescription(above.accessibleDescription());
                cell->setGeometry(above.geometry().translated(0, above.height()));
                cell->show();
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

std::optional<int> Form1::RowOf(const QWidget* widget) const {
    for (int address = kFirstAddress; address <= kSentinelAddress; ++address) {
        if (widget == &AddressCell(address) || widget == &LetterCell(address)) {
            return address;
        }
    }
    return std::nullopt;
}

void Form1::SetAddressColor(int address, CellColor color) {
    CellLabel& cell = AddressCell(address);
    cell.SetBackColor(ToQColor(color));
    cell.setAccessibleDescription(kAddressHeading + ColorName(color));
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
    QMessageBox box(QMessageBox::NoIcon, design::kApplicationTitle, FromUtf8(text), QMessageBox::Ok,
                    this);
    box.setTextFormat(Qt::PlainText);
    // The style gives every new OK button an icon of its own, whose pixmap Qt's pixmap cache
    // keeps long after the box has gone: a prompt would leave a kilobyte or two behind. Every
    // prompt shows the first one's icon instead, cached once.
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    if (okIcon_.isNull()) {
        okIcon_ = ok->icon();
    } else {
        ok->setIcon(okIcon_);
    }
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);  // Esc and the close box count as OK
    box.setWindowModality(Qt::ApplicationModal);
    KeepClearOfTable(box);
    tools_.PacePrompt(box);
    box.exec();
}

SearchObserver* Form1::Observer() {
    return tools_.Observer();
}

void Form1::KeepClearOfTable(QWidget& dialog) const {
    // Both columns, headings included.
    const QRect table = Label5->geometry()
                            .united(Label6->geometry())
                            .united(Label1.back()->geometry())
                            .united(Label2.back()->geometry());
    KeepClearOf(dialog, *Label5->parentWidget(), table);
}

void Form1::RunSearch(SearchMethod method) {
    const QScopedValueRollback busy(busy_, true);
    SearchOf(method)(tools_.BeginSearch());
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
    ConfirmExit();
}
void Form1::sub1_1_Click() {
    ShowWindow(form2_, this);
}
void Form1::sub1_2_Click() {
    ShowWindow(form3_, this);
}
void Form1::sub2_1_Click() {
    ShowWindow(about_, this);
}
void Form1::closeEvent(QCloseEvent* event) {
    if (busy_) {
        event->ignore();
        return;
    }
    if (!ending_) {
        ConfirmExit();  // Form_Unload
    }
    event->accept();
}

void Form1::ConfirmExit() {
    {
        const QScopedValueRollback busy(busy_, true);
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
