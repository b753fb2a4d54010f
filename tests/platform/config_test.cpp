/*
 * Loads configuration files from a temporary folder and checks the values, fallbacks and errors
 * that result. Several tests start from ValidDocument, change or add keys, write the text through
 * LoadText and look at the errors gathered by a DiagnosticsCapture. A bad file or value is
 * reported once and replaced by its default, while the other keys keep what the file says. The
 * last tests set environment variables to choose the path and the headless mode, and put the old
 * values back afterwards.
 */
#include "platform/config.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/url_opener.h"
#include "support/diagnostics_capture.h"
#include "support/temp_dir.h"

namespace {

// A complete, valid file; cases change one key.
nlohmann::json ValidDocument() {
  // The port is 9000 and not the default 7878, so a value that was read can be told from one that
  // fell back.
  return {{"rootAddressLookupUrl", "https://root.test.invalid/getHostIP.php"},
          {"rootPort", 9000},
          {"publicAddressUrl", "https://echo.test.invalid/"},
          {"caFile", "certs/ca.pem"},
          {"aesSalt", "abcdefgh123456"},
          {"privacyPolicyUrl", "https://pages.test.invalid/privacy"},
          {"storePageUrl", "https://pages.test.invalid/store"},
          {"ratingPageUrl", "https://pages.test.invalid/rate"}};
}

class ConfigTest : public ::testing::Test {
 protected:
  // Uses the same file name for each call, so a later text replaces the earlier one.
  platform::Config LoadText(const std::string& text) {
    return platform::Config::Load(dir_.Write("config.json", text));
  }
  support::TempDir dir_;
  // Gathers errors for the whole test. Loops that count errors per case open a capture of their
  // own, so that counts do not add up.
  support::DiagnosticsCapture capture_;
};

TEST_F(ConfigTest, ShippedFileIsCompleteAndValid) {
  platform::Config config =
      platform::Config::Load(std::filesystem::path(VELLGARD_SOURCE_DIR) / "content/config.json");
  // Errors()[0] is evaluated only when the expectation fails, and then the list has an entry.
  EXPECT_TRUE(capture_.Errors().empty()) << capture_.Errors()[0];
  EXPECT_EQ(config.RootPort(), 7878);
  const std::string& lookup = config.RootAddressLookupUrl();
  EXPECT_TRUE(lookup.starts_with("https://")) << lookup;
  EXPECT_TRUE(lookup.ends_with("/getHostIP.php")) << lookup;
  EXPECT_EQ(config.AesSalt().size(), 14u);
  // A file without a CA file setting is still complete: no error was reported above.
  EXPECT_FALSE(config.CaFile().has_value());
  // Every page the client opens or fetches is a web address the opener accepts.
  for (const char* key : {"rootAddressLookupUrl", "publicAddressUrl", "privacyPolicyUrl", "storePageUrl",
                          "ratingPageUrl", "crossPromotionMusicUrl", "crossPromotionVideoUrl"})
    EXPECT_TRUE(platform::UrlOpener::IsWebAddress(config.Get(key, ""))) << key;
}

TEST_F(ConfigTest, ReadsEveryKnownKey) {
  platform::Config config = LoadText(ValidDocument().dump());
  EXPECT_TRUE(capture_.Errors().empty());
  EXPECT_EQ(config.RootAddressLookupUrl(), "https://root.test.invalid/getHostIP.php");
  EXPECT_EQ(config.RootPort(), 9000);
  EXPECT_EQ(config.PublicAddressUrl(), "https://echo.test.invalid/");
  // A relative path is taken from the folder of the config file, not from the working directory.
  // No such file exists here, and loading does not complain about it.
  EXPECT_EQ(config.CaFile(), dir_ / "certs/ca.pem");
  EXPECT_EQ(config.AesSalt(), "abcdefgh123456");
  EXPECT_EQ(config.PrivacyPolicyUrl(), "https://pages.test.invalid/privacy");
  EXPECT_EQ(config.StorePageUrl(), "https://pages.test.invalid/store");
  EXPECT_EQ(config.RatingPageUrl(), "https://pages.test.invalid/rate");
}

// The expected addresses come from a default-constructed Config, so they are not repeated here;
// the port and the salt are fixed by value.
void ExpectDefaults(const platform::Config& config) {
  const platform::Config defaults;
  EXPECT_EQ(config.RootAddressLookupUrl(), defaults.RootAddressLookupUrl());
  EXPECT_EQ(config.RootPort(), 7878);
  EXPECT_EQ(config.PublicAddressUrl(), defaults.PublicAddressUrl());
  EXPECT_FALSE(config.CaFile().has_value());
  EXPECT_EQ(config.AesSalt(), "");
  EXPECT_EQ(config.StorePageUrl(), defaults.StorePageUrl());
}

TEST_F(ConfigTest, MissingOrMalformedFileGivesOneErrorNamingItThenDefaults) {
  // No file, an empty file, JSON that breaks off, and two texts that are valid JSON but not
  // objects. One error is expected for the whole file, not one for each key it fails to provide.
  const std::optional<std::string> cases[] = {std::nullopt, "", "{\"rootPort\": 9000,", "[1, 2]", "\"text\""};
  for (const std::optional<std::string>& text : cases) {
    SCOPED_TRACE(text.value_or("(no file)"));
    support::DiagnosticsCapture capture;
    std::filesystem::path file = dir_ / "config.json";
    // Removes what the case before wrote, so the case without a file does not depend on its place
    // in the list.
    std::filesystem::remove(file);
    if (text) dir_.Write("config.json", *text);
    platform::Config config = platform::Config::Load(file);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find(file.string()), std::string::npos) << capture.Errors()[0];
    ExpectDefaults(config);
  }
}

// Changes one key of a valid document at a time, so the single error and the single default can be
// traced to that key.
TEST_F(ConfigTest, BadValueGivesOneErrorNamingKeyAndFileThenThatDefault) {
  using Check = bool (*)(const platform::Config&);
  const Check portDefault = [](const platform::Config& c) { return c.RootPort() == 7878; };
  const Check saltEmpty = [](const platform::Config& c) { return c.AesSalt().empty(); };
  struct Case {
    const char* key;
    nlohmann::json value;  // null removes the key
    Check holdsDefault;
  };
  // A port has to be a whole number up to 65535, which rules out text, 70000 and 12.5. "fourteen
  // chars" has the 14 characters a salt needs but contains a space, so the right length alone is
  // not enough. Leaving out a required key counts as an error too.
  const Case cases[] = {
      {"rootPort", "7878", portDefault},
      {"rootPort", 70000, portDefault},
      {"rootPort", 12.5, portDefault},
      {"rootPort", nullptr, portDefault},
      {"aesSalt", "short", saltEmpty},
      {"aesSalt", "fourteen chars", saltEmpty},
      {"aesSalt", nullptr, saltEmpty},
      {"caFile", 5, [](const platform::Config& c) { return !c.CaFile().has_value(); }},
      {"rootAddressLookupUrl", true,
       [](const platform::Config& c) {
         return c.RootAddressLookupUrl() == platform::Config().RootAddressLookupUrl();
       }},
      {"storePageUrl", nullptr,
       [](const platform::Config& c) { return c.StorePageUrl() == platform::Config().StorePageUrl(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
    nlohmann::json document = ValidDocument();
    if (c.value.is_null()) {
      document.erase(c.key);
    } else {
      document[c.key] = c.value;
    }
    support::DiagnosticsCapture capture;
    platform::Config config = LoadText(document.dump());
    ASSERT_EQ(capture.Errors().size(), 1u);
    // Looks for the key together with its quotes, so the bare word elsewhere in the message does
    // not count.
    EXPECT_NE(capture.Errors()[0].find(std::string("\"") + c.key + "\""), std::string::npos)
        << capture.Errors()[0];
    EXPECT_NE(capture.Errors()[0].find(config.File().string()), std::string::npos) << capture.Errors()[0];
    EXPECT_TRUE(c.holdsDefault(config));
    // An untouched key keeps the value from the file: one bad entry does not discard the others.
    EXPECT_EQ(config.PrivacyPolicyUrl(), "https://pages.test.invalid/privacy");
  }
}

TEST_F(ConfigTest, GenericGetterChecksTypesAndReportsEachKeyOnce) {
  nlohmann::json document = ValidDocument();
  document["flag"] = true;
  document["count"] = -3;
  document["ratio"] = 0.25;
  document["name"] = "x";
  // 2 to the power of 40 does not fit a 32-bit int, so reading it as one has to give the fallback
  // and not a cut-off number.
  document["huge"] = 1ll << 40;
  platform::Config config = LoadText(document.dump());
  EXPECT_TRUE(config.Get("flag", false));
  EXPECT_EQ(config.Get("count", 0), -3);
  EXPECT_EQ(config.Get("ratio", 0.0), 0.25);
  // A whole number may be read as a double. The reverse, 0.25 read as an int, is refused further
  // down.
  EXPECT_EQ(config.Get("count", 0.0), -3.0);
  EXPECT_EQ(config.Get("name", ""), "x");
  // A missing key gives the caller's fallback without an error, unlike a key of the wrong type.
  EXPECT_EQ(config.Get("absent", 11), 11);
  EXPECT_TRUE(capture_.Errors().empty());

  EXPECT_EQ(config.Get("name", 4), 4);
  EXPECT_EQ(config.Get("name", 4), 4);
  EXPECT_EQ(config.Get("huge", 5), 5);
  EXPECT_EQ(config.Get("ratio", 6), 6);
  EXPECT_EQ(config.Get<std::string>("flag", "no"), "no");
  // Five reads were refused but four keys are involved: "name" was asked for twice as a number and
  // reported once.
  EXPECT_EQ(capture_.Errors().size(), 4u);
}

// Restores one variable of the environment.
class EnvVar {
 public:
  // Keeps the name's pointer without copying the text, so the name must outlive the object, as a
  // string literal does. The value is copied, because the memory behind getenv's result may change
  // once the variable is set.
  explicit EnvVar(const char* name) : name_(name) {
    if (const char* value = getenv(name)) saved_ = value;
  }
  // A variable that was unset before is removed again, which is not the same as setting it to an
  // empty text.
  ~EnvVar() { saved_ ? setenv(name_, saved_->c_str(), 1) : unsetenv(name_); }
  void Set(const char* value) { value ? setenv(name_, value, 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(ConfigPath, EnvironmentReplacesTheFileFoundFromTheExecutable) {
  // Restores the variable when the test ends, even if an assertion leaves it early.
  EnvVar config("VELLGARD_CONFIG");
  config.Set("/elsewhere/mine.json");
  EXPECT_EQ(platform::Config::DefaultPath(), "/elsewhere/mine.json");
  config.Set(nullptr);
  // The test executable lives in a build folder, inside the checkout or anywhere else.
  EXPECT_EQ(platform::Config::DefaultPath(),
            std::filesystem::path(VELLGARD_SOURCE_DIR) / "content/config.json");
}

TEST(ConfigPath, HeadlessOnlyWhenTheVariableIsOne) {
  EnvVar headless("VELLGARD_HEADLESS");
  const std::pair<const char*, bool> cases[] = {{"1", true}, {"0", false}, {"yes", false}, {nullptr, false}};
  for (const auto& [value, expected] : cases) {
    // The null in the last case unsets the variable, so absence is tested as well as other values.
    headless.Set(value);
    EXPECT_EQ(platform::Config::Headless(), expected) << (value ? value : "(unset)");
  }
}

}  // namespace
