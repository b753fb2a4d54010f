/*
 * These tests check a key-value settings store kept in a SQLite file: that values, kinds and
 * deletes last, that unusable files are left alone, and where the default file lies. Most of them
 * write through one StoredSettings, let it close, and read through a second one, so that a value
 * can only have come from the disk. RawDb opens the same file without the store, to look at the
 * rows or to plant rows and damage. DiagnosticsCapture counts the error lines, and has to exist
 * before the call whose errors are counted.
 */
#include "platform/stored_settings.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "support/diagnostics_capture.h"
#include "support/temp_dir.h"

namespace {

using Row = std::tuple<std::string, std::string, std::string>;  // key, kind, typeof(value)

// Reads and writes the file the way the sqlite3 tool would, beside the store.
class RawDb {
 public:
  // SQLite creates the file if it is missing, which the tests use to build foreign databases. The
  // folder has to exist already.
  explicit RawDb(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
  ~RawDb() { sqlite3_close(db_); }
  void Exec(const std::string& sql) {
    char* error = nullptr;
    // ASSERT_EQ needs a function that returns void and leaves just this function, so a caller
    // carries on after a failed statement.
    ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  }
  // Gives the rows as text, with SQL NULL as "NULL". SQLite converts numbers to text here, so a
  // query has to ask for typeof(value) to tell 12 from '12'.
  std::vector<std::vector<std::string>> Query(const std::string& sql) {
    std::vector<std::vector<std::string>> rows;
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
        const unsigned char* text = sqlite3_column_text(stmt, i);
        row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
      }
      rows.push_back(row);
    }
    sqlite3_finalize(stmt);
    return rows;
  }

 private:
  sqlite3* db_ = nullptr;
};

class StoredSettingsTest : public ::testing::Test {
 protected:
  support::TempDir dir_;
  // Built from dir_, so it has to be declared after it.
  std::filesystem::path file_ = dir_ / "data" / "settings.db";
};

// The player id key of the game, with its long tail, and a key that would break quoted SQL.
const std::string kPlayerIdKey = "degxqisyrurdkxhachobl50xhkmmljxyOYB";
const std::string kHostileKey = "x'); DROP TABLE settings; --";

// The first store is closed at the end of its block, before the second one opens the file. The key
// "overwritten" changes from int to string, which must leave one row with the new kind and value.
TEST_F(StoredSettingsTest, ValuesSurviveReopeningWithTheirKinds) {
  {
    platform::StoredSettings settings(file_);
    ASSERT_TRUE(settings.IsPersistent());
    settings.SetInt("volume.steps", -42);
    settings.SetFloat("volume.music", 0.1f);
    settings.SetString(kPlayerIdKey, "65f0c0ffee00000000000001");
    settings.SetString(kHostileKey, "ü \"quoted\"\nline");
    settings.SetInt("overwritten", 1);
    settings.SetString("overwritten", "now text");
  }
  platform::StoredSettings settings(file_);
  EXPECT_EQ(settings.GetInt("volume.steps"), -42);
  // Exact comparison is right here: a float widened to SQLite's 8-byte real and narrowed again
  // gives the same float, even for 0.1f.
  EXPECT_EQ(settings.GetFloat("volume.music"), 0.1f);
  EXPECT_EQ(settings.GetString(kPlayerIdKey), "65f0c0ffee00000000000001");
  EXPECT_EQ(settings.GetString(kHostileKey), "ü \"quoted\"\nline");
  EXPECT_EQ(settings.GetString("overwritten"), "now text");
  // The int written first is gone, so asking for an int gives the passed default 7.
  EXPECT_EQ(settings.GetInt("overwritten", 7), 7);

  RawDb raw(file_);
  // SQLite keeps the text of the CREATE statement, so this fixes the table's layout down to its
  // spacing. The value column has no declared type, so SQLite stores what it is given without
  // converting it.
  EXPECT_EQ(raw.Query("SELECT sql FROM sqlite_master WHERE type = 'table'"),
            (std::vector<std::vector<std::string>>{
                {"CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)"}}));
  // The kind column and the storage class have to agree: int with integer, float with real, string
  // with text. Rows come in byte order of the keys, which puts the hostile key, starting with x,
  // last.
  EXPECT_EQ(raw.Query("SELECT key, kind, typeof(value) FROM settings ORDER BY key"),
            (std::vector<std::vector<std::string>>{{kPlayerIdKey, "string", "text"},
                                                   {"overwritten", "string", "text"},
                                                   {"volume.music", "float", "real"},
                                                   {"volume.steps", "int", "integer"},
                                                   {kHostileKey, "string", "text"}}));
}

TEST_F(StoredSettingsTest, EachWriteIsCommittedBeforeTheCallReturns) {
  // The writer dies right after its calls: no destructor, no Save, no close.
  pid_t writer = fork();
  // The store is opened in the child, after the fork, because an SQLite connection must not be
  // carried across one.
  if (writer == 0) {
    platform::StoredSettings settings(file_);
    settings.SetInt("first", 1);
    settings.SetString("second", "two");
    // Unlike a return, this also keeps the child from running on into the rest of the test program
    // and removing the shared temporary folder.
    _exit(0);
  }
  int status = 0;
  // The writer has to be gone before the file is opened again, or the reads could race with its
  // writes.
  ASSERT_EQ(waitpid(writer, &status, 0), writer);
  platform::StoredSettings settings(file_);
  EXPECT_EQ(settings.GetInt("first"), 1);
  EXPECT_EQ(settings.GetString("second"), "two");
}

TEST_F(StoredSettingsTest, ReadingWithAnotherKindOrAMissingKeyGivesTheDefault) {
  platform::StoredSettings settings(file_);
  settings.SetInt("i", 5);
  settings.SetFloat("f", 2.5f);
  settings.SetString("s", "7");
  // An empty optional means that this getter has to give its default. The defaults -1, -1.5f and
  // "default" differ from the stored values, so a default can't pass for a hit.
  struct Case {
    const char* key;
    std::optional<int> asInt;
    std::optional<float> asFloat;
    std::optional<std::string> asString;
  };
  // No kind is converted to another: the int 5 is not read as 5.0f, and the string "7" is not
  // parsed as a number.
  const Case cases[] = {{"i", 5, {}, {}}, {"f", {}, 2.5f, {}}, {"s", {}, {}, "7"}, {"missing", {}, {}, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(settings.GetInt(c.key, -1), c.asInt.value_or(-1));
    EXPECT_EQ(settings.GetFloat(c.key, -1.5f), c.asFloat.value_or(-1.5f));
    EXPECT_EQ(settings.GetString(c.key, "default"), c.asString.value_or("default"));
    // HasKey asks about the key alone, whatever its kind.
    EXPECT_EQ(settings.HasKey(c.key), std::string_view(c.key) != "missing");
  }
  // Without a default argument, a missing key gives zero or an empty string.
  EXPECT_EQ(settings.GetInt("missing"), 0);
  EXPECT_EQ(settings.GetFloat("missing"), 0.0f);
  EXPECT_EQ(settings.GetString("missing"), "");
}

// Three stores follow one another on the same file: the second must see the single delete of the
// first, and the third the DeleteAll of the second. Deleting a key that does not exist must leave
// the others alone.
TEST_F(StoredSettingsTest, DeletesAreDurable) {
  {
    platform::StoredSettings settings(file_);
    for (const char* key : {"a", "b", "c"}) settings.SetInt(key, 1);
    settings.DeleteKey("b");
    settings.DeleteKey("never there");
  }
  {
    platform::StoredSettings settings(file_);
    EXPECT_TRUE(settings.HasKey("a"));
    EXPECT_FALSE(settings.HasKey("b"));
    EXPECT_TRUE(settings.HasKey("c"));
    settings.DeleteAll();
  }
  platform::StoredSettings settings(file_);
  EXPECT_FALSE(settings.HasKey("a"));
  EXPECT_FALSE(settings.HasKey("c"));
}

TEST_F(StoredSettingsTest, ReadsRowsSeededFromOutside) {
  { platform::StoredSettings created(file_); }
  {
    // The table is there because a store was opened and closed on the file just before. This
    // connection closes at the end of its block, before the next store reads.
    RawDb raw(file_);
    raw.Exec(
        "INSERT INTO settings VALUES ('int', 'int', 12), ('whole float', 'float', 3), "
        "('text', 'string', 'hello'), ('text as int', 'int', '12'), ('too big', 'int', 4294967296)");
  }
  platform::StoredSettings settings(file_);
  support::DiagnosticsCapture capture;
  EXPECT_EQ(settings.GetInt("int"), 12);
  // The row holds the integer 3 under the kind float. A whole number fits a float, so it is read
  // as 3.0f without an error.
  EXPECT_EQ(settings.GetFloat("whole float"), 3.0f);
  EXPECT_EQ(settings.GetString("text"), "hello");
  EXPECT_TRUE(capture.Errors().empty());
  // A row whose value does not fit its kind is reported, not misread.
  EXPECT_EQ(settings.GetInt("text as int", -1), -1);
  // 4294967296 is 2 to the power of 32, so cutting it to 32 bits would give 0. The expected -1
  // shows that the range is checked first. The row above holds '12' as text, which stays text in
  // the untyped column and so is no int.
  EXPECT_EQ(settings.GetInt("too big", -1), -1);
  EXPECT_EQ(capture.Errors().size(), 2u);
}

// The store stays open while the file is copied. Closing it could fold in the log as well, and the
// test would then no longer prove that Save does it.
TEST_F(StoredSettingsTest, SaveFoldsTheLogIntoTheMainFile) {
  platform::StoredSettings settings(file_);
  settings.SetString("k", "v");
  settings.Save();
  // The main file alone, without its write-ahead log, already holds the value.
  std::filesystem::path copy = dir_ / "copy.db";
  std::filesystem::copy_file(file_, copy);
  EXPECT_EQ(RawDb(copy).Query("SELECT value FROM settings WHERE key = 'k'"),
            (std::vector<std::vector<std::string>>{{"v"}}));
}

// Files the store cannot use: each gives one error line and an empty store that still works,
// and the file is left as it was.
TEST_F(StoredSettingsTest, UnusableFileGivesOneErrorAndAnEmptyMemoryStore) {
  // The 15 characters repeated 512 times give 7680 bytes.
  std::string garbage;
  for (int i = 0; i < 512; ++i) garbage += "not a database ";
  // A real store whose later pages were overwritten: the header still looks right.
  std::filesystem::path damaged = dir_ / "damaged.db";
  {
    // 2000 rows with values of 100 characters fill far more than the pages patched below, so the
    // garbage lands inside the table's data. The connection has to be closed before the patch, so
    // that all pages are in the main file.
    RawDb raw(damaged);
    raw.Exec("CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)");
    raw.Exec(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
        "INSERT INTO settings SELECT 'key' || i, 'string', printf('%0100d', i) FROM n");
  }
  {
    // Opening for both reading and writing keeps the content; writing alone would empty the file.
    // The garbage starts at byte 12288, the fourth page at 4096 bytes a page, and substr stops at
    // the 7680 bytes there are.
    std::fstream patch(damaged, std::ios::in | std::ios::out | std::ios::binary);
    patch.seekp(4096 * 3);
    patch << garbage.substr(0, 4096 * 4);
  }
  // Other programs' databases, sound as such.
  std::filesystem::path other = dir_ / "other.db";
  RawDb(other).Exec("CREATE TABLE players(id TEXT PRIMARY KEY, name TEXT)");
  std::filesystem::path shaped = dir_ / "shaped.db";
  RawDb(shaped).Exec("CREATE TABLE settings(a, b)");
  struct Case {
    const char* name;
    std::filesystem::path file;
  };
  // The explicit length 16 in the header case keeps the NUL that ends SQLite's signature, so that
  // file passes a look at its first bytes and fails later. The last path lies below a plain file,
  // so no folder can be made for it.
  const Case cases[] = {
      {"another program's database", other},
      {"a settings table of another shape", shaped},
      {"damaged pages", damaged},
      {"garbage", dir_.Write("garbage.db", garbage)},
      {"truncated header", dir_.Write("header.db", std::string("SQLite format 3\0", 16) + garbage)},
      {"folder", dir_ / "folder.db"},
      {"parent is a file", dir_.Write("plain", "x") / "settings.db"},
  };
  std::filesystem::create_directory(dir_ / "folder.db");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stays empty for the folder and for the path below a file, which have no content to compare;
    // the check at the end of the loop skips them.
    std::string before;
    if (std::filesystem::is_regular_file(c.file))
      before = (std::ostringstream() << std::ifstream(c.file).rdbuf()).str();
    support::DiagnosticsCapture capture;
    platform::StoredSettings settings(c.file);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find(c.file.string()), std::string::npos) << capture.Errors()[0];
    EXPECT_FALSE(settings.IsPersistent());
    EXPECT_FALSE(settings.HasKey("anything"));
    // With the file refused, values live in memory: a write can be read back, and neither it nor
    // Save adds a second error line.
    settings.SetInt("k", 3);
    EXPECT_EQ(settings.GetInt("k"), 3);
    settings.Save();
    EXPECT_EQ(capture.Errors().size(), 1u);
    if (!before.empty()) {
      // Comparing inside EXPECT_TRUE keeps a failure from printing the whole binary file.
      EXPECT_TRUE((std::ostringstream() << std::ifstream(c.file).rdbuf()).str() == before)
          << "the file changed";
    }
  }
}

TEST_F(StoredSettingsTest, ANewStoreAndItsFolderAreTheOwnersAlone) {
  {
    platform::StoredSettings settings(file_);
    settings.SetString(kPlayerIdKey, "5f1e0c2a9b3d4e5f60718293");
  }
  namespace fs = std::filesystem;
  // This is mode 0600 for the file and 0700 for its folder. The mask drops the special bits, such
  // as set-group-id, which a folder can inherit from its parent.
  EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(file_.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
}

// Restores the variables a case changes.
class EnvGuard {
 public:
  // Saves the values and then unsets the variables, so a test starts without them whatever the
  // machine has set. The environment belongs to the whole process, so a value left behind would
  // reach later tests.
  explicit EnvGuard(std::vector<std::string> names) : names_(std::move(names)) {
    for (const std::string& name : names_) {
      const char* value = getenv(name.c_str());
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name.c_str());
    }
  }
  // A variable that was unset is unset again, not set to an empty string. names_ and saved_ match
  // by index.
  ~EnvGuard() {
    for (size_t i = 0; i < names_.size(); ++i)
      saved_[i] ? setenv(names_[i].c_str(), saved_[i]->c_str(), 1) : unsetenv(names_[i].c_str());
  }

 private:
  std::vector<std::string> names_;
  std::vector<std::optional<std::string>> saved_;
};

TEST(StoredSettingsPath, FollowsOverrideThenDataHomeThenHome) {
  struct Case {
    const char* db;
    const char* dataHome;
    const char* expected;
  };
  // The override is used as the whole path, while a data home gets the folder and file name added.
  // A relative XDG_DATA_HOME is passed over, as if unset, and the path under HOME is used.
  const Case cases[] = {
      {"/tmp/x/settings.db", "/data", "/tmp/x/settings.db"},
      {nullptr, "/data", "/data/vellgard/settings.db"},
      {nullptr, "relative/data", "/home/tester/.local/share/vellgard/settings.db"},
      {nullptr, nullptr, "/home/tester/.local/share/vellgard/settings.db"},
  };
  // Has to come before the first setenv, so that it saves the machine's own values.
  EnvGuard guard({"VELLGARD_SETTINGS_DB", "XDG_DATA_HOME", "HOME"});
  setenv("HOME", "/home/tester", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    c.db ? setenv("VELLGARD_SETTINGS_DB", c.db, 1) : unsetenv("VELLGARD_SETTINGS_DB");
    c.dataHome ? setenv("XDG_DATA_HOME", c.dataHome, 1) : unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(platform::StoredSettings::DefaultPath(), c.expected);
  }
}

}  // namespace
