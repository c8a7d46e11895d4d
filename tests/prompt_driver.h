#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace quorvane::testing {

// Answers the message boxes that the code under test shows, as a learner would: it waits for
// each box to be on screen, lets the test look at the window, then dismisses it.
class PromptDriver : public QObject {
public:
    using Look = std::function<void(QMessageBox&)>;
    enum class Answer { Enter, Escape, CloseBox };

    explicit PromptDriver(Look look = {}, Answer answer = Answer::Enter);

    // Every text shown, in order, since the last ForgetTexts().
    [[nodiscard]] const QStringList& Texts() const { return texts_; }
    void ForgetTexts() { texts_.clear(); }
    // Captions, icons or buttons that differ from a plain OK box titled "Quorvane".
    [[nodiscard]] const QStringList& Faults() const { return faults_; }

private:
    void Poll();

    Look look_;
    Answer answer_;
    QTimer timer_;
    QStringList texts_;
    QStringList faults_;
};

}  // namespace quorvane::testing
