// A quiz category: a name and its questions, read from a "QuestionsData" file of the content
// folder (docs/quiz-format.md).
//
// Categories are designer data and read-only at run time. Scenes name them in asset fields
// (the controller's quizDataList); loading checks the whole file, media included, so a fault
// is found when the scene loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/asset.h"
#include "quiz/question.h"

namespace pa {
class ContentLoader;
}

namespace pa::quiz {

class QuizDataScriptable {
 public:
  // The file's "type"; the name designers know the asset by.
  static constexpr const char* kAssetType = "QuestionsData";

  // Reads a category file; throws ContentError naming the file, and the question and field
  // where one is at fault.
  static std::shared_ptr<const QuizDataScriptable> load(ContentLoader& content,
                                                        const std::string& file);
  // Checks a category given as JSON text; `file` names it in messages and media names are
  // loaded through `content`.
  static std::shared_ptr<const QuizDataScriptable> parse(ContentLoader& content,
                                                         const std::string& text,
                                                         const std::string& file);

  // The title on the category's button and the stored-settings key of its last result.
  std::string categoryName;
  std::vector<Question> questions;
};

}  // namespace pa::quiz
