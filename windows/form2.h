#pragma once

#include "explanation_window.h"

namespace quorvane {

// "探索法とは": names the three searches the application offers.
class Form2 : public ExplanationWindow {
    Q_OBJECT

public:
    explicit Form2(QWidget* parent = nullptr);
};

}  // namespace quorvane
