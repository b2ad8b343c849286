// Settings kept on the device in a SQLite database.
//
// Reads are served from a copy loaded at open; every write is committed to disk before setInt
// returns, so it survives the game being killed at any moment. A file that cannot be trusted (not
// a database, corrupted, a table of another layout) is moved aside and replaced by an empty store.
// One running game owns the file: the store holds an exclusive lock on "<file>.lock" (or, where
// that cannot be opened, on the folder), and a second copy of the game reads the stored values but
// keeps its own changes in memory, so that it never writes over the first one's progress from its
// older copy of them; so does a copy that cannot take the lock at all. A file that can be read but
// not written (a read-only or full disk) is read the same way. When the disk cannot be used at all
// the store keeps working in memory so the game runs on. Problems are told to the report callback
// as one readable line each; nothing here throws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/settings_store.h"

namespace pa {

class SettingsDatabase;

class SqliteSettingsStore final : public SettingsStore {
 public:
  using Report = std::function<void(const std::string&)>;

  // Opens the store at `file`, creating it and its parent folders as needed. Always returns a
  // working store; whatever went wrong on the way is told to `report` (which may be empty).
  static std::unique_ptr<SqliteSettingsStore> open(const std::filesystem::path& file,
                                                   Report report);

  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  bool hasKey(std::string_view key) const override { return cache_.hasKey(key); }
  std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const override {
    return cache_.getInt(key, defaultValue);
  }
  void setInt(std::string_view key, std::int32_t value) override;
  void setInts(std::initializer_list<SettingWrite> writes) override;

  // False when the store works in memory only: nothing written now outlives the run.
  bool isPersistent() const { return database_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }

 private:
  SqliteSettingsStore(std::filesystem::path file, Report report);
  void attach();
  enum class FolderLock { Taken, HeldElsewhere, Unavailable };
  // Takes the lock that keeps a second copy of the game from writing; `problem` says what could
  // not be used on the way.
  FolderLock lockFolder(std::string& problem);
  // Commits the writes (with every earlier unsaved one) in one transaction.
  void write(std::initializer_list<SettingWrite> writes);
  bool commit(const std::vector<SettingWrite>& writes);
  bool step(std::string_view key, std::int32_t value, int& rc);
  void reportFailure(int rc);
  void tell(const std::string& text) const;

  std::filesystem::path file_;
  Report report_;
  std::unique_ptr<SettingsDatabase> database_;
  MemorySettingsStore cache_;
  // Keys whose last write failed; retried after the next write that succeeds.
  std::set<std::string, std::less<>> unsaved_;
  // Primary SQLite result codes of write failures already reported.
  std::set<int> reportedFailures_;
  int lockFd_ = -1;
};

}  // namespace pa
