// The search key's input box: one character, however the text gets in.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <memory>
#include <string>

#include "key_edit.h"

namespace quorvane {
namespace {

enum class Way {
    Type,               // key presses
    Paste,              // from the clipboard
    Drop,               // dragged text let go over the box, after its text
    Commit,             // an input method commits
    AccessibleSet,      // the accessibility interface sets the value...
    AccessibleInsert,   // ...inserts at a UTF-16 offset...
    AccessibleDelete,   // ...deletes a UTF-16 range...
    AccessibleReplace,  // ...or replaces one
    SetText,            // code calls setText
};

const char* Name(Way way) {
    switch (way) {
        case Way::Type:
            return "type";
        case Way::Paste:
            return "paste";
        case Way::Drop:
            return "drop";
        case Way::Commit:
            return "commit";
        case Way::AccessibleSet:
            return "accessible set";
        case Way::AccessibleInsert:
            return "accessible insert";
        case Way::AccessibleDelete:
            return "accessible delete";
        case Way::AccessibleReplace:
            return "accessible replace";
        case Way::SetText:
            return "setText";
    }
    return "?";
}

struct Case {
    Way way;
    QString start;   // the box's text before
    bool selectAll;  // with its text selected (Tab into the box does that)
    int from;        // UTF-16 offsets for the accessible insert, delete and replace
    int to;
    QString text;  // what comes in
    QString expected;
};

const QString kEmoji = QStringLiteral("😀");  // beyond the BMP: two UTF-16 units

const Case kCases[] = {
    {Way::Type, "", false, 0, 0, "AB", "A"},
    {Way::Type, "A", false, 0, 0, "B", "A"},  // a full box refuses
    {Way::Type, "A", true, 0, 0, "B", "B"},   // unless its character is selected
    {Way::Paste, "", false, 0, 0, "XYZ", "X"},
    {Way::Paste, "", false, 0, 0, kEmoji + "x", kEmoji},
    {Way::Paste, "", false, 0, 0, "\nA", "A"},
    {Way::Paste, "", false, 0, 0, QString(QChar(0)) + "A", "A"},
    {Way::Paste, "", false, 0, 0, "\x7f\u0085\u009fA", "A"},  // DEL and C1 controls
    {Way::Paste, "", false, 0, 0, "\r\n", ""},
    {Way::Paste, "A", false, 0, 0, "X", "A"},
    {Way::Paste, "A", true, 0, 0, "XY", "X"},
    {Way::Paste, kEmoji, true, 0, 0, "XY", "X"},
    {Way::Drop, "", false, 0, 0, "XYZ", "X"},
    {Way::Drop, "", false, 0, 0, "\tB", "B"},
    {Way::Drop, "A", false, 0, 0, "B", "A"},
    {Way::Commit, "", false, 0, 0, "漢字", "漢"},
    {Way::Commit, "", false, 0, 0, kEmoji, kEmoji},
    {Way::Commit, "A", false, 0, 0, kEmoji, "A"},
    {Way::Commit, "", false, 0, 0, "\x1b", ""},
    {Way::AccessibleSet, "", false, 0, 0, "BC", "B"},
    {Way::AccessibleSet, "A", false, 0, 0, "BC", "B"},
    {Way::AccessibleSet, "A", false, 0, 0, "\nA", "A"},
    {Way::AccessibleSet, "", false, 0, 0, "\a", ""},
    {Way::AccessibleInsert, "A", false, 1, 1, "XYZ", "A"},
    {Way::AccessibleInsert, "A", false, 0, 0, "X", "A"},
    {Way::AccessibleInsert, "A", true, 1, 1, "X", "A"},
    {Way::AccessibleInsert, "", false, 0, 0, "XY", "X"},
    {Way::AccessibleInsert, "", false, 0, 0, "\nA", "A"},
    {Way::AccessibleInsert, kEmoji, false, 1, 1, "X", kEmoji},  // between the halves
    {Way::AccessibleDelete, kEmoji, false, 0, 1, "", ""},       // half an emoji
    {Way::AccessibleDelete, kEmoji, false, 1, 2, "", ""},
    {Way::AccessibleDelete, "A", false, 0, 1, "", ""},
    {Way::AccessibleReplace, "A", false, 0, 1, "BC", "B"},
    {Way::AccessibleReplace, kEmoji, false, 1, 2, "X", "X"},
    {Way::SetText, "", false, 0, 0, "BC", "B"},
    {Way::SetText, "A", false, 0, 0, "AB", "A"},
    {Way::SetText, "A", false, 0, 0, "\x01", ""},
    {Way::SetText, "", false, 0, 0, QString(QChar(0xD800)), ""},  // a lone high half
    {Way::SetText, "", false, 0, 0, kEmoji.right(1) + "Q", "Q"},  // a lone low half first
};

void Apply(KeyEdit& box, const Case& c) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
    switch (c.way) {
        case Way::Type:
            QTest::keyClicks(&box, c.text);
            break;
        case Way::Paste:
            QApplication::clipboard()->setText(c.text);
            box.paste();
            break;
        case Way::Drop: {
            QMimeData data;
            data.setText(c.text);
            const QPoint at(box.width() - 2, box.height() / 2);
            // A drop is taken only where the drag entered.
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&box, &enter);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&box, &drop);
            break;
        }
        case Way::Commit: {
            QInputMethodEvent commit;
            commit.setCommitString(c.text);
            QApplication::sendEvent(&box, &commit);
            break;
        }
        case Way::AccessibleSet:
            accessible->setText(QAccessible::Value, c.text);
            break;
        case Way::AccessibleInsert:
            accessible->editableTextInterface()->insertText(c.from, c.text);
            break;
        case Way::AccessibleDelete:
            accessible->editableTextInterface()->deleteText(c.from, c.to);
            break;
        case Way::AccessibleReplace:
            accessible->editableTextInterface()->replaceText(c.from, c.to, c.text);
            break;
        case Way::SetText:
            box.setText(c.text);
            break;
    }
}

std::string Shown(const QString& text) {
    QString shown;
    for (const QChar c : text) {
        shown += c.isPrint() && !c.isSurrogate()
                     ? QString(c)
                     : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return shown.toStdString();
}

class KeyEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        box_.resize(120, 40);
        box_.show();
        box_.activateWindow();
        box_.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box_));
    }

    // Starts a case from a box that got its text by typing, as a learner's box does.
    void Prepare(const Case& c) {
        box_.clear();
        QInputMethodEvent commit;
        commit.setCommitString(c.start);
        QApplication::sendEvent(&box_, &commit);
        ASSERT_EQ(box_.text(), c.start);
        if (c.selectAll) {
            box_.selectAll();
        } else {
            box_.end(false);
        }
    }

    KeyEdit box_{nullptr};
};

TEST_F(KeyEditTest, HoldsOneCharacterByEveryPath) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(Name(c.way)) + " \"" + Shown(c.text) + "\" at " +
                     std::to_string(c.from) + ".." + std::to_string(c.to) + " on \"" +
                     Shown(c.start) + (c.selectAll ? "\" selected" : "\""));
        Prepare(c);
        Apply(box_, c);
        EXPECT_EQ(Shown(box_.text()), Shown(c.expected));
    }
}

// Held while a search runs, the box keeps its text by every path, and looks as it did.
TEST_F(KeyEditTest, HeldKeepsItsTextByEveryPathAndLooksTheSame) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(Name(c.way)) + " \"" + Shown(c.text) + "\"");
        Prepare(c);
        const QString before = box_.text();
        box_.SetHeld(true);
        Apply(box_, c);
        box_.setText(QStringLiteral("K"));
        EXPECT_EQ(Shown(box_.text()), Shown(before));
        box_.SetHeld(false);
    }
    box_.setText(QStringLiteral("C"));
    box_.clearFocus();
    const QImage free = box_.grab().toImage();
    box_.SetHeld(true);
    EXPECT_EQ(box_.grab().toImage(), free);
    box_.SetHeld(false);
    box_.setText(QStringLiteral("D"));
    EXPECT_EQ(box_.text(), QStringLiteral("D"));
}

// The validator is the first line; the box also mends its text when something gets past it.
TEST_F(KeyEditTest, MendsWhatGetsPastTheValidator) {
    box_.setValidator(nullptr);
    const struct {
        QString start;
        QString text;
        QString expected;
    } cases[] = {
        {"A", "AXYZ", "A"},           {"A", "XA", "A"}, {"", "\nB", "B"},
        {kEmoji, kEmoji.left(1), ""}, {"A", "BC", "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Shown(c.start) + " <- " + Shown(c.text));
        box_.setText(c.start);
        box_.setText(c.text);
        EXPECT_EQ(Shown(box_.text()), Shown(c.expected));
    }
}

TEST_F(KeyEditTest, UndoStillWorksAfterARefusedKey) {
    Prepare({Way::Type, "", false, 0, 0, "", ""});
    QTest::keyClicks(&box_, "AB");
    EXPECT_EQ(box_.text(), "A");
    box_.undo();
    EXPECT_EQ(box_.text(), "");
}

// Qt's own texts, such as the box's context menu, speak Japanese like the rest of the window.
TEST_F(KeyEditTest, ContextMenuIsJapanese) {
    const std::unique_ptr<QMenu> menu(box_.createStandardContextMenu());
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            items.append(action->text().section(u'\t', 0, 0));
        }
    }
    EXPECT_EQ(items.join(u' ').toStdString(),
              "元に戻す(&U) やり直す(&R) 切り取り(&T) コピー(&C) 貼り付け(&P) 削除 すべてを選択");
}

}  // namespace
}  // namespace quorvane
