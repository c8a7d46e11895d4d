/*
 * Drives a lesson until Advance returns no pause, showing each non-question pause through the
 * display and answering questions in the order they were queued.
 */
#include "lesson_walk.h"

namespace quorvane::testing {

void WalkLesson(Lesson& lesson, SearchMethod method, SearchDisplay& display,
                std::deque<std::optional<int>> answers) {
    lesson.SetPredictionMode(!answers.empty());
    lesson.Start(method, display.GetSearchKey());
    while (const std::optional<Pause> pause = lesson.Advance(display)) {
        if (pause->kind != Pause::Kind::Question) {
            display.Prompt(pause->text);
        } else if (!answers.empty()) {
            lesson.Answer(answers.front());
            answers.pop_front();
        }
    }
}

}  // namespace quorvane::testing
