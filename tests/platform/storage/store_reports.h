// Keeps every line a settings store reports, for tests that check what it said.
#pragma once

#include <string>
#include <vector>

#include "platform/storage/sqlite/sqlite_settings_store.h"

namespace pa::test {

struct StoreReports {
  std::vector<std::string> lines;
  SqliteSettingsStore::Report sink() {
    return [this](const std::string& line) { lines.push_back(line); };
  }
};

}  // namespace pa::test
