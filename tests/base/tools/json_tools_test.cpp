/*
 * Writes and reads a small Receipt through JSONTools, using conversion functions defined here.
 * Writing leaves out nulls and defaults unless the settings keep them, reading fills in absent
 * members, and a failed read returns no object and logs one line without the content.
 */
#include "base/tools/json_tools.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/console_capture.h"

namespace Vellgard {
namespace {

struct Receipt {
  std::string Store;
  std::string TransactionID;
  std::optional<std::string> Payload;
  int Quantity = 1;
};

// The JSON library finds to_json and from_json by the namespace of their argument, so they must
// stay in the same one as Receipt.
void to_json(nlohmann::json& j, const Receipt& r) {
  j = {{"Store", r.Store}, {"TransactionID", r.TransactionID}, {"Quantity", r.Quantity}};
  j["Payload"] = r.Payload ? nlohmann::json(*r.Payload) : nlohmann::json(nullptr);
}

void from_json(const nlohmann::json& j, Receipt& r) {
  // Store is the one required member: at() throws if it is absent, and get_to() throws if it is
  // not a string.
  j.at("Store").get_to(r.Store);
  r.TransactionID = j.value("TransactionID", "");
  // On a const object, operator[] must not be used with an absent key, so contains() has to come
  // first.
  if (j.contains("Payload") && !j["Payload"].is_null()) r.Payload = j["Payload"].get<std::string>();
  r.Quantity = j.value("Quantity", 1);
}

TEST(JsonTools, WritesWithoutNullsAndDefaultsAndNothingForAMissingObject) {
  vellgard_test::ConsoleCapture console;
  const Receipt receipt{"GooglePlay", "", std::nullopt, 3};
  // Payload is null and TransactionID is empty, so both are left out. The library sorts keys,
  // which puts Quantity before Store.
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
  const std::string secret = R"({"Store":"GooglePlay","Payload":"SECRET-RECEIPT-SIGNATURE)";
  const std::string wrongType = R"({"Store":42,"Payload":"SECRET-RECEIPT-SIGNATURE"})";
  // The first text breaks off inside a string and fails in the parser, the second is valid JSON
  // but fails in from_json on the number 42. The library's own parse errors can quote the input,
  // so both ways need the check.
  for (const auto& text : {secret, wrongType}) {
    vellgard_test::ConsoleCapture console;
    EXPECT_FALSE(JSONTools::JsonToObject<Receipt>(text).has_value());
    ASSERT_EQ(console.lines.size(), 1u);
    const std::string& line = console.lines[0].text;
    // rfind with position 0 can match only at the very start of the line.
    EXPECT_EQ(line.rfind("InvalidJSON ", 0), 0u) << line;
    EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    EXPECT_NE(line.find(std::to_string(text.size()) + " bytes"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace Vellgard
