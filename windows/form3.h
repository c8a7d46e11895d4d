#pragma once

#include "explanation_window.h"

namespace quorvane {

// "使用上の決まり": what the learner may type and what happens when it is not stored.
class Form3 : public ExplanationWindow {
    Q_OBJECT

public:
    explicit Form3(QWidget* parent = nullptr);
};

}  // namespace quorvane
