#include "review_bar.h"

#include <QAccessible>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "design.h"
#include "step_review.h"

namespace quorvane {
namespace {

const QString kNoReview =
    QStringLiteral("振り返り: なし（探索の行を選ぶと、その時の表を示します）");
const QString kPlay = QStringLiteral("再生(&P)");
const QString kPause = QStringLiteral("一時停止(&P)");

QPushButton* MakeButton(const char* name, const QString& text, const QString& description,
                        QWidget* parent) {
    QPushButton* button = design::MakeButton(name, text, parent);
    button->setAccessibleDescription(description);
    return button;
}

QString Seconds(int milliseconds) {
    return QString::number(milliseconds / 1000.0) + QStringLiteral(" 秒");
}

}  // namespace

ReviewBar::ReviewBar(StepReview& review, QWidget* parent) : QWidget(parent), review_(review) {
    setObjectName(QStringLiteral("ReviewBar"));
    lblReview = new QLabel(kNoReview, this);
    lblReview->setObjectName(QStringLiteral("lblReview"));
    lblReview->setTextFormat(Qt::PlainText);
    lblReview->setWordWrap(true);

    cmdBack = MakeButton("cmdBack", QStringLiteral("前へ(&B)"),
                         QStringLiteral("この探索の一つ前の手順を表に示します"), this);
    cmdNext = MakeButton("cmdNext", QStringLiteral("次へ(&N)"),
                         QStringLiteral("この探索の次の手順を表に示します"), this);
    cmdPlay = MakeButton("cmdPlay", kPlay,
                         QStringLiteral("この探索の手順を一つずつ自動で示します。スペースキーでも"
                                        "一時停止・再開できます"),
                         this);
    lblSpeed = new QLabel(QStringLiteral("速さ(&S)"), this);
    cboSpeed = new QComboBox(this);
    cboSpeed->setObjectName(QStringLiteral("cboSpeed"));
    cboSpeed->setAccessibleDescription(
        QStringLiteral("再生と「自動で進める」で、一つの手順を示す時間"));
    for (const int interval : StepReview::kIntervals) {
        cboSpeed->addItem(Seconds(interval), interval);
    }
    cboSpeed->setCurrentIndex(cboSpeed->findData(review_.Interval()));
    lblSpeed->setBuddy(cboSpeed);
    cmdLatest = MakeButton("cmdLatest", QStringLiteral("最新に戻る(&L)"),
                           QStringLiteral("表を最後の探索が終わった時の状態に戻します。Esc キーでも"
                                          "戻ります"),
                           this);

    connect(cmdBack, &QPushButton::clicked, this, [this] { review_.Back(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { review_.Next(); });
    connect(cmdPlay, &QPushButton::clicked, this, [this] { review_.PlayOrPause(); });
    connect(cmdLatest, &QPushButton::clicked, this, [this] { review_.End(); });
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
        setTabOrder(before, control);
        before = control;
    }
    return before;
}

void ReviewBar::Update() {
    const bool active = review_.Active();
    const QString caption = active ? review_.Caption() : kNoReview;
    const QString changes = active ? review_.Changes() : QString();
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
        button->setVisible(active);
    }
    cmdBack->setEnabled(review_.CanGoBack());
    cmdNext->setEnabled(review_.CanGoOn());
    cmdPlay->setEnabled(active);
    cmdPlay->setText(review_.Playing() ? kPause : kPlay);
    cmdLatest->setEnabled(active);
    cboSpeed->setCurrentIndex(cboSpeed->findData(review_.Interval()));
}

}  // namespace quorvane
