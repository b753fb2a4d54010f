/*
 * Holds the fixed list of requests the client may send and looks them up by op code. RootRequest
 * takes from a row how to build the body, how to read the reply and which texts to show, so a new
 * request needs a row here before it can be sent.
 */
#include "game/network/root_master_server/root_request_table.h"

#include <array>

namespace Vellgard {
namespace {

using Body = RootRequestBody;
using Reply = RootReplyBody;
using Op = ServerProtocolCodes;

constexpr std::string_view kNoKey = "Failed to send the request due to security issues";

// Each row gives the op code, overlay text, body kind, reply kind and the text for a missing key.
// A nullopt overlay text means no overlay is shown. The array size must follow the number of rows:
// too small does not compile, too large leaves default-filled rows at the end.
constexpr std::array<RootRequestSpec, 16> kRequests = {{
    {Op::ROOT_CLIENT_CHANGES_INVENTORY, "Equipping", Body::EncryptedPacket, Reply::None, kNoKey},
    {Op::ROOT_CLIENT_CHANGES_NAME, std::nullopt, Body::EncryptedPacket, Reply::EncryptedPacket, kNoKey},
    {Op::ROOT_CLIENT_REQUESTS_GAME_SERVER, "Requesting room GS", Body::PlainInt, Reply::EncryptedPacket,
     "Failed to get game server due to security issues"},
    {Op::ROOT_CLIENT_STARTS_QUEST, std::nullopt, Body::EncryptedPacket, Reply::EncryptedPacket, kNoKey},
    {Op::ROOT_CLIENT_CANCELS_QUEST, std::nullopt, Body::None, Reply::None, kNoKey},
    {Op::ROOT_CLIENT_COMPLETES_QUEST, std::nullopt, Body::None, Reply::EncryptedPacket, kNoKey},
    {Op::ROOT_CLIENT_BUYS_GOOGLE, "Verifying Google purchase", Body::EncryptedPacket, Reply::PlainPacket,
     kNoKey},
    {Op::ROOT_CLIENT_RATES_GAME, "Saving", Body::EncryptedPacket, Reply::None, kNoKey},
    {Op::ROOT_CLIENT_BUYS_TREASURE, "Buying treasure", Body::EncryptedPacket, Reply::EncryptedPacket, kNoKey},
    {Op::ROOT_CLIENT_UPGRADES_ITEM, std::nullopt, Body::EncryptedPacket, Reply::None, kNoKey},
    {Op::ROOT_CLIENT_BUYS_GOLD, "Buying gold", Body::EncryptedPacket, Reply::None, kNoKey},
    {Op::ROOT_CLIENT_COLLECTS_DAILY_REWARD, std::nullopt, Body::EncryptedZeroByte, Reply::EncryptedPacket,
     kNoKey},
    {Op::ROOT_CLIENT_REQUESTS_TOP_PLAYERS, "Loading top players", Body::PlainInt, Reply::EncryptedPacket,
     kNoKey},
    {Op::ROOT_CLIENT_REQUESTS_OFFERS, "Loading", Body::None, Reply::EncryptedPacket, kNoKey},
    {Op::ROOT_CLIENT_BUYS_OFFER, "Buying offer", Body::EncryptedPacket, Reply::None, kNoKey},
    {Op::ROOT_CLIENT_DELETES_ACCOUNT, "Deleting account", Body::None, Reply::None, kNoKey},
}};

}  // namespace

std::span<const RootRequestSpec> RootRequestTable::All() { return kRequests; }

// The first matching row wins, so a second row for the same code would be ignored. The pointer
// stays valid for the whole run; null means the code is not listed.
const RootRequestSpec* RootRequestTable::Find(ServerProtocolCodes opCode) {
  for (const RootRequestSpec& spec : kRequests) {
    if (spec.opCode == opCode) return &spec;
  }
  return nullptr;
}

}  // namespace Vellgard
