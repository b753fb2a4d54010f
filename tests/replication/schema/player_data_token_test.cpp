#include "schema/player_data_token.h"

#include <gtest/gtest.h>

#include <vector>

#include "replication/bit_reader.h"
#include "replication/bit_writer.h"

namespace Vellgard {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Name "Bo", id "5f1b", token "k1": each a 16-bit count (low byte first) and its bytes.
const Bytes kToken = {0x02, 0x00, 'B', 'o', 0x04, 0x00, '5', 'f', '1', 'b', 0x02, 0x00, 'k', '1'};

TEST(PlayerDataToken, WritesNameThenIdThenOneTimeToken) {
  replication::BitWriter writer;
  PlayerDataToken("Bo", "5f1b", "k1").Write(writer);
  EXPECT_EQ(writer.Bytes(), kToken);
}

TEST(PlayerDataToken, ReadsBackInTheSameOrder) {
  PlayerDataToken read;
  EXPECT_EQ(read.Username, "");
  EXPECT_EQ(read.UserID, "");
  EXPECT_EQ(read.OneTimeToken, "");
  replication::BitReader reader(kToken);
  read.Read(reader);
  EXPECT_EQ(read.Username, "Bo");
  EXPECT_EQ(read.UserID, "5f1b");
  EXPECT_EQ(read.OneTimeToken, "k1");
}

}  // namespace
}  // namespace Vellgard
