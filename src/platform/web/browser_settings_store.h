// Stored settings in the browser: the page's local storage, which outlives reloads and closed
// tabs, under keys "puzzle-atlas/<key>".
//
// Every write goes straight through to the storage, so nothing waits for a flush that a closed
// tab would never run. The values are read once when the store opens; a stored value that is
// not a 32-bit integer is reported and left out, and storage that refuses a write (full, or
// turned off by the browser) is reported once while the game goes on with the value in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/storage/settings_store.h"

namespace pa {

class BrowserSettingsStore final : public SettingsStore {
 public:
  using Report = std::function<void(const std::string&)>;
  static std::unique_ptr<BrowserSettingsStore> open(Report report);

  bool hasKey(std::string_view key) const override;
  std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const override;
  void setInt(std::string_view key, std::int32_t value) override;
  // Local storage has no transactions: the pairs are first stored as one item, a journal that
  // the next open finishes when the page was closed half-way through the pairs.
  void setInts(std::initializer_list<SettingWrite> writes) override;

 private:
  explicit BrowserSettingsStore(Report report) : report_(std::move(report)) {}

  void refused();

  Report report_;
  std::map<std::string, std::int32_t, std::less<>> values_;
  bool writeFailed_ = false;
};

}  // namespace pa
