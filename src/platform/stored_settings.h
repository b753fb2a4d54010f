#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace platform {

// The device's key-value store of int, float and string values, kept in one SQLite file:
//   settings(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)
// with kind 'int', 'float' or 'string' and the value stored as INTEGER, REAL or TEXT, so the
// file can be read and seeded with the sqlite3 tool. Every write is its own committed
// transaction. A file that cannot be opened or is not a sound database is reported once and
// replaced, for this run, by an empty in-memory store (the file itself is left alone).
// Reading a key with another kind than it was written with gives the default.
class StoredSettings {
 public:
  explicit StoredSettings(const std::filesystem::path& file);
  ~StoredSettings();
  StoredSettings(const StoredSettings&) = delete;
  StoredSettings& operator=(const StoredSettings&) = delete;

  // VELLGARD_SETTINGS_DB when set, else $XDG_DATA_HOME/vellgard/settings.db, else
  // ~/.local/share/vellgard/settings.db.
  static std::filesystem::path DefaultPath();
  const std::filesystem::path& File() const { return file_; }
  // The process-wide store at DefaultPath(), opened on first use.
  static StoredSettings& Default();

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes are already durable; this folds the write-ahead log back into the main file.
  void Save();

  // False when the file could not be used and the values live in memory only.
  bool IsPersistent() const { return persistent_; }

 private:
  enum class Kind { Int, Float, String };
  struct Stored;
  std::optional<Stored> Read(std::string_view key) const;
  template <typename Bind>
  void Write(std::string_view key, Kind kind, Bind bind);
  void Execute(const char* sql, std::optional<std::string_view> key) const;
  void ReportFailure(std::string_view what) const;

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  bool persistent_ = false;
  mutable std::mutex mutex_;
};

}  // namespace platform
