// The quiz screen: the category menu, the question with its media and options, the lives,
// and the feedback on each answer.
//
// When it starts it creates one category button per category of the controller, each showing
// the category's last stored result out of its number of questions. A category click starts
// the game and swaps the menu for the game panel; option clicks go to the controller, and the
// clicked option blinks into the correct colour or turns the wrong one. The controller drives
// the screen back through SetQuestion, ReduceLife and the labels and panel it exposes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/core/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/object_template.h"
#include "quiz/question.h"

namespace pa {
class AudioSource;
class Button;
class GameObject;
class Image;
class Registry;
class Text;
class VideoPlayer;
}  // namespace pa

namespace pa::quiz {

class QuizManager;

class QuizGameUI : public pa::Component {
 public:
  static constexpr Color kWhite{1, 1, 1, 1};
  static constexpr Color kRed{1, 0, 0, 1};

  // Designer data.
  Ref<QuizManager> quizManager;
  TemplateRef categoryBtnPrefab;  // a template whose root carries a CategoryBtnScript
  ObjectRef scrollHolder;         // the category buttons are created under it
  Ref<Text> scoreText;
  Ref<Text> timerText;
  std::vector<Ref<Image>> lifeImageList;  // positions 0, 1 and 2 are the three lives
  ObjectRef gameOverPanel;
  ObjectRef mainMenu;
  ObjectRef gamePanel;
  Color correctCol;
  Color wrongCol;
  Color normalCol;
  Ref<Image> questionImg;  // its parent is the media holder
  Ref<VideoPlayer> questionVideo;
  Ref<AudioSource> questionAudio;
  Ref<Text> questionInfoText;
  std::vector<Ref<Button>> options;  // each with an Image on itself and a Text label within

  void onStart() override;

  // Shows a question (media, text, shuffled options) and accepts one answer to it.
  void SetQuestion(std::shared_ptr<const Question> question);
  // Marks the life image at `remainingLife` as lost.
  void ReduceLife(int remainingLife);
  // Bound by the designer to the retry button: starts the quiz scene afresh.
  void RestryButton();

  // The question on screen, or null before the first.
  const Question* ShownQuestion() const { return question.get(); }

  Text* TimerText() const;
  Text* ScoreText() const;
  GameObject* GameOverPanel() const;

 private:
  friend void registerQuiz(Registry& registry);

  void OnClick(Ref<Button> btn);
  void CreateCategoryButtons();
  void CategoryBtn(int index, std::string category);
  Routine PlayAudio();
  Routine BlinkImg(Ref<Image> img);
  // The media step of SetQuestion; false when a media question lacks its media.
  bool SetUpMedia(const Question& q);
  void hideMediaHolder();
  void setShown(ObjectRef object, bool shown);
  QuizManager* manager() const;

  float audioLength = 0;
  std::shared_ptr<const Question> question;
  bool answered = false;
  // Option buttons that this screen hid because the shown question has fewer options.
  std::vector<bool> hiddenOptions_;
};

}  // namespace pa::quiz
