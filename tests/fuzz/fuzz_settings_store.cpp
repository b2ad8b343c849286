// The settings store opened on arbitrary bytes as its file: it reads what it can, sets aside
// what it cannot trust, and then writes.
#include "fuzz_support.h"
#include "platform/storage/sqlite/sqlite_settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  const fs::path dir = pa::fuzz::scratch() / "store";
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  pa::fuzz::writeFile(dir / "settings.db", pa::fuzz::bytes(data, size));
  auto store = pa::SqliteSettingsStore::open(dir / "settings.db", [](const std::string&) {});
  const std::int32_t cleared = store->getInt("LevelCleared", 0);
  store->setInts({{"LevelCleared", cleared + 1}, {"LevelClearedCount", 1}});
  store->setInt("volume", 3);
  return 0;
}
