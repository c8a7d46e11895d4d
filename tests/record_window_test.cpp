// The record window 探索の記録 on the main window, offscreen: live lines, copy, save, clear.

#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <unistd.h>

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
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "form1.h"
#include "prompt_driver.h"
#include "record_window.h"

namespace quorvane {
namespace {

using testing::PromptDriver;

// Waits for a modal window of type T, lets the test act on it, and stops.
template <typename T>
class WhenModal : public QObject {
public:
    explicit WhenModal(std::function<void(T&)> act) : act_(std::move(act)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
            if (window != nullptr && window->isVisible()) {
                timer_.stop();
                act_(*window);
            }
        });
        timer_.start(5);
    }

private:
    std::function<void(T&)> act_;
    QTimer timer_;
};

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
    QStringLiteral("文字コード: 「G」は 71 (0x47)。"),
    QStringLiteral("ハッシュ値: (71 + 13) を 26 で割った余り 6、それに 1 を足して 7。"),
    QStringLiteral("1回目: アドレス 7 の「G」は「G」と一致しました。"),
    QStringLiteral("7 番目に存在"),
};

class RecordWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The file dialog remembers where it was in the user's Qt settings; not these tests'.
        QStandardPaths::setTestModeEnabled(true);
        form_ = std::make_unique<Form1>();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }

    RecordWindow* Window() const {
        return form_->findChild<RecordWindow*>(QStringLiteral("RecordWindow"));
    }
    RecordWindow& Open() const {
        form_->findChild<QAction*>(QStringLiteral("sub3_1"))->trigger();
        RecordWindow* window = Window();
        if (window == nullptr) {
            throw std::runtime_error("the record window did not open");
        }
        return *window;
    }
    QListWidget& List() const {
        return *Window()->findChild<QListWidget*>(QStringLiteral("lstRecord"));
    }
    QPushButton& Button(const char* name) const {
        return *Window()->findChild<QPushButton*>(QLatin1String(name));
    }
    QStringList Items() const {
        QStringList items;
        for (int row = 0; row < List().count(); ++row) {
            items.append(List().item(row)->text());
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

    std::unique_ptr<Form1> form_;
};

// Each probe's line is the newest item, and in view, while its prompt waits.
TEST_F(RecordWindowTest, LinesAppearWhileTheirPromptWaits) {
    Open();
    QStringList seen;
    Search(QStringLiteral("C"), "Command2", [&](QMessageBox& box) {
        QListWidgetItem* newest = List().item(List().count() - 1);
        const bool inView = List().viewport()->rect().contains(List().visualItemRect(newest));
        seen.append(box.text() + " | " + newest->text() + (inView ? "" : " (out of view)"));
    });
    EXPECT_EQ(seen, (QStringList{kStep + " | " + kBinaryForC[1], kStep + " | " + kBinaryForC[2],
                                 kStep + " | " + kBinaryForC[3],
                                 kBinaryForC[4] + " | " + kBinaryForC[4]}));
    EXPECT_TRUE(List().item(0)->font().bold());  // the heading
    EXPECT_FALSE(List().item(1)->font().bold());
}

// The record keeps filling while the window is closed; a window opened later shows it all.
TEST_F(RecordWindowTest, RecordOutlivesTheWindow) {
    Search(QStringLiteral("C"), "Command2");
    QPointer<RecordWindow> window = &Open();
    EXPECT_EQ(Items(), kBinaryForC);
    // Opening it again brings the same window forward.
    EXPECT_EQ(&Open(), window.data());

    QTest::mouseClick(&Button("cmdClose"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    Search(QStringLiteral("G"), "Command3");
    Open();
    EXPECT_EQ(Items(), kBinaryForC + kHashForG);

    // Esc closes it too.
    window = Window();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&List(), &escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(RecordWindowTest, CopyPutsTheRecordOnTheClipboard) {
    Search(QStringLiteral("C"), "Command2");
    Search(QStringLiteral("G"), "Command3");
    Open();
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseClick(&Button("cmdCopy"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), (kBinaryForC + kHashForG).join(u'\n') + u'\n');

    // Ctrl+C in the list copies the lines selected, in their order. It is a shortcut, which
    // reaches the list where the learner's keys do: in the active window, with the focus.
    Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    List().setFocus();
    List().item(6)->setSelected(true);
    List().item(2)->setSelected(true);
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

TEST_F(RecordWindowTest, SavesTextOrCsv) {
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
TEST_F(RecordWindowTest, SavingWhereNothingCanBeWrittenSaysSoAndLeavesNoFile) {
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

TEST_F(RecordWindowTest, ClearEmptiesTheRecordAndItFillsAgain) {
    Search(QStringLiteral("C"), "Command2");
    Open();
    QTest::mouseClick(&Button("cmdClear"), Qt::LeftButton);
    EXPECT_EQ(List().count(), 0);
    for (const char* button : {"cmdCopy", "cmdSave", "cmdClear"}) {
        EXPECT_FALSE(Button(button).isEnabled()) << button;
    }
    Search(QStringLiteral("G"), "Command3");
    EXPECT_EQ(Items(), kHashForG);
    EXPECT_TRUE(Button("cmdClear").isEnabled());
}

// Each button is named by its text; the list by the window's caption; Tab reaches them all.
TEST_F(RecordWindowTest, ReadsWellAndWorksFromTheKeyboard) {
    Search(QStringLiteral("C"), "Command2");
    RecordWindow& window = Open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("探索の記録"));
    EXPECT_EQ(List().accessibleName(), QStringLiteral("探索の記録"));
    EXPECT_EQ(form_->findChild<QAction*>(QStringLiteral("sub3_1"))->text(),
              QStringLiteral("探索の記録"));
    QStringList texts;
    QWidget* focus = &List();
    for (int i = 0; i < 4; ++i) {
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
                                  QStringLiteral("クリア"), QStringLiteral("閉じる")}));
}

}  // namespace
}  // namespace quorvane
