// The record 探索の記録 in the main window's learning panel, offscreen: live lines, copy, save,
// clear.

#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <unistd.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "form1.h"
#include "form1_fixture.h"
#include "learning_panel.h"
#include "list_rows.h"
#include "one_rule.h"
#include "prompt_driver.h"
#include "record_view.h"
#include "recording_display.h"
#include "search_record.h"
#include "step_history.h"
#include "step_review.h"

namespace quorvane {
namespace {

using testing::CurrentRow;
using testing::PromptDriver;
using testing::RowBold;
using testing::RowCount;
using testing::RowIndex;
using testing::RowText;
using testing::SelectRow;
using testing::WhenModal;

const QString kStep = QStringLiteral("確認したらOKを押して下さい。");
const QStringList kBinaryForC{
    QStringLiteral("２分探索法　探索文字「C」"),
    QStringLiteral(
        "1回目: 範囲 1〜26 の中央 13「M」。「M」は「C」より大きいので、範囲を 1〜12 に狭めます。"),
    QStringLiteral(
        "2回目: 範囲 1〜12 の中央 6「F」。「F」は「C」より大きいので、範囲を 1〜5 に狭めます。"),
    QStringLiteral("3回目: 範囲 1〜5 の中央 3「C」。「C」は「C」と一致しました。"),
    QStringLiteral("3 番目に存在( 3 回で探索しました)"),
};
const QStringList kHashForG{
    QStringLiteral("ハッシュ表探索　探索文字「G」"),
    QStringLiteral("シフトJISの文字コード: 「G」は 71 (0x47)。"),
    QStringLiteral("ハッシュ値: (71 + 13) = 84、26 で割ると商 3、余り 6、それに 1 を足して 7。"),
    QStringLiteral("1回目: アドレス 7 の「G」は「G」と一致しました。"),
    QStringLiteral("7 番目に存在"),
};

class RecordViewTest : public testing::Form1Fixture {
protected:
    void SetUp() override {
        // The file dialog remembers where it was in the user's Qt settings; not these tests'.
        QStandardPaths::setTestModeEnabled(true);
        Form1Fixture::SetUp();
    }

    RecordView* View() const { return form_->findChild<RecordView*>(QStringLiteral("RecordView")); }
    RecordView& Open() const {
        form_->findChild<QAction*>(QStringLiteral("sub3_1"))->trigger();
        RecordView* view = View();
        if (view == nullptr || !view->isVisible()) {
            throw std::runtime_error("the record did not open");
        }
        return *view;
    }
    QListView& List() const { return *View()->findChild<QListView*>(QStringLiteral("lstRecord")); }
    QPushButton& Button(const char* name) const {
        return *View()->findChild<QPushButton*>(QLatin1String(name));
    }
    QStringList Items() const {
        QStringList items;
        for (int row = 0; row < RowCount(List()); ++row) {
            items.append(RowText(List(), row));
        }
        return items;
    }

    // Runs a search; answers its prompts, calling look at each.
    void Search(const QString& key, const char* button, const PromptDriver::Look& look = {}) const {
        form_->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(key);
        const PromptDriver driver(look);
        QTest::mouseClick(form_->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    }

    // Saves through the file dialog as the learner would: a file name, a kind, and 保存.
    QString SaveAs(const QString& path, const QString& filter) const {
        QString failure;
        const WhenModal<QFileDialog> dialog([&](QFileDialog& d) {
            // The kind chosen from the list with the keyboard, then the name typed.
            auto* kinds = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            while (kinds->currentText() != filter) {
                QTest::keyClick(kinds, kinds->findText(filter) > kinds->currentIndex()
                                           ? Qt::Key_Down
                                           : Qt::Key_Up);
            }
            d.selectFile(path);
            static_cast<QDialog&>(d).accept();  // as the 保存 button does
        });
        const WhenModal<QMessageBox> report([&](QMessageBox& box) {
            failure = box.windowTitle() + " | " + box.text() + " | " + box.informativeText();
            box.accept();
        });
        QTest::mouseClick(&Button("cmdSave"), Qt::LeftButton);
        return failure;
    }
};

// Each probe's line is the newest item, and in view, while its prompt waits.
TEST_F(RecordViewTest, LinesAppearWhileTheirPromptWaits) {
    Open();
    QStringList seen;
    Search(QStringLiteral("C"), "Command2", [&](QMessageBox& box) {
        const int newest = RowCount(List()) - 1;
        const bool inView =
            List().viewport()->rect().contains(List().visualRect(RowIndex(List(), newest)));
        seen.append(box.text() + " | " + RowText(List(), newest) +
                    (inView ? "" : " (out of view)"));
    });
    EXPECT_EQ(seen, (QStringList{kStep + " | " + kBinaryForC[1], kStep + " | " + kBinaryForC[2],
                                 kStep + " | " + kBinaryForC[3],
                                 kBinaryForC[4] + " | " + kBinaryForC[4]}));
    EXPECT_TRUE(RowBold(List(), 0));  // the heading
    EXPECT_FALSE(RowBold(List(), 1));
}

// The record keeps filling while the panel is closed; opened later, it shows it all.
TEST_F(RecordViewTest, RecordOutlivesThePanel) {
    Search(QStringLiteral("C"), "Command2");
    QPointer<RecordView> view = &Open();
    EXPECT_EQ(Items(), kBinaryForC);
    // Choosing it again shows the same view.
    EXPECT_EQ(&Open(), view.data());

    form_->findChild<LearningPanel*>()->close();
    EXPECT_FALSE(view->isVisible());
    Search(QStringLiteral("G"), "Command3");
    Open();
    EXPECT_EQ(Items(), kBinaryForC + kHashForG);
}

TEST_F(RecordViewTest, CopyPutsTheRecordOnTheClipboard) {
    Search(QStringLiteral("C"), "Command2");
    Search(QStringLiteral("G"), "Command3");
    Open();
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseClick(&Button("cmdCopy"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), (kBinaryForC + kHashForG).join(u'\n') + u'\n');

    // Ctrl+C in the list copies the lines selected, in their order. It is a shortcut, which
    // reaches the list where the learner's keys do: in the active window, with the focus.
    View()->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(View()->window()));
    List().setFocus();
    SelectRow(List(), 6);
    SelectRow(List(), 2);
    QTest::keyClick(&List(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), kBinaryForC[2] + u'\n' + kHashForG[1] + u'\n');
}

// Qt's settings file as a fingerprint: whether it is there, its size and its time.
QString QtSettingsFile() {
    const QFileInfo file(
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("QtProject.conf")));
    return file.exists() ? QStringLiteral("%1 %2")
                               .arg(file.size())
                               .arg(file.lastModified().toMSecsSinceEpoch())
                         : QString();
}

TEST_F(RecordViewTest, SavesTextOrCsv) {
    const QString settingsBefore = QtSettingsFile();
    Search(QStringLiteral("C"), "Command2");
    Search(QStringLiteral("\u3042"), "Command3");  // あ: no address
    Open();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    // The filter decides the kind, and gives a name without one its suffix.
    EXPECT_EQ(SaveAs(folder.filePath(QStringLiteral("記録")), QStringLiteral("テキスト (*.txt)")),
              QString());
    QFile text(folder.filePath(QStringLiteral("記録.txt")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(text.readAll()), Items().join(u'\n') + u'\n');

    EXPECT_EQ(SaveAs(folder.filePath(QStringLiteral("記録")), QStringLiteral("CSV (*.csv)")),
              QString());
    QFile csv(folder.filePath(QStringLiteral("記録.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString found = QStringLiteral("3 番目に存在( 3 回で探索しました)");
    EXPECT_EQ(
        csv.readAll(),
        QStringLiteral("\uFEFF探索法,探索文字,回,アドレス,格納文字,下限,上限,判定,予想,結果\r\n"
                       "２分探索法,C,1,13,M,1,26,大きい（次は 1〜12）,,%1\r\n"
                       "２分探索法,C,2,6,F,1,12,大きい（次は 1〜5）,,%1\r\n"
                       "２分探索法,C,3,3,C,1,5,一致,,%1\r\n"
                       "ハッシュ表探索,あ,,,,,,ハッシュ値 -24 は範囲外,,該当無し\r\n")
            .arg(found)
            .toUtf8());

    // A name that says CSV is saved as CSV whatever the filter.
    EXPECT_EQ(SaveAs(folder.filePath(QStringLiteral("表.csv")), QStringLiteral("テキスト (*.txt)")),
              QString());
    QFile named(folder.filePath(QStringLiteral("表.csv")));
    ASSERT_TRUE(named.open(QIODevice::ReadOnly));
    EXPECT_TRUE(named.readAll().startsWith("\xEF\xBB\xBF探索法,"));

    // The file dialogs kept no history: Qt's settings file is as it was.
    EXPECT_EQ(QtSettingsFile(), settingsBefore);
}

// A folder that cannot be written: the learner is told what failed, and no file is left, not
// even half of one.
TEST_F(RecordViewTest, SavingWhereNothingCanBeWrittenSaysSoAndLeavesNoFile) {
    Search(QStringLiteral("C"), "Command2");
    Open();
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString folder = temporary.path();
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(folder, readOnly));
    // Permissions do not stop root: while saving, files are reached as nobody, for whom the
    // folder is read-only too.
    const bool root = geteuid() == 0;
    constexpr uid_t kNobody = 65534;
    if (root) {
        setfsuid(kNobody);
    }
    const QString path = QDir(folder).filePath(QStringLiteral("記録.txt"));
    const QString failure = SaveAs(path, QStringLiteral("テキスト (*.txt)"));
    if (root) {
        setfsuid(0);
    }
    QFile::setPermissions(folder, readOnly | QFileDevice::WriteOwner);

    EXPECT_TRUE(failure.startsWith(QStringLiteral("探索の記録 | 「") + path +
                                   QStringLiteral("」を保存できませんでした。 | ") +
                                   QStringLiteral("このフォルダーにファイルを作れません。")))
        << failure.toStdString();
    EXPECT_TRUE(QDir(folder)
                    .entryList({QStringLiteral("記録*")}, QDir::AllEntries | QDir::Hidden)
                    .isEmpty());
}

TEST_F(RecordViewTest, ClearEmptiesTheRecordAndItFillsAgain) {
    Search(QStringLiteral("C"), "Command2");
    Open();
    QTest::mouseClick(&Button("cmdClear"), Qt::LeftButton);
    EXPECT_EQ(RowCount(List()), 0);
    for (const char* button : {"cmdCopy", "cmdSave", "cmdClear"}) {
        EXPECT_FALSE(Button(button).isEnabled()) << button;
    }
    Search(QStringLiteral("G"), "Command3");
    EXPECT_EQ(Items(), kHashForG);
    EXPECT_TRUE(Button("cmdClear").isEnabled());
}

// While the save dialog is open, クリア is refused however it is pressed: a click as the window
// system delivers it, an accessible press (whose click comes a moment later, here after the
// dialog has gone), a direct call. The file holds what the record held when 保存... was chosen.
TEST_F(RecordViewTest, ClearIsRefusedWhileASaveIsChosen) {
    Search(QStringLiteral("C"), "Command2");
    Open();
    const QStringList before = Items();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("記録.txt"));
    QPushButton& clear = Button("cmdClear");
    const auto press = [&clear] {
        QAccessible::queryAccessibleInterface(&clear)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    };
    const WhenModal<QFileDialog> dialog([&](QFileDialog& d) {
        d.selectFile(path);
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {},
                          clear.mapTo(form_.get(), clear.rect().center()));
        press();
        QTest::qWait(300);
        QMetaObject::invokeMethod(View(), "cmdClear_Click");
        EXPECT_EQ(Items(), before);
        press();
        static_cast<QDialog&>(d).accept();
    });
    QTest::mouseClick(&Button("cmdSave"), Qt::LeftButton);
    QTest::qWait(300);
    EXPECT_EQ(Items(), before);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), before.join(u'\n') + u'\n');

    // Idle again, it clears.
    press();
    EXPECT_TRUE(QTest::qWaitFor([this] { return RowCount(List()) == 0; }));
}

// Each button is named by its text; the view and the list by the caption; Tab reaches them all.
TEST_F(RecordViewTest, ReadsWellAndWorksFromTheKeyboard) {
    Search(QStringLiteral("C"), "Command2");
    RecordView& view = Open();
    EXPECT_EQ(view.accessibleName(), QStringLiteral("探索の記録"));
    EXPECT_EQ(List().accessibleName(), QStringLiteral("探索の記録"));
    EXPECT_EQ(form_->findChild<QAction*>(QStringLiteral("sub3_1"))->text(),
              QStringLiteral("探索の記録(&R)"));
    QStringList texts;
    QWidget* focus = &List();
    for (int i = 0; i < 3; ++i) {
        focus = focus->nextInFocusChain();
        while (focus->focusPolicy() == Qt::NoFocus) {
            focus = focus->nextInFocusChain();
        }
        auto* button = qobject_cast<QPushButton*>(focus);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->accessibleName().isEmpty());  // so the text is its name
        texts.append(button->text());
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("コピー"), QStringLiteral("保存..."),
                                  QStringLiteral("クリア")}));
}

// The keyboard's cursor is where the view is, on the newest line, and the keys move it from
// there; a new search brings it to its newest line again.
TEST_F(RecordViewTest, TheCursorFollowsTheNewestLineAndTheKeysMoveIt) {
    Open();
    Search(QStringLiteral("C"), "Command2");
    QListView& list = List();
    const int last = RowCount(list) - 1;
    EXPECT_EQ(CurrentRow(list), last);
    list.setFocus();
    const struct {
        Qt::Key key;
        int row;
    } moves[] = {{Qt::Key_Up, last - 1}, {Qt::Key_Home, 0},   {Qt::Key_Down, 1},
                 {Qt::Key_End, last},    {Qt::Key_PageUp, 0}, {Qt::Key_PageDown, last}};
    for (const auto& [key, row] : moves) {
        QTest::keyClick(&list, key);
        EXPECT_EQ(CurrentRow(list), row) << key;
        EXPECT_TRUE(list.visualRect(list.currentIndex()).intersects(list.viewport()->rect()));
    }
    QTest::keyClick(&list, Qt::Key_Home);
    Search(QStringLiteral("A"), "Command3");
    EXPECT_EQ(CurrentRow(list), RowCount(list) - 1);
}

// Counts what a list asks of its delegate: measuring a line and drawing one. Any list that lays
// out every line again when one is added, or when its width or font changes, asks to measure
// each of them.
class CountingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override {
        ++calls;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        ++calls;
        QStyledItemDelegate::paint(painter, option, index);
    }
    mutable int calls = 0;
};

// Adding lines and following them, narrowing the view (the lines wrap again) and a larger font
// (the zoom) do the same work beside a record of 15,000 lines as beside one of 150: the list
// measures and draws only the lines in view. Its newest line stays in view throughout.
TEST(RecordViewWorkTest, ALongRecordCostsNothingMore) {
    struct Work {
        int append = 0;
        int narrow = 0;
        int zoom = 0;
        bool operator==(const Work&) const = default;
    };
    const auto work = [](int searches) {
        Lesson lesson;
        SearchRecord& record = lesson.Record();
        testing::RecordingDisplay table;
        StepReview review(lesson, table);
        OneRule rule([] { return false; });
        const auto search = [&] {
            // The heading, the key's code and the hash's sums, a long line that wraps.
            record.SearchStarted(SearchMethod::Hash, "あ");
            record.HashComputed({-32096, -32083, -1233, -25, -24});
            record.SearchFinished();
        };
        for (int i = 0; i < searches; ++i) {
            search();
        }
        RecordView view(lesson, review, rule, nullptr);
        record.SetChanged([&] { view.ShowNewLines(); });
        view.resize(1200, 300);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        auto& list = *view.findChild<QListView*>(QStringLiteral("lstRecord"));
        CountingDelegate counting;
        list.setItemDelegate(&counting);
        QTest::qWait(20);
        const auto newestInView = [&] {
            const QRect newest = list.visualRect(RowIndex(list, RowCount(list) - 1));
            return list.viewport()->rect().contains(newest) ? newest.height() : 0;
        };
        const int wide = newestInView();
        EXPECT_GT(wide, 0);
        const auto count = [&](const std::function<void()>& act) {
            counting.calls = 0;
            act();
            QTest::qWait(20);
            EXPECT_GT(newestInView(), 0) << searches;
            return counting.calls;
        };
        Work done;
        done.append = count([&] {
            for (int i = 0; i < 10; ++i) {
                search();
                QCoreApplication::processEvents();
            }
        });
        done.narrow = count([&] { view.resize(view.minimumSizeHint().width(), 300); });
        EXPECT_GT(newestInView(), wide) << "the hash's line wraps to the narrower list";
        done.zoom = count([&] {
            QFont larger = list.font();
            larger.setPointSizeF(larger.pointSizeF() * 2);
            list.setFont(larger);
        });
        EXPECT_GT(done.append, 0);
        list.setItemDelegate(nullptr);
        return done;
    };
    const Work shortRecord = work(50);
    const Work longRecord = work(5'000);  // three lines a search
    EXPECT_EQ(longRecord, shortRecord)
        << "append " << longRecord.append << " against " << shortRecord.append << ", narrow "
        << longRecord.narrow << " against " << shortRecord.narrow << ", zoom " << longRecord.zoom
        << " against " << shortRecord.zoom;
}

}  // namespace
}  // namespace quorvane
