// Stored settings: named signed 32-bit integers kept on the device between runs.
//
// The game tests a key for presence, reads it with a default and writes it; it never flushes.
// Keeping every returned write is the store's job. Values that only make sense together are
// written with setInts, which commits them as one: a run killed meanwhile keeps all or none.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace pa {

struct SettingWrite {
  std::string_view key;
  std::int32_t value;
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual bool hasKey(std::string_view key) const = 0;
  virtual std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const = 0;
  virtual void setInt(std::string_view key, std::int32_t value) = 0;
  // Writes each pair in order, committed together. A store in memory needs nothing more.
  virtual void setInts(std::initializer_list<SettingWrite> writes) {
    for (const SettingWrite& w : writes) setInt(w.key, w.value);
  }
};

// A store that lives in memory only: for tests and for runs that must not touch the disk.
class MemorySettingsStore final : public SettingsStore {
 public:
  bool hasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
  std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const override {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
  }
  void setInt(std::string_view key, std::int32_t value) override {
    values_.insert_or_assign(std::string(key), value);
  }

 private:
  std::map<std::string, std::int32_t, std::less<>> values_;
};

}  // namespace pa
