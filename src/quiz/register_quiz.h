// Registers the quiz classes that scene files name: QuizManager, QuizGameUI and
// CategoryBtnScript, with their designer fields and the methods called by name, and what we
// add beside them (the replay, the result line, the coach, Try again, the question outline).
#pragma once

namespace pa {
class Registry;
}

namespace pa::quiz {
void registerQuiz(Registry& registry);
}
