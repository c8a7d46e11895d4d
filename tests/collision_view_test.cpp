// 衝突と探査 hosted in a window of its own, as a host's tab holds it: its settings, 格納する,
// 探索 and 削除 walked with a prompt at each step, the cells and colours at a step, 削除済み
// told apart from an empty cell, the keyboard alone, and the chart's figures.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <stdexcept>

#include "collision_view.h"
#include "design.h"
#include "prompt_driver.h"

namespace quorvane {
namespace {

using testing::PromptDriver;

template <typename T>
T& Child(const QWidget& parent, const QString& name) {
    auto* child = parent.findChild<T*>(name);
    if (child == nullptr) {
        throw std::runtime_error("no " + name.toStdString());
    }
    return *child;
}

class CollisionViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The view is parented to host_, so destroying host_ at teardown also destroys the view;
        // view_ never owns it.
        host_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(host_.get());
        view_ = new CollisionView({"A", "K", "U", "B"}, false, host_.get());
        layout->addWidget(view_);
        host_->resize(560, 720);
        host_->show();
        // A fatal failure inside SetUp makes gtest skip the test body, so no test runs against a
        // window that was never exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
    }
    QPushButton& Button(const char* name) const {
        return Child<QPushButton>(*view_, QString::fromLatin1(name));
    }
    // Addresses are 1-based as the view shows them, while model rows are 0-based, so address 7
    // reads row 6; the tests read a cell's key text, font, brush and spoken text from column 1.
    QModelIndex Cell(int address, int column) const {
        return Child<QTableView>(*view_, QStringLiteral("hashTable"))
            .model()
            ->index(address - 1, column);
    }

    std::unique_ptr<QWidget> host_;
    CollisionView* view_ = nullptr;
};

TEST_F(CollisionViewTest, LinearProbingWalksEachCollisionWithAPrompt) {
    view_->SetSettings({10, HashRule::Plain, Collision::LinearProbing});
    QStringList seen;
    QStringList procedure;
    // The callback runs while each prompt is open, so it captures the table, procedure and
    // variables mid-walk rather than after the insert finishes.
    PromptDriver prompts([&](QMessageBox&) {
        // What the table, the procedure and the record show while the prompt waits.
        seen << QStringLiteral("%1 %2 %3")
                    .arg(view_->CounterText())
                    .arg(static_cast<int>(view_->Color(6)))
                    .arg(static_cast<int>(view_->Color(7)));
        // QStringList::value gives an empty string when MarkedLine is out of range, so a missing
        // marker fails the comparison instead of crashing.
        procedure << view_->ProcedureLines().value(view_->MarkedLine()) + QStringLiteral(" | ") +
                         view_->VariablesText();
        // The record gains one line per prompt, so at the nth prompt it already holds n lines, the
        // current prompt's included.
        EXPECT_EQ(view_->RecordLines().size(), seen.size());
        // On a real screen (xcb), the whole screen with K's second prompt, to look at.
        if (const char* shot = std::getenv("QUORVANE_SHOT"); shot != nullptr && seen.size() == 3) {
            QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(shot) +
                                                                 QStringLiteral(".prompt.png"));
        }
    });
    // Each click stores the next key in order: A, then K, then U.
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(&Button("insert"), Qt::LeftButton);
    }
    EXPECT_EQ(prompts.Texts().at(1),
              QStringLiteral("「K」のハッシュ値は 6 です。アドレス 6 は「A」が使っているので、"
                             "次のアドレス 7 を調べます。"));
    // Linear probing from address 6: A stops at 6, K looks at 6 then 7, and U looks at 6, 7 and 8,
    // which gives 1 + 2 + 3 prompts.
    EXPECT_EQ(prompts.Texts().size(), 1 + 2 + 3);
    // At K's first probe 6 is red; at its second, 6 green (the hash value) and 7 red.
    EXPECT_EQ(seen.at(1), QStringLiteral("調べた回数: 1 2 0"));
    EXPECT_EQ(seen.at(2), QStringLiteral("調べた回数: 2 1 2"));
    EXPECT_EQ(procedure.at(1),
              QStringLiteral("▶ (6) │ T[i] != \"\" and T[i] != \"削除済み\" の間，繰り返す: | "
                             "kagi = \"K\", M = 10, i = 6, T[i] = \"A\""));
    EXPECT_EQ(procedure.at(2), QStringLiteral("▶ (8) │ T[i] = kagi | kagi = \"K\", M = 10, i = 7, "
                                              "T[i] = \"\""));
    EXPECT_EQ(view_->RecordLines().at(1), QStringLiteral("格納「K」 1: ") + prompts.Texts().at(1));
    // Chosen again in the record, K's first probe shows as it was: before K was stored.
    view_->Review(1);
    EXPECT_EQ(view_->CellText(7), QString());
    EXPECT_EQ(view_->Color(6), CellColor::Red);
    EXPECT_EQ(view_->CounterText(), QStringLiteral("調べた回数: 1"));
    view_->Review(5);
    EXPECT_EQ(view_->CellText(6), QStringLiteral("A"));
    EXPECT_EQ(view_->CellText(7), QStringLiteral("K"));
    EXPECT_EQ(view_->CellText(8), QStringLiteral("U"));
    EXPECT_EQ(view_->LoadText(), QStringLiteral("負荷率 α = n / M = 3 / 10 = 0.30"));
    EXPECT_TRUE(prompts.Faults().isEmpty()) << prompts.Faults().join(", ").toStdString();

    // 削除 K, then 探索 U: the 削除済み cell is passed and U found in 3 probes.
    Child<QLineEdit>(*view_, QStringLiteral("key")).setText(QStringLiteral("K"));
    // Delete reads its key from the "key" field, so the field is set before the click.
    QTest::mouseClick(&Button("delete"), Qt::LeftButton);
    EXPECT_EQ(view_->CellText(7), QStringLiteral("削除済み"));
    // The deleted cell must differ from an empty cell in three ways: italic type, a hatched brush,
    // and its own spoken text.
    EXPECT_TRUE(Cell(7, 1).data(Qt::FontRole).value<QFont>().italic());
    EXPECT_EQ(Cell(7, 1).data(Qt::BackgroundRole).value<QBrush>().style(), Qt::BDiagPattern);
    EXPECT_EQ(Cell(9, 1).data(Qt::AccessibleTextRole).toString(), QStringLiteral("空"));
    EXPECT_EQ(Cell(7, 1).data(Qt::AccessibleTextRole).toString(), QStringLiteral("削除済み"));
    Child<QLineEdit>(*view_, QStringLiteral("key")).setText(QStringLiteral("U"));
    // Clearing the earlier texts leaves only the search's prompts to count.
    prompts.ForgetTexts();
    QTest::mouseClick(&Button("search"), Qt::LeftButton);
    // U's search looks at 6, then at 7, which it passes because the cell is 削除済み, and then finds U
    // at 8, giving three prompts.
    EXPECT_EQ(prompts.Texts().size(), 3);
    EXPECT_TRUE(prompts.Texts().back().contains(QStringLiteral("3 回で見つかりました")));
    EXPECT_EQ(view_->CounterText(), QStringLiteral("調べた回数: 3"));
    // After the walk ends, the last probed cell stays red.
    EXPECT_EQ(view_->Color(8), CellColor::Red);
    if (const char* shot = std::getenv("QUORVANE_SHOT")) {
        host_->grab().save(QString::fromLocal8Bit(shot) + QStringLiteral(".table.png"));
    }
}

TEST_F(CollisionViewTest, PredictionsAskFirstAndExplainAfterTheWalk) {
    view_->SetSettings({10, HashRule::Plain, Collision::LinearProbing});
    view_->SetPredicting(true);
    QStringList questions;
    // The injected ask stands in for the dialog: the first question, about A, gets no answer and
    // is recorded as わからない, and the second, about K, gets 7.
    view_->SetAsk([&](const CollisionQuestion& question) -> std::optional<int> {
        questions << FromUtf8(question.text);
        return questions.size() == 2 ? std::optional<int>(7) : std::nullopt;
    });
    PromptDriver prompts;
    QTest::mouseClick(&Button("insert"), Qt::LeftButton);
    QTest::mouseClick(&Button("insert"), Qt::LeftButton);
    EXPECT_EQ(questions.at(1),
              QStringLiteral("「K」のハッシュ値は 6 です。どのアドレスに入りますか？"));
    EXPECT_EQ(
        prompts.Texts().back(),
        QStringLiteral("正解です。アドレス 6、7 の順に調べ、最初の空いたセル 7 に入ります。"));
    EXPECT_TRUE(view_->RecordLines().contains(QStringLiteral("格納「K」 予想: 7")));
    EXPECT_TRUE(view_->RecordLines().contains(QStringLiteral("格納「A」 予想: わからない")));
}

TEST_F(CollisionViewTest, TheNumberBoxAsksWithTheKeyboard) {
    view_->SetPredicting(true);
    // No SetSettings call is made here, so the default table is used, where A hashes to 3.
    Child<QLineEdit>(*view_, QStringLiteral("key")).setText(QStringLiteral("A"));
    PromptDriver prompts;
    QString asked;
    // The handler answers the number dialog by keys alone: it selects the spin box's text, types 1
    // and presses Return.
    testing::WhenModal<QInputDialog> answer([&](QInputDialog& dialog) {
        asked = dialog.labelText();
        auto* box = dialog.findChild<QSpinBox*>();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("1"));
        QTest::keyClick(box, Qt::Key_Return);
    });
    // Pressing Return in the key field starts the search that asks this question.
    QTest::keyClick(&Child<QLineEdit>(*view_, QStringLiteral("key")), Qt::Key_Return);
    EXPECT_EQ(asked,
              QStringLiteral("「A」のハッシュ値は 3 です。「A」を探すとき、何回調べますか？"));
    // An empty table: the first cell looked at is empty, and counts.
    EXPECT_TRUE(prompts.Texts().back().startsWith(QStringLiteral("正解です。")));
}

// With M = 2, A and K take both cells, so inserting the rest reaches U with no free cell left.
TEST_F(CollisionViewTest, AFullTableRefusesTheKeyAndKeepsItNext) {
    view_->SetSettings({2, HashRule::Plain, Collision::LinearProbing});
    PromptDriver prompts;
    QTest::mouseClick(&Button("insertRest"), Qt::LeftButton);  // A and K fill it; U is refused
    EXPECT_EQ(prompts.Texts(),
              QStringList{QStringLiteral("「U」のハッシュ値は 2 です。表の 2 個のセルはすべて使われ"
                                         "ているので、「U」は格納できません。表は変わりません。")});
    EXPECT_EQ(view_->Table().Stored(), 2);
    // NextKey is a 0-based index, so 2 still points at U: the refused key is offered again instead
    // of being skipped.
    EXPECT_EQ(view_->NextKey(), 2U);
    EXPECT_TRUE(Button("insert").isEnabled());
    // The keys stored together have one line of the record, before the refusal's.
    EXPECT_EQ(view_->RecordLines().at(0),
              QStringLiteral("残りの 2 個のデータをまとめて格納しました。"));
}

// The idle callback gates every action; while it returns false, clicks start nothing.
TEST_F(CollisionViewTest, NothingStartsWhileTheHostSaysNo) {
    bool idle = false;
    view_->SetIdle([&] { return idle; });
    PromptDriver prompts;
    // Each of the four action buttons is clicked; none may prompt or advance the next key.
    for (const char* name : {"insert", "insertRest", "search", "delete"}) {
        QTest::mouseClick(&Button(name), Qt::LeftButton);
    }
    EXPECT_TRUE(prompts.Texts().isEmpty());
    EXPECT_EQ(view_->NextKey(), 0U);
    // Once the host reports idle, a single insert advances NextKey from 0 to 1.
    idle = true;
    QTest::mouseClick(&Button("insert"), Qt::LeftButton);
    EXPECT_EQ(view_->NextKey(), 1U);
}

TEST_F(CollisionViewTest, ChainingDrawsTheListInTheCell) {
    // With chaining, colliding keys share one cell and no probing prompt appears, so inserting the
    // rest runs silently.
    view_->SetSettings({10, HashRule::Plain, Collision::Chaining});
    PromptDriver prompts;
    QTest::mouseClick(&Button("insertRest"), Qt::LeftButton);
    EXPECT_TRUE(prompts.Texts().isEmpty());
    EXPECT_EQ(view_->CellText(6), QStringLiteral("A → K → U"));
    // A new setting empties the table.
    Child<QSpinBox>(*view_, QStringLiteral("cells")).setValue(26);
    EXPECT_EQ(view_->Table().Stored(), 0);
    EXPECT_EQ(view_->NextKey(), 0U);
}

TEST_F(CollisionViewTest, WorksWithTheKeyboardAlone) {
    // Answer::Enter dismisses each prompt with the Enter key, so no mouse is used anywhere in this
    // test.
    PromptDriver prompts({}, PromptDriver::Answer::Enter);
    QPushButton& insert = Button("insert");
    insert.setFocus();
    // Space activates the focused push button, just as a click would.
    QTest::keyClick(&insert, Qt::Key_Space);
    // M = 4 keys by default, the first function: 「A」 is (65 + 13) mod 4 + 1 = 3.
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_EQ(view_->CellText(3), QStringLiteral("A"));
    EXPECT_EQ(insert.accessibleName(), QString());  // the visible text speaks for it
    EXPECT_EQ(insert.text(), QStringLiteral("格納する"));
}

TEST_F(CollisionViewTest, TheChartTabShowsMeasuredAndFormulaFiguresSideBySide) {
    Child<QComboBox>(*view_, QStringLiteral("collision")).setCurrentIndex(1);
    // Tab 2 holds the chart; its figures text must list formula values and measured values
    // together.
    Child<QTabWidget>(*view_, QStringLiteral("tabs")).setCurrentIndex(2);
    const QString figures =
        Child<QPlainTextEdit>(*view_, QStringLiteral("chartFigures")).toPlainText();
    EXPECT_TRUE(figures.contains(QStringLiteral("1 + α/2"))) << figures.toStdString();
    EXPECT_TRUE(figures.contains(QStringLiteral("α = 1.0: 見つかるとき")));
    if (const char* shot = std::getenv("QUORVANE_SHOT")) {
        host_->grab().save(QString::fromLocal8Bit(shot));
        // Index 0 is saved as the linear-probing picture, so the second grab captures the other
        // collision mode's chart.
        Child<QComboBox>(*view_, QStringLiteral("collision")).setCurrentIndex(0);
        host_->grab().save(QString::fromLocal8Bit(shot) + QStringLiteral(".linear.png"));
    }
}

}  // namespace
}  // namespace quorvane
