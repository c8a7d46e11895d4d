// Going back over a search from the record, offscreen: every reviewed step against what the
// live search showed at its prompt, 最新に戻る, a new search ending a review, the replay, and
// prompts that go on by themselves while 自動で進める is on.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <vector>

#include "cell_label.h"
#include "form1.h"
#include "form1_fixture.h"
#include "lesson.h"
#include "lesson_walk.h"
#include "list_rows.h"
#include "prediction_dialog.h"
#include "prompt_driver.h"
#include "record_view.h"
#include "recording_display.h"
#include "step_review.h"
#include "storage_table.h"

namespace quorvane {
namespace {

using testing::ChooseRow;
using testing::CurrentRow;
using testing::PromptDriver;
using testing::RowBold;
using testing::RowCount;
using testing::RowText;

// What the main window's table shows that a search draws: each address cell's colour as
// painted, and the counter; and, where they are shown, what stands beside it: the words beside
// the table ("13:中央"), and 手順's marked line, shaded lines and variables.
struct Screen {
    std::vector<QRgb> cells;
    QString counter;
    QStringList cues;
    QString line;
    QStringList run;
    QStringList variables;
    friend bool operator==(const Screen&, const Screen&) = default;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    for (const QRgb cell : screen.cells) {
        *out << (cell == qRgb(255, 0, 0) ? 'R' : cell == qRgb(0, 255, 0) ? 'G' : '.');
    }
    *out << " #" << screen.counter.toStdString() << " [" << screen.cues.join(u' ').toStdString()
         << "] " << screen.line.toStdString() << " {" << screen.run.join(u',').toStdString() << "} "
         << screen.variables.join(u' ').toStdString();
}

const QString kStep = QStringLiteral("確認したらOKを押して下さい。");

using testing::Child;

class StepReviewTest : public testing::Form1Fixture {
protected:
    Screen Now() const {
        Screen screen;
        for (int address = kFirstAddress; address <= kSentinelAddress; ++address) {
            QWidget& cell =
                Child<CellLabel>(*form_, qPrintable(QStringLiteral("Label1_%1").arg(address)));
            screen.cells.push_back(cell.grab().toImage().pixel(1, 1));
        }
        screen.counter = Child<QLabel>(*form_, "Label3").text();
        for (int address = kFirstAddress; address <= kSentinelAddress; ++address) {
            const auto* cue = form_->findChild<QLabel*>(QStringLiteral("Cue_%1").arg(address));
            if (cue != nullptr && cue->isVisible()) {
                screen.cues << QStringLiteral("%1:%2").arg(address).arg(cue->text());
            }
        }
        if (const auto* list = form_->findChild<QListWidget*>(QStringLiteral("lstProcedure"))) {
            screen.line = list->currentItem() != nullptr ? list->currentItem()->text() : QString();
            for (int row = 0; row < list->count(); ++row) {
                if (list->item(row)->data(Qt::BackgroundRole).isValid()) {
                    screen.run << list->item(row)->text().section(u' ', 0, 0);
                }
            }
            const auto& table = Child<QTableWidget>(*form_, "tblVariables");
            for (int row = 0; row < table.rowCount(); ++row) {
                screen.variables << table.item(row, 0)->text() + u'=' + table.item(row, 1)->text();
            }
        }
        return screen;
    }

    RecordView& Open() const {
        Child<QAction>(*form_, "sub3_1").trigger();
        return *form_->findChild<RecordView*>(QStringLiteral("RecordView"));
    }
    QListView& List() const { return Child<QListView>(Open(), "lstRecord"); }
    QString Caption() const { return Child<QLabel>(Open(), "lblReview").text(); }
    QPushButton& Button(const char* name) const { return Child<QPushButton>(Open(), name); }

    // Runs a search, answering its prompts, with the panel open; returns the screen at each
    // prompt.
    std::vector<Screen> Search(const QString& key, const char* button) const {
        Open();
        Child<QLineEdit>(*form_, "Text1").setText(key);
        std::vector<Screen> seen;
        const PromptDriver driver([&](QMessageBox&) { seen.push_back(Now()); });
        QTest::mouseClick(&Child<QPushButton>(*form_, button), Qt::LeftButton);
        return seen;
    }

    // Chooses the speed as the learner would, with the keyboard.
    void ChooseSpeed(const QString& text) const {
        auto& speed = Child<QComboBox>(Open(), "cboSpeed");
        speed.setFocus();
        while (speed.currentText() != text) {
            QTest::keyClick(
                &speed, speed.findText(text) > speed.currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        }
    }
};

// For each method, on a stored key and a missing one: the arrow keys walk the record, and each
// probe's and each result's line shows what was on screen while its prompt waited — the table,
// the words beside it and 手順 — the key box and the letters stay as they are.
TEST_F(StepReviewTest, EachStepReviewedIsWhatTheLiveSearchShowed) {
    Open();
    Child<QAction>(*form_, "sub3_4").setChecked(true);
    const std::vector<std::pair<QString, const char*>> runs{
        {QStringLiteral("K"), "Command1"}, {QStringLiteral("k"), "Command1"},
        {QStringLiteral("K"), "Command2"}, {QStringLiteral("k"), "Command2"},
        {QStringLiteral("K"), "Command3"}, {QStringLiteral("k"), "Command3"}};
    std::vector<Screen> live;
    for (const auto& [key, button] : runs) {
        const std::vector<Screen> seen = Search(key, button);
        ASSERT_FALSE(seen.empty());
        live.insert(live.end(), seen.begin(), seen.end());
    }
    Child<QLineEdit>(*form_, "Text1").setText(QStringLiteral("Q"));
    const Screen latest = Now();

    QListView& list = List();
    list.setFocus();
    ChooseRow(list, 0);
    std::vector<Screen> reviewed;
    QStringList captions;
    for (int row = 0; row < RowCount(list); ++row) {
        if (row > 0) {
            QTest::keyClick(&list, Qt::Key_Down);
        }
        ASSERT_EQ(CurrentRow(list), row);
        const QString text = RowText(list, row);
        // A probe's line, or a result's: the last line of its search, before the next heading.
        const bool result = row + 1 == RowCount(list) || RowBold(list, row + 1);
        if (text.contains(QStringLiteral("回目: ")) || result) {
            reviewed.push_back(Now());
            captions.append(Caption());
        }
    }
    EXPECT_EQ(reviewed, live);
    EXPECT_EQ(captions.size(), static_cast<qsizetype>(live.size()));
    // Three chosen steps of each search in full, as "cells #counter [cues] 手順's marked line
    // {shaded lines} variables": the binary search for "K" at its 2nd probe (M > K: the upper
    // bound comes down), its 3rd (F < K: the lower bound goes up) and its result; the hash
    // search for "K" while ハッシュ値 waits (address 11 not yet compared) and at its result, and
    // for the missing "k" at its result.
    const struct {
        const char* caption;
        const char* screen;
    } chosen[] = {
        {"振り返り: ２分探索法「K」 2回目／4回",
         "G....R.....G............... #2 [1:下限 6:中央 12:上限] "
         "(7) │ もし Moji[aida] == kagi ならば: {(4),(5),(6),(7),(9),(11),(12)} "
         "kagi=\"K\" hidari=1 migi=12 aida=6 Moji[aida]=\"F\" kaisu=2 owari=0"},
        {"振り返り: ２分探索法「K」 3回目／4回",
         "......G.R..G............... #3 [7:下限 9:中央 12:上限] "
         "(7) │ もし Moji[aida] == kagi ならば: {(4),(5),(6),(7),(9),(10)} "
         "kagi=\"K\" hidari=7 migi=12 aida=9 Moji[aida]=\"I\" kaisu=3 owari=0"},
        {"振り返り: ２分探索法「K」 結果／4回",
         "..........R................ #4 [11:中央] "
         "(14) │ 表示する(aida, \" 番目に存在( \", kaisu, \" 回で探索しました)\") "
         "{(4),(8),(13),(14)} "
         "kagi=\"K\" hidari=10 migi=12 aida=11 Moji[aida]=\"K\" kaisu=4 owari=1"},
        {"振り返り: ハッシュ表探索「K」 1回目／1回",
         "........................... #1 [11:ハッシュ値] "
         "(3) h = (文字コード(kagi) + 13) % 26 + 1 {(1),(2),(3)} "
         "kagi=\"K\" kaisu=1 文字コード(kagi)=75 h=11"},
        {"振り返り: ハッシュ表探索「K」 結果／1回",
         "..........R................ #1 [11:ハッシュ値] "
         "(7) │ 表示する(h, \" 番目に存在\") {(4),(6),(7)} "
         "kagi=\"K\" kaisu=1 文字コード(kagi)=75 h=11 Moji[h]=\"K\""},
        {"振り返り: ハッシュ表探索「k」 結果／1回",
         "........................... #1 [] "
         "(9) ⎿ 表示する(\"該当無し\") {(4),(6),(8),(9)} "
         "kagi=\"k\" kaisu=1 文字コード(kagi)=107 h=17 Moji[h]=\"Q\""},
    };
    for (const auto& c : chosen) {
        SCOPED_TRACE(c.caption);
        const qsizetype at = captions.indexOf(QString::fromUtf8(c.caption));
        ASSERT_GE(at, 0) << captions.join(u'\n').toStdString();
        EXPECT_EQ(::testing::PrintToString(reviewed.at(static_cast<std::size_t>(at))), c.screen);
    }
    EXPECT_EQ(Child<QLineEdit>(*form_, "Text1").text(), QStringLiteral("Q"));
    EXPECT_EQ(Child<QLabel>(*form_, "Label2_27").text(), QStringLiteral("["));

    // 最新に戻る, and Esc in the record, show the table as the last search left it.
    QTest::mouseClick(&Button("cmdLatest"), Qt::LeftButton);
    EXPECT_EQ(Now(), latest);
    EXPECT_FALSE(Button("cmdLatest").isEnabled());
    ChooseRow(list, 3);
    EXPECT_NE(Now(), latest);
    QTest::keyClick(&list, Qt::Key_Escape);
    EXPECT_EQ(Now(), latest);
    EXPECT_TRUE(Open().isVisible());  // Esc without a review leaves it open

    // Closing the panel ends a review with it.
    ChooseRow(list, 4);
    EXPECT_NE(Now(), latest);
    form_->findChild<QDockWidget*>(QStringLiteral("LearningPanel"))->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Now() == latest; }));
}

// Detached and docked again, as the learner moves the panel, the review goes on: the table
// keeps the step under review.
TEST_F(StepReviewTest, AReviewSurvivesDetachingAndDocking) {
    const std::vector<Screen> binary = Search(QStringLiteral("C"), "Command2");
    const Screen latest = Now();  // the search over: 手順 marks no line any more
    ChooseRow(List(), 2);
    ASSERT_EQ(Now(), binary[1]);
    auto& panel = Child<QDockWidget>(*form_, "LearningPanel");
    for (const bool floating : {true, false}) {
        panel.setFloating(floating);
        QTest::qWait(50);
        EXPECT_TRUE(panel.isVisible());
        EXPECT_EQ(Now(), binary[1]) << "floating " << floating;
        EXPECT_EQ(Caption(), QStringLiteral("振り返り: ２分探索法「C」 2回目／3回"));
    }
    panel.close();
    QTest::qWait(50);
    EXPECT_EQ(Now(), latest);
}

// 前へ and 次へ step within one search; a new search ends the review before it draws.
TEST_F(StepReviewTest, NewSearchEndsTheReview) {
    const std::vector<Screen> linear = Search(QStringLiteral("C"), "Command1");
    QListView& list = List();
    EXPECT_EQ(Open().findChild<QWidget*>(QStringLiteral("ReviewBar")), nullptr);
    ChooseRow(list, 2);  // 1回目: the sentinel row is green
    EXPECT_EQ(Now(), linear[0]);
    // The bar comes with the first review, next to the list in the order of the Tab key.
    QWidget* next = list.nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus) {
        next = next->nextInFocusChain();
    }
    EXPECT_EQ(next, &Button("cmdBack"));
    QTest::mouseClick(&Button("cmdNext"), Qt::LeftButton);
    EXPECT_EQ(Now(), linear[1]);
    EXPECT_EQ(CurrentRow(list), 3);
    QTest::mouseClick(&Button("cmdBack"), Qt::LeftButton);
    EXPECT_EQ(Now(), linear[0]);
    EXPECT_FALSE(Button("cmdBack").isEnabled());
    // An arrow key both moves and selects; a screen reader hears the step and what changed.
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    const QLabel& caption = Child<QLabel>(Open(), "lblReview");
    EXPECT_EQ(caption.text(), QStringLiteral("振り返り: 線形探索法「C」 2回目／3回"));
    EXPECT_EQ(caption.accessibleDescription(),
              QStringLiteral("アドレス 2 が赤、1 が白。探索回数 2"));

    ASSERT_EQ(Now().cells.back(), qRgb(0, 255, 0));  // the sentinel, as under review
    const std::vector<Screen> binary = Search(QStringLiteral("C"), "Command2");
    ASSERT_FALSE(binary.empty());
    EXPECT_EQ(binary.front().cells.back(), qRgb(255, 255, 255));  // none left from the review

    // While a search runs, a line chosen (as a screen reader may, past the prompt) shows nothing.
    std::vector<std::pair<Screen, Screen>> during;
    {
        const PromptDriver driver([&](QMessageBox&) {
            const Screen before = Now();
            ChooseRow(List(), CurrentRow(List()) == 3 ? 4 : 3);
            during.emplace_back(before, Now());
        });
        QTest::mouseClick(&Child<QPushButton>(*form_, "Command2"), Qt::LeftButton);
    }
    ASSERT_FALSE(during.empty());
    for (const auto& [before, after] : during) {
        EXPECT_EQ(after, before);
    }
    EXPECT_FALSE(Button("cmdLatest").isEnabled());
    EXPECT_TRUE(Caption().startsWith(QStringLiteral("振り返り: なし")));
}

// 再生 steps through the chosen search at the speed chosen, without prompts, and stops on its
// last step; Space in the record pauses and resumes.
TEST_F(StepReviewTest, ReplayStepsInOrderAndPauses) {
    const std::vector<Screen> live = Search(QStringLiteral("C"), "Command2");
    ASSERT_EQ(live.size(), 4U);  // three probes and the result
    RecordView& window = Open();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QListView& list = List();
    ChooseRow(list, 1);
    ChooseSpeed(QStringLiteral("0.5 秒"));
    list.setFocus();

    // Each step once, in order, each on screen for about the interval.
    const QStringList steps{QStringLiteral("1回目"), QStringLiteral("2回目"),
                            QStringLiteral("3回目"), QStringLiteral("結果")};
    const auto shows = [&](int step) {
        return Caption() == QStringLiteral("振り返り: ２分探索法「C」 %1／3回").arg(steps[step]);
    };
    QElapsedTimer clock;
    clock.start();
    const PromptDriver noPrompts;
    QTest::mouseClick(&Button("cmdPlay"), Qt::LeftButton);
    EXPECT_EQ(Button("cmdPlay").text(), QStringLiteral("一時停止(&P)"));
    for (int step = 1; step < 4; ++step) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return shows(step); }, 2000)) << Caption().toStdString();
        EXPECT_EQ(Now(), live[static_cast<std::size_t>(step)]);
        EXPECT_EQ(CurrentRow(list), step + 1);  // the record follows
    }
    EXPECT_GE(clock.elapsed(), 3 * 450);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Button("cmdPlay").text() == "再生(&P)"; }, 1000));
    EXPECT_TRUE(noPrompts.Texts().isEmpty());

    // From the last step, 再生 starts over; Space in the list pauses on the second and resumes.
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_TRUE(shows(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows(1); }, 2000));
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_EQ(Button("cmdPlay").text(), QStringLiteral("再生(&P)"));
    QTest::qWait(1200);
    EXPECT_TRUE(shows(1)) << Caption().toStdString();
    EXPECT_EQ(Now(), live[1]);
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows(3); }, 2000));
}

// Watches the prompts and the 予想 window while 自動で進める is on: step prompts are left alone
// and must go by themselves; any other prompt and every question is answered only after it has
// waited well past the interval.
class Learner : public QObject {
public:
    struct Seen {
        QString text;
        QString ok;      // the OK button's text when first seen
        qint64 shownMs;  // how long it stayed
    };

    Learner() {
        connect(&timer_, &QTimer::timeout, this, &Learner::Poll);
        timer_.start(5);
    }
    std::vector<Seen> seen;

private:
    void Poll() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            box != nullptr && box->isVisible() && !box->property("seen").toBool()) {
            box->setProperty("seen", true);
            QPointer<QMessageBox> watched = box;
            QElapsedTimer clock;
            clock.start();
            const QString text = box->text();
            const QString ok = box->button(QMessageBox::Ok)->text();
            timer_.stop();
            if (text != kStep ||
                !QTest::qWaitFor([&] { return watched.isNull() || !watched->isVisible(); }, 3000)) {
                QTest::qWait(kLongerThanTheInterval);
                if (!watched.isNull() && watched->isVisible()) {
                    QTest::keyClick(watched, Qt::Key_Return);
                }
            }
            seen.push_back({text, ok, clock.elapsed()});
            timer_.start(5);
            return;
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<PredictionDialog*>(window);
            if (dialog != nullptr && dialog->isVisible() && !dialog->property("seen").toBool()) {
                dialog->setProperty("seen", true);
                timer_.stop();
                QPointer<PredictionDialog> watched = dialog;
                QTest::qWait(kLongerThanTheInterval);
                const bool waited = !watched.isNull() && watched->isVisible();
                seen.push_back({QStringLiteral("予想"), QString(), waited ? 1 : 0});
                if (waited) {
                    QTest::mouseClick(watched->findChild<QPushButton*>(QStringLiteral("decide")),
                                      Qt::LeftButton);
                }
                timer_.start(5);
                return;
            }
        }
    }

    static constexpr int kLongerThanTheInterval = 1200;
    QTimer timer_;
};

// 自動で進める: each step prompt counts down on OK and goes after the interval; the result, the
// questions of 予想モード and their feedback wait for the learner; OK or Enter goes on at once.
TEST_F(StepReviewTest, AutoAdvanceClosesOnlyStepPrompts) {
    // The speed is chosen in the review's bar, which comes with the first step chosen.
    Search(QStringLiteral("A"), "Command3");
    ChooseRow(List(), 3);
    ChooseSpeed(QStringLiteral("0.5 秒"));
    Open().close();
    auto& autoAdvance = Child<QAction>(*form_, "sub3_6");
    EXPECT_TRUE(autoAdvance.isCheckable());
    EXPECT_FALSE(autoAdvance.isChecked());
    autoAdvance.trigger();
    Child<QAction>(*form_, "sub3_3").trigger();  // 予想モード

    Child<QLineEdit>(*form_, "Text1").setText(QStringLiteral("C"));
    {
        const Learner learner;
        QTest::mouseClick(&Child<QPushButton>(*form_, "Command2"), Qt::LeftButton);
        QStringList steps;
        QStringList others;
        for (const Learner::Seen& seen : learner.seen) {
            if (seen.text == kStep) {
                steps.append(seen.ok);
                EXPECT_GE(seen.shownMs, 400);
                EXPECT_LT(seen.shownMs, 1100);
            } else {
                others.append(seen.text);
                EXPECT_TRUE(seen.text == QStringLiteral("予想") ? seen.shownMs == 1
                                                                : seen.shownMs >= 1200)
                    << seen.text.toStdString();
            }
        }
        EXPECT_EQ(steps, (QStringList(3, QStringLiteral("OK (1)"))));
        // Three questions, each with its feedback, the result and the score.
        EXPECT_EQ(others.size(), 3 * 2 + 2) << others.join(u'|').toStdString();
    }

    // Enter goes on at once, well before the interval; unchecked, the prompts wait as ever.
    Child<QAction>(*form_, "sub3_3").trigger();
    ChooseRow(List(), 3);
    ChooseSpeed(QStringLiteral("3 秒"));
    Open().close();
    Child<QLineEdit>(*form_, "Text1").setText(QStringLiteral("G"));
    {
        QElapsedTimer clock;
        clock.start();
        const PromptDriver enter;
        QTest::mouseClick(&Child<QPushButton>(*form_, "Command3"), Qt::LeftButton);
        EXPECT_LT(clock.elapsed(), 2000);
        EXPECT_EQ(enter.Texts().size(), 2);
    }
    autoAdvance.trigger();
    const PromptDriver plain([](QMessageBox& box) {
        QTest::qWait(700);
        EXPECT_TRUE(box.isVisible());
    });
    QTest::mouseClick(&Child<QPushButton>(*form_, "Command3"), Qt::LeftButton);
    EXPECT_TRUE(plain.Faults().isEmpty()) << plain.Faults().join(u'|').toStdString();
}

// Every tool writes a key the one way: the key itself where it shows, the code point of a
// character one cannot see (whole, upper-case, never a surrogate half), （空） for no key.
TEST(KeyWriting, EveryToolWritesAKeyTheSameWay) {
    const struct {
        std::string key;
        std::string written;
    } cases[] = {
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // 😀, beyond the BMP
        {"\xF0\xA0\xAE\xB7", "\xF0\xA0\xAE\xB7"},  // 𠮷
        {"\xE2\x80\x8B", "U+200B"},                // zero width space
        {"\xE2\x80\xAE", "U+202E"},                // right-to-left override
        {"\xE2\x80\xA8", "U+2028"},                // line separator
        {"\xE3\x81\x82", "\xE3\x81\x82"},          // あ
        {"", "（空）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const std::string quoted = c.key.empty() ? c.written : "「" + c.written + "」";
        Lesson lesson;
        testing::RecordingDisplay display(c.key);
        testing::WalkLesson(lesson, SearchMethod::Linear, display);

        EXPECT_EQ(lesson.Record().Lines().front().text, "線形探索法　探索文字" + quoted);
        const std::string csv = lesson.Record().Csv();
        const std::size_t row = csv.find("\r\n") + 2;
        EXPECT_EQ(csv.substr(row, csv.find(",1,1,", row) - row), "線形探索法," + c.written);
        const auto variables = lesson.Procedure().Searches().front().states.front().Variables();
        ASSERT_FALSE(variables.empty());
        EXPECT_EQ(variables.front(),
                  (std::pair<std::string, std::string>{
                      "kagi", c.key.empty() ? c.written : "\"" + c.written + "\""}));

        StepReview review(lesson, display);
        ASSERT_TRUE(review.Show({1, 1}));
        EXPECT_EQ(review.Caption().toStdString(), "振り返り: 線形探索法" + quoted + " 1回目／27回");
    }
}

}  // namespace
}  // namespace quorvane
