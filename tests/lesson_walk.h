#pragma once

#include <deque>
#include <optional>

#include "lesson.h"
#include "search_display.h"

namespace quorvane::testing {

// Walks a search of the lesson's on `display` as a front end that waits does: every prompt,
// feedback and score shown through the display's Prompt, each question answered from
// `answers` (the prediction mode is on where there are answers; a missing answer is わからない).
// The key is the display's.
void WalkLesson(Lesson& lesson, SearchMethod method, SearchDisplay& display,
                std::deque<std::optional<int>> answers = {});

}  // namespace quorvane::testing
