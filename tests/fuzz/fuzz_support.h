// What the fuzz targets share: the game's registry, a scratch folder of the process's own, and
// a content folder that is the game's, seen through links, with room for the fuzzed file.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/register_game.h"
#include "platform/scene/registry.h"

#ifndef PA_SOURCE_DIR
#define PA_SOURCE_DIR "."
#endif

namespace pa::fuzz {

inline std::string bytes(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

inline const Registry& registry() {
  static const Registry* r = [] {
    auto* made = new Registry;
    registerGame(*made);
    return made;
  }();
  return *r;
}

// A folder of this process's own, left behind for the system's cleaning.
inline const std::filesystem::path& scratch() {
  static const std::filesystem::path dir = [] {
    auto p = std::filesystem::temp_directory_path() /
             ("pa-fuzz-" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(p);
    return p;
  }();
  return dir;
}

// The game's content folder with every top-level entry linked, plus an empty "fuzz" folder for
// the file under test.
inline const std::filesystem::path& contentRoot() {
  static const std::filesystem::path root = [] {
    namespace fs = std::filesystem;
    const fs::path content = fs::path(PA_SOURCE_DIR) / "content";
    const fs::path made = scratch() / "content";
    fs::create_directories(made / "fuzz");
    for (const auto& entry : fs::directory_iterator(content)) {
      std::error_code ec;
      fs::create_symlink(entry.path(), made / entry.path().filename(), ec);
    }
    return made;
  }();
  return root;
}

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace pa::fuzz
