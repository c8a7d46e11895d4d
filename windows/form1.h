#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <array>

#include "last_search_key.h"
#include "predictor.h"
#include "search_display.h"
#include "search_record.h"
#include "storage_table.h"

class QLabel;
class QPushButton;

namespace quorvane {

class CellLabel;
class ComparisonWindow;
class Form2;
class Form3;
class KeyEdit;
class MainMenu;
class frmAbout;
class frmRecord;

// The main window: the storage table on screen, the key, the probe counter and the buttons.
// It is the display every search works on, and asks the prediction mode's questions.
class Form1 : public QMainWindow, public SearchDisplay, public PredictionAsker {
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
    [[nodiscard]] SearchObserver* Observer() override;

    // PredictionAsker: the 予想 window.
    std::optional<int> Ask(std::string_view question, int first) override;

    // Shows `dialog`, a modal dialog of this window, beside the storage table rather than over
    // it, each time it is shown. Call before its first exec().
    void KeepBesideTable(QWidget& dialog) const;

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
    void sub3_1_Click();
    void sub3_2_Click();
    void sub3_3_Click(bool checked);

private:
    void Form_Load();
    void FillStorageTable();
    // While a search waits on a prompt the window cannot be closed.
    void RunSearch(void (*search)(SearchDisplay&));
    void ConfirmExit();
    void EndApplication();

    [[nodiscard]] CellLabel& AddressCell(int address) const;
    [[nodiscard]] CellLabel& LetterCell(int address) const;
    // The row an address or letter cell belongs to.
    [[nodiscard]] std::optional<int> RowOf(const QWidget* cell) const;

    // In the order they appear on screen.
    MainMenu* menu;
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
    QPointer<frmRecord> recordWindow_;
    QPointer<ComparisonWindow> comparison_;

    // Who listens to the searches run on this window: the learning tools.
    SearchObservers observers_;
    // The steps of every search in words, kept from start-up on whether its window is open or not.
    SearchRecord record_;
    // For the comparison window's mark; listens from the start, so that a window opened after
    // a search marks its key.
    LastSearchKey lastSearchKey_;
    // Listens only while "予想モード" is checked.
    Predictor predictor_{*this, *this, observers_};

    QIcon okIcon_;  // the prompts' OK button icon, made once

    bool busy_ = false;
    bool ending_ = false;
};

}  // namespace quorvane
