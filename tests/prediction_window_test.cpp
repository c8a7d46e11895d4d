// The prediction mode on the main window (offscreen): the 予想 window, its keys, choosing a row
// of the table with the mouse, and everything else held back while it waits.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <deque>
#include <functional>
#include <memory>

#include "address_box.h"
#include "form1.h"
#include "form1_fixture.h"
#include "list_rows.h"
#include "prediction_dialog.h"
#include "prompt_driver.h"

namespace quorvane {
namespace {

using testing::PromptDriver;

// Answers the 予想 window with the next of its actions, as soon as the window is on screen.
class PredictionDriver : public QObject {
public:
    using Action = std::function<void(PredictionDialog&)>;

    explicit PredictionDriver(std::deque<Action> actions) : actions_(std::move(actions)) {
        connect(&timer_, &QTimer::timeout, this, &PredictionDriver::Poll);
        timer_.start(5);
    }

    [[nodiscard]] int Asked() const { return asked_; }

private:
    void Poll() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<PredictionDialog*>(window);
            if (dialog == nullptr || !dialog->isVisible() || actions_.empty() ||
                !QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); })) {
                continue;
            }
            timer_.stop();  // the action may spin the event loop
            ++asked_;
            const Action action = actions_.front();
            actions_.pop_front();
            action(*dialog);
            timer_.start(5);
            return;
        }
    }

    std::deque<Action> actions_;
    QTimer timer_;
    int asked_ = 0;
};

using testing::Child;

QSpinBox& Address(const PredictionDialog& dialog) {
    return Child<QSpinBox>(dialog, "address");
}

void Type(PredictionDialog& dialog, const QString& digits) {
    QTest::keyClicks(&Address(dialog), digits);
}

class PredictionWindowTest : public testing::Form1Fixture {
protected:
    PredictionWindowTest() : Form1Fixture(Until::Active) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Form1Fixture::SetUp());
        Child<QAction>(*form_, "sub3_3").setChecked(true);
    }

    // A click as the window system delivers it: to the main window, at the widget's centre.
    void Click(const char* name) const {
        const QWidget& widget = Child(*form_, name);
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {},
                          widget.mapTo(form_.get(), widget.rect().center()));
    }

    // The probe counter and the coloured address cells, as a screen reader hears them:
    // "2 | G1 G12".
    QString Seen() const {
        QStringList cells;
        for (int address = 1; address <= 27; ++address) {
            const QString name = QStringLiteral("Label1_%1").arg(address);
            const QString description = form_->findChild<QWidget*>(name)->accessibleDescription();
            if (description.endsWith(QStringLiteral("（緑）"))) {
                cells.append(QStringLiteral("G%1").arg(address));
            } else if (description.endsWith(QStringLiteral("（赤）"))) {
                cells.append(QStringLiteral("R%1").arg(address));
            }
        }
        return Child<QLabel>(*form_, "Label3").text() + " | " + cells.join(u' ');
    }

    // Types a key and presses a search button; answers every prompt with OK and returns their
    // texts. The 予想 window is answered by a PredictionDriver the test has set up.
    QStringList Search(const QString& key, const char* button,
                       const PromptDriver::Look& look = {}) const {
        Child<QLineEdit>(*form_, "Text1").setText(key);
        const PromptDriver prompts(look);
        QTest::mouseClick(&Child<QPushButton>(*form_, button), Qt::LeftButton);
        EXPECT_TRUE(prompts.Faults().isEmpty()) << prompts.Faults().join(", ").toStdString();
        return prompts.Texts();
    }
};

const QString kStep = QStringLiteral("確認したらOKを押して下さい。");
const QString kMiddle1 = QStringLiteral(
    "範囲 1〜26 の中央は (1 + 26) ÷ 2 = 13 です（27 / 2 = 13.5 の小数点以下を切り捨て）。");
const QString kMiddle2 = QStringLiteral(
    "範囲 1〜12 の中央は (1 + 12) ÷ 2 = 6 です（13 / 2 = 6.5 の小数点以下を切り捨て）。");
const QString kMiddle3 = QStringLiteral("範囲 1〜5 の中央は (1 + 5) ÷ 2 = 3 です。");
const QString kHashQuestion = QStringLiteral(
    "「G」の文字コードは 71 です。ハッシュ値は (文字コード + 13) を 26 "
    "で割った余りに 1 を足した数です。調べるアドレスは？");
const QString kHashWhy =
    QStringLiteral("(71 + 13) を 26 で割った余りは 6、それに 1 を足して 7 です。");

TEST_F(PredictionWindowTest, AsksInItsWindowAndTakesEnterEscAndTheCloseBox) {
    QStringList looks;
    PredictionDriver driver({
        [&](PredictionDialog& dialog) {
            QSpinBox& address = Address(dialog);
            looks << dialog.windowTitle() << Child<QLabel>(dialog, "question").text()
                  << address.accessibleName() << address.text()
                  << QString::number(address.minimum()) + "-" + QString::number(address.maximum())
                  << Child<QPushButton>(dialog, "decide").text()
                  << Child<QPushButton>(dialog, "skip").text();
            EXPECT_TRUE(Child<QPushButton>(dialog, "decide").isDefault());
            EXPECT_EQ(QApplication::focusWidget(), &address);
            Type(dialog, "13");
            QTest::keyClick(&address, Qt::Key_Return);
        },
        [&](PredictionDialog& dialog) {
            Type(dialog, "5");
            QTest::keyClick(&Address(dialog), Qt::Key_Enter);
        },
        [&](PredictionDialog& dialog) { QTest::keyClick(&Address(dialog), Qt::Key_Escape); },
    });
    // Each feedback comes once the middle is red.
    QStringList seenAtFeedback;
    EXPECT_EQ(Search("C", "Command2",
                     [&](QMessageBox& box) {
                         if (box.text() != kStep) {
                             seenAtFeedback << Seen();
                         }
                     }),
              QStringList({"正解です。" + kMiddle1, kStep,
                           "不正解です。正しくは 6 です。" + kMiddle2, kStep, kMiddle3, kStep,
                           "3 番目に存在( 3 回で探索しました)", "予想 3 回中 1 回正解"}));
    EXPECT_EQ(seenAtFeedback,
              QStringList({"1 | G1 R13 G26", "2 | G1 R6 G12", "3 | G1 R3 G5", "3 | R3", "3 | R3"}));
    EXPECT_EQ(looks,
              QStringList({"予想", "次に調べる中央のアドレスは？", "次に調べる中央のアドレスは？",
                           "1", "1-27", "決定", "わからない"}));
    EXPECT_EQ(driver.Asked(), 3);

    // The close box skips too; the hash search asks once, from address 1.
    PredictionDriver closer({[&](PredictionDialog& dialog) {
        EXPECT_EQ(Address(dialog).value(), 1);
        EXPECT_EQ(Child<QLabel>(dialog, "question").text(), kHashQuestion);
        dialog.close();
    }});
    EXPECT_EQ(Search("G", "Command3"),
              QStringList({kHashWhy, "ハッシュ値は 7 です。確認したらOKを押して下さい。",
                           "7 番目に存在", "予想 1 回中 0 回正解"}));
}

// Each question comes while the counter shows the probe and the bounds are green, before the
// middle turns red; a click on an address or a letter cell decides that row at once.
TEST_F(PredictionWindowTest, AClickOnARowOfTheTableDecidesIt) {
    QStringList seen;
    PredictionDriver driver({
        [&](PredictionDialog&) {
            seen << Seen();
            Click("Label1_13");
        },
        [&](PredictionDialog&) {
            seen << Seen();
            Click("Label2_6");  // the letter "F"
        },
        [&](PredictionDialog&) {
            seen << Seen();
            Click("Label1_4");
        },
    });
    EXPECT_EQ(Search("C", "Command2"),
              QStringList({"正解です。" + kMiddle1, kStep, "正解です。" + kMiddle2, kStep,
                           "不正解です。正しくは 3 です。" + kMiddle3, kStep,
                           "3 番目に存在( 3 回で探索しました)", "予想 3 回中 2 回正解"}));
    EXPECT_EQ(seen, QStringList({"1 | G1 G26", "2 | G1 G12", "3 | G1 G5"}));
}

TEST_F(PredictionWindowTest, NothingElseTakesInputWhileItWaits) {
    QLineEdit& box = Child<QLineEdit>(*form_, "Text1");
    bool stillWaiting = false;
    PredictionDriver driver({[&](PredictionDialog& dialog) {
        for (const char* name : {"Command1", "Command2", "Command3", "Command4"}) {
            Click(name);
        }
        Click("Text1");
        QTest::keyClick(form_->windowHandle(), Qt::Key_X);
        QTest::keyClick(form_->windowHandle(), Qt::Key_U, Qt::AltModifier);
        QTest::keyClick(form_->windowHandle(), Qt::Key_T, Qt::ControlModifier);
        const QRect menu =
            form_->menuBar()->actionGeometry(Child<QMenu>(*form_, "menu3").menuAction());
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {},
                          form_->menuBar()->mapTo(form_.get(), menu.center()));
        QTest::qWait(50);
        stillWaiting = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
        EXPECT_EQ(box.text(), "G");
        EXPECT_FALSE(Child<QMenu>(*form_, "menu1").isVisible());
        EXPECT_FALSE(Child<QMenu>(*form_, "menu3").isVisible());
        EXPECT_EQ(Child<QLabel>(*form_, "Label3").text(), "1");
        QTest::keyClick(&Address(dialog), Qt::Key_Escape);
    }});
    EXPECT_EQ(Search("G", "Command3"),
              QStringList({kHashWhy, "ハッシュ値は 7 です。確認したらOKを押して下さい。",
                           "7 番目に存在", "予想 1 回中 0 回正解"}));
    EXPECT_TRUE(stillWaiting);
    EXPECT_EQ(form_->findChildren<QWidget*>(QStringLiteral("Form2")).size(), 0);
}

// Presses through the accessibility interface (what a screen reader or switch access sends)
// while a question waits start nothing: one 予想 window at a time, the search's own questions
// and prompts, nothing after.
TEST_F(PredictionWindowTest, AccessiblePressesWhileItWaitsStartNothing) {
    int windows = 0;
    const auto skip = [&](PredictionDialog& dialog) {
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            windows +=
                qobject_cast<const PredictionDialog*>(window) != nullptr && window->isVisible();
        }
        QTest::keyClick(&Address(dialog), Qt::Key_Escape);
    };
    PredictionDriver driver({[&](PredictionDialog& dialog) {
                                 for (const char* name : {"Command1", "Command3", "Command4"}) {
                                     QAccessible::queryAccessibleInterface(&Child(*form_, name))
                                         ->actionInterface()
                                         ->doAction(QAccessibleActionInterface::pressAction());
                                 }
                                 skip(dialog);
                             },
                             skip, skip, skip});
    // Each skipped question is explained, then its step shown.
    EXPECT_EQ(
        Search("K", "Command2"),
        QStringList(
            {"範囲 1〜26 の中央は (1 + 26) ÷ 2 = 13 です（27 / 2 = 13.5 の小数点以下を切り捨て）。",
             kStep,
             "範囲 1〜12 の中央は (1 + 12) ÷ 2 = 6 です（13 / 2 = 6.5 の小数点以下を切り捨て）。",
             kStep,
             "範囲 7〜12 の中央は (7 + 12) ÷ 2 = 9 です（19 / 2 = 9.5 の小数点以下を切り捨て）。",
             kStep, "範囲 10〜12 の中央は (10 + 12) ÷ 2 = 11 です。", kStep,
             "11 番目に存在( 4 回で探索しました)", "予想 4 回中 0 回正解"}));
    QTest::qWait(300);  // an accessible press clicks 100 ms after it is asked for
    EXPECT_EQ(driver.Asked(), 4);
    EXPECT_EQ(windows, 4);
    EXPECT_TRUE(form_->isVisible());
}

// The box judges exactly the number it shows: what shows no address stays as typed, says why,
// and is taken neither by Enter nor by 決定 (which takes the focus from the box); full-width
// digits from an input method count as digits.
TEST_F(PredictionWindowTest, JudgesExactlyTheNumberShownAndSaysWhyNot) {
    const struct {
        QString typed;
        QString why;
    } refused[] = {
        {"0", "0 というアドレスはありません。1〜27 のアドレスを入力して下さい。"},
        {"28", "28 というアドレスはありません。1〜27 のアドレスを入力して下さい。"},
        {"2.5", "「2.5」は整数ではありません。1〜27 のアドレスを入力して下さい。"},
        {"1e9", "「1e9」は整数ではありません。1〜27 のアドレスを入力して下さい。"},
    };
    QStringList faults;
    PredictionDriver driver({[&](PredictionDialog& dialog) {
        AddressBox& box = static_cast<AddressBox&>(Address(dialog));
        const QLabel& why = Child<QLabel>(dialog, "why");
        EXPECT_TRUE(why.isHidden());
        for (const auto& c : refused) {
            box.selectAll();
            Type(dialog, c.typed);
            QTest::keyClick(&box, Qt::Key_Return);
            QTest::mouseClick(&Child<QPushButton>(dialog, "decide"), Qt::LeftButton);
            if (!dialog.isVisible() || box.text() != c.typed || why.isHidden() ||
                why.text() != c.why || box.accessibleDescription() != c.why) {
                faults << c.typed + " -> " + box.text() + " | " + why.text();
            }
            box.setFocus();
        }
        box.selectAll();
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("７"));
        QApplication::sendEvent(&box, &commit);
        EXPECT_TRUE(why.isHidden()) << why.text().toStdString();
        QTest::keyClick(&box, Qt::Key_Return);
    }});
    EXPECT_EQ(
        Search("G", "Command3"),
        QStringList({"正解です。" + kHashWhy, "ハッシュ値は 7 です。確認したらOKを押して下さい。",
                     "7 番目に存在", "予想 1 回中 1 回正解"}));
    EXPECT_EQ(faults, QStringList());
}

// Up, Down, PageUp, PageDown and the wheel step from the address the box shows; from text that
// shows none they do nothing, and never bring back an earlier number. However much is typed or
// pasted, the box takes what an address needs and the window keeps its width.
TEST_F(PredictionWindowTest, StepsOnlyFromWhatItShowsAndNeverWidens) {
    QStringList faults;
    PredictionDriver driver({[&](PredictionDialog& dialog) {
        AddressBox& box = static_cast<AddressBox&>(Address(dialog));
        auto& edit = Child<QLineEdit>(box, "qt_spinbox_lineedit");
        const int width = dialog.width();
        const auto wheel = [&box](int delta) {
            QWheelEvent event(QPointF(5, 5), box.mapToGlobal(QPointF(5, 5)), {}, {0, delta},
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&box, &event);
        };
        const std::pair<const char*, std::function<void()>> steps[] = {
            {"Up", [&] { QTest::keyClick(&box, Qt::Key_Up); }},
            {"Down", [&] { QTest::keyClick(&box, Qt::Key_Down); }},
            {"PageUp", [&] { QTest::keyClick(&box, Qt::Key_PageUp); }},
            {"PageDown", [&] { QTest::keyClick(&box, Qt::Key_PageDown); }},
            {"wheel up", [&] { wheel(120); }},
            {"wheel down", [&] { wheel(-120); }},
        };
        for (const QString& text : {QStringLiteral("0"), QStringLiteral("2.5"), QString()}) {
            for (const auto& [name, step] : steps) {
                box.setValue(13);  // the earlier number
                edit.setText(text);
                step();
                if (box.text() != text || dialog.width() != width) {
                    faults << text + " " + name + " -> " + box.text();
                }
            }
        }
        edit.setText(QStringLiteral("5"));
        QTest::keyClick(&box, Qt::Key_Up);
        EXPECT_EQ(box.text(), QStringLiteral("6"));

        edit.selectAll();
        QInputMethodEvent commit;
        commit.setCommitString(QString(1000, QChar(0xFF11)));  // １
        QApplication::sendEvent(&edit, &commit);
        QApplication::processEvents();
        EXPECT_EQ(box.text(), QString(4, QChar(0xFF11)));
        EXPECT_EQ(dialog.width(), width);
        QApplication::clipboard()->setText(QString(1000, u'9'));
        edit.selectAll();
        edit.paste();
        QApplication::processEvents();
        EXPECT_EQ(box.text(), QStringLiteral("9999"));
        EXPECT_EQ(dialog.width(), width);
        EXPECT_TRUE(Child<QLabel>(dialog, "why").isVisible());

        edit.setText(QStringLiteral("7"));
        QTest::keyClick(&box, Qt::Key_Return);
    }});
    const QStringList prompts = Search("G", "Command3");
    ASSERT_FALSE(prompts.isEmpty());
    EXPECT_TRUE(prompts.front().startsWith(QStringLiteral("正解です。")))
        << prompts.front().toStdString();
    EXPECT_EQ(faults, QStringList());
}

// クリア in the record, pressed while a question waits (the table's window takes clicks then),
// by the mouse or an accessible press, is refused: the search goes on into the record whole, and
// its predictions count in the running total.
TEST_F(PredictionWindowTest, ClearIsRefusedWhileAQuestionWaits) {
    Child<QAction>(*form_, "sub3_1").trigger();
    auto& record = Child<QWidget>(*form_, "RecordView");
    auto& clear = Child<QPushButton>(record, "cmdClear");
    const auto answer = [](const char* number) {
        return [number](PredictionDialog& dialog) {
            Address(dialog).selectAll();
            Type(dialog, QLatin1String(number));
            QTest::keyClick(&Address(dialog), Qt::Key_Return);
        };
    };
    Child<QAction>(*form_, "sub3_3").setChecked(false);
    Search("B", "Command2");  // something to clear
    Child<QAction>(*form_, "sub3_3").setChecked(true);
    PredictionDriver driver(
        {[&](PredictionDialog& dialog) {
             QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {},
                               clear.mapTo(form_.get(), clear.rect().center()));
             QAccessible::queryAccessibleInterface(&clear)->actionInterface()->doAction(
                 QAccessibleActionInterface::pressAction());
             QTest::qWait(300);
             answer("13")(dialog);
         },
         answer("6"), answer("3")});
    Search("C", "Command2");
    const QStringList lines = [&] {
        QStringList all;
        const auto& list = Child<QListView>(record, "lstRecord");
        for (int row = 0; row < testing::RowCount(list); ++row) {
            all << testing::RowText(list, row);
        }
        return all;
    }();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.front(), QStringLiteral("２分探索法　探索文字「B」"));
    EXPECT_EQ(lines.back(), QStringLiteral("予想 3 回中 3 回正解"));
    EXPECT_TRUE(lines.contains(QStringLiteral("3 番目に存在( 3 回で探索しました)")));
    EXPECT_EQ(Child<QLabel>(record, "lblTotal").text(),
              QStringLiteral("予想 通算 3 回中 3 回正解"));
}

// The score goes into the record after the result; the record shows the running total,
// which クリア starts afresh.
TEST_F(PredictionWindowTest, TheRecordKeepsTheRunningTotal) {
    Child<QAction>(*form_, "sub3_1").trigger();
    auto& record = Child<QWidget>(*form_, "RecordView");
    const QLabel& total = Child<QLabel>(record, "lblTotal");
    const auto& list = Child<QListView>(record, "lstRecord");
    EXPECT_EQ(total.text(), "予想 通算 0 回中 0 回正解");

    PredictionDriver answers({
        [](PredictionDialog& dialog) { QTest::keyClick(&Address(dialog), Qt::Key_Escape); },
        [&](PredictionDialog& dialog) {
            Type(dialog, "7");
            QTest::keyClick(&Address(dialog), Qt::Key_Return);
        },
    });
    Search("B", "Command1");
    Search("G", "Command3");
    EXPECT_EQ(testing::RowText(list, testing::RowCount(list) - 2), "7 番目に存在");
    EXPECT_EQ(testing::RowText(list, testing::RowCount(list) - 1), "予想 1 回中 1 回正解");
    EXPECT_EQ(total.text(), "予想 通算 2 回中 1 回正解");

    QTest::mouseClick(&Child<QPushButton>(record, "cmdClear"), Qt::LeftButton);
    EXPECT_EQ(total.text(), "予想 通算 0 回中 0 回正解");
}

// 色以外でも示す: the words beside the table, "13:中央", for every label shown.
QString Cues(const QWidget& form) {
    QStringList cues;
    for (int address = 1; address <= 27; ++address) {
        const auto* label = form.findChild<QLabel*>(QStringLiteral("Cue_%1").arg(address));
        if (label != nullptr && label->isVisible()) {
            cues << QStringLiteral("%1:%2").arg(address).arg(label->text());
        }
    }
    return cues.join(u' ');
}

// The words say what the cells show at every prompt, the middle only once it is red, the found
// cell's word at the result, and go with the search; each is read by its text, fits beside its row
// and covers no control.
TEST_F(PredictionWindowTest, WordsBesideTheTableSayWhatTheColoursShow) {
    Child<QAction>(*form_, "sub3_4").setChecked(true);
    QStringList cues;
    QStringList clipped;
    const auto look = [&](QMessageBox&) {
        cues << Cues(*form_);
        for (const QLabel* label : form_->findChildren<QLabel*>()) {
            if (label->objectName().startsWith(QStringLiteral("Cue_")) && label->isVisible() &&
                QFontMetrics(label->font()).horizontalAdvance(label->text()) >
                    label->contentsRect().width()) {
                clipped << label->text();
            }
        }
    };
    // Asked while only the bounds are marked; the feedback, once the middle is.
    const auto skip = [&](PredictionDialog& dialog) {
        cues << "asked " + Cues(*form_);
        QTest::keyClick(&Address(dialog), Qt::Key_Escape);
    };
    PredictionDriver driver({skip, skip, skip});
    Search("C", "Command2", look);
    EXPECT_EQ(cues.mid(0, 3), QStringList({"asked 1:下限 26:上限", "1:下限 13:中央 26:上限",
                                           "1:下限 13:中央 26:上限"}));
    Child<QAction>(*form_, "sub3_3").setChecked(false);
    cues.clear();
    Search("C", "Command2", look);
    EXPECT_EQ(cues, QStringList({"1:下限 13:中央 26:上限", "1:下限 6:中央 12:上限",
                                 "1:下限 3:中央 5:上限", "3:中央"}));
    cues.clear();
    Search("B", "Command2", look);
    EXPECT_EQ(cues.mid(3), QStringList({"1:下限・中央 2:上限", "2:下限・上限・中央", "2:中央"}));
    cues.clear();
    Search("B", "Command1", look);
    EXPECT_EQ(cues, QStringList({"1:調べる 27:番兵", "2:調べる 27:番兵", "2:調べる 27:番兵"}));
    cues.clear();
    Search("G", "Command3", look);
    EXPECT_EQ(cues, QStringList({"7:ハッシュ値", "7:ハッシュ値"}));
    EXPECT_EQ(Cues(*form_), "");
    EXPECT_EQ(clipped, QStringList());

    // Every label, shown or not, beside its row and clear of every other widget.
    const auto& area = *Child(*form_, "Label5").parentWidget();
    for (int address = 1; address <= 27; ++address) {
        const auto& label = Child<QLabel>(*form_, QStringLiteral("Cue_%1").arg(address).toLatin1());
        EXPECT_EQ(label.accessibleDescription(), QStringLiteral("アドレス %1").arg(address));
        EXPECT_TRUE(area.rect().contains(label.geometry()));
        const QWidget& letter = Child(*form_, QStringLiteral("Label2_%1").arg(address).toLatin1());
        EXPECT_EQ(label.geometry().top(), letter.geometry().top());
        for (const QWidget* other : area.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!other->objectName().startsWith(QStringLiteral("Cue_")) && other->isVisible()) {
                EXPECT_FALSE(label.geometry().intersects(other->geometry()))
                    << address << " covers " << other->objectName().toStdString();
            }
        }
    }
}

// Off, the window draws exactly what it draws without the words, even after they were on.
TEST_F(PredictionWindowTest, WordsOffLeaveThePixelsAsTheyWere) {
    Child<QAction>(*form_, "sub3_3").setChecked(false);
    const auto shot = [this] {
        QImage image;
        Search("C", "Command2", [&](QMessageBox&) {
            if (image.isNull()) {
                image = form_->grab().toImage();
            }
        });
        return image;
    };
    const QImage never = shot();
    QAction& cuesItem = Child<QAction>(*form_, "sub3_4");
    EXPECT_FALSE(cuesItem.isChecked());  // off at every start
    cuesItem.setChecked(true);
    const QImage on = shot();
    cuesItem.setChecked(false);
    const QImage offAgain = shot();
    EXPECT_NE(on, never);
    EXPECT_EQ(offAgain, never);
}

TEST_F(PredictionWindowTest, UncheckedAsksNothing) {
    Child<QAction>(*form_, "sub3_3").setChecked(false);
    Child<QLineEdit>(*form_, "Text1").setText("G");
    PromptDriver prompts;
    QTest::mouseClick(&Child<QPushButton>(*form_, "Command3"), Qt::LeftButton);
    EXPECT_EQ(prompts.Texts(),
              QStringList({"ハッシュ値は 7 です。確認したらOKを押して下さい。", "7 番目に存在"}));
}

}  // namespace
}  // namespace quorvane
