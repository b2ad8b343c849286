#include "platform/storage/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace pa {

namespace {

namespace fs = std::filesystem;

fs::path environmentPath(const char* name) {
  const char* value = std::getenv(name);
  return value ? fs::path(value) : fs::path();
}

// The home folder recorded for the account, for sessions started without HOME.
fs::path accountHome() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !found->pw_dir) {
    return {};
  }
  return fs::path(found->pw_dir);
}

}  // namespace

fs::path defaultSettingsPath() {
  constexpr const char* kFileName = "settings.db";
  if (fs::path dir = environmentPath("PUZZLE_ATLAS_DATA_DIR"); !dir.empty()) return dir / kFileName;
  // The XDG rule: an unset, empty or relative XDG_DATA_HOME is ignored.
  if (fs::path data = environmentPath("XDG_DATA_HOME"); data.is_absolute()) {
    return data / "puzzle-atlas" / kFileName;
  }
  fs::path home = environmentPath("HOME");
  if (home.empty()) home = accountHome();
  if (home.empty()) return {};
  return home / ".local" / "share" / "puzzle-atlas" / kFileName;
}

}  // namespace pa
