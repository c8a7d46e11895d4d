#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>

#include "learning_tools.h"
#include "one_rule.h"
#include "search_display.h"
#include "search_methods.h"
#include "storage_table.h"

class QAbstractButton;
class QLabel;
class QPushButton;

namespace quorvane {

class CellLabel;
class Form2;
class Form3;
class KeyEdit;
class MainMenu;
class ViewMenu;
class frmAbout;

// The main window: the storage table on screen, the key, the probe counter and the buttons.
// It is the display every search works on; the learning tools listen to the searches.
class Form1 : public QMainWindow, public SearchDisplay, private TableOnScreen {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    // SearchDisplay
    void SetAddressColor(int address, CellColor color) override;
    [[nodiscard]] std::string GetLetter(int address) const override;
    void SetLetter(int address, std::string_view letter) override;
    void SetProbeCount(std::string_view count) override;
    [[nodiscard]] std::string GetSearchKey() const override;
    void Prompt(std::string_view text) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void sub1_1_Click();
    void sub1_2_Click();
    void sub2_1_Click();

private:
    class Busy;

    void Form_Load();
    void FillStorageTable();
    // The one rule, whatever asks (mouse, keyboard, shortcut, an accessible action, code): a
    // search, the exit, a menu item or an edit of the key starts only while no search runs
    // and no prompt or question waits. A refused request is dropped, never kept for later.
    [[nodiscard]] bool Idle() const;
    // Idle(), for a slot a button's click calls (see OneRule::Admit).
    [[nodiscard]] bool Admit();
    void RunSearch(SearchMethod method);
    void ConfirmExit();
    void EndApplication();

    [[nodiscard]] CellLabel& AddressCell(int address) const;
    [[nodiscard]] CellLabel& LetterCell(int address) const;

    // TableOnScreen
    [[nodiscard]] QWidget& TableArea() const override;
    [[nodiscard]] QRect TableRect() const override;
    [[nodiscard]] QRect BesideRow(int address) const override;
    [[nodiscard]] QList<QRect> KeyAndCounter() const override;

    // In the order they appear on screen.
    MainMenu* menu;
    ViewMenu* viewMenu_;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    std::array<CellLabel*, kRowCount> Label1{};  // address cells; Label1[0] is address 1
    std::array<CellLabel*, kRowCount> Label2{};  // letter cells
    KeyEdit* Text1;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;

    // The secondary windows while they are open; each destroys itself when closed.
    QPointer<Form2> form2_;
    QPointer<Form3> form3_;
    QPointer<frmAbout> about_;

    // The rule itself, shared with the tools.
    OneRule rule_{[this] { return busy_ || ending_; }};
    LearningTools tools_{*this, *this, *this, rule_};

    bool busy_ = false;
    bool ending_ = false;
};

}  // namespace quorvane
