// 自分の表で探索 from the main window's 学習 menu: the learner's table searched with the same
// prompts and colours, through the same lesson; bad keys refused with the table kept.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

#include "form1.h"
#include "own_keys.h"
#include "own_table_window.h"
#include "prompt_driver.h"

namespace quorvane {
namespace {

using testing::PromptDriver;

class OwnTableWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = std::make_unique<Form1>();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        form_->findChild<QAction*>(QStringLiteral("sub3_7"))->trigger();
        window_ = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* own = dynamic_cast<OwnTableWindow*>(top)) {
                window_ = own;
            }
        }
        ASSERT_NE(window_, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    }

    template <typename T>
    T& Child(const char* name) const {
        T* child = window_->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }
    void Example(int number) const {
        Child<QPushButton>(QStringLiteral("cmdExample%1").arg(number).toLatin1().constData())
            .click();
    }

    std::unique_ptr<Form1> form_;
    OwnTableWindow* window_ = nullptr;
};

TEST_F(OwnTableWindowTest, SearchesTheLearnersTableWithTheMainWindowsPrompts) {
    Example(3);  // the names, not in order
    EXPECT_EQ(window_->Table().Size(), 10);
    EXPECT_TRUE(
        Child<QLabel>("lblSummary").text().contains(QStringLiteral("文字コードの順に比べます")));
    Child<QLineEdit>("txtKey").setText(QStringLiteral("なかの"));

    // At each probe, the address looked at is red and the counter shows the probe.
    QStringList seen;
    {
        const PromptDriver driver([&](QMessageBox& box) {
            if (box.text() == QStringLiteral("確認したらOKを押して下さい。")) {
                const int probe = Child<QLabel>("lblCount").text().toInt();
                const QModelIndex cell = window_->View().model()->index(probe - 1, 0);
                seen.append(cell.data(Qt::BackgroundRole).value<QBrush>().color().name());
            }
        });
        Child<QPushButton>("cmdMethod1").click();
        EXPECT_EQ(driver.Texts().back(), QStringLiteral("3 番目に存在( 3 回で探索しました)"));
        EXPECT_EQ(seen, QStringList(3, QStringLiteral("#ff0000")));
        EXPECT_TRUE(driver.Faults().isEmpty()) << driver.Faults().join(u'\n').toStdString();
        // The found address stays red, as on the main window.
        EXPECT_EQ(
            window_->View().model()->index(2, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
            QColor(255, 0, 0));
    }

    // The binary search on this table asks first; declining runs nothing.
    {
        const PromptDriver decline;
        Child<QPushButton>("cmdMethod2").click();
        ASSERT_EQ(decline.Texts().size(), 1);
        EXPECT_TRUE(
            decline.Texts().front().startsWith(QStringLiteral("表が昇順に並んでいないので")));
    }

    // Sorted, it needs no question.
    Child<QPushButton>("cmdSort").click();
    EXPECT_EQ(window_->Message(),
              QStringLiteral("10 個のデータを文字コードの小さい順に並べ替えました。"));
    const PromptDriver binary;
    Child<QPushButton>("cmdMethod2").click();
    EXPECT_EQ(binary.Texts().back(), QStringLiteral("6 番目に存在( 3 回で探索しました)"));
}

TEST_F(OwnTableWindowTest, RefusedKeysKeepTheTable) {
    Example(2);
    const std::string before = KeysText(window_->Table());
    auto& keys = Child<QPlainTextEdit>("txtKeys");
    keys.setPlainText(QStringLiteral("1\n2\nあいうえおかきくけこさしすせそたちつてとなに\n"));
    Child<QPushButton>("cmdMake").click();
    EXPECT_TRUE(window_->Message().startsWith(QStringLiteral("3 行目: ")));
    EXPECT_EQ(KeysText(window_->Table()), before);

    window_->LoadBytes(QByteArray("a\n\xFF\xFE\n"), QStringLiteral("x.txt"));
    EXPECT_EQ(window_->Message(),
              QStringLiteral("x.txt: 2 行目: UTF-8 でもシフトJISでも読めません。UTF-8 かシフトJIS"
                             "で保存したファイルを開いて下さい。今の表はそのままです。"));
    EXPECT_EQ(KeysText(window_->Table()), before);

    keys.setPlainText(QStringLiteral("10\n2\n2\n"));
    Child<QPushButton>("cmdMake").click();
    EXPECT_EQ(window_->View().model()->rowCount(), 4);  // the sentinel's row too
    EXPECT_TRUE(
        Child<QLabel>("lblSummary").text().contains(QStringLiteral("同じデータが 2 個あります")));
    Child<QPushButton>("cmdSort").click();
    EXPECT_EQ(KeysText(window_->Table()), "2\n2\n10\n");
}

}  // namespace
}  // namespace quorvane
