/*
 * Pins the bytes and the printed text of the spawner packets and of the matchmaker's game entry.
 * The first test fills packets with small values, pairs them with expected bytes in a table and
 * compares them in one loop; the second checks text built from default and filled objects. Byte
 * order and text order differ for some types, so changing one is no reason to change the other.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tessel/networking/serializable_packet.h"
#include "tessel/zull/modules/matchmaker/packets/game_info_packet.h"
#include "tessel/zull/modules/rooms/packet_bytes.h"
#include "tessel/zull/modules/spawner/packets/clients_spawn_request_packet.h"
#include "tessel/zull/modules/spawner/packets/kill_spawned_process_packet.h"
#include "tessel/zull/modules/spawner/packets/register_spawned_process_packet.h"
#include "tessel/zull/modules/spawner/packets/spawn_finalization_packet.h"
#include "tessel/zull/modules/spawner/packets/spawn_request_packet.h"
#include "tessel/zull/modules/spawner/packets/spawn_status_update_packet.h"
#include "tessel/zull/modules/spawner/packets/spawned_process_started_packet.h"
#include "tessel/zull/modules/spawner/packets/spawner_options.h"

namespace Tessel::MasterServer {
namespace {

using Networking::StringDictionary;
using Testing::Bytes;
using Testing::Wire;
using Testing::WriteCase;
using Testing::Writes;

TEST(SpawnAndGamePackets, WriteTheirFieldsInWireOrder) {
  ClientsSpawnRequestPacket request;
  request.Region = "eu";
  request.Options = StringDictionary{{"m", "2"}};
  SpawnStatusUpdatePacket update;
  update.SpawnId = 7;
  // Aborting is sent as FF FF FF FF, which is -1 as a signed 32-bit integer, so statuses must be
  // read as signed numbers.
  update.Status = SpawnStatus::Aborting;
  SpawnRequestPacket order;
  order.SpawnerId = 1;
  order.SpawnId = 2;
  // The arguments and properties of the order are left unset. They account for the eight zero
  // bytes after "abc" in the table, which shows that unset fields still take up room.
  order.SpawnCode = "abc";
  KillSpawnedProcessPacket kill;
  kill.SpawnerId = 3;
  kill.SpawnId = 4;
  RegisterSpawnedProcessPacket registration;
  registration.SpawnId = 5;
  registration.SpawnCode = "c0ffee";
  SpawnedProcessStartedPacket started;
  started.SpawnId = 6;
  started.ProcessId = 300;
  started.CmdArgs = "-x";
  SpawnFinalizationPacket finalization;
  finalization.SpawnId = 9;
  finalization.FinalizationData = StringDictionary{{"zull.roomId", "4"}};
  GameInfoPacket game;
  game.Address = "a";
  game.Id = 11;
  // Lobby is sent as the number 2, so reordering the enum would change the bytes.
  game.Type = GameInfoType::Lobby;
  game.Name = "g";
  game.IsPasswordProtected = true;
  // The maximum goes out before the number online, the reverse of the text form, which prints
  // online/maximum.
  game.MaxPlayers = 10;
  game.OnlinePlayers = 3;

  const WriteCase cases[] = {
      Writes("client request", request, Wire().Str("eu").Dict({{"m", "2"}})),
      Writes("status update", update, Wire().I32(7).Raw({0xFF, 0xFF, 0xFF, 0xFF})),
      Writes("spawn order", order,
             Bytes{0, 0, 0, 1, 0, 0, 0, 2, 0, 3, 'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0, 0}),
      Writes("kill", kill, Wire().I32(3).I32(4)),
      Writes("registration", registration, Wire().I32(5).Str("c0ffee")),
      Writes("started", started, Wire().I32(6).I32(300).Str("-x")),
      Writes("finalization", finalization, Wire().I32(9).Dict({{"zull.roomId", "4"}})),
      Writes("spawner options", SpawnerOptions(),
             Wire().Str("xxx.xxx.xxx.xxx").I32(0).NoDict().Str("International")),
      Writes("game", game, Wire().Str("a").I32(11).I32(2).Str("g").Byte(1).I32(10).I32(3).NoDict()),
  };
  // The case name is added to a failure because the loop gives the same line number for each
  // packet.
  for (const auto& c : cases) EXPECT_EQ(c.write(), c.expected) << c.name;
}

TEST(SpawnAndGamePackets, TextForms) {
  // On the wire the region follows the properties, while the text prints it before them. A missing
  // dictionary prints as [none].
  SpawnerOptions options;
  EXPECT_EQ(options.ToString(),
            "PublicIp: xxx.xxx.xxx.xxx, MaxProcesses: 0, Region: International, Properties: [none]");
  // Entries are joined by a semicolon and a space, and a key is set off from its value by a spaced
  // colon.
  options.Properties = StringDictionary{{"a", "1"}, {"b", "2"}};
  EXPECT_EQ(options.ToString(),
            "PublicIp: xxx.xxx.xxx.xxx, MaxProcesses: 0, Region: International, Properties: [a : 1; b : 2]");
  GameInfoPacket game;
  game.Id = 4;
  // The address already contains its port, so the text prints it as it stands. Online 1 and
  // maximum 8 become 1/8.
  game.Address = "h:1";
  game.OnlinePlayers = 1;
  game.MaxPlayers = 8;
  game.Type = GameInfoType::Room;
  EXPECT_EQ(game.ToString(), "[GameInfo: id: 4, address: h:1, players: 1/8, type: Room]");
}

}  // namespace
}  // namespace Tessel::MasterServer
