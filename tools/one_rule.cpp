#include "one_rule.h"

#include <QAbstractButton>
#include <QApplication>

#include "save_file.h"

namespace quorvane {

bool OneRule::Idle() const {
    // A prompt, the 予想 window and a tool's file dialog are all modal while they wait; a native
    // file dialog is no widget Qt knows of.
    return !held_() && QApplication::activeModalWidget() == nullptr && !SaveDialogOpen();
}

void OneRule::Watch(QAbstractButton& button) {
    const QObject* key = &button;
    connect(&button, &QAbstractButton::pressed, this, [this, key] {
        if (Idle()) {
            refusedPresses_.remove(key);  // a press let through; none of its own is pending
        } else {
            ++refusedPresses_[key];
        }
    });
    connect(&button, &QObject::destroyed, this, [this, key] { refusedPresses_.remove(key); });
}

bool OneRule::Admit(const QObject* sender) {
    if (const auto refused = refusedPresses_.find(sender); refused != refusedPresses_.end()) {
        if (--*refused == 0) {
            refusedPresses_.erase(refused);
        }
        return false;
    }
    return Idle();
}

}  // namespace quorvane
