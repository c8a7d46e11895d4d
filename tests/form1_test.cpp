#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGlyphRun>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <memory>

#include "cell_label.h"
#include "design.h"
#include "form1.h"
#include "form1_fixture.h"
#include "prompt_driver.h"

namespace quorvane {
namespace {

using testing::PromptDriver;

class Form1Test : public testing::Form1Fixture {
protected:
    CellLabel& AddressCell(int address) const {
        return Widget<CellLabel>(QStringLiteral("Label1_%1").arg(address));
    }
    QLabel& LetterCell(int address) const {
        return Widget<QLabel>(QStringLiteral("Label2_%1").arg(address));
    }
    QLineEdit& Text1() const { return Widget<QLineEdit>(QStringLiteral("Text1")); }
    QString Counter() const { return Widget<QLabel>(QStringLiteral("Label3")).text(); }

    // What the screen shows of the address column: the cells that are not white, as
    // "G1 R13 G26", read from the window's pixels.
    QString ColouredCells() const {
        const QImage shot = form_->screen()->grabWindow(form_->winId()).toImage();
        QStringList cells;
        for (int address = 1; address <= 27; ++address) {
            const QWidget& cell = AddressCell(address);
            const QColor color = shot.pixelColor(cell.mapTo(form_.get(), QPoint(2, 2)));
            if (color == QColor(255, 0, 0)) {
                cells.append(QStringLiteral("R%1").arg(address));
            } else if (color == QColor(0, 255, 0)) {
                cells.append(QStringLiteral("G%1").arg(address));
            } else if (color != QColor(255, 255, 255)) {
                cells.append(QStringLiteral("?%1=%2").arg(address).arg(color.name()));
            }
        }
        return cells.join(u' ');
    }

    // Types a key and clicks a search button; answers every prompt, noting for each what the
    // learner sees meanwhile: "text | counter | coloured cells | letter 27".
    QStringList Search(const QString& key, const QString& button) {
        Text1().setText(key);
        QStringList seen;
        PromptDriver driver([&](QMessageBox& box) {
            seen.append(box.text() + " | " + Counter() + " | " + ColouredCells() + " | " +
                        LetterCell(27).text());
        });
        QTest::mouseClick(&Widget<QPushButton>(button), Qt::LeftButton);
        EXPECT_TRUE(driver.Faults().isEmpty()) << driver.Faults().join(", ").toStdString();
        return seen;
    }
};

const QString kStep = QStringLiteral("確認したらOKを押して下さい。");

// A press as a screen reader or switch access sends it: the button's accessible action.
void PressAccessibly(QWidget& button) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The faces that draw the runs of a line of text in a font, in order.
QStringList FacesDrawing(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        faces.append(run.rawFont().familyName());
    }
    return faces;
}

TEST_F(Form1Test, StartsWithTheFilledTable) {
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Quorvane(線形探索・２分探索・ハッシュ表探索)"));
    EXPECT_EQ(AddressCell(1).text(), "1");
    EXPECT_EQ(LetterCell(1).text(), "A");
    EXPECT_EQ(AddressCell(26).text(), "26");
    EXPECT_EQ(LetterCell(26).text(), "Z");
    EXPECT_EQ(AddressCell(27).text(), "27");
    EXPECT_EQ(LetterCell(27).text(), "[");
    EXPECT_EQ(ColouredCells(), "");
    EXPECT_EQ(Counter(), "");
    EXPECT_EQ(Text1().text(), "");
    EXPECT_EQ(QApplication::focusWidget(), &Text1());
}

TEST_F(Form1Test, RowsTouchAndEndThirtyTwipsAboveTheBottom) {
    // 5520 × 7395 twips at 15 twips a pixel.
    EXPECT_EQ(form_->centralWidget()->size(), QSize(368, 493));
    for (int address = 2; address <= 27; ++address) {
        EXPECT_EQ(AddressCell(address).y(), AddressCell(address - 1).geometry().bottom() + 1);
        EXPECT_EQ(
            LetterCell(address).geometry(),
            LetterCell(1).geometry().translated(0, AddressCell(address).y() - AddressCell(1).y()));
    }
    EXPECT_EQ(AddressCell(27).geometry(), QRect(16, 474, 57, 17));
    EXPECT_EQ(form_->centralWidget()->height() - AddressCell(27).geometry().bottom() - 1, 2);
}

TEST_F(Form1Test, NothingClipsAndJapaneseIsInAProportionalGothic) {
    for (const char* name : {"Label5", "Label6", "Label7", "Label3", "Label4", "Command1",
                             "Command2", "Command3", "Command4"}) {
        const QWidget& widget = Widget(name);
        const QString text = QString(name).startsWith("Label")
                                 ? Widget<QLabel>(name).text()
                                 : Widget<QAbstractButton>(name).text();
        const QFontMetrics metrics(widget.font());
        EXPECT_LE(metrics.horizontalAdvance(text), widget.width()) << name;
        EXPECT_LE(metrics.height(), widget.height()) << name;
    }
    for (const char* name : {"Label5", "Label3", "Text1", "Command4"}) {
        const QFontInfo info(Widget(name).font());
        EXPECT_EQ(info.family(), "IPAPGothic") << name;
        EXPECT_FALSE(info.fixedPitch()) << name;
    }
    // Controls in the default font draw Japanese in the Gothic.
    for (const QString& face :
         FacesDrawing(Widget("Command1").font(), QStringLiteral("線形探索法"))) {
        EXPECT_EQ(face.toCaseFolded(), QStringLiteral("ipapgothic"));
    }
}

// Where no desktop names a UI font, the default font names the Gothic alone: Qt draws a font
// that names a generic family first in the family after it, Latin and Japanese alike.
TEST(GothicFontTest, AGenericFamilyBeforeTheGothicDrawsAsTheGothicAlone) {
    const QString text = QStringLiteral("(U) Ab1 使用方法");
    const QStringList gothic = FacesDrawing(QFont(design::GothicFamily()), text);
    EXPECT_EQ(gothic, QStringList(gothic.size(), QStringLiteral("IPAPGothic")));
    for (const QString& generic : design::kGenericFamilies) {
        EXPECT_EQ(FacesDrawing(QFont({generic, design::GothicFamily()}), text), gothic)
            << generic.toStdString();
    }
}

TEST_F(Form1Test, BinarySearchForCShowsEachRangeWhileItsPromptWaits) {
    EXPECT_EQ(Search("C", "Command2"),
              QStringList({kStep + " | 1 | G1 R13 G26 | [", kStep + " | 2 | G1 R6 G12 | [",
                           kStep + " | 3 | G1 R3 G5 | [",
                           "3 番目に存在( 3 回で探索しました) | 3 | R3 | ["}));
    EXPECT_EQ(Counter(), "3");
}

TEST_F(Form1Test, LinearSearchForAnAbsentKeyWalksIntoTheSentinel) {
    const QStringList seen = Search("a", "Command1");
    ASSERT_EQ(seen.size(), 28);
    EXPECT_EQ(seen[0], kStep + " | 1 | R1 G27 | a");
    EXPECT_EQ(seen[25], kStep + " | 26 | R26 G27 | a");
    EXPECT_EQ(seen[26], kStep + " | 27 | R27 | a");
    EXPECT_EQ(seen[27], "該当無し | 27 |  | a");
    EXPECT_EQ(LetterCell(27).text(), "[");
    EXPECT_EQ(ColouredCells(), "");
}

TEST_F(Form1Test, HashSearchLooksAtOneAddress) {
    EXPECT_EQ(Search("G", "Command3"),
              QStringList({"ハッシュ値は 7 です。確認したらOKを押して下さい。 | 1 |  | [",
                           "7 番目に存在 | 1 | R7 | ["}));
    EXPECT_EQ(Search("a", "Command3"),
              QStringList({"ハッシュ値は 7 です。確認したらOKを押して下さい。 | 1 |  | [",
                           "該当無し | 1 |  | ["}));
}

// Esc and the close box count as OK: the search goes on to its end.
TEST_F(Form1Test, EveryWayOfDismissingAPromptGoesOn) {
    for (const auto answer : {PromptDriver::Answer::Escape, PromptDriver::Answer::CloseBox}) {
        Text1().setText("A");
        PromptDriver driver({}, answer);
        QTest::mouseClick(&Widget<QPushButton>("Command3"), Qt::LeftButton);
        EXPECT_EQ(driver.Texts(), QStringList({"ハッシュ値は 1 です。確認したらOKを押して下さい。",
                                               "1 番目に存在"}));
        EXPECT_EQ(ColouredCells(), "R1");
    }
}

TEST_F(Form1Test, WindowCannotBeClosedWhileASearchWaits) {
    Text1().setText("A");
    bool closed = true;
    PromptDriver driver([&](QMessageBox&) { closed = form_->close(); });
    QTest::mouseClick(&Widget<QPushButton>("Command3"), Qt::LeftButton);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(form_->isVisible());
    EXPECT_FALSE(driver.Texts().contains("プログラムを終了します"));
}

// While a search waits on a prompt, nothing starts by any path: not another search, not the
// exit, not a menu item, not an edit of the key; and what was refused does not happen later.
TEST_F(Form1Test, NothingStartsWhileASearchWaits) {
    const struct {
        const char* key;
        const char* button;
        std::function<void()> meanwhile;
        int prompts;
    } cases[] = {
        // A second linear scan used to put "[" back into row 27 under the first, which then ran
        // past the table and aborted.
        {"a", "Command1", [this] { PressAccessibly(Widget("Command1")); }, 28},
        {"K", "Command2",
         [this] {
             PressAccessibly(Widget("Command1"));
             PressAccessibly(Widget("Command3"));
             QMetaObject::invokeMethod(&Widget<QPushButton>("Command1"), "click");
         },
         5},
        // Answered at once, the hash search is over before the press's click arrives: it
        // still starts nothing.
        {"A", "Command3", [this] { PressAccessibly(Widget("Command3")); }, 2},
        {"A", "Command3", [this] { PressAccessibly(Widget("Command4")); }, 2},
        {"A", "Command3",
         [this] {
             for (const char* item : {"sub1_1", "sub1_2", "sub2_1", "sub3_1", "sub3_2", "sub3_3"}) {
                 form_->findChild<QAction*>(QLatin1String(item))->trigger();
             }
         },
         2},
        {"A", "Command3",
         [this] {
             QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&Text1());
             box->setText(QAccessible::Value, QStringLiteral("K"));
             box->editableTextInterface()->replaceText(0, 1, QStringLiteral("K"));
             box->editableTextInterface()->deleteText(0, 1);
             box->editableTextInterface()->insertText(0, QStringLiteral("K"));
             Text1().setText(QStringLiteral("K"));
             QTest::keyClick(&Text1(), Qt::Key_Backspace);
             QTest::keyClicks(&Text1(), QStringLiteral("K"));
         },
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.button);
        Text1().setText(QString::fromLatin1(c.key));
        QStringList descriptions;
        int prompts = 0;
        PromptDriver driver([&](QMessageBox&) {
            if (prompts++ == 0) {
                for (const char* name : {"Command1", "Command2", "Command3", "Command4"}) {
                    descriptions << Widget(QLatin1String(name)).accessibleDescription();
                }
                c.meanwhile();
            }
        });
        QTest::mouseClick(&Widget<QPushButton>(QLatin1String(c.button)), Qt::LeftButton);
        QTest::qWait(300);  // an accessible press clicks 100 ms after it is asked for
        EXPECT_EQ(driver.Texts().size(), c.prompts) << driver.Texts().join(u'/').toStdString();
        EXPECT_EQ(Text1().text(), QString::fromLatin1(c.key));
        EXPECT_EQ(descriptions,
                  QStringList(4, QStringLiteral("メッセージへの応答を待っている間は働きません")));
        EXPECT_EQ(Widget("Command1").accessibleDescription(), QString());
        EXPECT_FALSE(Text1().isReadOnly());
        EXPECT_TRUE(form_->isVisible());
        for (QWidget* window : QApplication::topLevelWidgets()) {
            EXPECT_TRUE(window == form_.get() || !window->isVisible())
                << window->objectName().toStdString();
        }
        EXPECT_FALSE(form_->findChild<QAction*>(QStringLiteral("sub3_3"))->isChecked());
    }
    // Once the search is over, the same paths act again.
    Text1().setText(QStringLiteral("A"));
    const PromptDriver driver;
    PressAccessibly(Widget("Command3"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return driver.Texts().size() == 2; }));
    form_->findChild<QAction*>(QStringLiteral("sub1_1"))->trigger();
    EXPECT_TRUE(QTest::qWaitFor([this] {
        const auto* form2 = form_->findChild<QWidget*>(QStringLiteral("Form2"));
        return form2 != nullptr && form2->isVisible();
    }));
}

// Each way out shows the exit prompt once and ends the event loop with status 0.
TEST_F(Form1Test, ExitButtonAndCloseBoxAskOnceThenEnd) {
    const std::function<void()> ways[] = {
        [this] { QTest::mouseClick(&Widget<QPushButton>("Command4"), Qt::LeftButton); },
        [this] { form_->close(); },
    };
    for (const auto& leave : ways) {
        SetUp();
        PromptDriver driver;
        QTimer::singleShot(0, form_.get(), leave);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_EQ(driver.Texts(), QStringList{"プログラムを終了します"});
        EXPECT_FALSE(form_->isVisible());
    }
}

// The box keeps one Unicode character, however the text arrives.
TEST_F(Form1Test, InputBoxHoldsOneCharacter) {
    enum class Way { Type, Paste, Commit };
    const struct {
        const char* start;
        bool selectAll;
        Way way;
        const char* text;
        const char* expected;
    } cases[] = {
        {"", false, Way::Type, "AB", "A"},
        {"A", false, Way::Type, "B", "A"},  // a full box refuses
        {"A", true, Way::Type, "B", "B"},   // unless the character is selected
        {"", false, Way::Paste, "XYZ", "X"},
        {"", false, Way::Paste, "😀x", "😀"},  // beyond the BMP, kept whole
        {"A", false, Way::Paste, "X", "A"},
        {"A", true, Way::Paste, "XY", "X"},
        {"😀", true, Way::Paste, "XY", "X"},
        {"", false, Way::Commit, "漢字", "漢"},
        {"A", false, Way::Commit, "😀", "A"},
        {"", false, Way::Commit, "😀", "😀"},
    };
    for (const auto& c : cases) {
        QLineEdit& box = Text1();
        box.setText(QString::fromUtf8(c.start));
        box.setFocus();
        if (c.selectAll) {
            box.selectAll();
        } else {
            box.end(false);
        }
        const QString text = QString::fromUtf8(c.text);
        switch (c.way) {
            case Way::Type:
                QTest::keyClicks(&box, text);
                break;
            case Way::Paste:
                QApplication::clipboard()->setText(text);
                box.paste();
                break;
            case Way::Commit: {
                QInputMethodEvent event;
                event.setCommitString(text);
                QApplication::sendEvent(&box, &event);
                break;
            }
        }
        EXPECT_EQ(box.text(), QString::fromUtf8(c.expected))
            << c.start << " + " << c.text << " (" << static_cast<int>(c.way) << ")";
    }
}

}  // namespace
}  // namespace quorvane
