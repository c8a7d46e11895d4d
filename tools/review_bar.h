#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace quorvane {

class StepReview;

// The controls of a step review: which step is shown (「振り返り: ２分探索法「K」 2回目／4回」),
// 前へ, 次へ, 再生/一時停止, the speed of a replay and of 自動で進める, and 最新に戻る. Each has
// a key (Alt and the letter shown); a screen reader hears the step and what changed on the
// table through the caption's name and description.
class ReviewBar : public QWidget {
    Q_OBJECT

public:
    ReviewBar(StepReview& review, QWidget* parent);

    // Puts the bar's controls right after `before` in the order of the Tab key, in the order
    // they appear; returns the last.
    QWidget* FollowInTabOrder(QWidget* before);

private:
    void Update();

    StepReview& review_;

    // In the order they appear on screen.
    QLabel* lblReview;
    QPushButton* cmdBack;
    QPushButton* cmdNext;
    QPushButton* cmdPlay;
    QLabel* lblSpeed;
    QComboBox* cboSpeed;
    QPushButton* cmdLatest;
};

}  // namespace quorvane
