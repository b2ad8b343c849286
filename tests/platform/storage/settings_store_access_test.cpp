// Whether stored settings are read, and whether writes reach the file, when the file is not the
// store's alone: a table named in another case, a second running copy of the game, a read-only or
// full disk, a lock that cannot be opened or taken, and writes that must be committed together.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "platform/storage/sqlite/sqlite_settings_store.h"
#include "platform/storage/store_reports.h"
#include "test_support.h"

namespace pa {
namespace {

namespace fs = std::filesystem;

using Reports = test::StoreReports;

fs::path fixture(const std::string& name) {
  return fs::path(PA_SOURCE_DIR) / "tests/platform/fixtures/reliability" / name;
}

TEST(SettingsStoreAccess, ATableNamedInAnotherCaseIsTheSettingsTable) {
  for (const char* name :
       {"settings-table-name-case.db", "settings-fuzz-schema-name-sEttings.db"}) {
    SCOPED_TRACE(name);
    test::TempDir dir;
    const fs::path file = dir.path() / "settings.db";
    fs::copy_file(fixture(name), file);
    Reports reports;
    {
      auto store = SqliteSettingsStore::open(file, reports.sink());
      EXPECT_TRUE(store->isPersistent());
      EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
      if (std::string(name) == "settings-table-name-case.db") {
        EXPECT_EQ(store->getInt("LevelCleared", 0), 86);
        EXPECT_EQ(store->getInt("LevelClearedCount", 0), 43);
      }
      store->setInt("LevelCleared", 87);
    }
    EXPECT_EQ(SqliteSettingsStore::open(file, nullptr)->getInt("LevelCleared", 0), 87);
  }
}

TEST(SettingsStoreAccess, ASecondCopyReadsTheStoreButNeverWritesOverTheFirst) {
  test::TempDir dir;
  const fs::path file = dir.path() / "settings.db";
  auto first = SqliteSettingsStore::open(file, nullptr);
  first->setInt("LevelCleared", 40);
  Reports reports;
  {
    auto second = SqliteSettingsStore::open(file, reports.sink());
    EXPECT_FALSE(second->isPersistent());
    EXPECT_EQ(second->getInt("LevelCleared", 0), 40);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("in use by another running copy"), std::string::npos);
    EXPECT_NE(reports.lines[0].find("changes will not be kept"), std::string::npos);
    first->setInt("LevelCleared", 50);
    second->setInt("LevelCleared", 41);  // kept in memory only
    EXPECT_EQ(second->getInt("LevelCleared", 0), 41);
  }
  first.reset();
  auto later = SqliteSettingsStore::open(file, reports.sink());
  EXPECT_TRUE(later->isPersistent()) << "the lock goes with the copy that held it";
  EXPECT_EQ(later->getInt("LevelCleared", 0), 50);
  EXPECT_EQ(reports.lines.size(), 1u);
}

// Whatever stands where the lock file should be, two copies still meet on one lock.
TEST(SettingsStoreAccess, ALockFileThatCannotBeOpenedStillKeepsASecondCopyFromWriting) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& lock)> prepare;
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }},
      {"a link to nowhere",
       [](const fs::path& lock) { fs::create_symlink(lock.parent_path() / "gone" / "x", lock); }},
      {"a file that may not be written",
       [](const fs::path& lock) {
         std::ofstream(lock).flush();
         chmod(lock.c_str(), 0444);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const fs::path file = dir.path() / "settings.db";
    c.prepare(file.string() + ".lock");
    Reports reports;
    auto first = SqliteSettingsStore::open(file, reports.sink());
    EXPECT_TRUE(first->isPersistent());
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
    first->setInt("LevelCleared", 40);
    {
      auto second = SqliteSettingsStore::open(file, reports.sink());
      EXPECT_FALSE(second->isPersistent());
      ASSERT_EQ(reports.lines.size(), 1u);
      EXPECT_NE(reports.lines[0].find("in use by another running copy"), std::string::npos)
          << reports.lines[0];
      second->setInt("LevelCleared", 2);
    }
    first.reset();
    auto later = SqliteSettingsStore::open(file, reports.sink());
    EXPECT_TRUE(later->isPersistent());
    EXPECT_EQ(later->getInt("LevelCleared", 0), 40);
  }
}

// Where neither the lock file nor the folder can be opened, the copy reads the stored progress
// and keeps its changes in memory, as if another copy held the lock.
TEST(SettingsStoreAccess, ALockThatCannotBeTakenAtAllMeansNoWrites) {
  test::TempDir dir;
  const fs::path file = dir.path() / "settings.db";
  SqliteSettingsStore::open(file, nullptr)->setInt("LevelCleared", 30);
  fs::remove(file.string() + ".lock");
  fs::create_symlink(dir.path() / "gone" / "x", file.string() + ".lock");
  // A folder that may be written and entered but not listed: nothing in it can be locked.
  chmod(dir.path().c_str(), 0333);
  chmod(file.c_str(), 0666);
  pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
    std::vector<std::string> lines;
    auto store =
        SqliteSettingsStore::open(file, [&](const std::string& line) { lines.push_back(line); });
    if (store->isPersistent()) _exit(1);
    if (store->getInt("LevelCleared", -1) != 30) _exit(2);
    if (lines.size() != 1 ||
        lines[0].find("cannot be guarded against another running copy") == std::string::npos ||
        lines[0].find("changes will not be kept") == std::string::npos)
      _exit(3);
    store->setInt("LevelCleared", 3);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  chmod(dir.path().c_str(), 0755);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0)
      << "1: the store writes, 2: progress not read, 3: not one line saying why";
  EXPECT_EQ(SqliteSettingsStore::open(file, nullptr)->getInt("LevelCleared", 0), 30);
}

TEST(SettingsStoreAccess, WritesGivenTogetherAreCommittedTogetherOrNotAtAll) {
  test::TempDir dir;
  const fs::path file = dir.path() / "settings.db";
  Reports reports;
  auto store = SqliteSettingsStore::open(file, reports.sink());
  store->setInts({{"LevelCleared", 5}, {"LevelClearedCount", 3}});
  // Another program holds the write lock for longer than the store waits: neither value lands.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->setInts({{"LevelCleared", 6}, {"LevelClearedCount", 4}});
  EXPECT_EQ(store->getInt("LevelClearedCount", 0), 4);
  ASSERT_EQ(reports.lines.size(), 1u);
  EXPECT_NE(reports.lines[0].find("database is locked"), std::string::npos) << reports.lines[0];
  int stored[2] = {0, 0};
  auto read = [&] {
    sqlite3_exec(
        other, "SELECT key, value FROM settings WHERE key LIKE 'LevelCleared%'",
        [](void* out, int, char** row, char**) {
          static_cast<int*>(out)[std::string(row[0]) == "LevelClearedCount"] = std::atoi(row[1]);
          return 0;
        },
        stored, nullptr);
  };
  read();
  EXPECT_EQ(stored[0], 5);
  EXPECT_EQ(stored[1], 3);
  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  store->setInt("volume", 1);  // the next write that works saves the pair with it
  read();
  EXPECT_EQ(stored[0], 6);
  EXPECT_EQ(stored[1], 4);
  sqlite3_close(other);
}

// In a child process that may neither write the data folder nor grow any file, opens the store,
// checks that the stored value is read and that the one line says changes are not kept.
enum class Disk { ReadOnlyFolder, Full };

int openOnBadDisk(const fs::path& folder, Disk disk, std::int32_t expected) {
  pid_t child = fork();
  if (child == 0) {
    if (disk == Disk::Full) {
      signal(SIGXFSZ, SIG_IGN);
      rlimit none{0, 0};
      if (setrlimit(RLIMIT_FSIZE, &none) != 0) _exit(10);
    } else if (geteuid() == 0) {
      // The superuser writes anywhere; a plain user cannot write a folder of the superuser's.
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(11);
    } else {
      chmod(folder.c_str(), 0555);
    }
    std::vector<std::string> lines;
    auto store = SqliteSettingsStore::open(folder / "settings.db",
                                           [&](const std::string& line) { lines.push_back(line); });
    if (store->getInt("LevelCleared", -1) != expected) _exit(1);
    if (lines.size() != 1 || lines[0].find("changes will not be kept") == std::string::npos)
      _exit(2);
    store->setInt("LevelCleared", expected + 1);
    if (store->getInt("LevelCleared", -1) != expected + 1) _exit(3);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  chmod(folder.c_str(), 0755);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(SettingsStoreAccess, StoredProgressIsReadFromAReadOnlyOrFullDisk) {
  struct Case {
    const char* name;
    Disk disk;
    bool killedWithLog;  // the last run was killed, its last write only in the log
  };
  const Case cases[] = {{"read-only folder", Disk::ReadOnlyFolder, false},
                        {"read-only folder after a kill", Disk::ReadOnlyFolder, true},
                        {"full disk", Disk::Full, false},
                        {"full disk after a kill", Disk::Full, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    const fs::path file = dir.path() / "settings.db";
    SqliteSettingsStore::open(file, nullptr)->setInt("LevelCleared", 30);
    if (c.killedWithLog) {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
      sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      ASSERT_EQ(sqlite3_exec(db, "UPDATE settings SET value = 31", nullptr, nullptr, nullptr),
                SQLITE_OK);
      sqlite3_close(db);
      ASSERT_TRUE(fs::exists(file.string() + "-wal"));
    }
    const std::int32_t expected = c.killedWithLog ? 31 : 30;
    EXPECT_EQ(openOnBadDisk(dir.path(), c.disk, expected), 0)
        << "1: value not read, 2: not one line saying changes are not kept";
    EXPECT_EQ(SqliteSettingsStore::open(file, nullptr)->getInt("LevelCleared", 0), expected)
        << "nothing was written there";
  }
}

}  // namespace
}  // namespace pa
