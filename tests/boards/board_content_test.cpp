// The 100 shipped board scenes as a player meets them: every piece has a name made of names
// from the reviewed names table (tools/boards/names/), every piece lies whole in the camera's
// view wherever in its scatter range it starts (at 16:9, the narrowest screen shape), the
// controls sit in one corner on every board with the map's land clear of the scatter range,
// every board has its hint button beside the other controls, only the first board has a
// tutorial, and the regions that boards once lost are on their boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "boards/catalogue.h"

namespace pa::boards {
namespace {

using nlohmann::json;

// Reads a JSON file by its path under content. The explicit check makes a missing file fail with
// its name instead of as a parse error on an empty stream.
json readContent(const std::string& file) {
  std::ifstream in(std::filesystem::path(PA_SOURCE_DIR) / "content" / file);
  if (!in) throw std::runtime_error("cannot read content/" + file);
  return json::parse(in);
}

// One shipped scene with its catalogue id; the file path is relative to content and also labels
// failures.
struct ShippedBoard {
  BoardId id;
  std::string file;
  json scene;
};

// Loads every board on first use and keeps them for the rest of the run, so the tests share one
// read-only copy.
const std::vector<ShippedBoard>& shippedBoards() {
  static const std::vector<ShippedBoard> boards = [] {
    std::vector<ShippedBoard> out;
    const json list = readContent("boards/board_scenes.json");
    for (size_t i = 0; i < list.at("scenes").size(); ++i) {
      const std::string file = list["scenes"][i].at("file");
      // Ids come from the position in the list, two boards in a row sharing the first number:
      // entry 7 gets {3, 1}. Reordering board_scenes.json would therefore pair scenes with the
      // wrong specs.
      out.push_back({{static_cast<int>(i / 2), static_cast<int>(i % 2)}, file, readContent(file)});
    }
    return out;
  }();
  return boards;
}

// Finds a top-level object by name and throws if there is none. The result points into the scene,
// so the scene must outlive it.
const json& object(const json& scene, const std::string& name) {
  for (const json& o : scene.at("objects"))
    if (o.at("name") == name) return o;
  throw std::runtime_error("no object " + name);
}

// Returns null when the object has no such component, so callers decide whether that is an error.
const json* component(const json& object, const std::string& type) {
  for (const json& c : object.at("components"))
    if (c.at("type") == type) return &c;
  return nullptr;
}

// A piece without a PieceName yields an empty string instead of being left out, which keeps the
// list in step with the pieces and their numbers.
std::vector<std::string> pieceNames(const json& scene) {
  std::vector<std::string> out;
  for (const json& piece : object(scene, "Pieces").at("children")) {
    const json* name = component(piece, "PieceName");
    out.push_back(name ? name->value("text", "") : "");
  }
  return out;
}

TEST(BoardContent, EveryPieceOfEveryBoardHasAName) {
  // Without this check a shortened list would let the loop below pass on fewer boards.
  ASSERT_EQ(shippedBoards().size(), static_cast<size_t>(kBoardCount));
  for (const ShippedBoard& b : shippedBoards()) {
    const auto names = pieceNames(b.scene);
    EXPECT_EQ(static_cast<int>(names.size()), boardSpec(b.id).pieces) << b.file;
    for (size_t i = 0; i < names.size(); ++i)
      EXPECT_FALSE(names[i].empty()) << b.file << " piece " << i + 1;
  }
}

// The rectangle (UI units, relative to the shared anchor) of an object's Image.
struct Panel {
  std::vector<double> anchor;
  double minX, minY, maxX, maxY;
};
Panel panelOf(const json& scene, const std::string& name) {
  const json& image = *component(object(scene, name), "Image");
  const double x = image.at("offset")[0], y = image.at("offset")[1];
  const double w = image.at("size")[0], h = image.at("size")[1];
  return {image.at("anchor").get<std::vector<double>>(), x - w / 2, y - h / 2, x + w / 2,
          y + h / 2};
}
// How far apart two rectangles are (0 where they touch; negative where they overlap).
double gapBetween(const Panel& a, const Panel& b) {
  const double dx = std::max(a.minX - b.maxX, b.minX - a.maxX);
  const double dy = std::max(a.minY - b.maxY, b.minY - a.maxY);
  return std::max(dx, dy);
}

TEST(BoardContent, EveryBoardHasItsHintBesideTheOtherControlsAndOnlyTheFirstATutorial) {
  for (const ShippedBoard& b : shippedBoards()) {
    SCOPED_TRACE(b.file);
    const Panel levels = panelOf(b.scene, "Levels"), header = panelOf(b.scene, "Header"),
                hint = panelOf(b.scene, "Hint");
    EXPECT_EQ(hint.anchor, levels.anchor) << "in the same corner";
    EXPECT_GT(gapBetween(hint, levels), 0);
    EXPECT_GT(gapBetween(hint, header), 0);
    EXPECT_LE(std::min(gapBetween(hint, levels), gapBetween(hint, header)), 8.01)
        << "beside the corner's other controls";
    const json& button = *component(object(b.scene, "Hint"), "Button");
    EXPECT_EQ(button.at("onClick")[0].at("component"), "BoardHint");
    EXPECT_EQ(button.at("onClick")[0].at("method"), "hint");
    EXPECT_NE(component(object(b.scene, "Hint"), "BoardHint"), nullptr);
    bool tutorial = false;
    for (const json& o : b.scene.at("objects")) tutorial = tutorial || o.at("name") == "Tutorial";
    EXPECT_EQ(tutorial, b.id.country == 0 && b.id.board == 0);
  }
}

TEST(BoardContent, EveryPieceStartsWholeInViewAnywhereInItsScatterRange) {
  for (const ShippedBoard& b : shippedBoards()) {
    const json& camera = object(b.scene, "Main Camera");
    const double cx = camera.at("position")[0], cy = camera.at("position")[1];
    const double half = component(camera, "Camera")->at("orthographicSize");
    // The orthographic size is half the view's height, so at 16:9 a size of 5 shows about 8.89
    // units to each side of the camera.
    const double halfWidth = half * 16.0 / 9.0;
    const BoardSpec& s = boardSpec(b.id);
    // A spec may give its two bounds in either order, so they are sorted first.
    const double sx0 = std::min(s.xFirst, s.xSecond), sx1 = std::max(s.xFirst, s.xSecond);
    const double sy0 = std::min(s.yFirst, s.ySecond), sy1 = std::max(s.yFirst, s.ySecond);
    int piece = 0;
    for (const json& p : object(b.scene, "Pieces").at("children")) {
      ++piece;
      // Starting from 0 keeps the piece's own position inside the box: an outline from 0.2 to 0.8
      // gives 0 to 0.8.
      double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the drawn shape around the piece's position
      for (const json& ring : component(p, "ShapeRenderer")->at("outlines"))
        for (const json& pt : ring) {
          x0 = std::min(x0, pt[0].get<double>());
          x1 = std::max(x1, pt[0].get<double>());
          y0 = std::min(y0, pt[1].get<double>());
          y1 = std::max(y1, pt[1].get<double>());
        }
      const double slack = 1e-3;  // the files round to a thousandth
      // Adding the shape's extent to the outermost start tests the worst case for each side. With
      // the camera at 0 and size 5, a scatter bound of -8 and a shape reaching -0.5 gives -8.5,
      // inside the edge at -8.89; a reach of -1 gives -9 and fails.
      EXPECT_GE(sx0 + x0, cx - halfWidth - slack) << b.file << " piece " << piece << " left";
      EXPECT_LE(sx1 + x1, cx + halfWidth + slack) << b.file << " piece " << piece << " right";
      EXPECT_GE(sy0 + y0, cy - half - slack) << b.file << " piece " << piece << " bottom";
      EXPECT_LE(sy1 + y1, cy + half + slack) << b.file << " piece " << piece << " top";
    }
  }
}

// The way back and the header are in one place on every board: anchored to the screen's
// bottom left at the same offsets, so on every screen size they sit where they sat on the
// last board. And the map's land never lies over where the pieces start.
TEST(BoardContent, TheControlsSitInTheSameCornerOnEveryBoardAndTheMapClearOfTheRange) {
  auto placeOf = [](const json& scene, const std::string& name) {
    const json* image = component(object(scene, name), "Image");
    return image ? json{image->at("anchor"), image->at("offset"), image->at("size")} : json();
  };
  const json levels = placeOf(shippedBoards().front().scene, "Levels");
  const json header = placeOf(shippedBoards().front().scene, "Header");
  EXPECT_EQ(levels[0], json::array({0.0, 0.0}));
  for (const ShippedBoard& b : shippedBoards()) {
    EXPECT_EQ(placeOf(b.scene, "Levels"), levels) << b.file;
    EXPECT_EQ(placeOf(b.scene, "Header"), header) << b.file;
    const BoardSpec& s = boardSpec(b.id);
    const double sx0 = std::min(s.xFirst, s.xSecond), sx1 = std::max(s.xFirst, s.xSecond);
    const double sy0 = std::min(s.yFirst, s.ySecond), sy1 = std::max(s.yFirst, s.ySecond);
    int inRange = 0;
    for (const json& run : component(object(b.scene, "Map"), "ShapeRenderer")->at("triangles"))
      for (const json& pt : run) {
        const double x = pt[0], y = pt[1];
        if (x > sx0 && x < sx1 && y > sy0 && y < sy1) ++inRange;
      }
    EXPECT_EQ(inRange, 0) << b.file << ": the map's land lies in the scatter range";
  }
}

// Matches part of a piece's name, so longer names containing the region count too. The file must
// be spelled exactly as in the list, since an unlisted one also gives false.
bool named(const std::string& file, const std::string& region) {
  for (const ShippedBoard& b : shippedBoards())
    if (b.file == file)
      for (const auto& n : pieceNames(b.scene))
        if (n.find(region) != std::string::npos) return true;
  return false;
}

// The names a country's pieces may be made of: its table's names, its macro-regions and the
// compass names ("Northern Mexico").
std::set<std::string> tableNames(const std::string& scene) {
  std::string stem = scene;
  for (char& c : stem) c = c == ' ' ? '_' : static_cast<char>(std::tolower(c));
  std::ifstream in(std::filesystem::path(PA_SOURCE_DIR) / "tools/boards/names" / (stem + ".json"));
  if (!in) throw std::runtime_error("no names table for " + scene);
  const json table = json::parse(in);
  std::set<std::string> out;
  for (const json& row : table.at("regions")) {
    out.insert(row.at("name").get<std::string>());
    if (row.contains("farIslands")) out.insert(row["farIslands"].at("name").get<std::string>());
    for (const json& d : row.value("divisions", json::array()))
      out.insert(d.at("name").get<std::string>());
  }
  if (table.contains("macroRegions"))
    for (const auto& [macro, codes] : table["macroRegions"].items()) out.insert(macro);
  for (const char* a : {"Eastern", "North-Eastern", "Northern", "North-Western", "Western",
                        "South-Western", "Southern", "South-Eastern", "Central"})
    out.insert(std::string(a) + " " + scene);
  return out;
}

// Whether `text` from `at` on is a list of `names` ("A, B (north) and C"), each perhaps with
// a compass part, and, where `more` allows, a last "and 5 more".
bool isListOf(const std::string& text, size_t at, const std::set<std::string>& names, bool more) {
  if (at == text.size()) return true;
  if (more && at > 0) {  // after " and ": "5 more"
    size_t i = at;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i > at && text.compare(i, std::string::npos, " more") == 0) return true;
  }
  for (const std::string& n : names) {
    if (text.compare(at, n.size(), n) != 0) continue;
    size_t i = at + n.size();
    if (text.compare(i, 2, " (") == 0) {
      const size_t close = text.find(')', i);
      if (close == std::string::npos) continue;
      const std::string words = text.substr(i + 2, close - i - 2);
      if (words.find_first_not_of("abcdefghijklmnopqrstuvwxyz-, ") != std::string::npos) continue;
      i = close + 1;
    }
    if (i == text.size()) return true;
    for (const char* sep : {", ", " and "})
      if (text.compare(i, std::strlen(sep), sep) == 0 &&
          isListOf(text, i + std::strlen(sep), names, more))
        return true;
  }
  return false;
}

TEST(BoardContent, EveryPieceNameIsMadeOfNamesInTheNamesTable) {
  for (const ShippedBoard& b : shippedBoards()) {
    const std::string scene(kCatalogue[b.id.country].scene);
    const std::set<std::string> names = tableNames(scene);
    for (const json& piece : object(b.scene, "Pieces").at("children")) {
      const json* name = component(piece, "PieceName");
      ASSERT_TRUE(name) << b.file;
      const std::string text = name->value("text", ""), regions = name->value("regions", "");
      EXPECT_TRUE(isListOf(text, 0, names, false)) << b.file << ": \"" << text << "\"";
      EXPECT_TRUE(isListOf(regions, 0, names, true)) << b.file << ": \"" << regions << "\"";
    }
  }
}

TEST(BoardContent, RegionsOnceLostAreOnTheirBoardsAndCrimeaIsUkraines) {
  struct Case {
    const char* file;
    const char* region;
    bool there;
  };
  // The last column is the expected answer: the two Russian boards are checked for the region's
  // absence, the others for its presence.
  for (const Case& c : {
           Case{"scenes/boards/india_board_2.json", "Gujarat", true},
           Case{"scenes/boards/india_board_2.json", "Daman and Diu", true},
           Case{"scenes/boards/usa_board_2.json", "Massachusetts", true},
           Case{"scenes/boards/mexico_board_2.json", "Baja California Sur", true},
           Case{"scenes/boards/finland_board_2.json", "Åland", true},
           Case{"scenes/boards/ukraine_board_2.json", "Crimea", true},
           Case{"scenes/boards/ukraine_board_2.json", "Sevastopol", true},
           Case{"scenes/boards/russia_board_1.json", "Crimea", false},
           Case{"scenes/boards/russia_board_2.json", "Crimea", false},
       })
    EXPECT_EQ(named(c.file, c.region), c.there) << c.file << ": " << c.region;
}

// Both boards of a country mark the capital that the quiz asks for, and each piece has the
// spot where its name is written once the board is finished.
TEST(BoardContent, EveryFinishedMapMarksTheQuizsCapitalAndHasASpotForEveryName) {
  std::vector<std::string> answers;
  const json quiz = readContent("quiz/categories/capitals.json");
  for (const json& q : quiz.at("questions")) answers.push_back(q.at("correctAns"));
  for (const ShippedBoard& b : shippedBoards()) {
    const json* labels = component(object(b.scene, "Map labels"), "FinishedMapLabels");
    ASSERT_NE(labels, nullptr) << b.file;
    const std::string capital = labels->value("capital", "");
    // The quiz asks for the capitals in the chain's order.
    ASSERT_EQ(answers.size(), static_cast<size_t>(kCountryCount));
    EXPECT_EQ(capital, answers[b.id.country]) << b.file;
    EXPECT_EQ(labels->at("capitalAt").size(), 2u) << b.file;
    for (const json& piece : object(b.scene, "Pieces").at("children"))
      EXPECT_NE(component(piece, "MapLabelSpot"), nullptr) << b.file << " " << piece["name"];
  }
}

}  // namespace
}  // namespace pa::boards
