/*
 * Dispatches a game server command by its code, decodes its payload into the matching packet and
 * passes the result to the match world or the match interface. The three Process methods share
 * ReadPayload, which turns a decoding exception into a log line and an empty optional. A handler
 * that gets nothing back returns before it touches the match.
 */
#include "game/network/game_server/client_gs_command_handler.h"

#include <exception>
#include <optional>

#include "game/network/game_server/collectable_list_packet.h"
#include "game/network/game_server/death_summary_packet.h"
#include "game/network/game_server/game_log_packet.h"
#include "game/services/i_match_interface.h"
#include "game/services/i_match_world.h"
#include "base/slog/log.h"
#include "base/tools/enum_ext.h"

namespace Vellgard {

namespace {

constexpr const char* kPayloadKey = "vxgs";

// The payload as its packet, or nothing (with an error line) when it does not hold one.
template <class Packet>
std::optional<Packet> ReadPayload(GameServerCommandCode code, const std::vector<std::uint8_t>& data) {
  // Decoding and parsing both run inside the try, so a std::exception from either ends in the log
  // line below. The packet is local, so a half-filled one is discarded with it.
  try {
    Packet packet;
    Tessel::Networking::SerializablePacket::FromBytes(ClientGSCommandHandler::DecryptData(data, kPayloadKey),
                                                      packet);
    return packet;
  } catch (const std::exception& ex) {
    // The code is passed in just for this message; it does not select the packet type.
    Log::Error("Dropped unreadable gs command " + EnumExt::NameOf(code) + " of " +
                   std::to_string(data.size()) + " bytes",
               LoggedException(ex), LogCategory::NETWORK);
  }
  return std::nullopt;
}

}  // namespace

void ClientGSCommandHandler::ProcessCommand(GameServerCommandCode code,
                                            const std::vector<std::uint8_t>& data) {
  switch (code) {
    case GameServerCommandCode::UnveilCollectables:
      ProcessUnveilCollectables(data);
      break;
    case GameServerCommandCode::SendDeathSummary:
      ProcessSendDeathSummary(data);
      break;
    case GameServerCommandCode::SendGameLog:
      ProcessSendGameLog(data);
      break;
    // Unset and the codes 4 to 7, which fit in the 3-bit field, end up here and their payload is
    // not read.
    default:
      Log::Error("Invalid gs command messageCode id: " + EnumExt::NameOf(code), LogCategory::NETWORK);
      break;
  }
}

void ClientGSCommandHandler::ProcessUnveilCollectables(const std::vector<std::uint8_t>& data) {
  // The template argument and the code are given separately and nothing ties them together, so
  // keep them in step when adding a command.
  auto sector = ReadPayload<CollectableListPacket>(GameServerCommandCode::UnveilCollectables, data);
  if (!sector) return;
  MatchWorld::Get().LoadSector(*sector);
}

void ClientGSCommandHandler::ProcessSendDeathSummary(const std::vector<std::uint8_t>& data) {
  auto summary = ReadPayload<DeathSummaryPacket>(GameServerCommandCode::SendDeathSummary, data);
  // ReadPayload has already logged the failure, so no second message is needed.
  if (!summary) return;
  Log::Info("Received death packet: " + std::to_string(summary->DeathTime), LogCategory::NETWORK);
  MatchInterface::Get().SetDeathSummary(*summary);
}

void ClientGSCommandHandler::ProcessSendGameLog(const std::vector<std::uint8_t>& data) {
  auto line = ReadPayload<GameLogPacket>(GameServerCommandCode::SendGameLog, data);
  if (!line) return;
  MatchInterface::Get().AddLog(line->PlayerName, line->Player2Name, line->LogType);
}

std::vector<std::uint8_t> ClientGSCommandHandler::DecryptData(const std::vector<std::uint8_t>& data,
                                                              const std::string& /*key*/) {
  return data;
}

std::vector<std::uint8_t> ClientGSCommandHandler::EncryptData(const std::vector<std::uint8_t>& data,
                                                              const std::string& /*key*/) {
  return data;
}

}  // namespace Vellgard
