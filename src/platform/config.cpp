/*
 * Reads the program's settings from a JSON file on top of built-in defaults. The constructor sets
 * the defaults first, so an unreadable or malformed file still leaves a usable object.
 * ReadKnownKeys then copies the known settings into fields, and Get serves other keys straight
 * from the parsed document. A value of the wrong type is reported and replaced by the default, not
 * treated as fatal.
 */
#include "platform/config.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <system_error>

#include "platform/diagnostics.h"

namespace platform {

// Kept behind a pointer, so that Config can be moved although a mutex cannot. The mutex guards the
// set of reported keys, which const readers add to; the JSON itself is not changed after loading.
struct Config::Document {
  nlohmann::json root = nlohmann::json::object();
  bool fromFile = false;
  mutable std::mutex mutex;
  mutable std::set<std::string, std::less<>> reported;
};

namespace {

// Ties each supported type to its check and to the wording of its error. There is no implicit
// conversion: a quoted "5" is not a number.
template <typename T>
struct Kind;
template <>
struct Kind<bool> {
  static constexpr const char* kExpected = "true or false";
  static std::optional<bool> From(const nlohmann::json& v) {
    return v.is_boolean() ? std::optional<bool>(v.get<bool>()) : std::nullopt;
  }
};
template <>
struct Kind<int> {
  static constexpr const char* kExpected = "a whole number";
  static std::optional<int> From(const nlohmann::json& v) {
    // The parser stores non-negative numbers as unsigned and negative ones as signed, so each is
    // checked in its own type before narrowing. 3000000000 is refused rather than wrapped, and so
    // is 1.0, which is stored as floating point.
    if (v.is_number_unsigned()) {
      auto n = v.get<std::uint64_t>();
      if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(n);
    } else if (v.is_number_integer()) {
      auto n = v.get<std::int64_t>();
      if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
        return static_cast<int>(n);
    }
    return std::nullopt;
  }
};
template <>
struct Kind<double> {
  static constexpr const char* kExpected = "a number";
  static std::optional<double> From(const nlohmann::json& v) {
    return v.is_number() ? std::optional<double>(v.get<double>()) : std::nullopt;
  }
};
template <>
struct Kind<std::string> {
  static constexpr const char* kExpected = "a text";
  static std::optional<std::string> From(const nlohmann::json& v) {
    return v.is_string() ? std::optional<std::string>(v.get<std::string>()) : std::nullopt;
  }
};

bool IsSaltText(const std::string& text) {
  if (text.size() != 14) return false;
  for (unsigned char c : text)
    if (!std::isalnum(c) || c > 127) return false;
  return true;
}

std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

}  // namespace

Config::Config()
    : document_(std::make_unique<Document>()),
      rootAddressLookupUrl_("https://root.vellgard.invalid/getHostIP.php"),
      rootPort_(7878),
      publicAddressUrl_("https://address.vellgard.invalid/"),
      privacyPolicyUrl_("https://vellgard.example.com/privacy"),
      storePageUrl_("https://store.example.com/vellgard"),
      ratingPageUrl_("https://store.example.com/vellgard/rate") {}

Config::~Config() = default;
// A moved-from Config has no document, so it may be assigned to or destroyed but not read.
Config::Config(Config&&) noexcept = default;
Config& Config::operator=(Config&&) noexcept = default;

Config::Config(const std::filesystem::path& file) : Config() {
  file_ = file;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::error_code ec(errno, std::generic_category());
    Diagnostics::Error("Config: cannot read " + file.string() + " (" + ec.message() +
                       "); using the built-in defaults");
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // With exceptions turned off, malformed text yields a discarded value, which is tested next.
  nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Diagnostics::Error("Config: " + file.string() + " is not a JSON object" +
                       (root.is_discarded() ? " (malformed JSON)" : "") + "; using the built-in defaults");
    return;
  }
  document_->root = std::move(root);
  document_->fromFile = true;
  // Must follow the move of root, since it reads through Get.
  ReadKnownKeys();
}

Config Config::Load(const std::filesystem::path& file) { return Config(file); }

std::filesystem::path Config::DefaultPath() {
  if (const char* file = std::getenv("VELLGARD_CONFIG"); file && *file) return file;
  return ContentFolder() / "config.json";
}

std::filesystem::path Config::ContentFolder() {
  std::error_code ec;
  // If either folder cannot be examined the comparison is false, and the build tree's content is
  // used.
  if (std::filesystem::equivalent(ExecutableFolder(), VELLGARD_INSTALL_BIN_DIR, ec))
    return VELLGARD_INSTALL_CONTENT_DIR;
  return VELLGARD_BUILD_CONTENT_DIR;
}

const Config& Config::Default() {
  // Loaded once, on first use; a later change of the environment or the file has no effect on it.
  static const Config config = Load(DefaultPath());
  return config;
}

bool Config::Headless() {
  const char* value = std::getenv("VELLGARD_HEADLESS");
  return value && std::string_view(value) == "1";
}

void Config::ReportWrongType(std::string_view key, std::string_view expected) const {
  std::lock_guard<std::mutex> guard(document_->mutex);
  // Each key is reported once per Config, however often it is read.
  if (!document_->reported.emplace(key).second) return;
  Diagnostics::Error("Config: \"" + std::string(key) + "\" in " + file_.string() + " must be " +
                     std::string(expected) + "; using the default");
}

template <typename T>
T Config::Get(std::string_view key, T fallback) const {
  auto found = document_->root.find(key);
  if (found == document_->root.end()) return fallback;
  if (std::optional<T> value = Kind<T>::From(*found)) return std::move(*value);
  ReportWrongType(key, Kind<T>::kExpected);
  return fallback;
}

// The template's body is in this file, so a further type needs both a Kind specialisation and a
// line here to link.
template bool Config::Get<bool>(std::string_view, bool) const;
template int Config::Get<int>(std::string_view, int) const;
template double Config::Get<double>(std::string_view, double) const;
template std::string Config::Get<std::string>(std::string_view, std::string) const;

void Config::ReadKnownKeys() {
  // A missing key is reported but does not stop the loading. The optional caFile is left out of
  // the list.
  for (const char* key : {"rootAddressLookupUrl", "rootPort", "publicAddressUrl", "aesSalt",
                          "privacyPolicyUrl", "storePageUrl", "ratingPageUrl"})
    if (!document_->root.contains(key))
      Diagnostics::Error("Config: " + file_.string() + " has no \"" + key + "\"; using the default");

  rootAddressLookupUrl_ = Get("rootAddressLookupUrl", rootAddressLookupUrl_);
  int port = Get("rootPort", rootPort_);
  // A number outside the range, such as 70000, is reported and the default port stays.
  if (port >= 1 && port <= 65535)
    rootPort_ = port;
  else
    ReportWrongType("rootPort", "a port from 1 to 65535");
  publicAddressUrl_ = Get("publicAddressUrl", publicAddressUrl_);
  std::string caFile = Get("caFile", std::string());
  // A relative path counts from the config file's folder, not the working directory; an absolute
  // one replaces it.
  if (!caFile.empty()) caFile_ = file_.parent_path() / caFile;
  std::string salt = Get("aesSalt", std::string());
  if (IsSaltText(salt))
    aesSalt_ = salt;
  else if (!salt.empty())
    ReportWrongType("aesSalt", "14 ASCII letters and digits");
  privacyPolicyUrl_ = Get("privacyPolicyUrl", privacyPolicyUrl_);
  storePageUrl_ = Get("storePageUrl", storePageUrl_);
  ratingPageUrl_ = Get("ratingPageUrl", ratingPageUrl_);
}

}  // namespace platform
