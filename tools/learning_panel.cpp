#include "learning_panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "comparison_view.h"
#include "design.h"
#include "dialog_placement.h"
#include "lesson.h"
#include "procedure_view.h"
#include "record_view.h"
#include "size_view.h"
#include "tool_texts.h"

namespace quorvane {
namespace {

const QString kTitle = FromUtf8(tool_texts::kPanelTitle);
// Wide enough for the chart's every key and a record line's words.
constexpr int kPanelWidthTwips = 7200;

// What the dock holds: it asks for the designed width, whatever its tabs would like, and for no
// height of its own. Docked, it takes the table's height: asking for that as well would make
// the main window taller by the dock's title bar, which a small screen may not have room for.
class PanelArea : public QWidget {
public:
    using QWidget::QWidget;
    [[nodiscard]] QSize sizeHint() const override { return {design::Pixels(kPanelWidthTwips), 0}; }
};

// Each tool's view reads as a pane named after the tool, so that a screen reader finds it by
// name among the panel's tabs.
QAccessibleInterface* ToolPane(const QString& className, QObject* object) {
    if ((className == QLatin1String("quorvane::RecordView") ||
         className == QLatin1String("quorvane::ComparisonView") ||
         className == QLatin1String("quorvane::ProcedureView") ||
         className == QLatin1String("quorvane::SizeView")) &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    }
    return nullptr;
}

}  // namespace

LearningPanel::LearningPanel(Lesson& lesson, StepReview& review, OneRule& rule,
                             QMainWindow& mainWindow)
    : QDockWidget(kTitle, &mainWindow), mainWindow_(mainWindow) {
    static const bool accessible = (QAccessible::installFactory(ToolPane), true);
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("LearningPanel"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable |
                QDockWidget::DockWidgetMovable);
    setAllowedAreas(Qt::RightDockWidgetArea);

    auto* area = new PanelArea(this);
    tabs_ = new QTabWidget(area);
    tabs_->setObjectName(QStringLiteral("panelTabs"));
    record_ = new RecordView(lesson, review, rule, tabs_);
    tabs_->addTab(record_, RecordView::kCaption);
    comparison_ = new ComparisonView(lesson.LastKey(), tabs_);
    tabs_->addTab(comparison_, ComparisonView::kCaption);
    procedure_ = new ProcedureView(lesson.Procedure(), tabs_);
    tabs_->addTab(procedure_, ProcedureView::kCaption);
    size_ = new SizeView(lesson.Record(), lesson.PredictionMode(), tabs_);
    tabs_->addTab(size_, SizeView::kCaption);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
    setWidget(area);
    design::KeepTextWhenInactive(*this);
    StandAloneOnWayland(*this);  // detached, a window of its own

    hide();
    mainWindow.addDockWidget(Qt::RightDockWidgetArea, this);
    // After the dock layout has settled: it decides the panel's place first.
    const auto fit = [this] { QTimer::singleShot(0, this, [this] { FitMainWindow(); }); };
    connect(this, &QDockWidget::visibilityChanged, this, fit);
    connect(this, &QDockWidget::topLevelChanged, this, fit);
    // Closed, the panel stops measuring sizes.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (!visible && isHidden()) {
            size_->Stop();
        }
    });
    connect(this, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        if (floating) {
            QTimer::singleShot(0, this, [this] { PlaceBesideMainWindow(); });
        }
    });
}

void LearningPanel::PlaceBesideMainWindow() {
    if (!isFloating()) {
        return;
    }
    // Where the program asks, rather than where the window manager would put it: so the program
    // knows where the record is, and keeps prompts clear of its newest line.
    const QRect mainWindow = mainWindow_.frameGeometry();
    move(mainWindow.right() + 1, mainWindow.top());
    FitOnScreen(*this);
}

void LearningPanel::Show(Tool tool) {
    QWidget* view = tool == Tool::Record       ? static_cast<QWidget*>(record_)
                    : tool == Tool::Comparison ? static_cast<QWidget*>(comparison_)
                    : tool == Tool::Size       ? static_cast<QWidget*>(size_)
                                               : procedure_;
    tabs_->setCurrentWidget(view);
    show();
    raise();
    if (isFloating()) {
        activateWindow();
    }
    // The record takes the keyboard in its list, as the newest line is where the learner reads;
    // elsewhere the tab itself does, so that no list picks a line the search is not at.
    if (tool == Tool::Record) {
        view->setFocus();
    } else {
        tabs_->tabBar()->setFocus();
    }
}

void LearningPanel::FitMainWindow(QMainWindow& mainWindow) {
    // The dock layout keeps its last sizes, the minimum among them, until it is redone.
    mainWindow.layout()->invalidate();
    mainWindow.layout()->activate();
    QSize size = mainWindow.sizeHint();
    if (mainWindow.screen() == nullptr || !mainWindow.isVisible()) {
        mainWindow.resize(size);
        return;
    }
    // No wider than the screen: beside the table the panel gives way.
    const QRect screen = mainWindow.screen()->availableGeometry();
    const QSize frame = mainWindow.frameGeometry().size() - mainWindow.size();
    size.setWidth(std::min(size.width(), screen.width() - frame.width()));
    mainWindow.resize(size);
    // Grown, it moves left and up as far as it must to stay on the screen.
    const QRect window(mainWindow.frameGeometry().topLeft(), size + frame);
    const int left =
        std::max(screen.left(), std::min(window.left(), screen.right() + 1 - window.width()));
    const int top =
        std::max(screen.top(), std::min(window.top(), screen.bottom() + 1 - window.height()));
    if (left != window.left() || top != window.top()) {
        mainWindow.move(left, top);
    }
}

void LearningPanel::FitMainWindow() {
    QWidget& client = *mainWindow_.centralWidget();
    const bool beside = isVisible() && !isFloating();
    // Beside the panel the table keeps its designed size.
    client.setMinimumSize(beside ? client.sizeHint() : QSize(0, 0));
    FitMainWindow(mainWindow_);
    // Detached, it keeps the size it had docked: on a small screen it may not fit there.
    if (isVisible() && isFloating()) {
        FitOnScreen(*this);
    }
}

}  // namespace quorvane
