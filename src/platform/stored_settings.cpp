/*
 * Keeps typed settings in one SQLite table. The constructor opens and checks the file and turns to
 * a memory database when that fails; the other methods then work the same way on either. Getters
 * go through Read, setters through Write and deletions through Execute. Each of these three takes
 * mutex_, which is not recursive, so they must not call one another. Getters compare both the
 * stored kind and SQLite's own type before converting a value, since a row edited by hand may have
 * the two disagree.
 */
#include "platform/stored_settings.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

#include "platform/diagnostics.h"

namespace platform {
namespace {

// Indexed by the Kind enum, so the order must match it. The names are also stored in each row:
// renaming one makes existing rows of that kind read as defaults.
constexpr const char* kKindNames[] = {"int", "float", "string"};

// Finalises a statement however the scope is left.
class Statement {
 public:
  // A failed prepare leaves stmt_ null and the error in rc_; Step then returns that error, and
  // finalising null does nothing. Callers can therefore bind and step first and test the result
  // once.
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Ok() const { return rc_ == SQLITE_OK; }
  sqlite3_stmt* Get() const { return stmt_; }
  void BindText(int index, std::string_view text) {
    // The length is passed because a string_view need not end in a null byte, and SQLITE_TRANSIENT
    // makes SQLite copy the text, so the view may die before Step.
    if (Ok())
      rc_ = sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step() { return Ok() ? sqlite3_step(stmt_) : rc_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

bool ExecuteAll(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Opens the file and checks it is a sound settings database; the reason is left in `why`.
sqlite3* OpenChecked(const std::filesystem::path& file, std::string& why) {
  // The store holds the login's only credential: a folder and a file of the owner's alone.
  std::error_code ec;
  // Only a folder created here is narrowed to its owner; one that already exists keeps its
  // permissions.
  if (file.has_parent_path() && !std::filesystem::exists(file.parent_path(), ec)) {
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!ec) std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all, ec);
  }
  if (ec) {
    why = "cannot create its folder: " + ec.message();
    return nullptr;
  }
  // Creates a new file with mode 0600 before SQLite can create it with wider permissions. O_EXCL
  // makes this fail on an existing file, which is expected and leaves its mode alone; a real
  // problem shows up in the open below.
  if (int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); fd >= 0) close(fd);
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    why = db ? sqlite3_errmsg(db) : "out of memory";
    // SQLite can return a handle even when opening fails, and it still has to be closed; closing
    // null does nothing.
    sqlite3_close(db);
    return nullptr;
  }
  // Waits up to two seconds for another process's lock instead of failing at once.
  sqlite3_busy_timeout(db, 2000);
  // The reason is taken as an own string because the text from sqlite3_errmsg does not outlive the
  // connection.
  auto fail = [&](std::string reason) -> sqlite3* {
    why = std::move(reason);
    sqlite3_close_v2(db);  // also when a statement of the check is still open
    return nullptr;
  };
  // Checked before anything is written, so a damaged file is left exactly as it was.
  {
    // The check gives a single row "ok" for a sound file, otherwise rows describing the damage, of
    // which the first is reported. A new, empty file passes.
    Statement check(db, "PRAGMA quick_check");
    if (check.Step() != SQLITE_ROW) return fail(sqlite3_errmsg(db));
    const unsigned char* text = sqlite3_column_text(check.Get(), 0);
    std::string verdict = text ? reinterpret_cast<const char*>(text) : "";
    if (verdict != "ok") return fail("integrity check: " + verdict);
  }
  // Some other program's database is not ours to change.
  {
    // The autoindex is the one SQLite makes itself for the text primary key. Any other name
    // refuses the file: a table called "scores" gives "it holds scores".
    Statement other(db,
                    "SELECT name FROM sqlite_master WHERE name NOT IN ('settings', 'sqlite_autoindex_settings_1')");
    if (int rc = other.Step(); rc == SQLITE_ROW) {
      return fail("not a settings database: it holds " +
                  std::string(reinterpret_cast<const char*>(sqlite3_column_text(other.Get(), 0))));
    } else if (rc != SQLITE_DONE) {
      return fail(sqlite3_errmsg(db));
    }
    Statement settings(db, "SELECT 1 FROM sqlite_master WHERE name = 'settings'");
    if (settings.Step() == SQLITE_ROW) {
      // Preparing is enough, as a missing column already makes it fail; the statement is never
      // stepped. A file without the table skips this and gets it created below.
      if (Statement shape(db, "SELECT key, kind, value FROM settings LIMIT 0"); !shape.Ok())
        return fail("not a settings database: " + std::string(sqlite3_errmsg(db)));
    }
  }
  // WAL with FULL sync: each commit is one fsync of the log and survives a power cut, and the
  // sqlite3 tool can read the store while the game runs.
  if (!ExecuteAll(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;") ||
      !ExecuteAll(db, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)"))
    return fail(sqlite3_errmsg(db));
  return db;
}

// A memory database belongs to this one connection and vanishes when it closes, so the table has
// to be created each time.
sqlite3* OpenInMemory() {
  sqlite3* db = nullptr;
  sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                  nullptr);
  ExecuteAll(db, "CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)");
  return db;
}

// Appended rather than concatenated: GCC 12 at -O3 warns falsely (-Wrestrict) about the
// library's operator+ with a literal.
std::string Quoted(std::string_view key) {
  std::string text;
  text.reserve(key.size() + 2);
  text += '"';
  text += key;
  text += '"';
  return text;
}

}  // namespace

// One row as read. The kind says what the writer meant, the type is SQLite's storage class of the
// value, and only the member matching that type is filled.
struct StoredSettings::Stored {
  std::string kind;
  int type = SQLITE_NULL;
  sqlite3_int64 integer = 0;
  double real = 0;
  std::string text;
};

StoredSettings::StoredSettings(const std::filesystem::path& file) : file_(file) {
  std::string why;
  db_ = OpenChecked(file, why);
  persistent_ = db_ != nullptr;
  if (!persistent_) {
    Diagnostics::Error("Stored settings: cannot use " + file.string() + " (" + why +
                       "); settings are kept in memory for this run");
    db_ = OpenInMemory();
  }
}

// Plain sqlite3_close refuses while a statement is open; here each Statement is local to a method,
// so none is left.
StoredSettings::~StoredSettings() { sqlite3_close(db_); }

std::filesystem::path StoredSettings::DefaultPath() {
  if (const char* file = std::getenv("VELLGARD_SETTINGS_DB"); file && *file) return file;
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored: "/data" gives /data/vellgard/settings.db, while "data"
  // falls through to HOME.
  if (data && *data == '/') return std::filesystem::path(data) / "vellgard" / "settings.db";
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : "";
  }
  return std::filesystem::path(home) / ".local" / "share" / "vellgard" / "settings.db";
}

StoredSettings& StoredSettings::Default() {
  // Initialised once even when several threads arrive together. The environment is read at that
  // moment, so later changes to it do not move the store.
  static StoredSettings settings(DefaultPath());
  return settings;
}

// Call with mutex_ held and before the failed statement is finalised: SQLite keeps one latest
// error per connection, and another call could replace it.
void StoredSettings::ReportFailure(std::string_view what) const {
  Diagnostics::Error("Stored settings: " + std::string(what) + " failed in " + file_.string() + ": " +
                     sqlite3_errmsg(db_));
}

// A missing key and a failed read both give nullopt, so getters return their default and HasKey
// says false; only the failure is logged.
std::optional<StoredSettings::Stored> StoredSettings::Read(std::string_view key) const {
  std::lock_guard<std::mutex> guard(mutex_);
  Statement read(db_, "SELECT kind, value FROM settings WHERE key = ?1");
  read.BindText(1, key);
  int rc = read.Step();
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) {
    ReportFailure("reading " + Quoted(key));
    return std::nullopt;
  }
  Stored stored;
  sqlite3_stmt* row = read.Get();
  if (const unsigned char* kind = sqlite3_column_text(row, 0))
    stored.kind = reinterpret_cast<const char*>(kind);
  // Asked before the value is fetched, because the type is undefined once SQLite has converted a
  // column.
  stored.type = sqlite3_column_type(row, 1);
  if (stored.type == SQLITE_INTEGER) stored.integer = sqlite3_column_int64(row, 1);
  if (stored.type == SQLITE_FLOAT) stored.real = sqlite3_column_double(row, 1);
  if (stored.type == SQLITE_TEXT) {
    const unsigned char* text = sqlite3_column_text(row, 1);
    // The byte count keeps text with embedded null bytes whole. It is asked after the text, so it
    // counts the UTF-8 form just fetched.
    stored.text.assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(row, 1));
  }
  return stored;
}

int StoredSettings::GetInt(std::string_view key, int defaultValue) const {
  std::optional<Stored> stored = Read(key);
  // Another kind is an ordinary miss and stays silent; a value that contradicts its own kind is
  // logged below.
  if (!stored || stored->kind != kKindNames[0]) return defaultValue;
  // SQLite integers have 64 bits, so a hand-seeded 2147483648 is one too large and gives the
  // default instead of wrapping.
  if (stored->type != SQLITE_INTEGER || stored->integer < std::numeric_limits<int>::min() ||
      stored->integer > std::numeric_limits<int>::max()) {
    Diagnostics::Error("Stored settings: " + Quoted(key) +
                       " is marked int but holds no 32-bit integer; "
                       "using the default");
    return defaultValue;
  }
  return static_cast<int>(stored->integer);
}

float StoredSettings::GetFloat(std::string_view key, float defaultValue) const {
  std::optional<Stored> stored = Read(key);
  if (!stored || stored->kind != kKindNames[1]) return defaultValue;
  if (stored->type == SQLITE_FLOAT) return static_cast<float>(stored->real);
  // A value seeded by hand as 1 rather than 1.0 is still a number.
  if (stored->type == SQLITE_INTEGER) return static_cast<float>(stored->integer);
  Diagnostics::Error("Stored settings: " + Quoted(key) +
                     " is marked float but holds no number; using the default");
  return defaultValue;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) const {
  std::optional<Stored> stored = Read(key);
  if (!stored || stored->kind != kKindNames[2]) return std::string(defaultValue);
  if (stored->type == SQLITE_TEXT) return stored->text;
  Diagnostics::Error("Stored settings: " + Quoted(key) +
                     " is marked string but holds no text; using the default");
  return std::string(defaultValue);
}

// The callback binds the value as parameter 3 and returns SQLite's result code. The upsert
// replaces the kind with the value, so a key may change type: after SetString and then SetInt,
// GetInt finds the number and GetString gives its default.
template <typename Bind>
void StoredSettings::Write(std::string_view key, Kind kind, Bind bind) {
  std::lock_guard<std::mutex> guard(mutex_);
  Statement write(db_,
                  "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
                  "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  write.BindText(1, key);
  write.BindText(2, kKindNames[static_cast<int>(kind)]);
  if (write.Ok() && bind(write.Get()) == SQLITE_OK && write.Step() == SQLITE_DONE) return;
  ReportFailure("writing " + Quoted(key));
}

void StoredSettings::SetInt(std::string_view key, int value) {
  Write(key, Kind::Int, [value](sqlite3_stmt* s) { return sqlite3_bind_int64(s, 3, value); });
}

void StoredSettings::SetFloat(std::string_view key, float value) {
  // A finite float widens to double exactly, so GetFloat narrows it back to the same value.
  Write(key, Kind::Float, [value](sqlite3_stmt* s) { return sqlite3_bind_double(s, 3, value); });
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
  Write(key, Kind::String, [value](sqlite3_stmt* s) {
    return sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  });
}

bool StoredSettings::HasKey(std::string_view key) const { return Read(key).has_value(); }

// For statements that return no rows, with the key as parameter 1 when given. Deleting a key that
// does not exist also ends in SQLITE_DONE and is no failure.
void StoredSettings::Execute(const char* sql, std::optional<std::string_view> key) const {
  std::lock_guard<std::mutex> guard(mutex_);
  Statement statement(db_, sql);
  if (key) statement.BindText(1, *key);
  if (statement.Step() != SQLITE_DONE) ReportFailure(key ? "deleting " + Quoted(*key) : "deleting every key");
}

void StoredSettings::DeleteKey(std::string_view key) { Execute("DELETE FROM settings WHERE key = ?1", key); }

void StoredSettings::DeleteAll() { Execute("DELETE FROM settings", std::nullopt); }

void StoredSettings::Save() {
  std::lock_guard<std::mutex> guard(mutex_);
  // A passive checkpoint does not wait for readers or writers; what it cannot copy yet stays in
  // the log. The memory store has no log, so it is skipped.
  if (persistent_ &&
      sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK)
    ReportFailure("saving");
}

}  // namespace platform
