/*
 * Pairs the text names used by scenes and delayed calls with pointers to the members of the quiz
 * components. registerQuiz describes the three main classes itself, then passes the same registry
 * to four helpers for the rest. The strings are a contract with the data: a member may be renamed
 * in C++ as long as its string stays.
 */
#include "quiz/register_quiz.h"

#include "platform/media/audio.h"
#include "platform/media/video.h"
#include "platform/scene/registry.h"
#include "platform/ui/ui.h"
#include "quiz/category_btn_script.h"
#include "quiz/question_outline.h"
#include "quiz/quiz_coach.h"
#include "quiz/quiz_extras.h"
#include "quiz/quiz_game_ui.h"
#include "quiz/quiz_manager.h"
#include "quiz/try_again.h"

namespace pa::quiz {

void registerQuiz(Registry& registry) {
  // SelectQuestion is private, and the friend declaration in QuizManager is what allows its
  // address to be taken here. Its string must match the one Answer passes to invokeLater.
  registry.add<QuizManager>("QuizManager")
      .field("quizGameUI", &QuizManager::quizGameUI)
      .field("quizDataList", &QuizManager::quizDataList)
      .field("timeInSeconds", &QuizManager::timeInSeconds)
      // The delayed call after an answer finds it by this name.
      .method("SelectQuestion", &QuizManager::SelectQuestion);

  // Only designer data is listed; running state such as `question` and `answered` stays out. A new
  // designer field needs its own entry here.
  registry.add<QuizGameUI>("QuizGameUI")
      .field("quizManager", &QuizGameUI::quizManager)
      .field("categoryBtnPrefab", &QuizGameUI::categoryBtnPrefab)
      .field("scrollHolder", &QuizGameUI::scrollHolder)
      .field("scoreText", &QuizGameUI::scoreText)
      .field("timerText", &QuizGameUI::timerText)
      .field("lifeImageList", &QuizGameUI::lifeImageList)
      .field("gameOverPanel", &QuizGameUI::gameOverPanel)
      .field("mainMenu", &QuizGameUI::mainMenu)
      .field("gamePanel", &QuizGameUI::gamePanel)
      .field("correctCol", &QuizGameUI::correctCol)
      .field("wrongCol", &QuizGameUI::wrongCol)
      .field("normalCol", &QuizGameUI::normalCol)
      .field("questionImg", &QuizGameUI::questionImg)
      .field("questionVideo", &QuizGameUI::questionVideo)
      .field("questionAudio", &QuizGameUI::questionAudio)
      .field("questionInfoText", &QuizGameUI::questionInfoText)
      .field("options", &QuizGameUI::options)
      .method("RestryButton", &QuizGameUI::RestryButton);

  // CreateCategoryButtons looks for this component in each copy of categoryBtnPrefab and stops
  // making buttons when it is absent.
  registry.add<CategoryBtnScript>("CategoryBtnScript")
      .field("categoryTitleText", &CategoryBtnScript::categoryTitleText)
      .field("scoreText", &CategoryBtnScript::scoreText)
      .field("btn", &CategoryBtnScript::btn);
  registerQuizExtras(registry);
  registerQuizCoach(registry);
  registerTryAgain(registry);
  registerQuestionOutline(registry);
}

}  // namespace pa::quiz
