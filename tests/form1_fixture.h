#pragma once

// The main window as most tests of it start: built and shown before each test, its widgets
// found by name.

#include <gtest/gtest.h>

#include <QAnyStringView>
#include <QObject>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "form1.h"

namespace quorvane::testing {

// The child of `parent` of that type and name. A missing one throws, which fails the test at
// the line that asked for it rather than crashing the run.
template <typename T = QWidget>
T& Child(const QObject& parent, QAnyStringView name) {
    const QString text = name.toString();
    auto* child = parent.findChild<T*>(text);
    if (child == nullptr) {
        throw std::runtime_error("no widget " + text.toStdString());
    }
    return *child;
}

class Form1Fixture : public ::testing::Test {
protected:
    // What SetUp waits for: the window on screen, or also holding the keyboard focus (for keys
    // sent through the window system).
    enum class Until { Exposed, Active };

    explicit Form1Fixture(Until until = Until::Exposed) : until_(until) {}

    void SetUp() override {
        form_ = std::make_unique<Form1>();
        form_->show();
        if (until_ == Until::Active) {
            form_->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        } else {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        }
    }

    template <typename T = QWidget>
    T& Widget(QAnyStringView name) const {
        return Child<T>(*form_, name);
    }

    std::unique_ptr<Form1> form_;

private:
    Until until_;
};

}  // namespace quorvane::testing
