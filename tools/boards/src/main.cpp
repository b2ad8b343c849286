// The boards tool: cuts the 100 puzzle boards from Natural Earth's admin-1 regions and writes
// their scenes under content/, with preview images for review.
//
//   boards-tool --data world_map.gpkg [--config countries.json] [--content DIR]
//               [--previews DIR] [--outlines DIR] [--readme FILE] [--baseline FILE] [--only
//               SCENE]...
//
// Every board is checked as it is made; the run exits 1 when any check failed (the scenes of
// boards that failed are not written) and 2 for a bad command line or unreadable input.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "board_maker.h"
#include "board_scene.h"
#include "compact_json.h"
#include "outline_picture.h"
#include "preview.h"
#include "screen_share.h"

namespace fs = std::filesystem;
using namespace boardtool;

namespace {
// The defaults point into the source tree through PA_SOURCE_DIR, so a run that gives nothing but
// --data writes over the content, outlines and README there. The data path has no default, and
// main takes an empty one to mean that the option was not given.
struct Options {
  std::string data;
  std::string config = PA_SOURCE_DIR "/tools/boards/countries.json";
  std::string content = PA_SOURCE_DIR "/content";
  std::string previews = PA_SOURCE_DIR "/build/board-previews";
  std::string outlines = PA_SOURCE_DIR "/content/sprites/outlines";
  std::string readme = PA_SOURCE_DIR "/tools/boards/README.md";
  std::string baseline = PA_SOURCE_DIR "/tools/boards/land_share_before.tsv";
  // Scene names, matched exactly against the catalogue's; an empty set selects every country.
  std::set<std::string> only;
};

// Returns the exit code for a bad command line, so that main can print the reason and leave in one
// statement.
int usage(const std::string& why) {
  std::cerr
      << "boards-tool: " << why
      << "\nusage: boards-tool --data world_map.gpkg [--config FILE] [--content DIR] "
         "[--previews DIR] [--outlines DIR] [--readme FILE] [--baseline FILE] [--only SCENE]...\n";
  return 2;
}

// The departures from the source data, per country and board, between two marker lines of
// the tool's README; rewritten only by a run over every country.
constexpr const char* kBegin = "<!-- departures: written by boards-tool -->";
constexpr const char* kEnd = "<!-- end of departures -->";

// Replaces the text between the markers and keeps the rest of the README. The whole file is read
// and its markers are checked before it is opened for output, because opening it for output
// empties it. A README that cannot be read gives an empty text, which ends in the same error as
// missing markers.
void writeDepartures(const std::string& readme, const std::string& text) {
  std::ifstream in(readme);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string doc = ss.str();
  const auto a = doc.find(kBegin), b = doc.find(kEnd);
  if (a == std::string::npos || b == std::string::npos || b < a)
    throw std::runtime_error(readme + ": no departures markers");
  // substr(0, a) stops short of the first marker, so that one is written again, while substr(b)
  // still begins with the second. Both are therefore in place for the next run.
  doc = doc.substr(0, a) + kBegin + "\n" + text + doc.substr(b);
  std::ofstream out(readme);
  out << doc;
  if (!out) throw std::runtime_error(readme + ": cannot write");
}

// Writes to a neighbour named with ".part" and renames it at the end, so a write that fails part
// of the way leaves the file at `path` as it was. Being in the same folder, the rename stays
// within one file system.
void writeJson(const fs::path& path, const nlohmann::ordered_json& j) {
  fs::create_directories(path.parent_path());
  const fs::path part = path.string() + ".part";
  {
    // The enclosing block ends the stream's life, which flushes and closes the file before it is
    // renamed.
    std::ofstream out(part);
    out << compactJson(j);
    if (!out) throw std::runtime_error(part.string() + ": cannot write");
  }
  fs::rename(part, path);
}
}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Each option takes a value, so this test comes before the option's name is looked at: a lone
    // "--help" is reported as needing a value, not as unknown.
    if (i + 1 >= argc) return usage(a + " needs a value");
    const std::string v = argv[++i];
    if (a == "--data")
      o.data = v;
    else if (a == "--config")
      o.config = v;
    else if (a == "--content")
      o.content = v;
    else if (a == "--previews")
      o.previews = v;
    else if (a == "--readme")
      o.readme = v;
    else if (a == "--outlines")
      o.outlines = v;
    else if (a == "--baseline")
      o.baseline = v;
    else if (a == "--only")
      o.only.insert(v);
    else
      return usage("unknown option " + a);
  }
  if (o.data.empty()) return usage("--data is required (tools/boards/fetch_data.sh fetches it)");

  const auto start = std::chrono::steady_clock::now();
  int failedBoards = 0, made = 0;
  nlohmann::ordered_json list = {{"scenes", nlohmann::ordered_json::array()}};
  std::string departures;
  try {
    const GeoPackage source(o.data);
    const Config config = Config::load(o.config);
    // The configuration and the baseline are read before the first board is made, so a bad path
    // ends the run early and not after minutes of work.
    const ShareTable sharesBefore = readShareTable(o.baseline);
    fs::create_directories(o.previews);
    fs::create_directories(o.outlines);
    for (int c = 0; c < pa::boards::kCountryCount; ++c) {
      const std::string scene(pa::boards::kCatalogue[c].scene);
      for (int board = 0; board < 2; ++board) {
        const pa::boards::BoardId id{c, board};
        // Both boards are listed before the --only filter and before any check, so a run for one
        // country still writes the complete list.
        list["scenes"].push_back({{"name", boardSceneName(id)}, {"file", boardSceneFile(id)}});
      }
      if (!o.only.empty() && !o.only.count(scene)) continue;
      const CountryConfig cc = config.country(scene);
      if (!source.hasCountry(cc.source))
        std::printf(
            "  note: %s is not a country name in the data; matching regions by admin name\n",
            cc.source.c_str());
      // One map serves both boards of the country; it is const, so the first board cannot change
      // what the second is made from.
      const CountryMap map = buildCountryMap(source, cc);
      for (const auto& note : map.notes) std::printf("  %s: %s\n", scene.c_str(), note.c_str());
      departures += "\n**" + scene + "**\n\n";
      if (!cc.note.empty()) departures += "- why: " + cc.note + "\n";
      for (const auto& note : map.notes) departures += "- " + note + "\n";
      if (map.notes.empty()) departures += "- the map: none\n";
      writeOutlinePicture((fs::path(o.outlines) / outlinePictureFile(scene)).string(), map.regions);
      for (int board = 0; board < 2; ++board) {
        const pa::boards::BoardId id{c, board};
        const auto t0 = std::chrono::steady_clock::now();
        // The checks of the finished board and those of its screen report end in one list,
        // b.failures. That list alone decides below whether the scene is written.
        Board b = makeBoard(map, cc, id);
        const ScreenReport screen = screenReport(b, sharesBefore);
        b.failures.insert(b.failures.end(), screen.failures.begin(), screen.failures.end());
        const double secs =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++made;
        size_t triangles = 0;
        for (const auto& s : b.shapes)
          for (const auto& t : s.triangles) triangles += t.size() / 3;
        std::printf(
            "[%3d/100] %-18s board %d: %2zu pieces from %3d regions, %6zu triangles, view %.1f "
            "high, %.1fs%s\n",
            id.index() + 1, scene.c_str(), board + 1, b.pieces.size(), b.sourceRegions, triangles,
            b.layout.view.height(), secs, b.failures.empty() ? "" : "  FAILED");
        std::printf("      %s\n", screen.line().c_str());
        for (const auto& note : screen.notes) std::printf("      note: %s\n", note.c_str());
        // Output to a pipe or file is buffered, so without the flush the progress of a long run
        // would show up late.
        std::fflush(stdout);
        const std::string stem = fs::path(boardSceneFile(id)).stem().string();
        // The preview is drawn before the failures are looked at, so a board that fails can still
        // be inspected.
        writePreview((fs::path(o.previews) / (stem + ".png")).string(),
                     boardSceneName(id) + " (" + scene + " board " + std::to_string(board + 1) +
                         "), " + std::to_string(b.pieces.size()) + " pieces",
                     b.layout, b.shapes, b.colours, 640);
        for (const auto& note : b.notes) std::printf("      %s\n", note.c_str());
        for (const auto& note : b.notes)
          departures += "- board " + std::to_string(board + 1) + ": " + note + "\n";
        if (!b.failures.empty()) {
          ++failedBoards;
          for (const auto& f : b.failures) std::printf("      check failed: %s\n", f.c_str());
          // Skipping the write leaves any scene from an earlier run in its place. The loop goes
          // on, so one run reports the failures of all the selected boards.
          continue;
        }
        // The argument holds addresses of parts of b, which lives until the end of this pass of
        // the loop.
        writeJson(fs::path(o.content) / boardSceneFile(id),
                  boardSceneJson({id, &b.layout, &b.shapes, b.colours, &b.names, &b.silhouette}));
      }
    }
    writeJson(fs::path(o.content) / "boards" / "board_scenes.json", list);
    // The text replaces the whole section, so after a run limited by --only the other countries
    // would be lost from it. A failed board also keeps the README as it was.
    if (o.only.empty() && failedBoards == 0) writeDepartures(o.readme, departures);
    writeJson(fs::path(o.content) / kEdgeEffectFile, edgeEffectJson());
  } catch (const std::exception& e) {
    // An exception ends the run at once, unlike a failed check. Scenes finished before it stay,
    // each complete because of the rename in writeJson.
    std::fprintf(stderr, "boards-tool: %s\n", e.what());
    return 2;
  }
  const double secs =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d boards made in %.0f s; %d failed their checks\n", made, secs, failedBoards);
  return failedBoards == 0 ? 0 : 1;
}
