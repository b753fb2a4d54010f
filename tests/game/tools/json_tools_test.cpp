/*
 * Writes and reads a small receipt type through the JSON helpers and watches the console for what
 * they log. The receipt's to_json and from_json decide how members map, and ConsoleLines takes
 * over the console sink for as long as it lives. Writing drops nulls and default values unless the
 * settings ask for them, and a failed read gives an empty optional and one log line.
 */
#include "game/tools/json_tools.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/console.h"

namespace Vellgard {
namespace {

struct Receipt {
  std::string Store;
  std::string TransactionID;
  std::optional<std::string> Payload;
  int Quantity = 1;
};

void to_json(nlohmann::json& j, const Receipt& r) {
  j = {{"Store", r.Store}, {"TransactionID", r.TransactionID}, {"Quantity", r.Quantity}};
  // An absent payload is still written as null, so that the serializer settings decide whether it
  // appears.
  j["Payload"] = r.Payload ? nlohmann::json(*r.Payload) : nlohmann::json(nullptr);
}

void from_json(const nlohmann::json& j, Receipt& r) {
  // Store is required: at() throws when it is absent, and get_to throws when it is not a string.
  // The other members may be absent.
  j.at("Store").get_to(r.Store);
  r.TransactionID = j.value("TransactionID", "");
  if (j.contains("Payload") && !j["Payload"].is_null()) r.Payload = j["Payload"].get<std::string>();
  r.Quantity = j.value("Quantity", 1);
}

class ConsoleLines {
 public:
  ConsoleLines() {
    previous_ = engine::Console::SetSink(
        [this](engine::Console::Kind, std::string_view text, std::string_view) { lines.emplace_back(text); });
  }
  // Puts the earlier sink back; otherwise the console would keep calling into a dead object.
  ~ConsoleLines() { engine::Console::SetSink(std::move(previous_)); }
  std::vector<std::string> lines;

 private:
  engine::Console::Sink previous_;
};

TEST(JsonTools, WritesWithoutNullsAndDefaultsAndNothingForAMissingObject) {
  ConsoleLines console;
  const Receipt receipt{"GooglePlay", "", std::nullopt, 3};
  EXPECT_EQ(JSONTools::ToJson(&receipt), R"({"Quantity":3,"Store":"GooglePlay"})");
  EXPECT_EQ(JSONTools::ToJson(&receipt, JsonSerializerSettings{true, true}),
            R"({"Payload":null,"Quantity":3,"Store":"GooglePlay","TransactionID":""})");
  EXPECT_EQ(JSONTools::ToJson<Receipt>(nullptr), "");
  EXPECT_TRUE(console.lines.empty());
}

TEST(JsonTools, ReadsMissingMembersAsDefaults) {
  const auto read = JSONTools::JsonToObject<Receipt>(R"({"Store":"GooglePlay","Payload":"abc"})");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->Payload, "abc");
  EXPECT_EQ(read->Quantity, 1);
}

TEST(JsonTools, AFailedReadLogsItsLengthButNeverTheText) {
  // The first text breaks off inside a string and fails in parsing; the second parses, but its
  // Store is a number and fails in from_json.
  const std::string secret = R"({"Store":"GooglePlay","Payload":"SECRET-RECEIPT-SIGNATURE)";
  const std::string wrongType = R"({"Store":42,"Payload":"SECRET-RECEIPT-SIGNATURE"})";
  for (const auto& text : {secret, wrongType}) {
    ConsoleLines console;
    EXPECT_FALSE(JSONTools::JsonToObject<Receipt>(text).has_value());
    ASSERT_EQ(console.lines.size(), 1u);
    EXPECT_EQ(console.lines[0].rfind("InvalidJSON ", 0), 0u) << console.lines[0];
    EXPECT_EQ(console.lines[0].find("SECRET"), std::string::npos) << console.lines[0];
    EXPECT_NE(console.lines[0].find(std::to_string(text.size()) + " bytes"), std::string::npos) << console.lines[0];
  }
}

}  // namespace
}  // namespace Vellgard
