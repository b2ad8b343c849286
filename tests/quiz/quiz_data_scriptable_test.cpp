// Category files ("QuestionsData"): what a good file gives, and every kind of fault refused with
// the file, the question and the field named, also when a scene names the file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/content_loader.h"
#include "quiz/quiz_data_scriptable.h"
#include "quiz_fixture.h"

namespace pa::quiz::test {
namespace {

using ::testing::HasSubstr;

// Category documents are built as JSON, written into the fixture's content folder and read back
// through QuizDataScriptable::load, so the checks see either the filled fields or the text of a
// ContentError. The good document has one question of each kind; the reading test compares it
// field by field, and the fault test changes one thing in a copy of it for most of its cases. The
// last test goes through a scene that names the category file, where a fault shows as a refused
// scene and a line in the error log.
json mediaQuestions() {
  // Each question stands at the index equal to its questionType, 0 to 3. The fault cases edit by
  // index and expect that index in the message, so a new order here would send their edits to
  // questions of another kind.
  return json::array({
      question("Capital of France?", 0, {"Paris", "Lyon", "Nice"}, "Paris"),
      question("Whose flag?", 1, {"A", "B"}, "B", {{"questionImage", "media/picture.png"}}),
      question("Which anthem?", 2, {"X", "Y"}, "X", {{"audioClip", "media/short.wav"}}),
      question("Which river?", 3, {"Nile", "Po"}, "Po",
               {{"videoClip", "media/clip.ogv"}, {"questionImage", nullptr}}),
  });
}

TEST(QuizDataFile, ReadsNameQuestionsAndMedia) {
  QuizGame g;
  g.writeCategory("quiz/geo.json", category("Geography", mediaQuestions()));
  const auto data = QuizDataScriptable::load(g.rt().content(), "quiz/geo.json");
  EXPECT_EQ(data->categoryName, "Geography");
  // Stops the test on a wrong count, because the lines below index up to questions[3].
  ASSERT_EQ(data->questions.size(), 4u);
  const Question& text = data->questions[0];
  EXPECT_EQ(text.questionInfo, "Capital of France?");
  EXPECT_EQ(text.questionType, QuestionType::TEXT);
  EXPECT_THAT(text.options, ::testing::ElementsAre("Paris", "Lyon", "Nice"));
  EXPECT_EQ(text.correctAns, "Paris");
  EXPECT_FALSE(text.questionImage || text.audioClip || text.videoClip);
  EXPECT_EQ(data->questions[1].questionType, QuestionType::IMAGE);
  EXPECT_EQ(data->questions[1].questionImage->width(), 5);
  EXPECT_EQ(data->questions[2].questionType, QuestionType::AUDIO);
  // The fixture writes this file as 4000 silent frames at 8000 Hz, which is 0.5 s.
  EXPECT_FLOAT_EQ(data->questions[2].audioClip->length(), 0.5f);
  EXPECT_EQ(data->questions[3].questionType, QuestionType::VIDEO);
  EXPECT_EQ(data->questions[3].videoClip->width(), 64);
  // The video question gives "questionImage" as an explicit null, which has to read as no picture
  // and not as a fault.
  EXPECT_FALSE(data->questions[3].questionImage);
  // An empty category is a valid file; the game ends at once when it is picked.
  g.writeCategory("quiz/empty.json", category("Empty", {}));
  EXPECT_TRUE(QuizDataScriptable::load(g.rt().content(), "quiz/empty.json")->questions.empty());
}

TEST(QuizDataFile, FaultsAreNamedWithFileQuestionAndField) {
  const json good = category("Geography", mediaQuestions());
  // Edits a fresh copy and leaves the good document as it was, so no case inherits the fault of
  // another.
  const auto edited = [&](const std::function<void(json&)>& edit) {
    json doc = good;
    edit(doc);
    return doc.dump();
  };
  struct Case {
    const char* name;
    // Raw file text and not a json value, since the first case is cut off and could not be held as
    // parsed JSON.
    std::string text;
    std::vector<std::string> expected;  // parts of the message
  };
  // An index in an edit picks the question that owns the field: the missing sound goes into
  // questions[2], the audio question, and the message must then name questions[2], the field and
  // the file.
  const Case cases[] = {
      {"not JSON", "{\"type\": ", {"not valid JSON"}},
      {"not an object", "[1, 2]", {"must hold a JSON object"}},
      {"wrong type", edited([](json& d) { d["type"] = "Scene"; }), {"\"type\" must be"}},
      {"no type", edited([](json& d) { d.erase("type"); }), {"missing \"type\""}},
      {"no name", edited([](json& d) { d.erase("categoryName"); }), {"missing \"categoryName\""}},
      {"name not text",
       edited([](json& d) { d["categoryName"] = 7; }),
       {"\"categoryName\" must be a string"}},
      {"no questions", edited([](json& d) { d.erase("questions"); }), {"missing \"questions\""}},
      {"questions not a list",
       edited([](json& d) { d["questions"] = json::object(); }),
       {"\"questions\" must be an array"}},
      {"unknown top key",
       edited([](json& d) { d["questionz"] = 1; }),
       {"unknown key \"questionz\""}},
      {"question not an object",
       edited([](json& d) { d["questions"][1] = "Q"; }),
       {"questions[1]", "must be an object"}},
      {"no questionInfo",
       edited([](json& d) { d["questions"][2].erase("questionInfo"); }),
       {"questions[2]", "missing \"questionInfo\""}},
      {"no questionType",
       edited([](json& d) { d["questions"][0].erase("questionType"); }),
       {"questions[0]", "missing \"questionType\""}},
      {"no options",
       edited([](json& d) { d["questions"][3].erase("options"); }),
       {"questions[3]", "missing \"options\""}},
      {"no correctAns",
       edited([](json& d) { d["questions"][0].erase("correctAns"); }),
       {"questions[0]", "missing \"correctAns\""}},
      {"type 4",
       edited([](json& d) { d["questions"][1]["questionType"] = 4; }),
       {"questions[1]", "\"questionType\" must be an integer from 0 to 3", "not 4"}},
      {"type -1",
       edited([](json& d) { d["questions"][0]["questionType"] = -1; }),
       {"questions[0]", "from 0 to 3", "not -1"}},
      {"type as text",
       edited([](json& d) { d["questions"][0]["questionType"] = "IMAGE"; }),
       {"questions[0]", "from 0 to 3"}},
      {"type fractional",
       edited([](json& d) { d["questions"][0]["questionType"] = 1.5; }),
       {"questions[0]", "from 0 to 3"}},
      {"option not text",
       edited([](json& d) { d["questions"][0]["options"][1] = 3; }),
       {"questions[0]", "\"options\"[1] must be a string"}},
      {"unknown question key",
       edited([](json& d) { d["questions"][0]["answer"] = "x"; }),
       {"questions[0]", "unknown key \"answer\""}},
      {"missing picture",
       edited([](json& d) { d["questions"][1]["questionImage"] = "no.png"; }),
       {"questions[1]", "\"questionImage\"", "no such file \"no.png\""}},
      {"missing sound",
       edited([](json& d) { d["questions"][2]["audioClip"] = "media/no.ogg"; }),
       {"questions[2]", "\"audioClip\"", "no such file \"media/no.ogg\""}},
      {"missing video",
       edited([](json& d) { d["questions"][3]["videoClip"] = "media/no.ogv"; }),
       {"questions[3]", "\"videoClip\"", "no such file \"media/no.ogv\""}},
      {"media outside",
       edited([](json& d) { d["questions"][1]["questionImage"] = "../x.png"; }),
       {"questions[1]", "climbs out of the content folder"}},
      {"media not a name",
       edited([](json& d) { d["questions"][2]["audioClip"] = 5; }),
       {"questions[2]", "\"audioClip\" must be a file name or null"}},
      {"picture is no picture",
       edited([](json& d) { d["questions"][1]["questionImage"] = "media/short.wav"; }),
       {"questions[1]", "media/short.wav", "not a PNG image"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game per case keeps the files and the runtime of one case out of the next.
    QuizGame g;
    g.game().writeFile("quiz/bad.json", c.text);
    // Stays in place when load accepts the file, so the checks below then fail and print
    // "(loaded)".
    std::string error = "(loaded)";
    try {
      QuizDataScriptable::load(g.rt().content(), "quiz/bad.json");
    } catch (const ContentError& e) {
      error = e.what();
    }
    // Wanted of every case, which is why the table leaves the file name out.
    EXPECT_THAT(error, HasSubstr("quiz/bad.json"));
    for (const std::string& part : c.expected) EXPECT_THAT(error, HasSubstr(part));
  }
}

TEST(QuizDataFile, SceneNamingABadOrMissingCategoryDoesNotLoad) {
  // The first file exists but cannot be parsed; the second is never written.
  for (const char* file : {"quiz/bad.json", "quiz/absent.json"}) {
    SCOPED_TRACE(file);
    QuizGame g;
    // The extra brace after the complete document makes it invalid JSON.
    g.game().writeFile("quiz/bad.json", category("X", {textQuestion("Q")}).dump() + "}");
    g.addScene("Quiz", sceneJson({.categoryFiles = {file}}));
    // The fault comes back as false and not as an exception, so the reason is looked up in the
    // error log.
    EXPECT_FALSE(g.rt().loadSceneNow("Quiz"));
    EXPECT_THAT(g.errors(), HasSubstr(file));
  }
}

}  // namespace
}  // namespace pa::quiz::test
