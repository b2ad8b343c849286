#include "platform/storage/sqlite/sqlite_settings_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace pa {

namespace fs = std::filesystem;

// One open connection and its prepared write.
class SettingsDatabase {
 public:
  explicit SettingsDatabase(sqlite3* db) : db(db) {}
  ~SettingsDatabase() {
    sqlite3_finalize(upsert);
    sqlite3_close_v2(db);
  }
  SettingsDatabase(const SettingsDatabase&) = delete;
  SettingsDatabase& operator=(const SettingsDatabase&) = delete;

  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
};

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value INTEGER NOT NULL CHECK (value BETWEEN -2147483648 AND 2147483647)"
    ") STRICT, WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, value) VALUES (?1, ?2)"
    " ON CONFLICT (key) DO UPDATE SET value = excluded.value";

// Another running copy of the game may hold the write lock for a moment; wait that long, no more.
constexpr int kBusyTimeoutMs = 1000;

constexpr const char* kNotKept = "; settings will not be kept after this run";
constexpr const char* kReadButNotKept =
    "; the stored settings are read, but changes will not be kept after this run";

struct Column {
  std::string name;
  std::string type;
  int notNull;
  int primaryKey;
};

// The layout kCreateTable makes, as pragma_table_info describes it.
const Column kColumns[] = {{"key", "TEXT", 1, 1}, {"value", "INTEGER", 1, 0}};

struct OpenResult {
  enum class Status { Ok, Damaged, Failed };
  Status status = Status::Failed;
  std::string problem;  // what was wrong, for the report
  std::unique_ptr<SettingsDatabase> database;
  bool readOnly = false;
  std::map<std::string, std::int32_t> values;
};

OpenResult failed(OpenResult::Status status, std::string problem) {
  OpenResult result;
  result.status = status;
  result.problem = std::move(problem);
  return result;
}

bool isDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Runs `sql`, handing each result row to `row`; returns the final SQLite result code.
int eachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    if (row) row(statement);
  }
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

// Checks the layout of the settings table, if there is one. Returns what is wrong, or nothing;
// `rc` is left at the result of the queries.
std::optional<std::string> checkShape(sqlite3* db, bool& hasTable, int& rc) {
  // SQLite's names are case-insensitive (in ASCII): "Settings" is the same table.
  std::vector<std::string> kinds;
  std::vector<std::string> others;
  rc = eachRow(db, "SELECT type, name, name = 'settings' COLLATE NOCASE FROM sqlite_schema",
               [&](sqlite3_stmt* s) {
                 if (sqlite3_column_int(s, 2))
                   kinds.push_back(columnText(s, 0));
                 else if (columnText(s, 1).rfind("sqlite_autoindex_settings_", 0) != 0)
                   others.push_back(columnText(s, 0) + " '" + columnText(s, 1) + "'");
               });
  if (rc != SQLITE_OK) return std::nullopt;
  hasTable = !kinds.empty();
  // A store written by something else is set aside, never read as empty.
  if (!others.empty()) {
    std::string list;
    for (std::size_t i = 0; i < others.size() && i < 3; ++i)
      list += (i ? ", " : "") + others[i].substr(0, 60);
    if (others.size() > 3) list += ", ...";
    return "it holds what a settings store does not (" + list + ")";
  }
  if (!hasTable) return std::nullopt;
  if (kinds.front() != "table") return "'settings' is a " + kinds.front() + ", not a table";

  std::vector<Column> columns;
  rc = eachRow(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('settings')",
               [&](sqlite3_stmt* s) {
                 columns.push_back({columnText(s, 0), columnText(s, 1), sqlite3_column_int(s, 2),
                                    sqlite3_column_int(s, 3)});
               });
  if (rc != SQLITE_OK) return std::nullopt;
  bool same = columns.size() == std::size(kColumns);
  for (std::size_t i = 0; same && i < columns.size(); ++i) {
    const Column& want = kColumns[i];
    same = columns[i].name == want.name &&
           sqlite3_stricmp(columns[i].type.c_str(), want.type.c_str()) == 0 &&
           columns[i].notNull == want.notNull && columns[i].primaryKey == want.primaryKey;
  }
  if (same) return std::nullopt;
  std::string layout;
  for (const Column& column : columns) {
    layout +=
        (layout.empty() ? "" : ", ") + column.name + (column.type.empty() ? "" : " " + column.type);
  }
  return "table 'settings' has the wrong columns (" + layout + ")";
}

// How a file is opened: for writing; for reading only (which still needs the log's shared-memory
// index beside it, or room to make one); or as a file that nothing changes while it is open,
// which needs nothing beside it and reads what the last clean close left in the file.
enum class Access { Write, Read, ReadSharedIndex, Immutable };

// A file: URI for `file` with `query`; the characters that URIs reserve are escaped.
std::string fileUri(const fs::path& file, const char* query) {
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20) {
      static const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + "?" + query;
}

OpenResult openDatabase(const fs::path& file, Access access = Access::Write) {
  using Status = OpenResult::Status;
  std::error_code ec;
  if (fs::exists(file, ec) && !fs::is_regular_file(file, ec)) {
    return failed(Status::Failed, "it is not a regular file");
  }

  sqlite3* raw = nullptr;
  int rc =
      access == Access::Write
          ? sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
          : sqlite3_open_v2(
                fileUri(file, access == Access::Read              ? "mode=ro"
                              : access == Access::ReadSharedIndex ? "mode=ro&readonly_shm=1"
                                                                  : "immutable=1")
                    .c_str(),
                &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  auto database = std::make_unique<SettingsDatabase>(raw);
  sqlite3* db = raw;
  auto error = [&](int code) {
    std::string what = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return failed(isDamage(code) ? Status::Damaged : Status::Failed, what);
  };
  if (rc != SQLITE_OK) return error(rc);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  // Until the file is known to be sound, closing must not checkpoint a log into it: a damaged
  // store is set aside exactly as it was found.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // The first read parses the header and schema: a file that is no database fails here. The
  // check may list problems and then fail outright; the list says more.
  std::vector<std::string> problems;
  rc = eachRow(db, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
    std::string line = columnText(s, 0);
    // Drop the "*** in database main ***" heading.
    if (line.starts_with("***")) line.erase(0, line.find('\n') + 1);
    if (!line.empty()) problems.push_back(std::move(line));
  });
  if (!problems.empty() && problems.front() != "ok") {
    return failed(Status::Damaged, "integrity check failed: " + problems.front());
  }
  if (rc != SQLITE_OK) return error(rc);
  bool hasTable = false;
  if (auto wrongShape = checkShape(db, hasTable, rc)) return failed(Status::Damaged, *wrongShape);
  if (rc != SQLITE_OK) return error(rc);

  // Read everything before changing anything, so a damaged file is set aside untouched.
  OpenResult result;
  std::string badValue;
  auto load = [&](sqlite3_stmt* s) {
    sqlite3_int64 value = sqlite3_column_int64(s, 1);
    if (sqlite3_column_type(s, 0) != SQLITE_TEXT || sqlite3_column_type(s, 1) != SQLITE_INTEGER ||
        value < INT32_MIN || value > INT32_MAX) {
      if (badValue.empty()) badValue = columnText(s, 0);
      return;
    }
    result.values.emplace(columnText(s, 0), static_cast<std::int32_t>(value));
  };
  if (hasTable && (rc = eachRow(db, "SELECT key, value FROM settings", load)) != SQLITE_OK) {
    return error(rc);
  }
  if (!badValue.empty()) {
    return failed(Status::Damaged, "setting '" + badValue + "' is not a 32-bit integer");
  }

  result.status = Status::Ok;
  result.readOnly = sqlite3_db_readonly(db, "main") == 1;
  if (result.readOnly) return result;

  // WAL: a commit is one append to the log, and a commit cut short by a kill fails its checksum
  // and is dropped on the next open, leaving the earlier state. synchronous=FULL syncs the log on
  // every commit, so a returned write also survives power loss, not only the process dying
  // (NORMAL would survive a kill but may lose the last commits on power loss). Settings change
  // rarely, so one sync per write is cheap. Where WAL is unavailable (some network file systems)
  // SQLite keeps its rollback journal, which with FULL is just as durable.
  rc = eachRow(db, "PRAGMA journal_mode = WAL", nullptr);
  if (rc == SQLITE_OK) rc = eachRow(db, "PRAGMA synchronous = FULL", nullptr);
  if (rc == SQLITE_OK) rc = eachRow(db, kCreateTable, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_prepare_v3(db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &database->upsert, nullptr);
  }
  if (rc != SQLITE_OK) return error(rc);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  result.database = std::move(database);
  return result;
}

// Renames without ever replacing an existing file; on failure returns the errno.
int renameNoReplace(const fs::path& from, const fs::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // The file system cannot refuse to replace by itself; check first (racy only against ourselves).
  std::error_code ec;
  if (fs::exists(to, ec)) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Moves a damaged store, with SQLite's side files, to `<file>.damaged-<unix time>[-n]` in the
// same folder. The side files go with it: its log may hold its latest writes, and left here it
// would be taken for the new store's own (and replayed into it or discarded).
std::optional<fs::path> moveAside(const fs::path& file, std::string& problem) {
  auto now = std::chrono::duration_cast<std::chrono::seconds>(
                 std::chrono::system_clock::now().time_since_epoch())
                 .count();
  std::string stem = file.filename().string() + ".damaged-" + std::to_string(now);
  for (int attempt = 0; attempt < 1000; ++attempt) {
    fs::path target = file.parent_path() / (attempt ? stem + "-" + std::to_string(attempt) : stem);
    std::error_code ec;
    if (fs::exists(target.string() + "-wal", ec) || fs::exists(target.string() + "-journal", ec)) {
      continue;
    }
    int err = renameNoReplace(file, target);
    if (err == EEXIST) continue;
    if (err != 0) {
      problem = std::strerror(err);
      return std::nullopt;
    }
    for (const char* side : {"-wal", "-journal", "-shm"}) {
      fs::path from = file.string() + side;
      std::error_code ec;
      if (!fs::exists(from, ec)) continue;
      if (int sideErr = renameNoReplace(from, target.string() + side)) {
        problem = "moved it to " + target.string() + " but not " + from.string() + ": " +
                  std::strerror(sideErr);
        return std::nullopt;
      }
    }
    return target;
  }
  problem = "too many earlier damaged copies";
  return std::nullopt;
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(fs::path file, Report report)
    : file_(std::move(file)), report_(std::move(report)) {}

SqliteSettingsStore::~SqliteSettingsStore() {
  database_.reset();
  if (lockFd_ >= 0) close(lockFd_);  // closing lets the lock go
}

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::open(const fs::path& file,
                                                               Report report) {
  std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(file, std::move(report)));
  store->attach();
  return store;
}

// The lock is taken on "<file>.lock". Where that cannot be opened for writing (it is a folder,
// a file of another user, a link to nowhere, or the folder is read-only) it is taken on the lock
// file opened for reading, or else on the data folder itself: every copy makes the same choice
// from the same folder, so they still meet on one lock. A lock that cannot be taken at all never
// counts as free.
SqliteSettingsStore::FolderLock SqliteSettingsStore::lockFolder(std::string& problem) {
  const std::string lockFile = file_.string() + ".lock";
  const fs::path folder = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
  lockFd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFd_ < 0) {
    problem = lockFile + ": " + std::strerror(errno);
    lockFd_ = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (lockFd_ < 0) {
    lockFd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lockFd_ < 0) {
      problem += "; " + folder.string() + ": " + std::strerror(errno);
      return FolderLock::Unavailable;
    }
  }
  if (flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return FolderLock::Taken;
  const int err = errno;
  close(lockFd_);
  lockFd_ = -1;
  if (err == EWOULDBLOCK) return FolderLock::HeldElsewhere;
  problem = std::string("locking failed: ") + std::strerror(err);
  return FolderLock::Unavailable;
}

void SqliteSettingsStore::attach() {
  using Status = OpenResult::Status;
  const std::string name = file_.string();
  if (file_.empty()) {
    tell(std::string("No place for the settings file was found") + kNotKept);
    return;
  }
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  if (ec) {
    tell("Cannot create the folder for settings file " + name + ": " + ec.message() + kNotKept);
    return;
  }

  // Stored progress is read even where it cannot be written: by a second running copy, or from
  // a read-only or full disk.
  auto readOnly = [&](const std::string& why) {
    OpenResult opened = openDatabase(file_, Access::Read);
    if (opened.status != Status::Ok) opened = openDatabase(file_, Access::ReadSharedIndex);
    if (opened.status != Status::Ok) opened = openDatabase(file_, Access::Immutable);
    if (opened.status != Status::Ok) {
      tell("Settings file " + name + " " + why + " and cannot be read either" + kNotKept);
      return;
    }
    for (const auto& [key, value] : opened.values) cache_.setInt(key, value);
    tell("Settings file " + name + " " + why + kReadButNotKept);
  };
  std::string lockProblem;
  switch (lockFolder(lockProblem)) {
    case FolderLock::Taken:
      break;
    case FolderLock::HeldElsewhere:
      readOnly("is in use by another running copy of the game");
      return;
    case FolderLock::Unavailable:
      readOnly("cannot be guarded against another running copy of the game (" + lockProblem + ")");
      return;
  }

  OpenResult opened = openDatabase(file_);
  if (opened.status == Status::Failed) {
    if (fs::is_regular_file(file_, ec)) {
      readOnly("cannot be written (" + opened.problem + ")");
    } else {
      tell("Cannot open settings file " + name + ": " + opened.problem + kNotKept);
    }
    return;
  }
  if (opened.status == Status::Damaged) {
    std::string moveProblem;
    auto aside = moveAside(file_, moveProblem);
    if (!aside) {
      tell("Settings file " + name + " is damaged (" + opened.problem +
           ") and cannot be moved aside (" + moveProblem + ")" + kNotKept);
      return;
    }
    std::string damage = "Settings file " + name + " was damaged (" + opened.problem +
                         "); moved it to " + aside->string();
    opened = openDatabase(file_);
    if (opened.status != Status::Ok) {
      tell(damage + ", but cannot make a new one (" + opened.problem + ")" + kNotKept);
      return;
    }
    tell(damage + " and started with empty settings");
  }

  for (const auto& [key, value] : opened.values) cache_.setInt(key, value);
  if (opened.readOnly) {
    tell("Settings file " + name + " is read-only" + kReadButNotKept);
    return;
  }
  database_ = std::move(opened.database);
}

void SqliteSettingsStore::setInt(std::string_view key, std::int32_t value) {
  write({{key, value}});
}

void SqliteSettingsStore::setInts(std::initializer_list<SettingWrite> writes) {
  write(writes);
}

void SqliteSettingsStore::write(std::initializer_list<SettingWrite> writes) {
  for (const SettingWrite& w : writes) {
    const bool unchanged = cache_.hasKey(w.key) && cache_.getInt(w.key, 0) == w.value;
    cache_.setInt(w.key, w.value);
    if (!unchanged) unsaved_.emplace(w.key);
  }
  if (!database_ || unsaved_.empty()) return;
  // Earlier failed writes go with this one; the keys live in unsaved_ until the commit is done.
  std::vector<SettingWrite> all;
  for (const SettingWrite& w : writes) all.push_back({w.key, cache_.getInt(w.key, 0)});
  for (const std::string& key : unsaved_) {
    bool given = false;
    for (const SettingWrite& w : writes) given = given || w.key == key;
    if (!given) all.push_back({key, cache_.getInt(key, 0)});
  }
  if (commit(all)) unsaved_.clear();
}

// One write is one statement in autocommit mode; several are one explicit transaction. Either
// way the commit is synced when the last step returns.
bool SqliteSettingsStore::commit(const std::vector<SettingWrite>& writes) {
  sqlite3* db = database_->db;
  const bool several = writes.size() > 1;
  int rc = SQLITE_DONE;
  if (several &&
      (rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr)) != SQLITE_OK) {
    reportFailure(rc);
    return false;
  }
  bool ok = true;
  for (const SettingWrite& w : writes) {
    if (!(ok = step(w.key, w.value, rc))) break;
  }
  if (ok && several) ok = (rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr)) == SQLITE_OK;
  if (!ok) {
    reportFailure(rc);
    if (several && !sqlite3_get_autocommit(db))
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return ok;
}

bool SqliteSettingsStore::step(std::string_view key, std::int32_t value, int& rc) {
  sqlite3_stmt* upsert = database_->upsert;
  rc = key.size() > INT_MAX ? SQLITE_TOOBIG
                            : sqlite3_bind_text(upsert, 1, key.empty() ? "" : key.data(),
                                                static_cast<int>(key.size()), SQLITE_STATIC);
  if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert, 2, value);
  if (rc == SQLITE_OK) rc = sqlite3_step(upsert);
  sqlite3_reset(upsert);
  sqlite3_clear_bindings(upsert);
  return rc == SQLITE_DONE;
}

void SqliteSettingsStore::reportFailure(int rc) {
  // Per kind of failure, not per write: a full disk would otherwise report every frame.
  if (reportedFailures_.insert(rc & 0xff).second) {
    tell("Cannot save settings to " + file_.string() + ": " + sqlite3_errstr(rc) + " (" +
         sqlite3_errmsg(database_->db) +
         "); changes are kept for this run, further failures of this kind are not reported");
  }
}

void SqliteSettingsStore::tell(const std::string& text) const {
  if (report_) report_(text);
}

}  // namespace pa
