/*
 * Runs the SQLite settings store against real files in throwaway folders, and checks how the
 * default settings path is chosen. Store tests mostly write, let the store close and open the same
 * file again, so the values checked come from disk and not from memory. Damage is done behind the
 * store's back by helpers that write raw bytes or run SQL, while a sink collects the store's
 * reports as lines. Two tests fork a child that uses the store and talks to its parent through a
 * pipe. The parent opens the file only after that child has ended, because a second running copy
 * does not write.
 */
#include "platform/storage/sqlite/sqlite_settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/storage/data_dir.h"
#include "platform/storage/store_reports.h"

namespace pa {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the X's in place, so it needs a writable string, and the path is taken only
    // after the call. ADD_FAILURE is used because a fatal ASSERT returns from its function and
    // cannot stand in a constructor.
    std::string pattern = (fs::temp_directory_path() / "pa-settings-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
    path_ = pattern;
  }
  ~TempFolder() {
    // The error_code form keeps a failed removal from throwing out of a destructor; the error
    // itself is ignored.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  // Two copies would both remove the same folder, the first one while the other still used it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& path() const { return path_; }
  fs::path settings() const { return path_ / "settings.db"; }

 private:
  fs::path path_;
};

using Reports = test::StoreReports;

// A file that cannot be opened reads as an empty string. The damage test relies on this when there
// is no log beside the database.
std::string fileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<fs::path> damagedCopies(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    // SQLite's companion files share the prefix; skipping them makes one damaged store count as
    // one copy. Directory order is unspecified, so callers must not rely on the order of the
    // result.
    if (name.starts_with("settings.db.damaged-") && !name.ends_with("-wal") &&
        !name.ends_with("-shm")) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// Runs SQL on a file directly, as another program (or a bad disk) would.
void runSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // A fatal assertion leaves only this helper, so the calling test carries on after it.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Leaves a store whose last write is only in its write-ahead log, as a killed run does.
void writeUnfoldedLog(const fs::path& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // The last connection to close normally folds the log into the database and deletes it. This
  // switch stops that, which leaves the log on disk as it would be after a kill.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // The checkpoint comes between the table and the row: the table reaches the main file, while the
  // row for 'volume' exists only in the log.
  EXPECT_EQ(sqlite3_exec(db,
                         "PRAGMA journal_mode = WAL; CREATE TABLE settings (key TEXT PRIMARY KEY "
                         "NOT NULL, value INTEGER NOT NULL) STRICT, WITHOUT ROWID; PRAGMA "
                         "wal_checkpoint; INSERT INTO settings VALUES ('volume', 9)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
}

// A real store big enough to span many pages.
void writeManySettings(const fs::path& file) {
  // The 400 keys of about 40 characters come to some 16 KB of text, enough for several pages. The
  // store closes on return, so callers can damage a file that nobody holds open.
  auto store = SqliteSettingsStore::open(file, nullptr);
  for (int i = 0; i < 400; ++i) {
    store->setInt("board." + std::to_string(i) + ".best-time-in-tenths-of-a-second", i * 7);
  }
}

TEST(SqliteSettingsStore, WriteSurvivesReopen) {
  TempFolder folder;
  // Neither parent folder exists yet, so opening the store has to create both.
  const fs::path file = folder.path() / "nested" / "deeper" / "settings.db";
  Reports reports;
  {
    auto store = SqliteSettingsStore::open(file, reports.sink());
    EXPECT_TRUE(store->isPersistent());
    store->setInt("volume", 3);
    // The second write must replace the first: after reopening, 8 is right and 3 would be a stale
    // value.
    store->setInt("volume", 8);
    store->setInt("board", 12);
    EXPECT_EQ(store->getInt("volume", 0), 8);
  }
  auto store = SqliteSettingsStore::open(file, reports.sink());
  EXPECT_EQ(store->getInt("volume", 0), 8);
  EXPECT_EQ(store->getInt("board", 0), 12);
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
}

TEST(SqliteSettingsStore, AbsentKeyReadsItsDefaultAndIsNotPresent) {
  TempFolder folder;
  {
    auto store = SqliteSettingsStore::open(folder.settings(), nullptr);
    store->setInt("present", 1);
    EXPECT_FALSE(store->hasKey("absent"));
    // Asking with a default must not store it: after the reopen below, the key is still absent and
    // a different default, 77, comes back.
    EXPECT_EQ(store->getInt("absent", -42), -42);
  }
  auto store = SqliteSettingsStore::open(folder.settings(), nullptr);
  EXPECT_TRUE(store->hasKey("present"));
  EXPECT_FALSE(store->hasKey("absent"));
  EXPECT_EQ(store->getInt("absent", 77), 77);
  EXPECT_FALSE(store->hasKey("Present")) << "keys are case-sensitive";
}

TEST(SqliteSettingsStore, ExtremeValuesRoundTrip) {
  constexpr std::int32_t kValues[] = {std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::min() + 1,
                                      -1,
                                      0,
                                      1,
                                      std::numeric_limits<std::int32_t>::max() - 1,
                                      std::numeric_limits<std::int32_t>::max()};
  TempFolder folder;
  {
    auto store = SqliteSettingsStore::open(folder.settings(), nullptr);
    for (std::int32_t value : kValues) store->setInt("v" + std::to_string(value), value);
  }
  auto store = SqliteSettingsStore::open(folder.settings(), nullptr);
  for (std::int32_t value : kValues) {
    // The fallback 12345 is not among the values, so a lost key cannot pass for a stored one.
    EXPECT_EQ(store->getInt("v" + std::to_string(value), 12345), value);
  }
}

TEST(SqliteSettingsStore, KeysWithQuotesOrSqlAreStoredAsPlainKeys) {
  const std::string kKeys[] = {"'; DROP TABLE settings; --",
                               "x' OR '1'='1",
                               "\"quoted\"",
                               "?1",
                               "100%_done",
                               "",
                               "settings",
                               "Größe der Karte",
                               "line\nbreak",
                               "Volume",
                               "volume"};
  TempFolder folder;
  {
    auto store = SqliteSettingsStore::open(folder.settings(), nullptr);
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
      // Each key gets a value of its own, so keys taken for one another show up: "Volume" holds
      // 109 and "volume" 110.
      store->setInt(kKeys[i], static_cast<std::int32_t>(i) + 100);
    }
  }
  Reports reports;
  auto store = SqliteSettingsStore::open(folder.settings(), reports.sink());
  EXPECT_TRUE(reports.lines.empty());
  for (std::size_t i = 0; i < std::size(kKeys); ++i) {
    EXPECT_EQ(store->getInt(kKeys[i], -1), static_cast<int>(i) + 100) << "key: " << kKeys[i];
  }
  // These are fragments of keys stored above, and must not be found as keys themselves.
  EXPECT_FALSE(store->hasKey("x"));
  EXPECT_FALSE(store->hasKey("1"));
}

// Fills exactly `size` bytes, looping because a read from a pipe may return fewer. Returns false
// at end of stream or on an error, and whatever part had arrived is then of no use.
bool readAll(int fd, void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    ssize_t got = read(fd, bytes, size);
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

// A child writes keys one by one and acknowledges each returned setInt through a pipe; it is
// killed at a random point. Every acknowledged write must be on disk. Several rounds build on the
// same file, so recovery after a kill is itself killed into.
TEST(SqliteSettingsStore, KilledProcessLosesNoAcknowledgedWrite) {
  TempFolder folder;
  const fs::path file = folder.settings();
  // The seed is shown with a failure and repeats the kill counts, though not the exact moment at
  // which the signal lands.
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);

  std::int32_t next = 0;
  for (int round = 0; round < 3; ++round) {
    int ack[2];
    ASSERT_EQ(pipe(ack), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ack[0]);
      auto store = SqliteSettingsStore::open(file, nullptr);
      // The child has its own copy of `next` from the fork. The loop has no end: the child leaves
      // by the kill, or by _exit if the pipe fails.
      for (std::int32_t i = next;; ++i) {
        store->setInt("key-" + std::to_string(i), i);
        store->setInt("latest", i);
        // The number is sent only after both writes have returned, so receiving i vouches for
        // "key-i" and for "latest".
        if (write(ack[1], &i, sizeof i) != sizeof i) _exit(1);
      }
    }
    // While the parent held this end open, the draining loop after the kill would wait forever for
    // an end of stream.
    close(ack[1]);
    // At least one acknowledgement is awaited before the kill, so the list is empty only if the
    // child failed by itself.
    const int killAfter = std::uniform_int_distribution<int>(1, 80)(random);
    std::vector<std::int32_t> acknowledged;
    std::int32_t i = 0;
    while (static_cast<int>(acknowledged.size()) < killAfter && readAll(ack[0], &i, sizeof i)) {
      acknowledged.push_back(i);
    }
    kill(child, SIGKILL);
    // Acknowledgements already in the pipe were sent after their write returned: they count.
    while (readAll(ack[0], &i, sizeof i)) acknowledged.push_back(i);
    close(ack[0]);
    int status = 0;
    // Waiting ensures that the child is gone, and its hold on the file with it, before the parent
    // opens the store.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child died otherwise";
    ASSERT_FALSE(acknowledged.empty());

    Reports reports;
    auto store = SqliteSettingsStore::open(file, reports.sink());
    // A kill is not damage: recovery from the log has to pass without a report.
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
    for (std::int32_t key : acknowledged) {
      ASSERT_EQ(store->getInt("key-" + std::to_string(key), -1), key) << "round " << round;
    }
    const std::int32_t last = acknowledged.back();
    const std::int32_t latest = store->getInt("latest", -1);
    // With 41 as the last acknowledgement, the child may have stored 42 and died before sending
    // it. It cannot have reached 43, since that write starts only after 42 has been sent.
    EXPECT_TRUE(latest == last || latest == last + 1) << "latest " << latest << ", acked " << last;
    // The next round may write a key that was stored but not acknowledged; it gets the same value
    // again.
    next = last + 1;
  }
}

struct Damage {
  const char* name;
  // Called with a path in a fresh folder where nothing exists yet, so it must create the file as
  // well as spoil it.
  std::function<void(const fs::path&)> apply;
  const char* problem;  // part of the report saying what was wrong
};

const Damage kDamages[] = {
    {"text file",
     [](const fs::path& file) { writeFile(file, std::string(5000, 'x') + "not a database\n"); },
     "not a database"},
    {"truncated database",
     [](const fs::path& file) {
       writeManySettings(file);
       // SQLite pages are powers of two from 512 bytes up, so half the file plus 123 bytes ends
       // inside a page. The header survives, and the file still looks like a database.
       fs::resize_file(file, fs::file_size(file) / 2 + 123);
     },
     "malformed"},
    {"page overwritten with junk",
     [](const fs::path& file) {
       writeManySettings(file);
       std::string bytes = fileBytes(file);
       // SQLite keeps its page size big-endian at offset 16: bytes 0x10 and 0x00 give 16 * 256 + 0
       // = 4096. The casts keep bytes above 127 from turning negative where char is signed.
       const std::size_t pageSize =
           static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]);
       ASSERT_GT(bytes.size(), 3 * pageSize);
       // Only the last page is spoiled, and the size stays the same. The header and the first
       // pages remain readable, so it takes the integrity check to find the junk.
       std::fill(bytes.end() - static_cast<std::ptrdiff_t>(pageSize), bytes.end(), '\xA5');
       writeFile(file, bytes);
     },
     "integrity check failed"},
    {"table of another layout",
     [](const fs::path& file) {
       runSql(file,
              "CREATE TABLE settings (name TEXT, amount REAL); INSERT INTO settings "
              "VALUES ('volume', 0.5)");
     },
     "wrong columns (name TEXT, amount REAL)"},
    {"tables of another program",
     [](const fs::path& file) {
       runSql(file, "CREATE TABLE prefs (k TEXT, v INTEGER); INSERT INTO prefs VALUES ('a', 1)");
     },
     "holds what a settings store does not (table 'prefs')"},
    {"value that is no 32-bit integer",
     [](const fs::path& file) {
       // The layout is right and SQLite's 64-bit integers hold 5000000000, but the largest 32-bit
       // value is 2147483647. The fault therefore shows only when the values themselves are
       // checked.
       runSql(file,
              "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) "
              "WITHOUT ROWID; INSERT INTO settings VALUES ('volume', 5000000000)");
     },
     "'volume' is not a 32-bit integer"},
    {"junk header over a store whose log was never folded in",
     [](const fs::path& file) {
       writeUnfoldedLog(file);
       std::string bytes = fileBytes(file);
       // The replacement is 16 characters long, exactly as long as SQLite's signature, so the rest
       // of the file keeps its offsets. The log beside it is left alone.
       bytes.replace(0, 16, "not a db header!");
       writeFile(file, bytes);
     },
     "not a database"},
};

TEST(SqliteSettingsStore, DamagedFileIsSetAsideReportedOnceAndReplacedByAnEmptyStore) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    TempFolder folder;
    const fs::path file = folder.settings();
    damage.apply(file);
    // Both must be read before the store opens, because opening moves the damaged file away and
    // puts a new one in its place.
    const std::string original = fileBytes(file);
    const std::string log = fileBytes(file.string() + "-wal");

    Reports reports;
    {
      auto store = SqliteSettingsStore::open(file, reports.sink());
      EXPECT_TRUE(store->isPersistent());
      // Some of the damaged files held these keys; the new store must start empty and not salvage
      // them.
      EXPECT_FALSE(store->hasKey("volume"));
      EXPECT_FALSE(store->hasKey("board.1.best-time-in-tenths-of-a-second"));
      store->setInt("volume", 4);
      store->setInt("volume", 5);
      EXPECT_EQ(store->getInt("volume", 0), 5);
    }
    ASSERT_EQ(reports.lines.size(), 1u);
    const std::string& line = reports.lines.front();
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    EXPECT_NE(line.find("damaged"), std::string::npos) << line;
    EXPECT_NE(line.find(damage.problem), std::string::npos) << line;

    const auto copies = damagedCopies(folder.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(line.find(copies.front().string()), std::string::npos) << line;
    EXPECT_TRUE(fileBytes(copies.front()) == original) << "the damaged file must be kept as it was";
    // In the cases without a log both sides read as empty, so this also checks that none appeared
    // beside the copy.
    EXPECT_TRUE(fileBytes(copies.front().string() + "-wal") == log) << "and so must its log";

    auto reopened = SqliteSettingsStore::open(file, reports.sink());
    EXPECT_EQ(reopened->getInt("volume", 0), 5);
    EXPECT_EQ(reports.lines.size(), 1u) << "the new store must not look damaged";
  }
}

TEST(SqliteSettingsStore, EarlierDamagedCopyIsNeverOverwritten) {
  TempFolder folder;
  const std::string contents[] = {"first junk", "second junk", "third junk"};
  for (const std::string& junk : contents) {
    writeFile(folder.settings(), junk);
    Reports reports;
    // The returned store is dropped at once, which closes the new file so that the next round can
    // overwrite it with junk. The rounds follow quickly, so the names of the copies must differ
    // even when made almost together.
    SqliteSettingsStore::open(folder.settings(), reports.sink());
    EXPECT_EQ(reports.lines.size(), 1u);
  }
  std::vector<std::string> kept;
  for (const fs::path& copy : damagedCopies(folder.path())) kept.push_back(fileBytes(copy));
  // Directory order is unspecified; sorted, the three texts come out in the order listed below.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first junk", "second junk", "third junk"}));
}

// A store that can only work in memory still serves the game, after saying so once.
TEST(SqliteSettingsStore, UnusableLocationFallsBackToMemory) {
  struct Case {
    const char* name;
    // Sets up the obstacle inside the folder and returns the path that the store is to open.
    std::function<fs::path(const fs::path& folder)> prepare;
  };
  const Case cases[] = {
      {"parent is a file",
       [](const fs::path& folder) {
         writeFile(folder / "blocker", "a file where a folder should be");
         return folder / "blocker" / "settings.db";
       }},
      {"path is a folder",
       [](const fs::path& folder) {
         fs::create_directory(folder / "settings.db");
         return folder / "settings.db";
       }},
      {"no path at all", [](const fs::path&) { return fs::path(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path file = c.prepare(folder.path());
    Reports reports;
    auto store = SqliteSettingsStore::open(file, reports.sink());
    EXPECT_FALSE(store->isPersistent());
    store->setInt("volume", 6);
    store->setInt("volume", 7);
    EXPECT_EQ(store->getInt("volume", 0), 7);
    // One line covers the opening and both writes; later writes must not repeat the complaint.
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines.front().find("not be kept"), std::string::npos);
    if (!file.empty()) {
      EXPECT_NE(reports.lines.front().find(file.string()), std::string::npos);
    }
    EXPECT_TRUE(damagedCopies(folder.path()).empty()) << "nothing was damaged";
  }
}

// The child fills the disk as far as it may grow files, writes on, then gets room again.
TEST(SqliteSettingsStore, WriteFailureIsReportedOnceAndSavedWhenTheDiskRecovers) {
  TempFolder folder;
  const fs::path file = folder.settings();
  int lines[2];
  ASSERT_EQ(pipe(lines), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(lines[0]);
    auto store = SqliteSettingsStore::open(file, [&](const std::string& line) {
      // The newline lets the parent count reports by counting line ends.
      std::string text = line + "\n";
      if (write(lines[1], text.data(), text.size()) < 0) _exit(2);
    });
    store->setInt("before", 1);
    std::error_code ec;
    // Measured while the store is open and after a first write, so the log exists. Used as the
    // limit below, its size leaves the log no room to grow.
    const auto logSize = fs::file_size(file.string() + "-wal", ec);
    if (ec) _exit(3);
    // Growing a file past the limit raises SIGXFSZ, which kills the process by default. Ignored,
    // it lets the write fail with an error that the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    rlimit full = roomy;
    // Only the soft limit is lowered, since an ordinary process may raise that again up to the
    // hard one.
    full.rlim_cur = logSize;
    if (setrlimit(RLIMIT_FSIZE, &full) != 0) _exit(4);
    for (int i = 0; i <= 50; ++i) store->setInt("during", i);
    // Taken while the disk is still full, so it shows that the last of the 51 values is served
    // from memory.
    const int kept = store->getInt("during", -1) == 50 ? 0 : 5;
    setrlimit(RLIMIT_FSIZE, &roomy);
    store->setInt("after", 2);
    // _exit runs no destructors, so the store has to be closed by hand first.
    store.reset();
    _exit(kept);
  }
  close(lines[1]);
  std::string text;
  char buffer[512];
  // Reads until the child has closed its end, and only then waits for it; the other way round, a
  // child blocked on a full pipe would never finish.
  for (ssize_t got; (got = read(lines[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  close(lines[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "5: the failed write was not kept for the run";

  // All 51 writes made on the full disk, and the recovery after them, may give only one line.
  ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  EXPECT_NE(text.find(file.string()), std::string::npos) << text;
  auto store = SqliteSettingsStore::open(file, nullptr);
  EXPECT_EQ(store->getInt("before", 0), 1);
  EXPECT_EQ(store->getInt("during", 0), 50) << "a failed write is saved by the next one that works";
  EXPECT_EQ(store->getInt("after", 0), 2);
}

// Sets or unsets the variables for one case and puts them back afterwards.
class Environment {
 public:
  explicit Environment(std::vector<const char*> names) : names_(std::move(names)) {
    for (const char* name : names_) {
      const char* value = std::getenv(name);
      // The value is copied because later setenv calls may invalidate getenv's pointer. An unset
      // variable is kept apart from an empty one, so it can be unset again.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  ~Environment() {
    for (std::size_t i = 0; i < names_.size(); ++i) set(names_[i], saved_[i]);
  }
  // Changes the variable for the whole process. Only names given to a living Environment are put
  // back.
  static void set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  std::vector<const char*> names_;
  std::vector<std::optional<std::string>> saved_;
};

TEST(DefaultSettingsPath, FollowsTheXdgRuleWithAnOverrideForTests) {
  using Value = std::optional<std::string>;
  const Value unset;
  struct Case {
    const char* name;
    Value dataDir, xdgDataHome, home;
    const char* expected;
  };
  // The override names the folder itself, while the other locations get a puzzle-atlas folder
  // below them. Unset and empty are separate cases that must lead to the same fallback, and a
  // relative XDG path such as "data" falls back to the home folder.
  const Case cases[] = {
      {"override wins", "/ci/data", "/xdg", "/home/ann", "/ci/data/settings.db"},
      {"empty override is ignored", "", "/xdg", "/home/ann", "/xdg/puzzle-atlas/settings.db"},
      {"XDG data home", unset, "/xdg/data", "/home/ann", "/xdg/data/puzzle-atlas/settings.db"},
      {"no XDG data home", unset, unset, "/home/ann",
       "/home/ann/.local/share/puzzle-atlas/settings.db"},
      {"empty XDG data home is ignored", unset, "", "/home/ann",
       "/home/ann/.local/share/puzzle-atlas/settings.db"},
      {"relative XDG data home is ignored", unset, "data", "/home/ann",
       "/home/ann/.local/share/puzzle-atlas/settings.db"},
  };
  // Must come before the first set call, or it would save a test value as the original.
  Environment restore({"PUZZLE_ATLAS_DATA_DIR", "XDG_DATA_HOME", "HOME"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three are set or unset for every case, so nothing carries over from the case before.
    Environment::set("PUZZLE_ATLAS_DATA_DIR", c.dataDir);
    Environment::set("XDG_DATA_HOME", c.xdgDataHome);
    Environment::set("HOME", c.home);
    EXPECT_EQ(defaultSettingsPath(), fs::path(c.expected));
  }
}

}  // namespace
}  // namespace pa
