/*
 * Turns the JSON text of a category file into a QuizDataScriptable and stops at the first fault
 * with a ContentError. load reads the text and hands it to parse, which checks the top-level
 * object and then runs question() on each entry of "questions"; that in turn reads its fields
 * through the small helpers. A Place is passed down the whole way so that their messages can say
 * which file and entry they concern. The category is returned only after its last entry has
 * passed, so a caller never receives a partly filled one.
 */
#include "quiz/quiz_data_scriptable.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/scene/content_json.h"
#include "platform/scene/content_loader.h"

namespace pa::quiz {

namespace {

using nlohmann::json;

// Where a check is, for messages: "quiz/geo.json: questions[2]: \"options\"".
struct Place {
  // A reference, not a copy: a Place must not outlive the file name given to parse.
  const std::string& file;
  std::string question;  // "questions[2]", or empty at the top level

  // Being noreturn, it lets callers go on without an else: required() dereferences its iterator
  // right after the check.
  [[noreturn]] void fail(const std::string& what) const {
    throw ContentError(file + ": " + (question.empty() ? "" : question + ": ") + what);
  }
};

const char* kindOf(const json& v) {
  return v.type_name();
}

// The result points into `obj`, so the document must stay alive while it is used. A key written as
// null counts as present and is left to the caller's type check.
const json& required(const json& obj, const char* key, const Place& at) {
  auto it = obj.find(key);
  if (it == obj.end()) at.fail(std::string("missing \"") + key + "\"");
  return *it;
}

std::string text(const json& v, const char* key, const Place& at) {
  if (!v.is_string()) at.fail(std::string("\"") + key + "\" must be a string, not " + kindOf(v));
  return v.get<std::string>();
}

// A number written as 2.0 is refused too, since the JSON library holds it as a float and not as an
// integer.
QuestionType questionType(const json& v, const Place& at) {
  if (!v.is_number_integer())
    at.fail(std::string("\"questionType\" must be an integer from 0 to 3, not ") + kindOf(v));
  // Read at 64 bits so that a large value is not narrowed into the range: 4294967297 is refused
  // here, where 32 bits would turn it into 1.
  const auto n = v.get<std::int64_t>();
  if (n < 0 || n > 3)
    at.fail("\"questionType\" must be an integer from 0 to 3 (TEXT, IMAGE, AUDIO, VIDEO), not " +
            std::to_string(n));
  return static_cast<QuestionType>(n);
}

// A media field: absent or null for none, else a content-relative file that must exist.
template <class T>
Asset<T> media(ContentLoader& content, const json& q, const char* key, const Place& at) {
  auto it = q.find(key);
  if (it == q.end() || it->is_null()) return nullptr;
  if (!it->is_string())
    at.fail(std::string("\"") + key + "\" must be a file name or null, not " + kindOf(*it));
  const std::string name = it->get<std::string>();
  const std::string where = at.file + ": " + at.question + ": \"" + key + "\"";
  const std::filesystem::path path = content.resolve(name, where);
  bool exists = false;
  // Decided at compile time for each T: a type without a matching exists() falls back to looking
  // for a regular file at the resolved path.
  if constexpr (requires { T::exists(content, name); }) {
    exists = T::exists(content, name);  // the asset type knows where its files are
  } else {
    // With an error code the file test answers false instead of throwing, so a file system error
    // also ends in the ContentError below.
    std::error_code ec;
    exists = std::filesystem::is_regular_file(path, ec);
  }
  if (!exists) {
    std::error_code ec;
    at.fail(std::string("\"") + key + "\": " +
            (std::filesystem::is_directory(path, ec) ? "\"" + name + "\" is a directory"
                                                     : "no such file \"" + name + "\""));
  }
  // The loader's message is wrapped to add the question and key; exceptions of other types pass
  // through unchanged.
  try {
    return content.loadAsset<T>(name);
  } catch (const ContentError& e) {
    at.fail(std::string("\"") + key + "\" \"" + name + "\" failed: " + e.what());
  }
}

Question question(ContentLoader& content, const json& q, const Place& at) {
  if (!q.is_object()) at.fail(std::string("a question must be an object, not ") + kindOf(q));
  static const char* const kKeys[] = {"questionInfo", "questionType", "questionImage", "audioClip",
                                      "videoClip",    "options",      "correctAns"};
  // Unknown keys are looked for before required ones, so a misspelt "correctAn" is reported by
  // that name and not as a missing "correctAns".
  for (const auto& [key, value] : q.items()) {
    bool known = false;
    for (const char* k : kKeys) known = known || key == k;
    if (!known) at.fail("unknown key \"" + key + "\"");
  }
  Question out;
  out.questionInfo = text(required(q, "questionInfo", at), "questionInfo", at);
  out.questionType = questionType(required(q, "questionType", at), at);
  // Media is read whatever the question type. An IMAGE question without a picture passes with a
  // null asset, and QuizGameUI::SetUpMedia then shows it as text.
  out.questionImage = media<Sprite>(content, q, "questionImage", at);
  out.audioClip = media<AudioClip>(content, q, "audioClip", at);
  out.videoClip = media<VideoClip>(content, q, "videoClip", at);
  const json& options = required(q, "options", at);
  if (!options.is_array())
    at.fail(std::string("\"options\" must be an array of strings, not ") + kindOf(options));
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (!options[i].is_string())
      at.fail("\"options\"[" + std::to_string(i) + "] must be a string, not " + kindOf(options[i]));
    out.options.push_back(options[i].get<std::string>());
  }
  out.correctAns = text(required(q, "correctAns", at), "correctAns", at);
  return out;
}

}  // namespace

std::shared_ptr<const QuizDataScriptable> QuizDataScriptable::load(ContentLoader& content,
                                                                   const std::string& file) {
  return parse(content, content.readText(file, file), file);
}

std::shared_ptr<const QuizDataScriptable> QuizDataScriptable::parse(ContentLoader& content,
                                                                    const std::string& textIn,
                                                                    const std::string& file) {
  const Place top{file, {}};
  const json doc = parseContentJson(textIn, file);
  if (!doc.is_object()) top.fail("a category file must hold a JSON object");
  for (const auto& [key, value] : doc.items())
    if (key != "type" && key != "categoryName" && key != "questions")
      top.fail("unknown key \"" + key + "\" at the top level");
  const json& type = required(doc, "type", top);
  // The type is tested first because get<std::string>() on another kind throws the JSON library's
  // own exception, not a ContentError.
  if (!type.is_string() || type.get<std::string>() != kAssetType)
    top.fail(std::string("\"type\" must be \"") + kAssetType + "\"");

  // Filled while mutable, then handed out as const. QuizManager keeps pointers to the elements of
  // `questions`, so the vector must not change after this returns.
  auto data = std::make_shared<QuizDataScriptable>();
  data->categoryName = text(required(doc, "categoryName", top), "categoryName", top);
  const json& questions = required(doc, "questions", top);
  if (!questions.is_array())
    top.fail(std::string("\"questions\" must be an array, not ") + kindOf(questions));
  for (std::size_t i = 0; i < questions.size(); ++i)
    data->questions.push_back(
        question(content, questions[i], Place{file, "questions[" + std::to_string(i) + "]"}));
  return data;
}

}  // namespace pa::quiz
