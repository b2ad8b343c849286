// The shipped quiz categories and music, read from the committed content folder with the
// game's own loaders: every category loads, every right answer is one of its options, and
// every picture, sound and video question carries a media file that decodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/media/audio.h"
#include "platform/media/sprite.h"
#include "platform/media/video.h"
#include "platform/scene/content_loader.h"
#include "quiz/quiz_data_scriptable.h"
#include "test_support.h"

namespace pa::quiz {
namespace {

const std::filesystem::path kContent = std::filesystem::path(PA_SOURCE_DIR) / "content";

// The category files, content-relative, in name order.
std::vector<std::string> categoryFiles() {
  std::vector<std::string> out;
  for (const auto& entry : std::filesystem::directory_iterator(kContent / "quiz/categories"))
    if (entry.path().extension() == ".json")
      out.push_back("quiz/categories/" + entry.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// What a question of its kind must carry; empty when it is sound.
std::string mediaFault(const Question& q) {
  switch (q.questionType) {
    case QuestionType::TEXT:
      return "";
    case QuestionType::IMAGE:
      return q.questionImage && q.questionImage->width() > 0 ? "" : "no picture";
    case QuestionType::AUDIO:
      return q.audioClip && q.audioClip->length() > 0 ? "" : "no sound";
    case QuestionType::VIDEO:
      // Clips are short, small flights over the map.
      if (!q.videoClip) return "no video";
      if (q.videoClip->length() <= 0 || q.videoClip->length() > 5) return "video length";
      return q.videoClip->width() <= 640 ? "" : "video too large";
  }
  return "unknown kind";
}

TEST(ContentCategories, EveryCategoryLoadsAndEveryQuestionIsAnswerable) {
  ContentLoader content(test::gameRegistry(), kContent);
  const auto files = categoryFiles();
  EXPECT_GE(files.size(), 5u);
  std::set<QuestionType> kinds;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    std::shared_ptr<const QuizDataScriptable> category;
    try {
      category = QuizDataScriptable::load(content, file);
    } catch (const ContentError& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    EXPECT_FALSE(category->categoryName.empty());
    EXPECT_GE(category->questions.size(), 15u);
    for (std::size_t i = 0; i < category->questions.size(); ++i) {
      const Question& q = category->questions[i];
      SCOPED_TRACE("questions[" + std::to_string(i) + "]: " + q.questionInfo);
      const auto& options = q.options;
      EXPECT_NE(std::find(options.begin(), options.end(), q.correctAns), options.end())
          << "right answer \"" << q.correctAns << "\" is not an option";
      EXPECT_EQ(std::set<std::string>(options.begin(), options.end()).size(), options.size())
          << "an option is given twice";
      EXPECT_EQ(mediaFault(q), "");
      kinds.insert(q.questionType);
    }
  }
  EXPECT_EQ(kinds.size(), 4u) << "every kind of question is shipped";
}

TEST(ContentCategories, BackgroundMusicDecodes) {
  ContentLoader content(test::gameRegistry(), kContent);
  const auto clip = content.loadAsset<AudioClip>("audio/music/background_loop.ogg");
  EXPECT_GT(clip->length(), 5.0f);
}

}  // namespace
}  // namespace pa::quiz
