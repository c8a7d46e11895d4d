#pragma once

// The one rule of "One thing at a time", in one place for the main window and every tool: while
// a search runs, a prompt or a question waits or a file dialog is open, nothing starts a search,
// ends the program or changes what a tool holds, whatever asks for it (mouse, keyboard,
// shortcut, an accessible action, code). A refused request is dropped, never kept for later.
// Copying, saving and looking change nothing and are not asked about.

#include <QHash>
#include <QObject>
#include <functional>
#include <utility>

class QAbstractButton;

namespace quorvane {

class OneRule : public QObject {
public:
    // `held`: whether the main window holds a search or its exit now.
    explicit OneRule(std::function<bool()> held, QObject* parent = nullptr)
        : QObject(parent), held_(std::move(held)) {}

    // Whether anything may start or change now.
    [[nodiscard]] bool Idle() const;
    // Notes each press of the button the rule refuses, for Admit.
    void Watch(QAbstractButton& button);
    // Idle(), for a slot a watched button's click calls (`sender`; null for a direct call): a
    // press refused stays refused when its click comes later (an accessible press clicks a
    // moment after it is asked for, when the prompt that refused it may be gone).
    [[nodiscard]] bool Admit(const QObject* sender);

private:
    std::function<bool()> held_;
    // For each watched button, the presses refused whose clicks have not come yet.
    QHash<const QObject*, int> refusedPresses_;
};

}  // namespace quorvane
