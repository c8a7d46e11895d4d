// The explanation windows and the About window, built for real under a QApplication.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "form2.h"
#include "form3.h"
#include "frm_about.h"

namespace quorvane {
namespace {

QWidget* MakeWindow(std::string_view name, QWidget* owner) {
    if (name == "Form2") {
        return new Form2(owner);
    }
    if (name == "Form3") {
        return new Form3(owner);
    }
    return new frmAbout(owner);
}

void DeleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The three windows, made the way the main window makes them: owned by it, and shown.
class SecondaryWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Form2", "Form3", "frmAbout"}) {
            MakeWindow(name, &owner_)->show();
        }
    }

    QWidget& Window(const char* name) {
        auto* window = owner_.findChild<QWidget*>(QString::fromLatin1(name));
        if (window == nullptr) {
            throw std::runtime_error(std::string("no window ") + name);
        }
        return *window;
    }

    template <typename T = QWidget>
    T& Control(const char* window, const char* name) {
        auto* control =
            Window(window).findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        if (control == nullptr) {
            throw std::runtime_error(std::string("no ") + name + " in " + window);
        }
        return *control;
    }

    QWidget owner_;
};

TEST_F(SecondaryWindowsTest, CaptionsAndTextsAreExact) {
    struct Case {
        const char* window;
        const char* control;  // nullptr for the window's caption
        const char* text;
    };
    const Case cases[] = {
        {"Form2", nullptr, "探索法とは"},
        {"Form2", "Label1",
         "探索法とは、格納されているデータを捜す(探索)する為の方法(やり方)のことです。"},
        {"Form2", "Label2", "このアプリケーションでは、"},
        {"Form2", "Label3", "①線形探索法"},
        {"Form2", "Label4", "②２分探索法"},
        {"Form2", "Label5", "③ハッシュ表探索"},
        {"Form2", "Label6", "の３種類を用意しております。"},
        {"Form2", "Command1", "OK"},
        {"Form3", nullptr, "使用上の決まり"},
        {"Form3", "Label2", "このアプリケーションでは、"},
        {"Form3", "Label3",
         "英字Ａ～Ｚの大文字がアドレス１～26に格納されています。 "
         "従って、英字Ａ～Ｚの大文字を入力すれば検索が可能となります。"
         "無いものを入力した場合は検索されない旨のメッセージが出ます。"
         "では、それぞれの探索法によるアルゴリズムの違いをお楽しみ下さい。"},
        {"Form3", "Command1", "OK"},
        // What Form_Load put there, not the design-time caption.
        {"frmAbout", nullptr, "Quorvaneのバージョン情報"},
        {"frmAbout", "lblTitle", "Quorvane"},
        {"frmAbout", "lblVersion", "Version-1.02 (1999年2月20日作成)"},
        {"frmAbout", "lblDescription",
         "このアプリケーションは、データ検索のうち、線形探索法・２分探索法・"
         "ハッシュ表探索のアルゴリズムを理解する為のソフトです。"},
        {"frmAbout", "Label1", "Produced by Quorvane Project"},
        {"frmAbout", "lblDisclaimer", ""},
        {"frmAbout", "cmdOK", "OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + (c.control ? c.control : "caption"));
        if (c.control == nullptr) {
            EXPECT_EQ(Window(c.window).windowTitle().toStdString(), c.text);
            continue;
        }
        QWidget& control = Control(c.window, c.control);
        EXPECT_EQ(control.property("text").toString().toStdString(), c.text);
        if (const auto* label = qobject_cast<QLabel*>(&control)) {
            // Rich text would swallow anything that looks like markup.
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    }
}

TEST_F(SecondaryWindowsTest, LabelsUseTheGothicFaceAtTheirSizeAndColour) {
    const QColor kDefault = QApplication::palette().color(QPalette::WindowText);
    struct Case {
        const char* window;
        const char* control;
        qreal points;
        bool bold;
        QColor color;
    };
    const Case cases[] = {
        {"Form2", "Label1", 14.25, true, QColor(0, 0, 255)},
        {"Form2", "Label2", 12.0, false, kDefault},
        {"Form2", "Label5", 14.25, true, QColor(255, 0, 0)},
        {"Form3", "Label3", 12.75, true, QColor(255, 0, 0)},
        {"frmAbout", "lblTitle", 14.25, true, QColor(0, 0, 255)},
        {"frmAbout", "lblVersion", 12.0, true, kDefault},
        {"frmAbout", "lblDescription", 11.25, false, QColor(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.control);
        const QWidget& label = Control(c.window, c.control);
        const QFontInfo font(label.font());
        // The designed face is not installed; what stands in must still be a proportional
        // Japanese Gothic, not whichever fixed-width CJK face fontconfig likes best.
        EXPECT_FALSE(font.fixedPitch()) << font.family().toStdString();
        EXPECT_TRUE(QFontDatabase::writingSystems(font.family()).contains(QFontDatabase::Japanese))
            << font.family().toStdString();
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points);
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(label.palette().color(QPalette::WindowText), c.color);
    }
}

// Where the ink of a label's text reaches when the label is given room to spare: the label
// itself is drawn, without background, onto white, as wide as designed if it wraps (so it
// breaks its lines in the same places), and wider if it does not.
QRect InkExtent(QLabel& label) {
    const QRect designed = label.geometry();
    const bool filled = label.autoFillBackground();
    label.setAutoFillBackground(false);
    label.resize(label.width() + (label.wordWrap() ? 0 : 400), label.height() + 200);

    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    label.setGeometry(designed);
    label.setAutoFillBackground(filled);

    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// The designed rectangles were measured for a face the stand-in only resembles. Comparing
// ink rather than line boxes: the stand-in's line box runs a fraction of a pixel past its
// glyphs, which a box comparison would call clipped although nothing is cut off.
TEST_F(SecondaryWindowsTest, NoLabelTextIsClipped) {
    for (const char* name : {"Form2", "Form3", "frmAbout"}) {
        for (QLabel* label : Window(name).findChildren<QLabel*>()) {
            if (label->text().isEmpty()) {
                continue;
            }
            SCOPED_TRACE(std::string(name) + " " + label->objectName().toStdString());
            const QRect ink = InkExtent(*label);
            ASSERT_FALSE(ink.isNull());
            EXPECT_LE(ink.right(), label->width() - 1);
            EXPECT_LE(ink.bottom(), label->height() - 1);
        }
    }
}

TEST_F(SecondaryWindowsTest, PicturesShowAtTheirOwnSize) {
    struct Case {
        const char* window;
        const char* control;
        QSize size;
        const char* accessible_name;
    };
    const Case cases[] = {
        {"Form2", "Picture1", {50, 50}, "馬の絵"},
        {"Form3", "Picture1", {50, 50}, "馬の絵"},
        {"frmAbout", "picIcon", {32, 32}, "アプリケーションのアイコン"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.control);
        const auto& picture = Control<QLabel>(c.window, c.control);
        const QPixmap pixmap = picture.pixmap();
        EXPECT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), c.size);
        EXPECT_TRUE(picture.rect().contains(QRect(QPoint(0, 0), pixmap.size())));
        EXPECT_EQ(picture.accessibleName().toStdString(), c.accessible_name);
    }
}

TEST_F(SecondaryWindowsTest, WindowsAreOwnedTopLevelsOfTheirDesignedSize) {
    for (const char* name : {"Form2", "Form3"}) {
        SCOPED_TRACE(name);
        const QWidget& window = Window(name);
        // Without Qt::Window they would be drawn inside the main window.
        EXPECT_TRUE(window.isWindow());
        EXPECT_EQ(window.parentWidget(), &owner_);
        EXPECT_EQ(window.size(), QSize(368, 253));
        EXPECT_NE(window.minimumSize(), window.maximumSize()) << "should be resizeable";
        EXPECT_FALSE(window.isModal());
    }
    const QWidget& about = Window("frmAbout");
    EXPECT_TRUE(about.isWindow());
    EXPECT_EQ(about.parentWidget(), &owner_);
    EXPECT_EQ(about.minimumSize(), QSize(370, 255));
    EXPECT_EQ(about.maximumSize(), QSize(370, 255));
    EXPECT_FALSE(about.isModal());
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_TRUE(Control<QPushButton>("frmAbout", "cmdOK").isDefault());
}

TEST_F(SecondaryWindowsTest, AboutRuleIsOneFlatGreyPixel) {
    const QFrame& rule = Control<QFrame>("frmAbout", "Line1");
    const QImage image = Window("frmAbout").grab().toImage();
    const int y = rule.geometry().top();
    for (const int x :
         {rule.geometry().left(), rule.geometry().center().x(), rule.geometry().right()}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(image.pixelColor(x, y), QColor(128, 128, 128));
        EXPECT_NE(image.pixelColor(x, y + 1), QColor(128, 128, 128));
        EXPECT_NE(image.pixelColor(x, y - 1), QColor(128, 128, 128));
    }
}

// Every way out of a window destroys it, so nothing lingers hidden until the main window goes.
TEST(SecondaryWindowClosing, EveryWayOutDestroysTheWindow) {
    const auto click = [](const char* button) {
        return [button](QWidget& window) {
            window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        };
    };
    // Sent to the dialog itself, as when the key reaches it from a control that ignores it.
    const auto press = [](Qt::Key key) {
        return [key](QWidget& window) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(&window, &event);
        };
    };
    const auto close_box = [](QWidget& window) { window.close(); };
    struct Case {
        const char* window;
        const char* way;
        std::function<void(QWidget&)> close;
    };
    const Case cases[] = {
        {"Form2", "OK", click("Command1")},           {"Form2", "close box", close_box},
        {"Form3", "OK", click("Command1")},           {"frmAbout", "OK", click("cmdOK")},
        {"frmAbout", "Enter", press(Qt::Key_Return)}, {"frmAbout", "Esc", press(Qt::Key_Escape)},
        {"frmAbout", "close box", close_box},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.way);
        QWidget owner;
        QPointer<QWidget> window = MakeWindow(c.window, &owner);
        window->show();
        DeleteClosedWindows();
        ASSERT_FALSE(window.isNull());

        c.close(*window);
        DeleteClosedWindows();
        EXPECT_TRUE(window.isNull());
    }
}

}  // namespace
}  // namespace quorvane
