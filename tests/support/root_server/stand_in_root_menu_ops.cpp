// The stand-in root server's answers to the menu's requests, from its in-memory documents:
// equip (op 0), rename (op 1), upgrade (op 12) and account deletion (op 18).
#include <cctype>

#include "game/game_settings/content_library.h"
#include "game/game_settings/item_registry.h"
#include "game/network/root_master_server/inventory_change_packet.h"
#include "game/network/root_master_server/player_name_packet.h"
#include "game/network/root_master_server/server_protocol_codes.h"
#include "stand_in_root_server.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/ipeer.h"

namespace support {

using Tessel::Networking::IIncommingMessage;
using Tessel::Networking::ResponseStatus;
using Vellgard::ITEM_TYPE;
using Vellgard::ServerProtocolCodes;

namespace {

// Counted in bytes of the std::string, not in displayed characters.
constexpr std::size_t kNameLimit = 20;

// Finds an item in the client's content files. Weapons are filed under MAIN_WEAPON whichever hand
// holds them, so an off-hand request is looked up there. The result belongs to the content
// library; it is null when there is no content or no match.
const Vellgard::ItemSettings* CatalogueItem(ITEM_TYPE category, std::int32_t id) {
  const Vellgard::ContentLibrary* content = Vellgard::ContentLibrary::Default();
  if (content == nullptr) return nullptr;
  if (category == ITEM_TYPE::OFF_HAND_WEAPON) category = ITEM_TYPE::MAIN_WEAPON;
  for (const auto& list : content->items->Items)
    for (const auto& item : list->Items)
      if (item->category == category && item->id == id) return item.get();
  return nullptr;
}

// The player's own entry for an item, with the same off-hand mapping as CatalogueItem. The pointer
// leads into UnlockedItems, so callers can change the entry in place, but it must not be kept
// across an insertion or removal in that list.
Vellgard::UnlockedItemDbEntry* Owned(Vellgard::PlayerDbEntry& player, ITEM_TYPE category, std::int32_t id) {
  if (category == ITEM_TYPE::OFF_HAND_WEAPON) category = ITEM_TYPE::MAIN_WEAPON;
  for (auto& entry : player.UnlockedItems)
    if (entry.ItemType == static_cast<std::int32_t>(category) && entry.ItemID == id) return &entry;
  return nullptr;
}

// An id the catalogue does not hold counts as not two-handed, which lets callers pass the content
// of an empty hand.
bool TwoHanded(std::int32_t weaponID) {
  const Vellgard::ItemSettings* weapon = CatalogueItem(ITEM_TYPE::MAIN_WEAPON, weaponID);
  return weapon != nullptr && weapon->weaponSubCategory == Vellgard::WEAPON_SUB_TYPE::TWO_HANDED;
}

// Trimming comes before the cut, so leading blanks use up none of the limit: three spaces and 25
// letters give the first 20 letters. Text of blanks alone ends with begin equal to end and gives
// an empty string. The casts are needed because std::isspace is undefined for negative char
// values.
std::string Trimmed(const std::string& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, std::min(end - begin, kNameLimit));
}

// The text of a refusal, or empty when the equip is stored.
std::string Equip(Vellgard::PlayerDbEntry& player, ITEM_TYPE slot, std::int32_t id) {
  const Vellgard::ItemSettings* item = CatalogueItem(slot, id);
  if (item == nullptr) return "Unknown item";
  // Catalogue and ownership are both settled before the switch, so the cases only deal with rules
  // between slots.
  if (Owned(player, slot, id) == nullptr) return "Item not owned";
  // Inventory must hold a value here; NewPlayer gives each player it creates one.
  Vellgard::InventoryDbEntry& inventory = *player.Inventory;
  switch (slot) {
    case ITEM_TYPE::HAIR:
      inventory.Hair = id;
      break;
    case ITEM_TYPE::BEARD:
      inventory.Beard = id;
      break;
    case ITEM_TYPE::HELMET:
      inventory.Helmet = id;
      break;
    case ITEM_TYPE::SHOULDERS:
      inventory.Shoulders = id;
      break;
    case ITEM_TYPE::TORSO:
      inventory.Torso = id;
      break;
    case ITEM_TYPE::AMULET:
      inventory.Amulet = id;
      break;
    case ITEM_TYPE::MAIN_WEAPON:
      inventory.MainWeapon = id;
      // The main hand wins over the off hand. A two-handed weapon empties the off hand, and so
      // does moving the off-hand weapon over: with 3 in the main hand and 7 in the off hand,
      // equipping 7 as main leaves 7 and 0.
      if (TwoHanded(id) || inventory.OffHandWeapon == id) inventory.OffHandWeapon = 0;
      break;
    case ITEM_TYPE::OFF_HAND_WEAPON:
      // The off hand gives way instead: a conflict with the main weapon is refused and nothing is
      // unequipped. The three tests precede the assignment, so a refusal leaves the inventory as
      // it was.
      if (TwoHanded(id)) return "A two-handed weapon cannot be held in the off hand";
      if (TwoHanded(inventory.MainWeapon)) return "Two hand weapon must be unequipped first!";
      if (inventory.MainWeapon == id) return "This weapon is already in use";
      inventory.OffHandWeapon = id;
      break;
    default:
      return "Invalid slot";
  }
  return {};
}

// Raises an owned item by one level and takes its price in cards and coins. Returns the refusal
// text, or an empty string once the upgrade is stored, as Equip does.
std::string Upgrade(Vellgard::PlayerDbEntry& player, ITEM_TYPE category, std::int32_t id) {
  Vellgard::UnlockedItemDbEntry* entry = Owned(player, category, id);
  const Vellgard::ItemSettings* item = CatalogueItem(category, id);
  if (entry == nullptr || item == nullptr) return "Item not owned";
  if (entry->Level >= Vellgard::ItemRegistry::MAX_UPGRADE_LEVEL) return "Item is at its highest level";
  // Both prices depend on the item's rarity and its present level, so they must be read before
  // Level is raised.
  const std::int32_t cards = Vellgard::ItemRegistry::GetCardsNeededForUpgrade(item->rarity, entry->Level);
  const std::int32_t coins = Vellgard::ItemRegistry::GetCoinsNeededForUpgrade(item->rarity, entry->Level);
  if (entry->Count < cards) return "Not enough item cards";
  if (player.Funds->Coins < coins) return "Not enough gold";
  // Reached only when cards and coins both suffice, so neither is taken alone and neither goes
  // below zero. With 12 cards held and a price of 10, 2 stay on the entry.
  entry->Count -= cards;
  entry->Level += 1;
  player.Funds->Coins -= coins;
  return {};
}

}  // namespace

// Goes from connection to player id through sessions_, then from id to document through players_.
// Null when the message has no peer, the peer has not logged in, or the player has been deleted
// since. The pointer leads into players_, so it must not be used after that entry is removed.
Vellgard::PlayerDbEntry* StandInRootServer::PlayerOf(const IIncommingMessage& message) {
  const auto peer = message.Peer();
  const std::string* id = peer ? sessions_.Find(peer.get()) : nullptr;
  return id != nullptr ? players_.Find(*id) : nullptr;
}

// True means the message has been answered, refusals included. False means it was left untouched,
// and OnMessage then offers it to the shop handler.
bool StandInRootServer::OnMenuRequest(IIncommingMessage& message) {
  const auto op = static_cast<ServerProtocolCodes>(message.OpCode());
  if (op != ServerProtocolCodes::ROOT_CLIENT_CHANGES_INVENTORY &&
      op != ServerProtocolCodes::ROOT_CLIENT_CHANGES_NAME &&
      op != ServerProtocolCodes::ROOT_CLIENT_UPGRADES_ITEM &&
      op != ServerProtocolCodes::ROOT_CLIENT_DELETES_ACCOUNT)
    return false;
  Vellgard::PlayerDbEntry* player = PlayerOf(message);
  if (player == nullptr) {
    message.Respond("User not logged in", ResponseStatus::Unauthorized);
    return true;
  }
  // Covers decryption and parsing. Both happen before the player is changed, so a malformed
  // payload is answered as Invalid and leaves the document alone.
  try {
    switch (op) {
      case ServerProtocolCodes::ROOT_CLIENT_CHANGES_INVENTORY:
      case ServerProtocolCodes::ROOT_CLIENT_UPGRADES_ITEM: {
        Vellgard::InventoryChangePacket change;
        Tessel::Networking::SerializablePacket::FromBytes(cipher_.Decrypt(message.AsBytes(), aesKey_),
                                                          change);
        const auto slot = static_cast<ITEM_TYPE>(change.ItemType);
        // Both operations send the same packet, and the op code alone decides whether it means
        // wearing the item or upgrading it.
        const std::string refusal = op == ServerProtocolCodes::ROOT_CLIENT_CHANGES_INVENTORY
                                        ? Equip(*player, slot, change.ItemID)
                                        : Upgrade(*player, slot, change.ItemID);
        if (refusal.empty()) {
          message.Respond(ResponseStatus::Success);
        } else {
          message.Respond(refusal, ResponseStatus::Failed);
        }
        break;
      }
      case ServerProtocolCodes::ROOT_CLIENT_CHANGES_NAME: {
        Vellgard::PlayerNamePacket name;
        Tessel::Networking::SerializablePacket::FromBytes(cipher_.Decrypt(message.AsBytes(), aesKey_), name);
        // Stored as the server keeps names: trimmed and cut to the limit.
        const std::string stored = Trimmed(name.PlayerName.value_or(""));
        if (stored.empty()) {
          message.Respond("Invalid name", ResponseStatus::Invalid);
          break;
        }
        player->Name = stored;
        // The reply carries the stored name rather than the one sent, since trimming and cutting
        // may have changed it.
        Vellgard::PlayerNamePacket reply;
        reply.PlayerName = stored;
        message.Respond(cipher_.Encrypt(reply.ToBytes(), aesKey_), ResponseStatus::Success);
        break;
      }
      // Only account deletion gets here, because the test at the top has let through just four op
      // codes and the other three have their own cases.
      default: {
        // The id is copied first, because removing the entry ends the life of the document that
        // player points to. With the session gone too, a later menu request on this connection is
        // answered as not logged in until it logs in again.
        const std::string id = player->_id.ToString();
        if (auto peer = message.Peer()) sessions_.Remove(peer.get());
        players_.Remove(id);
        message.Respond(ResponseStatus::Success);
        break;
      }
    }
  } catch (const std::exception&) {
    message.Respond("Invalid request data", ResponseStatus::Invalid);
  }
  return true;
}

}  // namespace support
