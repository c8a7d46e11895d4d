// Every text in every window readable on its own background, measured on the rendered pixels,
// under the desktop's theme (run light, and again with QT_STYLE_OVERRIDE=Adwaita-Dark) and
// under a dark palette such as a dark GTK theme hands to Qt.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "comparison_view.h"
#include "design.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "frm_about.h"
#include "last_search_key.h"
#include "one_rule.h"
#include "probe_chart.h"
#include "prompt_driver.h"
#include "record_view.h"
#include "recording_display.h"
#include "search_record.h"
#include "step_review.h"

namespace quorvane {
namespace {

using design::Contrast;

// The colours a text is seen in: the commonest colour of its area is the background, and of
// the others the one that stands out most from it is the ink (anti-aliased edges stand out
// less than the strokes' cores).
struct Seen {
    QColor background;
    QColor ink;
};

Seen Look(const QImage& image, QRect area) {
    area &= image.rect();
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    Seen seen;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            seen.background = QColor::fromRgb(it.key());
        }
    }
    seen.ink = seen.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (Contrast(QColor::fromRgb(it.key()), seen.background) >
            Contrast(seen.ink, seen.background)) {
            seen.ink = QColor::fromRgb(it.key());
        }
    }
    return seen;
}

// 4.5:1, or 3:1 for large text (14 pt bold or larger). A dark colour designed for a light
// window that cannot reach that even on white (the designed red) needs 85% of what it
// reaches on white.
double Needed(const Seen& seen, bool large) {
    const double target = large ? 3.0 : 4.5;
    const bool darkOnLight = Contrast(seen.ink, Qt::black) < Contrast(seen.background, Qt::black);
    const double onWhite = Contrast(seen.ink, Qt::white);
    return darkOnLight && onWhite < target ? 0.85 * onWhite : target;
}

// Checks every label, button, line edit and menu bar entry of a window on its rendered image.
void ExpectReadable(QWidget& window) {
    const QImage image = window.grab().toImage();
    const auto check = [&](const QString& what, const QRect& area, const QFont& font) {
        const Seen seen = Look(image, area);
        const bool large = font.bold() && font.pointSizeF() >= 14;
        EXPECT_GE(Contrast(seen.ink, seen.background), Needed(seen, large))
            << window.objectName().toStdString() << " " << what.toStdString() << ": "
            << seen.ink.name().toStdString() << " on " << seen.background.name().toStdString();
    };
    const auto inWindow = [&](const QWidget& widget, QRect rect) {
        return rect.translated(widget.mapTo(&window, QPoint(0, 0)));
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && label->isVisible()) {
            check(label->objectName() + " " + label->text(), inWindow(*label, label->rect()),
                  label->font());
        }
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->isVisible()) {
            // Only where the caption is, inside the button's face.
            QRect caption = button->fontMetrics().boundingRect(button->text());
            caption.moveCenter(button->rect().center());
            check(button->text(), inWindow(*button, caption), button->font());
        }
    }
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        check(box->objectName(), inWindow(*box, box->rect().adjusted(4, 4, -4, -4)), box->font());
    }
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (QAction* menu : bar->actions()) {
            check(menu->text(), inWindow(*bar, bar->actionGeometry(menu)), bar->font());
        }
    }
}

enum class Theme { Desktop, DarkPalette };

class ReadabilityTest : public ::testing::TestWithParam<Theme> {
protected:
    void SetUp() override {
        // A style asked for by name must really be in use, or the run proves nothing.
        const QString asked = qEnvironmentVariable("QT_STYLE_OVERRIDE");
        if (!asked.isEmpty()) {
            ASSERT_EQ(QApplication::style()->name().toLower(), asked.toLower())
                << "install the style's package (dev.sh does)";
        }
        if (GetParam() == Theme::DarkPalette) {
            QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));  // button and window
            dark.setColor(QPalette::WindowText, Qt::white);
            dark.setColor(QPalette::ButtonText, Qt::white);
            dark.setColor(QPalette::Text, Qt::white);
            dark.setColor(QPalette::Base, QColor(35, 35, 35));
            QApplication::setPalette(dark);
        }
    }
};

TEST_P(ReadabilityTest, SecondaryWindows) {
    QWidget owner;
    Lesson lesson;
    lesson.Record().SearchStarted(SearchMethod::Binary, "C");  // a line, so its buttons are enabled
    testing::RecordingDisplay table;
    StepReview review(lesson, table);
    OneRule rule([] { return false; });
    const std::unique_ptr<QWidget> windows[] = {
        std::make_unique<Form2>(&owner), std::make_unique<Form3>(&owner),
        std::make_unique<frmAbout>(&owner),
        std::make_unique<RecordView>(lesson, review, rule, nullptr)};
    for (const auto& window : windows) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ExpectReadable(*window);
    }
}

// The comparison view's controls, and every text its chart draws (the marked key's too).
TEST_P(ReadabilityTest, ComparisonView) {
    LastSearchKey lastKey;
    lastKey.SearchStarted(SearchMethod::Hash, "K");
    ComparisonView window(lastKey, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ExpectReadable(window);

    auto& chart = *window.findChild<ProbeChart*>();
    const QImage image = chart.grab().toImage();
    const qreal ratio = chart.devicePixelRatioF();
    const ProbeChart::Geometry g = chart.LayOut(chart.size());
    std::vector<ProbeChart::Text> texts = g.texts;
    std::ranges::copy_if(g.keyTexts, std::back_inserter(texts),
                         [&g](const ProbeChart::Text& key) { return g.keys.contains(key.rect); });
    ASSERT_TRUE(std::ranges::any_of(texts, &ProbeChart::Text::bold)) << "the mark out of view";
    for (const ProbeChart::Text& text : texts) {
        const QRectF pixels(text.rect.topLeft() * ratio, text.rect.size() * ratio);
        const Seen seen = Look(image, pixels.toAlignedRect());
        EXPECT_GE(Contrast(seen.ink, seen.background), 4.5)
            << text.text.toStdString() << ": " << seen.ink.name().toStdString() << " on "
            << seen.background.name().toStdString();
    }
}

TEST_P(ReadabilityTest, MainWindowAndItsPrompt) {
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("C"));
    ExpectReadable(form);

    int prompts = 0;
    testing::PromptDriver driver([&](QMessageBox& box) {
        if (prompts++ == 0) {
            ExpectReadable(box);
        }
    });
    form.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    EXPECT_GT(prompts, 0);
}

// The learning panel is read while a prompt is the active window: its texts keep their contrast
// when the main window is inactive. Its chart, saved, is drawn for paper whatever the theme.
TEST_P(ReadabilityTest, LearningPanelInactiveAndItsExport) {
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.findChild<QAction*>(QStringLiteral("sub3_2"))->trigger();
    auto* panel = form.findChild<QDockWidget*>(QStringLiteral("LearningPanel"));
    ASSERT_NE(panel, nullptr);
    for (const QWidget* widget : panel->findChildren<QWidget*>()) {
        const QPalette& colors = widget->palette();
        for (const auto& [ink, ground] : {std::pair{QPalette::Text, QPalette::Base},
                                          std::pair{QPalette::WindowText, QPalette::Window}}) {
            EXPECT_GE(design::Contrast(colors.color(QPalette::Inactive, ink),
                                       colors.color(QPalette::Inactive, ground)),
                      4.5)
                << widget->metaObject()->className() << " " << ink;
        }
    }
    const QImage image = form.findChild<ProbeChart*>()->Image(1);
    EXPECT_EQ(image.pixelColor(1, 1), design::kWhite);
    bool black = false;
    for (int y = 0; y < image.height() && !black; ++y) {
        for (int x = 0; x < image.width() && !black; ++x) {
            black = image.pixelColor(x, y) == design::kBlack;
        }
    }
    EXPECT_TRUE(black) << "no text or axis in the design's black";
}

INSTANTIATE_TEST_SUITE_P(Themes, ReadabilityTest,
                         ::testing::Values(Theme::Desktop, Theme::DarkPalette),
                         [](const auto& info) {
                             return info.param == Theme::Desktop ? "Desktop" : "DarkPalette";
                         });

}  // namespace
}  // namespace quorvane
