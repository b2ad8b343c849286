// Shared test fixture: a content folder of scene files written by the test, the game's
// registry and a runtime over them.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/register_game.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/build_list.h"
#include "platform/scene/registry.h"

namespace pa::test {

// The bytes of a file in tests/platform/fixtures.
inline std::string fixtureBytes(const std::string& name) {
  std::ifstream in(std::filesystem::path(PA_SOURCE_DIR) / "tests/platform/fixtures" / name,
                   std::ios::binary);
  if (!in) throw std::runtime_error("no test fixture " + name);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("pa-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline const Registry& gameRegistry() {
  static const Registry* registry = [] {
    auto* r = new Registry;
    registerGame(*r);
    return r;
  }();
  return *registry;
}

// A content folder with scenes added by the test, and a runtime that loads them.
class TestGame {
 public:
  explicit TestGame(RuntimeOptions options = {}, const Registry* registry = nullptr)
      : options_(std::move(options)), registry_(registry ? registry : &gameRegistry()) {
    options_.contentRoot = dir_.path();
    if (!options_.randomSeed) options_.randomSeed = 1;
  }

  void writeFile(const std::string& rel, const std::string& text) {
    const auto p = dir_.path() / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  // Adds a scene to the build list under `name`.
  void addScene(const std::string& name, const nlohmann::json& doc) {
    addSceneText(name, doc.dump());
  }
  void addSceneText(const std::string& name, const std::string& text) {
    const std::string file = "scenes/scene" + std::to_string(entries_.size()) + ".json";
    writeFile(file, text);
    entries_.push_back({name, file});
  }

  Runtime& runtime() {
    if (!runtime_) {
      runtime_ = std::make_unique<Runtime>(*registry_, options_);
      runtime_->setBuildList(BuildList(entries_));
    }
    return *runtime_;
  }
  // Ends this program run; the next runtime() starts a fresh one over the same content.
  void restart() { runtime_.reset(); }
  const std::filesystem::path& contentDir() const { return dir_.path(); }

 private:
  TempDir dir_;
  RuntimeOptions options_;
  const Registry* registry_;
  std::vector<BuildEntry> entries_;
  std::unique_ptr<Runtime> runtime_;
};

inline const char* frameOrderName(FrameOrder o) {
  switch (o) {
    case FrameOrder::Forward:
      return "Forward";
    case FrameOrder::Backward:
      return "Backward";
    case FrameOrder::Shuffled:
      return "Shuffled";
  }
  return "?";
}

}  // namespace pa::test
