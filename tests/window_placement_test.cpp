// Where every window of the program appears on a real X server, read back from the X server
// itself: each lies wholly in the screen's available area, frame and title bar included, and no
// prompt or 予想 window covers a cell of the table or the newest line of the record on view.
// Run by on_private_display.sh on several screens, with and without a window manager, at the
// scale factors of common screens (see CMakeLists.txt); with QUORVANE_SHOT set it saves a
// screenshot of the desktop during a prompt of the binary search there. Minimising a prompt or
// a question is tried there too.

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

#include "form1.h"
#include "form1_fixture.h"
#include "learning_panel.h"
#include "probe_chart.h"
#include "prompt_driver.h"

namespace quorvane {
namespace {

xcb_connection_t* Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t Root() {
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

// The rectangle a top-level window takes on the screen, in device pixels: that of its
// outermost X ancestor below the root, which is the window manager's frame if there is one.
QRect FrameOnScreen(const QWidget& window) {
    xcb_connection_t* x = Connection();
    auto outer = static_cast<xcb_window_t>(window.winId());
    for (;;) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(x, xcb_query_tree(x, outer), nullptr), &std::free);
        if (tree == nullptr || tree->parent == tree->root) {
            break;
        }
        outer = tree->parent;
    }
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, outer), nullptr), &std::free);
    if (geometry == nullptr) {
        return {};
    }
    const int border = geometry->border_width;
    return {geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border};
}

// Where a widget's top-left pixel is on the screen, in device pixels, as the X server has it.
QPoint OriginOnScreen(const QWidget& widget) {
    xcb_connection_t* x = Connection();
    const QWidget& window = *widget.window();
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
        xcb_translate_coordinates_reply(
            x,
            xcb_translate_coordinates(x, static_cast<xcb_window_t>(window.winId()), Root(), 0, 0),
            nullptr),
        &std::free);
    const QPointF inWindow =
        QPointF(widget.mapTo(&window, QPoint(0, 0))) * window.devicePixelRatioF();
    return QPoint(origin->dst_x, origin->dst_y) + inWindow.toPoint();
}

// `rect`, in `widget`'s coordinates, on the screen in device pixels.
QRect OnScreen(const QWidget& widget, QRect rect) {
    const qreal ratio = widget.devicePixelRatioF();
    return {OriginOnScreen(widget) + (QPointF(rect.topLeft()) * ratio).toPoint(),
            (QSizeF(rect.size()) * ratio).toSize()};
}

QRect OnScreen(const QWidget& widget) {
    return OnScreen(widget, widget.rect());
}

QString Describe(QRect rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

class WindowPlacementTest : public testing::Form1Fixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Form1Fixture::SetUp());
        cells_ = {Find<QWidget>("Label5"), Find<QWidget>("Label6")};
        for (int address = 1; address <= 27; ++address) {
            for (const char* column : {"Label1_%1", "Label2_%1"}) {
                cells_.append(Find<QWidget>(QString::fromLatin1(column).arg(address)));
            }
        }
        ASSERT_FALSE(cells_.contains(nullptr));
        const QScreen& screen = *form_->screen();
        available_ = QRect(screen.availableGeometry().topLeft() * screen.devicePixelRatio(),
                           screen.availableGeometry().size() * screen.devicePixelRatio());
    }

    template <typename T>
    T* Find(const QString& name) const {
        return form_->findChild<T*>(name);
    }
    template <typename T>
    T* Find(const char* name) const {
        return Find<T>(QLatin1String(name));
    }

    void Choose(const char* item) const { Find<QAction>(item)->trigger(); }

    // The panel, opened at the record and settled where the main window has made room for it.
    LearningPanel& OpenPanel() const {
        Choose("sub3_1");
        auto& panel = *form_->findChild<LearningPanel*>();
        Settle();
        return panel;
    }

    // Until the window manager and the main window have done with a change.
    static void Settle() {
        QTest::qWait(100);
        QCoreApplication::processEvents();
    }

    void Search(const char* button, const QString& key, const testing::PromptDriver::Look& look) {
        Find<QLineEdit>("Text1")->setText(key);
        const testing::PromptDriver driver(look);
        QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
        EXPECT_TRUE(driver.Faults().isEmpty()) << driver.Faults().join(", ").toStdString();
    }

    // The widest refusal the 予想 window can show under its box wraps: the window stays on the
    // screen and the line shows whole.
    void ExpectRefusalWraps(QWidget& question) const {
        auto& edit = *question.findChild<QLineEdit*>(QStringLiteral("qt_spinbox_lineedit"));
        const auto& why = *question.findChild<QLabel*>(QStringLiteral("why"));
        edit.selectAll();
        QInputMethodEvent commit;
        commit.setCommitString(QString(4, QChar(0xFF37)));  // Ｗ, as wide as a letter gets
        QApplication::sendEvent(&edit, &commit);
        ASSERT_TRUE(QTest::qWaitFor([&why] { return why.isVisible(); }));
        const QString trace = QStringLiteral("the line: ") + why.text();
        SCOPED_TRACE(trace.toStdString());
        ExpectPlaced(question, false);
        EXPECT_GE(why.height(), why.heightForWidth(why.width()));
        edit.setText(QStringLiteral("1"));
    }

    // The comparison's chart scrolls no further sideways than its keys do: the legend and the
    // axes lie within the panel, and so do the marked key's bars.
    void ExpectComparisonFits() const {
        const auto& area = *Find<QScrollArea>("chartArea");
        const auto& chart = *Find<ProbeChart>("ProbeChart");
        ASSERT_TRUE(chart.isVisible());
        EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
        EXPECT_LE(chart.width(), area.viewport()->width());
        const ProbeChart::Geometry g = chart.LayOut(chart.size());
        const QRectF whole(QPointF(0, 0), QSizeF(chart.size()));
        for (const QRectF& swatch : g.swatches) {
            EXPECT_TRUE(whole.contains(swatch));
        }
        for (const ProbeChart::Text& text : g.texts) {
            EXPECT_TRUE(whole.contains(text.rect)) << text.text.toStdString();
        }
        ASSERT_TRUE(chart.Mark().has_value());
        const std::array<QRectF, 3>& bars = g.bars.at(*chart.Mark());
        EXPECT_TRUE(g.plot.contains(bars.front().united(bars.back())));
    }

    // A search while 自動で進める is on: each prompt is looked at, then a prompt that counts
    // down must go by itself and any other is answered with Enter.
    void SearchAdvancing(const char* button, const QString& key,
                         const std::function<void(QMessageBox&)>& look) {
        Find<QLineEdit>("Text1")->setText(key);
        int advanced = 0;
        QTimer watch;
        watch.callOnTimeout([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible() || box->property("seen").toBool() ||
                !QTest::qWaitForWindowExposed(box)) {
                return;
            }
            watch.stop();  // the look spins the event loop
            box->setProperty("seen", true);
            const QPointer<QMessageBox> shown = box;
            const bool countsDown = box->button(QMessageBox::Ok)->text() != QStringLiteral("OK");
            look(*box);
            if (countsDown) {
                ++advanced;
                EXPECT_TRUE(
                    QTest::qWaitFor([&] { return shown.isNull() || !shown->isVisible(); }, 5000));
            } else if (!shown.isNull() && shown->isVisible()) {
                QTest::keyClick(shown, Qt::Key_Return);
            }
            watch.start(5);
        });
        watch.start(5);
        QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
        EXPECT_GT(advanced, 0);
    }

    // What a prompt or the 予想 window must leave in view: the table's cells and, where the
    // record is on view, its newest line.
    [[nodiscard]] QList<std::pair<QString, QRect>> MustStayInView() const {
        QList<std::pair<QString, QRect>> parts;
        for (const QWidget* cell : cells_) {
            parts.append({cell->objectName(), OnScreen(*cell)});
        }
        const auto* record = Find<QListWidget>("lstRecord");
        if (record != nullptr && record->isVisible() && record->count() > 0) {
            const QWidget& view = *record->viewport();
            const QRect line =
                record->visualItemRect(record->item(record->count() - 1)).intersected(view.rect());
            if (!line.isEmpty()) {
                parts.append({QStringLiteral("the newest record line"), OnScreen(view, line)});
            }
        }
        // The words beside the table in use, as wide as their text.
        for (int address = 1; address <= 27; ++address) {
            const auto* cue = Find<QLabel>(QStringLiteral("Cue_%1").arg(address));
            if (cue != nullptr && cue->isVisible()) {
                QRect text = cue->contentsRect();
                text.setWidth(std::min(text.width(),
                                       QFontMetrics(cue->font()).horizontalAdvance(cue->text())));
                parts.append({cue->objectName(), OnScreen(*cue, text)});
            }
        }
        const auto* procedure = Find<QListWidget>("lstProcedure");
        if (procedure != nullptr && procedure->isVisible() && procedure->currentItem() != nullptr) {
            const QWidget& view = *procedure->viewport();
            const QRect line =
                procedure->visualItemRect(procedure->currentItem()).intersected(view.rect());
            if (!line.isEmpty()) {
                parts.append({QStringLiteral("the marked procedure line"), OnScreen(view, line)});
            }
        }
        if (answering_) {
            for (const char* name : {"Text1", "Label3", "Label4"}) {
                parts.append({QLatin1String(name), OnScreen(*Find<QWidget>(name))});
            }
        }
        return parts;
    }

    // The window lies wholly on the screen's available area and, where it must keep clear,
    // covers nothing the learner reads meanwhile.
    void ExpectPlaced(const QWidget& window, bool keepClear) const {
        Settle();  // the window manager first frames and places it
        const QRect frame = FrameOnScreen(window);
        SCOPED_TRACE(QStringLiteral("%1 \"%2\" at %3, client area at %4, on %5")
                         .arg(window.objectName(), window.windowTitle(), Describe(frame),
                              Describe(OnScreen(window)), Describe(available_))
                         .toStdString());
        EXPECT_TRUE(available_.contains(frame));
        // The client area lies inside the measured frame, so that frame is the whole window (to
        // a pixel: at a scale factor of 1.5 a size in device pixels is rounded).
        EXPECT_TRUE(frame.adjusted(-1, -1, 1, 1).contains(OnScreen(window)));
        if (keepClear) {
            QStringList covered;
            for (const auto& [name, rect] : MustStayInView()) {
                if (frame.intersects(rect)) {
                    covered.append(name);
                }
            }
            EXPECT_EQ(covered.join(u' ').toStdString(), "");
            if (!covered.isEmpty()) {
                Shoot("-fault");
            }
        }
    }

    // A screenshot of the desktop, where QUORVANE_SHOT asks for one, its name ending in `suffix`.
    static void Shoot(const QString& suffix) {
        QString shot = qEnvironmentVariable("QUORVANE_SHOT");
        if (shot.isEmpty()) {
            return;
        }
        shot.insert(shot.lastIndexOf(u'.'), suffix);
        EXPECT_EQ(QProcess::execute(QStringLiteral("import"),
                                    {QStringLiteral("-window"), QStringLiteral("root"), shot}),
                  0);
    }

    QList<const QWidget*> cells_;
    bool answering_ = false;  // a prediction's question or feedback keeps the key and count in view
    QRect available_;         // in device pixels, as the X server measures
};

// With the panel docked the main window still fits the screen, and where there is no room for
// the panel's full width beside the table the panel gives way: no part of it lies over a cell.
// After each zoom step too: 拡大 is refused where the next step would not fit, so whatever it
// allows fits. The comparison fits the panel's width at each step, the last key searched in view.
TEST_F(WindowPlacementTest, MainWindowWithThePanelFitsAndTheTableStaysWhole) {
    const LearningPanel& panel = OpenPanel();
    ASSERT_TRUE(panel.isVisible());
    ASSERT_FALSE(panel.isFloating());
    Choose("sub3_2");
    Search("Command3", QStringLiteral("Z"), {});
    for (const char* zoom : {"", "sub4_1", "sub4_1", "sub4_2", "sub4_2"}) {
        SCOPED_TRACE(zoom);
        if (*zoom != '\0') {
            Choose(zoom);
            Settle();
        }
        ExpectPlaced(*form_, false);
        const QRect client = OnScreen(*form_->centralWidget());
        const QRect dock = OnScreen(panel);
        EXPECT_GT(panel.width(), 0);
        QStringList hidden;
        for (const QWidget* cell : cells_) {
            const QRect rect = OnScreen(*cell);
            if (!client.contains(rect) || rect.intersects(dock)) {
                hidden.append(cell->objectName());
            }
        }
        EXPECT_EQ(hidden.join(u' ').toStdString(), "");
        ExpectComparisonFits();
    }
}

// A review changes no window's size and keeps each on the screen: started by a click on a record
// line and by the keyboard, replayed, ended by Esc; docked, then with the panel detached.
TEST_F(WindowPlacementTest, AReviewKeepsEveryWindowsSizeAndPlace) {
    LearningPanel& panel = OpenPanel();
    Search("Command2", QStringLiteral("K"), {});
    auto& list = *Find<QAbstractItemView>("lstRecord");
    const auto click = [&](int row) {
        const QRect line = list.visualRect(list.model()->index(row, 0));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, line.center());
        Settle();
    };
    for (const bool detached : {false, true}) {
        SCOPED_TRACE(detached ? "detached" : "docked");
        if (detached) {
            panel.setFloating(true);
            Settle();
        }
        const QSize window = FrameOnScreen(*form_).size();
        const QSize dock = FrameOnScreen(panel).size();
        const auto expectKept = [&](const char* what) {
            SCOPED_TRACE(what);
            EXPECT_EQ(FrameOnScreen(*form_).size(), window);
            EXPECT_EQ(FrameOnScreen(panel).size(), dock);
            ExpectPlaced(*form_, false);
            if (detached) {
                ExpectPlaced(panel, false);
            }
        };
        // Begun from the keyboard alone: into the record, to its newest line (the result the
        // table shows already), and up to the last probe.
        list.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&list, Qt::Key_End);
        QTest::keyClick(&list, Qt::Key_Up);
        Settle();
        const auto* caption = Find<QLabel>("lblReview");
        ASSERT_NE(caption, nullptr);
        EXPECT_FALSE(caption->text().startsWith(QStringLiteral("振り返り: なし")));
        expectKept("End and the up arrow in the record");
        click(2);
        expectKept("a click on a line");
        QTest::keyClick(&list, Qt::Key_Down);
        Settle();
        expectKept("the down arrow");
        QTest::mouseClick(Find<QPushButton>("cmdPlay"), Qt::LeftButton);
        QTest::qWait(1200);
        expectKept("the replay");
        QTest::mouseClick(Find<QPushButton>("cmdPlay"), Qt::LeftButton);
        QTest::keyClick(&list, Qt::Key_Escape);
        Settle();
        expectKept("Esc");
        EXPECT_TRUE(list.selectionModel()->selectedIndexes().isEmpty());

        // A search whose step prompts go on by themselves.
        Find<QAction>("sub3_6")->setChecked(true);
        SearchAdvancing("Command2", QStringLiteral("C"), [&](QMessageBox& box) {
            ExpectPlaced(box, true);
            expectKept("a prompt of 自動で進める");
        });
        Find<QAction>("sub3_6")->setChecked(false);
        expectKept("自動で進める");
    }
}

// Every prompt of every search method, with the record on view beside the table and the words
// beside it on; then the binary search's with 手順 on view.
TEST_F(WindowPlacementTest, NoPromptCoversTheTableOrTheNewestRecordLine) {
    OpenPanel();
    Find<QAction>("sub3_4")->setChecked(true);
    for (const auto& [method, tab] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Command1", "sub3_1"},
                                                                    {"Command2", "sub3_1"},
                                                                    {"Command3", "sub3_1"},
                                                                    {"Command2", "sub3_5"}}) {
        const char* button = method;
        Choose(tab);
        Settle();
        SCOPED_TRACE(button);
        int probe = 0;
        Search(button, QStringLiteral("K"), [&](QMessageBox& box) {
            ExpectPlaced(box, true);
            if (++probe == 3 && QLatin1String(button) == QLatin1String("Command2")) {
                Shoot({});
            }
        });
        EXPECT_GT(probe, 1);
    }
}

// The 予想 window's questions of every method, and the prompts between them, with the record on
// view: a question and its feedback keep the key box and the count in view too; the hash
// search's question wraps rather than grow wider than the screen.
TEST_F(WindowPlacementTest, NoQuestionCoversTheTableOrTheNewestRecordLine) {
    OpenPanel();
    Find<QAction>("sub3_3")->setChecked(true);
    int questions = 0;
    bool hashQuestion = false;
    QTimer question;
    question.callOnTimeout([&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("PredictionDialog") && window->isVisible() &&
                QTest::qWaitForWindowExposed(window)) {
                question.stop();
                ++questions;
                answering_ = true;
                ExpectPlaced(*window, true);
                answering_ = false;
                if (hashQuestion) {
                    ExpectRefusalWraps(*window);
                }
                QTest::keyClick(window, Qt::Key_Escape);
                question.start(5);
                return;
            }
        }
    });
    question.start(5);
    for (const char* button : {"Command1", "Command2", "Command3"}) {
        SCOPED_TRACE(button);
        hashQuestion = QLatin1String(button) == QLatin1String("Command3");
        const int before = questions;
        Search(button, QStringLiteral("K"), [&](QMessageBox& box) {
            // Skipped, a question's feedback is its explanation alone.
            const QString text = box.text();
            answering_ = !text.startsWith(QStringLiteral("確認")) &&
                         !text.startsWith(QStringLiteral("ハッシュ値は")) &&
                         !text.contains(QStringLiteral("番目に存在")) &&
                         text != QStringLiteral("該当無し") &&
                         !text.startsWith(QStringLiteral("予想 "));
            ExpectPlaced(box, true);
            answering_ = false;
        });
        EXPECT_GT(questions, before);
    }
}

// The explanation windows, About, the panel detached and the file dialog of a save: each
// wholly on the screen, wherever the window system put it.
TEST_F(WindowPlacementTest, EveryOtherWindowLiesOnTheScreen) {
    for (const char* item : {"sub1_1", "sub1_2", "sub2_1"}) {
        Choose(item);
        QWidget* shown = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            shown = QApplication::activeWindow();
            return shown != nullptr && shown != form_.get();
        })) << item;
        ExpectPlaced(*shown, false);
        shown->close();
    }

    LearningPanel& panel = OpenPanel();
    Search("Command1", QStringLiteral("C"), {});  // so that the record has something to save
    panel.setFloating(true);
    Settle();
    ASSERT_TRUE(panel.isVisible());
    ExpectPlaced(panel, false);
    // Prompts keep clear of a detached record too.
    Search("Command2", QStringLiteral("K"), [&](QMessageBox& box) { ExpectPlaced(box, true); });

    int dialogs = 0;
    const testing::WhenModal<QFileDialog> cancel([&](QFileDialog& dialog) {
        ++dialogs;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));  // placed where it will be seen
        ExpectPlaced(dialog, false);
        dialog.reject();
    });
    QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
    EXPECT_EQ(dialogs, 1);
}

// A prompt or a question that is minimised (openbox offers the button whatever the window's
// flags say) comes straight back, and the main window is never minimised with it.
TEST(MinimiseTest, AMinimisedPromptOrQuestionComesBackAlone) {
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.findChild<QAction*>(QStringLiteral("sub3_3"))->setChecked(true);
    form.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("G"));
    QStringList seen;
    const auto minimise = [&](QWidget& window) {
        QTest::qWait(50);  // the window manager first maps it
        window.showMinimized();
        const bool back = QTest::qWaitFor(
            [&] { return window.isVisible() && !window.isMinimized() && window.isActiveWindow(); });
        seen << QStringLiteral("%1 back %2, main window minimised %3")
                    .arg(window.windowTitle())
                    .arg(back)
                    .arg(form.isMinimized());
    };
    QTimer question;
    question.callOnTimeout([&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("PredictionDialog") && window->isVisible() &&
                window->isActiveWindow()) {
                question.stop();
                minimise(*window);
                QTest::keyClick(window, Qt::Key_Escape);
            }
        }
    });
    question.start(5);
    bool first = true;
    const testing::PromptDriver driver([&](QMessageBox& box) {
        if (std::exchange(first, false)) {
            minimise(box);
        }
    });
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    EXPECT_EQ(seen.join(QStringLiteral(" / ")).toStdString(),
              "予想 back 1, main window minimised 0 / Quorvane back 1, main window minimised 0");
    // The skipped question's explanation, the hash value, the result, the score.
    EXPECT_EQ(driver.Texts().size(), 4);
}

}  // namespace
}  // namespace quorvane
