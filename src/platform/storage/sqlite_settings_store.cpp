#include "platform/storage/sqlite_settings_store.h"

#include <fcntl.h>
#include <sqlite3.h>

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
  std::vector<std::string> kinds;
  rc = eachRow(db, "SELECT type FROM sqlite_schema WHERE name = 'settings'",
               [&](sqlite3_stmt* s) { kinds.push_back(columnText(s, 0)); });
  hasTable = rc == SQLITE_OK && !kinds.empty();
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

OpenResult openDatabase(const fs::path& file) {
  using Status = OpenResult::Status;
  std::error_code ec;
  if (fs::exists(file, ec) && !fs::is_regular_file(file, ec)) {
    return failed(Status::Failed, "it is not a regular file");
  }

  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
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

SqliteSettingsStore::~SqliteSettingsStore() = default;

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::open(const fs::path& file,
                                                               Report report) {
  std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(file, std::move(report)));
  store->attach();
  return store;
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

  OpenResult opened = openDatabase(file_);
  if (opened.status == Status::Failed) {
    tell("Cannot open settings file " + name + ": " + opened.problem + kNotKept);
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
    tell("Settings file " + name + " is read-only" + kNotKept);
    return;
  }
  database_ = std::move(opened.database);
}

void SqliteSettingsStore::setInt(std::string_view key, std::int32_t value) {
  bool unchanged = cache_.hasKey(key) && cache_.getInt(key, 0) == value;
  cache_.setInt(key, value);
  bool pending = unsaved_.find(key) != unsaved_.end();
  if (!database_ || (unchanged && !pending)) return;
  if (!save(key, value)) {
    if (!pending) unsaved_.emplace(key);
    return;
  }
  if (pending) unsaved_.erase(unsaved_.find(key));
  saveUnsaved();
}

// Each call is one statement in autocommit mode, i.e. its own transaction, committed (and synced)
// when the step returns.
bool SqliteSettingsStore::save(std::string_view key, std::int32_t value) {
  sqlite3_stmt* upsert = database_->upsert;
  int rc = key.size() > INT_MAX ? SQLITE_TOOBIG
                                : sqlite3_bind_text(upsert, 1, key.empty() ? "" : key.data(),
                                                    static_cast<int>(key.size()), SQLITE_STATIC);
  if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert, 2, value);
  if (rc == SQLITE_OK) rc = sqlite3_step(upsert);
  sqlite3_reset(upsert);
  sqlite3_clear_bindings(upsert);
  if (rc == SQLITE_DONE) return true;

  // Per kind of failure, not per write: a full disk would otherwise report every frame.
  if (reportedFailures_.insert(rc & 0xff).second) {
    tell("Cannot save settings to " + file_.string() + ": " + sqlite3_errstr(rc) + " (" +
         sqlite3_errmsg(database_->db) +
         "); changes are kept for this run, further failures of this kind are not reported");
  }
  return false;
}

void SqliteSettingsStore::saveUnsaved() {
  while (!unsaved_.empty()) {
    auto it = unsaved_.begin();
    if (!save(*it, cache_.getInt(*it, 0))) return;
    unsaved_.erase(it);
  }
}

void SqliteSettingsStore::tell(const std::string& text) const {
  if (report_) report_(text);
}

}  // namespace pa
