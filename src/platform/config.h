#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The client's configuration file (JSON object): endpoints, ports, page addresses and shared
// settings. Reading never fails: a missing or malformed file, or a key of the wrong type, is
// reported in one error line naming the file and key, and the built-in default is used.
class Config {
 public:
  // Every value at its built-in default, no file behind it.
  Config();
  ~Config();
  Config(Config&&) noexcept;
  Config& operator=(Config&&) noexcept;

  static Config Load(const std::filesystem::path& file);
  // VELLGARD_CONFIG when set; otherwise config.json of ContentFolder().
  static std::filesystem::path DefaultPath();
  // The content folder fixed at configure time: the installed data folder for a program
  // that runs from the installed binary folder, else the checkout's content/.
  static std::filesystem::path ContentFolder();
  // The process-wide configuration, loaded from DefaultPath() on first use.
  static const Config& Default();
  // VELLGARD_HEADLESS=1: run on the null backend, no window and no sound.
  static bool Headless();

  const std::filesystem::path& File() const { return file_; }

  // "rootAddressLookupUrl": the page whose body is the root server's address.
  const std::string& RootAddressLookupUrl() const { return rootAddressLookupUrl_; }
  // "rootPort": the root master server's port, 1 to 65535.
  int RootPort() const { return rootPort_; }
  // "publicAddressUrl": the page that echoes the device's public address.
  const std::string& PublicAddressUrl() const { return publicAddressUrl_; }
  // "caFile": a PEM bundle trusted for HTTPS besides the system's; relative to the file's folder.
  const std::optional<std::filesystem::path>& CaFile() const { return caFile_; }
  // "aesSalt": the 14-character key-derivation salt shared with the servers; empty when unset.
  const std::string& AesSalt() const { return aesSalt_; }
  const std::string& PrivacyPolicyUrl() const { return privacyPolicyUrl_; }
  const std::string& StorePageUrl() const { return storePageUrl_; }
  const std::string& RatingPageUrl() const { return ratingPageUrl_; }

  // Any further key, for T in bool, int, double and std::string. A missing key gives the
  // fallback quietly; a key of another type gives it after one error line.
  template <typename T>
  T Get(std::string_view key, T fallback) const;
  std::string Get(std::string_view key, const char* fallback) const {
    return Get<std::string>(key, fallback);
  }

 private:
  struct Document;
  explicit Config(const std::filesystem::path& file);
  void ReadKnownKeys();
  void ReportWrongType(std::string_view key, std::string_view expected) const;

  std::filesystem::path file_;
  std::unique_ptr<Document> document_;
  std::string rootAddressLookupUrl_;
  int rootPort_;
  std::string publicAddressUrl_;
  std::optional<std::filesystem::path> caFile_;
  std::string aesSalt_;
  std::string privacyPolicyUrl_;
  std::string storePageUrl_;
  std::string ratingPageUrl_;
};

}  // namespace platform
