/*
 * A strip of controls that drives a StepReview. Each button and the speed box only call a
 * StepReview method, and the bar redraws itself through Update, which is connected to StepReview's
 * Changed signal. Update copies the review's state into the widgets: the caption and its
 * accessible description, which buttons show and are enabled, the play or pause text, and the
 * chosen speed. The constructor fills the speed box from StepReview::kIntervals, lays the widgets
 * out in three rows and calls Update once, so the first state is shown before any change.
 * FollowInTabOrder lets the containing view chain its Tab order through the bar.
 */
#include "review_bar.h"

#include <QAccessible>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "design.h"
#include "step_review.h"
#include "tool_texts.h"

namespace quorvane {
namespace {

// Converted once, when the program loads.
const QString kNoReview = FromUtf8(tool_texts::kNoReview);
const QString kPlay = FromUtf8(tool_texts::kPlay);
const QString kPause = FromUtf8(tool_texts::kPause);

QPushButton* MakeButton(const char* name, std::string_view text, std::string_view description,
                        QWidget* parent) {
    // Adds the accessible description to the shared button design, converting both texts from
    // UTF-8.
    QPushButton* button = design::MakeButton(name, FromUtf8(text), parent);
    button->setAccessibleDescription(FromUtf8(description));
    return button;
}

}  // namespace

ReviewBar::ReviewBar(StepReview& review, QWidget* parent) : QWidget(parent), review_(review) {
    setObjectName(QStringLiteral("ReviewBar"));
    lblReview = new QLabel(kNoReview, this);
    lblReview->setObjectName(QStringLiteral("lblReview"));
    lblReview->setTextFormat(Qt::PlainText);
    lblReview->setWordWrap(true);

    cmdBack = MakeButton("cmdBack", tool_texts::kBack, tool_texts::kBackDescription, this);
    cmdNext = MakeButton("cmdNext", tool_texts::kNext, tool_texts::kNextDescription, this);
    cmdPlay = MakeButton("cmdPlay", tool_texts::kPlay, tool_texts::kPlayDescription, this);
    lblSpeed = new QLabel(FromUtf8(tool_texts::kSpeed), this);
    cboSpeed = new QComboBox(this);
    cboSpeed->setObjectName(QStringLiteral("cboSpeed"));
    cboSpeed->setAccessibleDescription(FromUtf8(tool_texts::kSpeedDescription));
    for (const int interval : StepReview::kIntervals) {
        // Each item stores its interval as data, so findData maps the review's interval to a row;
        // an interval missing from kIntervals gives -1, and then no item is shown.
        cboSpeed->addItem(FromUtf8(tool_texts::Seconds(interval)), interval);
    }
    cboSpeed->setCurrentIndex(cboSpeed->findData(review_.Interval()));
    lblSpeed->setBuddy(cboSpeed);
    cmdLatest = MakeButton("cmdLatest", tool_texts::kLatest, tool_texts::kLatestDescription, this);

    // Clicks only forward to the review; what the learner sees changes when the review emits
    // Changed.
    connect(cmdBack, &QPushButton::clicked, this, [this] { review_.Back(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { review_.Next(); });
    connect(cmdPlay, &QPushButton::clicked, this, [this] { review_.PlayOrPause(); });
    connect(cmdLatest, &QPushButton::clicked, this, [this] { review_.End(); });
    // activated fires only on the learner's choice, not when Update sets the index, so Update
    // never feeds back into SetInterval.
    connect(cboSpeed, &QComboBox::activated, this,
            [this](int index) { review_.SetInterval(cboSpeed->itemData(index).toInt()); });
    connect(&review_, &StepReview::Changed, this, &ReviewBar::Update);

    // Two rows, each no wider than the record's own buttons: a review shown never widens the
    // panel, nor with it the main window, whatever the scale and zoom.
    auto* steps = new QHBoxLayout;
    steps->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : std::initializer_list<QWidget*>{cmdBack, cmdNext, cmdPlay}) {
        steps->addWidget(widget);
    }
    steps->addStretch();
    auto* speed = new QHBoxLayout;
    speed->setContentsMargins(0, 0, 0, 0);
    speed->addWidget(lblSpeed);
    speed->addWidget(cboSpeed);
    speed->addStretch();
    speed->addWidget(cmdLatest);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblReview);
    layout->addLayout(steps);
    layout->addLayout(speed);
    Update();
}

QWidget* ReviewBar::FollowInTabOrder(QWidget* before) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{cmdBack, cmdNext, cmdPlay, cboSpeed, cmdLatest}) {
        // Example: with the list's last control as before, Tab runs on to Back, Next, Play, the
        // speed box and Latest, and cmdLatest is returned for the caller to continue from.
        setTabOrder(before, control);
        before = control;
    }
    return before;
}

void ReviewBar::Update() {
    const bool active = review_.Active();
    const QString caption = active ? review_.Caption() : kNoReview;
    const QString changes = active ? review_.Changes() : QString();
    // Update runs on every Changed, so the accessibility events are sent only when the text or
    // description really differs.
    if (caption != lblReview->text() || changes != lblReview->accessibleDescription()) {
        lblReview->setText(caption);
        lblReview->setAccessibleDescription(changes);
        // Told even where only the table changed, so that a screen reader says the step again.
        QAccessibleEvent name(lblReview, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
        QAccessibleEvent description(lblReview, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&description);
    }
    // Shown only with a step to act on; the speed stays, for 自動で進める too.
    for (QPushButton* button : {cmdBack, cmdNext, cmdPlay, cmdLatest}) {
        // The speed label and box are left out of this loop and stay visible.
        button->setVisible(active);
    }
    cmdBack->setEnabled(review_.CanGoBack());
    cmdNext->setEnabled(review_.CanGoOn());
    cmdPlay->setEnabled(active);
    cmdPlay->setText(review_.Playing() ? kPause : kPlay);
    cmdLatest->setEnabled(active);
    // Picks up an interval set elsewhere, not only through this box.
    cboSpeed->setCurrentIndex(cboSpeed->findData(review_.Interval()));
}

}  // namespace quorvane
