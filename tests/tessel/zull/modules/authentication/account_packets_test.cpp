#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tessel/zull/modules/authentication/packets/account_info_packet.h"
#include "tessel/zull/modules/authentication/packets/peer_account_info_packet.h"
#include "tessel/zull/modules/authentication/zull_auth_client.h"

namespace Tessel::MasterServer {
namespace {

TEST(AccountPackets, AccountInfoWithoutPropertiesWritesLengthZeroAndReadsBackEmpty) {
  AccountInfoPacket info;
  info.UserID = "u";
  info.Username = "n";
  info.AccountType = 1;
  info.IsEmailConfirmed = true;
  const std::vector<uint8_t> expected{0, 1, 'u', 0, 1, 'n', 0, 0, 0, 1, 1, 0, 0, 0, 0};
  EXPECT_EQ(info.ToBytes(), expected);
  AccountInfoPacket read;
  Networking::SerializablePacket::FromBytes(expected, read);
  EXPECT_EQ(read.Username, "n");
  EXPECT_TRUE(read.IsEmailConfirmed);
  ASSERT_TRUE(read.Properties.has_value());
  EXPECT_EQ(read.Properties->Count(), 0u);
}

TEST(AccountPackets, PeerAccountInfoBytesAndText) {
  PeerAccountInfoPacket info;
  info.PeerId = 258;
  info.Username = "ab";
  Networking::StringDictionary properties;
  properties.Set("k", "v");
  info.Properties = properties;
  const std::vector<uint8_t> expected{0, 0, 1, 2, 0, 2, 'a', 'b', 0, 0, 0, 10, 0, 0, 0, 1, 0, 1, 'k', 0, 1, 'v'};
  EXPECT_EQ(info.ToBytes(), expected);
  EXPECT_EQ(info.ToString().rfind("[Peer account info: Peer ID: 258, Username: ab, Properties: ", 0), 0u);
}

TEST(AccountPackets, LoginDictionaryKeepsItsOrder) {
  const auto data = ZullAuthClient::LoginData("id", "gp", "1.2", "hash");
  std::vector<std::string> keys;
  for (const auto& [key, value] : data) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"userid", "playGamesID", "version", "versionHash", "IP", "platform",
                                            "model", "screenSize"}));
  EXPECT_EQ(*data.Find("platform"), "Android");
  EXPECT_NE(data.Find("screenSize")->find('x'), std::string::npos);
}

}  // namespace
}  // namespace Tessel::MasterServer
