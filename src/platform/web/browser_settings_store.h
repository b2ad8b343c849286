// Stored settings in the browser: the page's local storage, which outlives reloads and closed
// tabs, under keys "puzzle-atlas/<key>".
//
// Every write goes straight through to the storage, so nothing waits for a flush that a closed
// tab would never run. The values are read when the store opens, and again after another tab
// of the game wrote, so that a tab left open never writes its older progress over a newer one.
// A stored value that is not a 32-bit integer is reported and left out, and storage that refuses a
// write (full, or turned off by the browser) is reported once while the game goes on with the value
// in memory.
// One tab of the game writes: it holds a Web Lock for as long as it is open. Another tab opened
// meanwhile reads the stored values but keeps its own changes in memory, so that it never writes
// its older progress over the first tab's; so does a tab that cannot take the lock at all. Each
// says so in one line.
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

  // Says once that this tab does not write, as soon as the answer to its lock request says so;
  // the page calls it every frame, and once the answer is in it does nothing.
  void noticeWriter() const;
  // Until the browser answers the lock request, the page looks again every frame.
  bool awaitingAnswer() const { return !writerKnown_; }

 private:
  explicit BrowserSettingsStore(Report report) : report_(std::move(report)) {}

  void refused() const;
  // Reads every stored pair into values_; false when the storage cannot be read.
  bool readAll(const Report& report) const;
  // Reads the pairs again when another tab of the game changed them since the last look.
  void catchUp() const;

  Report report_;
  // Kept up to date with other tabs' writes by the const reads (see catchUp).
  mutable std::map<std::string, std::int32_t, std::less<>> values_;
  mutable int changesSeen_ = 0;
  mutable bool writeFailed_ = false;
  mutable bool writerKnown_ = false;  // the browser answered the lock request
  mutable bool writerTold_ = false;   // and the answer was that this tab does not write
};

}  // namespace pa
