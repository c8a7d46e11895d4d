#include <gtest/gtest.h>

#include "dialog_placement.h"

namespace quorvane {
namespace {

// The main window's frame as a window manager draws it (368 × 511 with the menu bar, plus a
// title bar and borders), and its table: both columns with their headings, 17 pixels in from
// the frame's left edge and 50 down from its top.
constexpr QSize kMainWindow{370, 560};
constexpr QSize kDialog{260, 120};

QRect TableOf(QRect mainWindow) {
    return {mainWindow.left() + 17, mainWindow.top() + 50, 153, 483};
}

TEST(PositionClearOfTest, BesideTheTableThenLeftThenBelowThenAbove) {
    const QRect small{0, 0, 800, 570};  // a 800 × 600 screen with a panel at the bottom
    const QRect portrait{0, 0, 500, 1000};
    const QList<QRect> twoScreens{{0, 0, 1280, 1024}, {1280, 0, 1920, 1050}};
    const struct {
        const char* what;
        QList<QRect> screens;
        QPoint mainWindow;
        QPoint expected;
    } cases[] = {
        // Right of the letter column, centred on the table.
        {"at the left edge", {small}, {0, 0}, {178, 231}},
        // No room on the right: left of the main window.
        {"at the right edge", {small}, {430, 0}, {162, 231}},
        // The table runs off the bottom: centred as far as the screen lets it.
        {"at the bottom edge", {{0, 0, 1024, 768}}, {300, 600}, {478, 648}},
        {"too wide for either side, at the top", {portrait}, {65, 0}, {28, 568}},
        {"too wide for either side, at the bottom", {portrait}, {65, 440}, {28, 312}},
        // Right of the table would be on the other screen: left of the window instead.
        {"on the right screen's right edge", twoScreens, {2830, 100}, {2562, 331}},
        {"straddling the two, mostly on the left", twoScreens, {1000, 100}, {732, 331}},
        {"straddling the two, mostly on the right", twoScreens, {1200, 100}, {1378, 331}},
    };
    for (const auto& c : cases) {
        const QRect mainWindow(c.mainWindow, kMainWindow);
        const QRect table = TableOf(mainWindow);
        const QPoint place = PositionClearOf(kDialog, table, mainWindow, c.screens);
        EXPECT_EQ(place, c.expected) << c.what;
        EXPECT_FALSE(QRect(place, kDialog).intersects(table)) << c.what;
    }
}

// A line the learner reads meanwhile (the record's newest, in the panel beside the table): the
// dialog stays beside the table, slid past the line, above it where there is room, else below.
TEST(PositionClearOfTest, SlidesPastALineToKeepInView) {
    const QRect screen{0, 0, 800, 570};
    const QRect mainWindow({0, 0}, kMainWindow + QSize(300, 0));  // with the panel docked
    const QRect table = TableOf(mainWindow);
    const struct {
        const char* what;
        QRect line;
        QPoint expected;
    } cases[] = {
        {"where it would be", {380, 300, 300, 20}, {178, 172}},
        {"near the top", {380, 60, 300, 20}, {178, 231}},  // clear already
        {"with no room above", {380, 100, 300, 140}, {178, 248}},
    };
    for (const auto& c : cases) {
        const QPoint place = PositionClearOf(kDialog, table, mainWindow, {screen}, {c.line});
        EXPECT_EQ(place, c.expected) << c.what;
        EXPECT_FALSE(QRect(place, kDialog).intersects(c.line)) << c.what;
    }
}

// A screen too small for any place clear of the table: still wholly on it, covering as
// little of the table as it can (here a strip of its right edge).
TEST(PositionClearOfTest, WhereNothingFitsStaysOnScreenCoveringLeast) {
    const QRect screen{0, 0, 400, 600};
    const QRect mainWindow({0, 0}, kMainWindow);
    const QPoint place = PositionClearOf(kDialog, TableOf(mainWindow), mainWindow, {screen});
    EXPECT_EQ(place, QPoint(140, 231));
    EXPECT_TRUE(screen.contains(QRect(place, kDialog)));
}

}  // namespace
}  // namespace quorvane
