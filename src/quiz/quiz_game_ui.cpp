#include "quiz/quiz_game_ui.h"

#include "platform/media/audio.h"
#include "platform/media/video.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"
#include "quiz/category_btn_script.h"
#include "quiz/quiz_manager.h"
#include "quiz/shuffle_list.h"

namespace pa::quiz {

namespace {
// What a media question lacks when its file is not given, for the log line.
const char* missingMedia(const Question& q) {
  switch (q.questionType) {
    case QuestionType::TEXT:
      return nullptr;
    case QuestionType::IMAGE:
      return q.questionImage ? nullptr : "IMAGE question without its picture";
    case QuestionType::AUDIO:
      return q.audioClip ? nullptr : "AUDIO question without its sound clip";
    case QuestionType::VIDEO:
      return q.videoClip ? nullptr : "VIDEO question without its video clip";
  }
  return nullptr;
}
}  // namespace

QuizManager* QuizGameUI::manager() const {
  return runtime().world().resolve(quizManager);
}

Text* QuizGameUI::TimerText() const {
  return runtime().world().resolve(timerText);
}

Text* QuizGameUI::ScoreText() const {
  return runtime().world().resolve(scoreText);
}

GameObject* QuizGameUI::GameOverPanel() const {
  return runtime().world().resolve(gameOverPanel);
}

void QuizGameUI::onStart() {
  // The handlers hold references, not pointers: each click finds the screen again, and one
  // after the screen has gone does nothing.
  Runtime* rt = &runtime();
  const Ref<QuizGameUI> self = refAs<QuizGameUI>();
  hiddenOptions_.assign(options.size(), false);
  for (const Ref<Button>& localBtn : options)
    if (Button* button = rt->world().resolve(localBtn))
      button->addListener([rt, self, localBtn] {
        if (QuizGameUI* screen = rt->world().resolve(self)) screen->OnClick(localBtn);
      });
  CreateCategoryButtons();
}

void QuizGameUI::CreateCategoryButtons() {
  QuizManager* m = manager();
  if (!m) return;
  Runtime* rt = &runtime();
  const Ref<QuizGameUI> self = refAs<QuizGameUI>();
  const auto& categories = m->QuizData();
  for (std::size_t i = 0; i < categories.size(); ++i) {
    // A list entry written as null has no button; the others keep their indices.
    if (!categories[i]) continue;
    GameObject* copy = rt->world().resolve(rt->instantiate(categoryBtnPrefab, scrollHolder));
    auto* script = copy ? copy->getComponentInChildren<CategoryBtnScript>() : nullptr;
    if (!script) {
      rt->log().error("\"" + object().path() +
                      "\": QuizGameUI: categoryBtnPrefab is not set or has no CategoryBtnScript; "
                      "no category buttons are made");
      if (copy) rt->world().destroy(copy->ref());
      return;
    }
    script->SetButton(categories[i]->categoryName,
                      static_cast<int>(categories[i]->questions.size()));
    const int index = static_cast<int>(i);
    if (Button* button = script->Btn())
      button->addListener([rt, self, index] {
        QuizGameUI* screen = rt->world().resolve(self);
        QuizManager* controller = screen ? screen->manager() : nullptr;
        if (!controller || static_cast<std::size_t>(index) >= controller->QuizData().size() ||
            !controller->QuizData()[static_cast<std::size_t>(index)])
          return;
        // The name is read at the click, from the controller's list as it is then.
        screen->CategoryBtn(index,
                            controller->QuizData()[static_cast<std::size_t>(index)]->categoryName);
      });
  }
}

void QuizGameUI::CategoryBtn(int index, std::string category) {
  // The first question is set up now, while the game panel is still hidden.
  if (QuizManager* m = manager()) m->StartGame(index, std::move(category));
  setShown(mainMenu, false);
  setShown(gamePanel, true);
}

void QuizGameUI::setShown(ObjectRef object, bool shown) {
  if (GameObject* o = runtime().world().resolve(object)) o->setActive(shown);
}

namespace {
ObjectRef parentOf(World& world, ObjectRef object) {
  GameObject* o = world.resolve(object);
  return o ? o->parent() : ObjectRef{};
}
}  // namespace

void QuizGameUI::hideMediaHolder() {
  setShown(parentOf(runtime().world(), questionImg.object), false);
}

bool QuizGameUI::SetUpMedia(const Question& q) {
  World& world = runtime().world();
  if (missingMedia(q)) {
    // Shown as a text question, so that no media of an earlier question stays on screen.
    hideMediaHolder();
    return false;
  }
  // The steps keep this order: layouts where the media objects share an object depend on it.
  switch (q.questionType) {
    case QuestionType::TEXT:
      // The media objects keep their own state inside the hidden holder.
      hideMediaHolder();
      break;
    case QuestionType::IMAGE:
      setShown(parentOf(world, questionImg.object), true);
      setShown(questionVideo.object, false);
      setShown(questionImg.object, true);
      setShown(questionAudio.object, false);
      if (Image* img = world.resolve(questionImg)) img->sprite = q.questionImage;
      break;
    case QuestionType::AUDIO:
      setShown(parentOf(world, questionVideo.object), true);
      setShown(questionVideo.object, false);
      setShown(questionImg.object, false);
      setShown(questionAudio.object, true);
      audioLength = q.audioClip->length();
      startRoutine(PlayAudio());
      break;
    case QuestionType::VIDEO:
      setShown(parentOf(world, questionVideo.object), true);
      setShown(questionVideo.object, true);
      setShown(questionImg.object, false);
      setShown(questionAudio.object, false);
      if (VideoPlayer* video = world.resolve(questionVideo)) {
        video->Stop();  // a newly set clip plays from its beginning, also after the same clip
        video->clip = q.videoClip;
        video->Play();
      }
      break;
  }
  return true;
}

void QuizGameUI::SetQuestion(std::shared_ptr<const Question> shown) {
  if (!shown) return;
  question = std::move(shown);
  World& world = runtime().world();
  if (!SetUpMedia(*question))
    runtime().log().error("\"" + object().path() + "\": QuizGameUI: " + missingMedia(*question) +
                          " (\"" + question->questionInfo + "\"); it is shown as text only");
  if (Text* info = world.resolve(questionInfoText)) info->text = question->questionInfo;

  const std::vector<std::string> shuffled =
      ShuffleList::ShuffleListItems(question->options, runtime().clock());
  hiddenOptions_.resize(options.size(), false);
  for (std::size_t i = 0; i < options.size(); ++i) {
    Button* button = world.resolve(options[i]);
    if (!button) continue;
    GameObject& o = button->object();
    if (i >= shuffled.size()) {
      // No option for this button: hidden, so that it can be neither read nor clicked.
      if (o.activeSelf()) {
        o.setActive(false);
        hiddenOptions_[i] = true;
      }
      continue;
    }
    if (hiddenOptions_[i]) {
      o.setActive(true);
      hiddenOptions_[i] = false;
    }
    if (Text* label = o.getComponentInChildren<Text>()) label->text = shuffled[i];
    // The option's text travels as the object name: OnClick hands it to the controller.
    o.setName(shuffled[i]);
    if (Image* img = o.getComponent<Image>()) img->color = normalCol;
  }
  answered = false;
}

void QuizGameUI::OnClick(Ref<Button> btn) {
  QuizManager* m = manager();
  if (!m || m->GameStatus() != GameStatus::PLAYING || answered) return;
  Button* button = runtime().world().resolve(btn);
  if (!button) return;
  answered = true;
  const bool right = m->Answer(button->object().name());
  Image* img = button->object().getComponent<Image>();
  if (!img) return;
  if (right)
    startRoutine(BlinkImg(img->refAs<Image>()));
  else
    img->color = wrongCol;  // the right option is not marked
}

void QuizGameUI::ReduceLife(int remainingLife) {
  if (remainingLife < 0 || static_cast<std::size_t>(remainingLife) >= lifeImageList.size()) return;
  if (Image* life =
          runtime().world().resolve(lifeImageList[static_cast<std::size_t>(remainingLife)]))
    life->color = kRed;
}

void QuizGameUI::RestryButton() {
  runtime().loadScene(runtime().activeSceneBuildIndex());
}

Routine QuizGameUI::BlinkImg(Ref<Image> img) {
  for (int loop = 0; loop < 2; ++loop) {
    if (Image* i = runtime().world().resolve(img)) i->color = kWhite;
    co_await waitSeconds(0.1f);
    if (Image* i = runtime().world().resolve(img)) i->color = correctCol;
    co_await waitSeconds(0.1f);
  }
  // The option keeps correctCol until the next SetQuestion.
}

Routine QuizGameUI::PlayAudio() {
  // A routine already cycling goes on beside a new one: each plays whatever audio question is
  // shown when it wakes, and the first wake on another kind of question ends it.
  if (question && question->questionType == QuestionType::AUDIO && question->audioClip) {
    if (AudioSource* source = runtime().world().resolve(questionAudio))
      source->PlayOneShot(question->audioClip);
    co_await waitSeconds(audioLength + 0.5f);
    startRoutine(PlayAudio());
  } else {
    co_await nextFrame();
  }
}

}  // namespace pa::quiz
