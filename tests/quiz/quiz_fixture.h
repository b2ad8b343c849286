// A quiz scene for the quiz tests: a content folder with small media files, category files
// written by each test, and a scene laid out as a designer would (menu, game panel with the
// media holder, option buttons, labels and lives, game-over panel with a retry button).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/media/audio.h"
#include "platform/media/video.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"
#include "quiz/quiz_game_ui.h"
#include "quiz/quiz_manager.h"
#include "test_support.h"

namespace pa::quiz::test {

using nlohmann::json;

using pa::test::fixtureBytes;

// A silent mono 16-bit WAV of `seconds` at 8000 Hz.
inline std::string silentWav(double seconds) {
  const auto frames = static_cast<std::uint32_t>(seconds * 8000);
  std::string out;
  const auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> 8 * i & 0xFF);
  };
  out += "RIFF";
  put(36 + frames * 2, 4);
  out += "WAVEfmt ";
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(8000, 4);
  put(16000, 4);
  put(2, 2);
  put(16, 2);
  out += "data";
  put(frames * 2, 4);
  out.append(frames * 2, '\0');
  return out;
}

// A question of a category file. Media names refer to the files that QuizGame writes.
inline json question(const std::string& info, int type, std::vector<std::string> options,
                     const std::string& correct, json media = json::object()) {
  json q{{"questionInfo", info},
         {"questionType", type},
         {"options", options},
         {"correctAns", correct}};
  for (auto& [k, v] : media.items()) q[k] = v;
  return q;
}
inline json textQuestion(const std::string& info, const std::string& correct = "right") {
  return question(info, 0, {"right", "wrong1", "wrong2"}, correct);
}
inline json category(const std::string& name, const std::vector<json>& questions) {
  return {{"type", "QuestionsData"}, {"categoryName", name}, {"questions", questions}};
}

constexpr Color kCorrect{0, 1, 0, 1};
constexpr Color kWrong{1, 0.5f, 0, 1};
constexpr Color kNormal{0.8f, 0.8f, 0.8f, 1};
constexpr Color kLife{1, 1, 0, 1};

struct SceneSpec {
  std::vector<std::string> categoryFiles;  // content-relative; "" for a null entry
  float timeInSeconds = 100;
  int optionButtons = 3;
  bool audioOnImage = false;  // the audio source on the picture's object, not one of its own
};

inline json sceneJson(const SceneSpec& s) {
  json cats = json::array();
  for (const auto& f : s.categoryFiles) cats.push_back(f.empty() ? json(nullptr) : json(f));
  json options = json::array(), optionRefs = json::array();
  for (int i = 0; i < s.optionButtons; ++i) {
    const std::string name = "Option" + std::to_string(i);
    options.push_back(
        {{"name", name},
         {"components", {{{"type", "Image"}, {"color", {0, 0, 1, 1}}}, {{"type", "Button"}}}},
         {"children", {{{"name", "Label"}, {"components", {{{"type", "Text"}}}}}}}});
    optionRefs.push_back("#option" + std::to_string(i));
    options.back()["id"] = "option" + std::to_string(i);
  }
  json imageComponents = json::array({json{{"type", "Image"}}});
  if (s.audioOnImage) imageComponents.push_back(json{{"type", "AudioSource"}});
  const json life = {{"type", "Image"}, {"color", {1, 1, 0, 1}}};
  const json ui = {{"type", "QuizGameUI"},
                   {"quizManager", "Quiz"},
                   {"categoryBtnPrefab", "templates/category_button.json"},
                   {"scrollHolder", "#holder"},
                   {"scoreText", "#score"},
                   {"timerText", "#timer"},
                   {"lifeImageList", {"#life0", "#life1", "#life2"}},
                   {"gameOverPanel", "#over"},
                   {"mainMenu", "#menu"},
                   {"gamePanel", "#game"},
                   {"correctCol", {0, 1, 0, 1}},
                   {"wrongCol", {1, 0.5, 0, 1}},
                   {"normalCol", {0.8, 0.8, 0.8, 1}},
                   {"questionImg", "#img"},
                   {"questionVideo", "#video"},
                   {"questionAudio", s.audioOnImage ? "#img" : "#audio"},
                   {"questionInfoText", "#info"},
                   {"options", optionRefs}};
  return {
      {"objects",
       {{{"name", "Quiz"},
         {"components",
          {{{"type", "QuizManager"},
            {"quizGameUI", "Quiz"},
            {"quizDataList", cats},
            {"timeInSeconds", s.timeInSeconds}},
           ui}}},
        {{"name", "Canvas"},
         {"children",
          {{{"name", "Menu"},
            {"id", "menu"},
            {"children", {{{"name", "Holder"}, {"id", "holder"}}}}},
           {{"name", "Game"},
            {"id", "game"},
            {"active", false},
            {"children",
             {{{"name", "Info"}, {"id", "info"}, {"components", {{{"type", "Text"}}}}},
              {{"name", "Media"},
               {"id", "media"},
               {"children",
                {{{"name", "Image"}, {"id", "img"}, {"components", imageComponents}},
                 {{"name", "Video"}, {"id", "video"}, {"components", {{{"type", "VideoPlayer"}}}}},
                 {{"name", "Audio"},
                  {"id", "audio"},
                  {"components", {{{"type", "AudioSource"}}}}}}}},
              {{"name", "Options"}, {"children", options}},
              {{"name", "Score"},
               {"id", "score"},
               {"components", {{{"type", "Text"}, {"text", "Score:0"}}}}},
              {{"name", "Timer"}, {"id", "timer"}, {"components", {{{"type", "Text"}}}}},
              {{"name", "Lives"},
               {"children",
                {{{"name", "Life0"}, {"id", "life0"}, {"components", {life}}},
                 {{"name", "Life1"}, {"id", "life1"}, {"components", {life}}},
                 {{"name", "Life2"}, {"id", "life2"}, {"components", {life}}}}}}}}},
           {{"name", "Over"},
            {"id", "over"},
            {"active", false},
            {"children",
             {{{"name", "Retry"},
               {"components",
                {{{"type", "Button"},
                  {"onClick",
                   {{{"target", "Quiz"},
                     {"component", "QuizGameUI"},
                     {"method", "RestryButton"}}}}}}}}}}}}}}}}};
}

// The content folder, the scene and a runtime stepping in exact binary fractions of a second.
class QuizGame {
 public:
  static constexpr float kFrame = 1.0f / 32;

  explicit QuizGame(RuntimeOptions options = {}) : game_(std::move(options)) {
    game_.writeFile("media/picture.png", fixtureBytes("sprite.png"));
    game_.writeFile("media/clip.ogv", fixtureBytes("clip.ogv"));
    writeBinary("media/short.wav", silentWav(0.5));
    writeBinary("media/long.wav", silentWav(1.5));
    game_.writeFile("templates/category_button.json", R"({"objects": [
      {"name": "CategoryButton", "components": [
        {"type": "Image"}, {"type": "Button"},
        {"type": "CategoryBtnScript", "categoryTitleText": "CategoryButton/Title",
         "scoreText": "CategoryButton/Score", "btn": "CategoryButton"}],
       "children": [
         {"name": "Title", "components": [{"type": "Text"}]},
         {"name": "Score", "components": [{"type": "Text"}]}]}]})");
  }

  void writeBinary(const std::string& rel, const std::string& bytes) {
    const auto p = game_.contentDir() / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  void writeCategory(const std::string& file, const json& doc) {
    game_.writeFile(file, doc.dump());
  }
  pa::test::TestGame& game() { return game_; }

  // Adds a scene to the build list, also after the runtime has started.
  void addScene(const std::string& name, const json& doc) {
    const std::string file = "scenes/" + std::to_string(scenes_.size()) + ".json";
    game_.writeFile(file, doc.dump());
    scenes_.push_back({name, file});
    rt().setBuildList(BuildList(scenes_));
  }
  // Adds the quiz scene under "Quiz" and loads it; runs the first frame (the screen starts).
  void load(const SceneSpec& setup) {
    addScene("Quiz", sceneJson(setup));
    ASSERT_TRUE(rt().loadSceneNow("Quiz")) << errors();
    frame();
  }

  Runtime& rt() { return game_.runtime(); }
  void frame() { rt().frame(kFrame); }
  void run(float seconds) {
    const int n = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < n; ++i) frame();
  }
  // A click as a player makes it: delivered in the next frame.
  void click(GameObject* o, float delta = kFrame) {
    ASSERT_NE(o, nullptr);
    rt().queueClick(o->ref());
    rt().frame(delta);
  }
  void click(const std::string& path) { click(find(path)); }

  // Seeds the shared generator so that a game's first draw among `count` questions is `index`
  // (the category file's order); the second of two is then the other one.
  void drawFirst(int count, int index) {
    for (std::uint64_t seed = 1;; ++seed)
      if (SharedRandom(seed).range(0, count) == index) {
        rt().random().seed(seed);
        return;
      }
  }

  GameObject* find(const std::string& path) { return rt().world().findByPath(path); }
  template <class T>
  T* get(const std::string& path) {
    GameObject* o = find(path);
    return o ? o->getComponent<T>() : nullptr;
  }
  QuizManager& manager() { return *get<QuizManager>("Quiz"); }
  QuizGameUI& screen() { return *get<QuizGameUI>("Quiz"); }
  std::string text(const std::string& path) {
    Text* t = get<Text>(path);
    return t ? t->text : "(no label at " + path + ")";
  }
  bool shown(const std::string& path) {
    GameObject* o = find(path);
    return o && o->activeSelf();
  }
  // The category buttons made under the holder, in order.
  std::vector<GameObject*> categoryButtons() {
    std::vector<GameObject*> out;
    for (ObjectRef r : find("Canvas/Menu/Holder")->children())
      out.push_back(rt().world().resolve(r));
    return out;
  }
  void pickCategory(int index, float delta = kFrame) {
    click(categoryButtons().at(static_cast<std::size_t>(index)), delta);
  }
  // The option buttons in their order in the scene.
  std::vector<GameObject*> optionButtons() {
    std::vector<GameObject*> out;
    for (ObjectRef r : find("Canvas/Game/Options")->children())
      out.push_back(rt().world().resolve(r));
    return out;
  }
  // Clicks the option button that shows `label`.
  void answer(const std::string& label) { click("Canvas/Game/Options/" + label); }
  Color optionColor(const std::string& label) {
    return get<Image>("Canvas/Game/Options/" + label)->color;
  }
  std::string question() { return text("Canvas/Game/Info"); }
  std::int32_t stored(const std::string& key) { return rt().settings().getInt(key, -1); }
  std::string errors() {
    std::string out;
    for (const LogLine& l : rt().log().lines())
      if (l.level == LogLine::Level::Error) out += l.text + "\n";
    return out;
  }
  std::vector<std::string> plays() {
    std::vector<std::string> out;
    for (const auto& e : rt().audio().recording()->events())
      if (e.kind == RecordingAudioBackend::Event::Kind::Play) out.push_back(e.clip);
    return out;
  }

 private:
  pa::test::TestGame game_;
  std::vector<BuildEntry> scenes_;
};

}  // namespace pa::quiz::test
