#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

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

// Waits for a modal window of type T to be on screen, lets the test act on it, and stops.
template <typename T>
class WhenModal : public QObject {
public:
    explicit WhenModal(std::function<void(T&)> act) : act_(std::move(act)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
            if (window != nullptr && window->isVisible()) {
                timer_.stop();
                act_(*window);
            }
        });
        timer_.start(5);
    }

private:
    std::function<void(T&)> act_;
    QTimer timer_;
};

}  // namespace quorvane::testing
