/*
 * Serves the quest, chest, gold, daily-reward, ranking and offer requests by working straight on
 * the in-memory player documents. OnShopOp picks out its ops, finds the player, checks the
 * request, changes the document and answers. The helpers above it look up settings in the content
 * library and draw random loot. Drawing only fills a loot packet; Apply then books that packet
 * into the document, and for chests, quests and daily rewards the same packet goes back to the
 * client. Packets are sent encrypted, while refusals are plain text with a status.
 */
#include <algorithm>
#include <random>

#include "game/game_settings/challenge_settings.h"
#include "game/game_settings/content_library.h"
#include "game/game_settings/daily_reward_registry.h"
#include "game/game_settings/gold_registry.h"
#include "game/game_settings/item_settings.h"
#include "game/game_settings/treasure_settings.h"
#include "game/network/data_packets/offer_type.h"
#include "game/network/root_master_server/id_packet.h"
#include "game/network/root_master_server/ranking_packet.h"
#include "game/network/root_master_server/server_protocol_codes.h"
#include "game/network/root_master_server/treasure_loot_result_packet.h"
#include "stand_in_root_server.h"
#include "tessel/networking/list_packet.h"
#include "tessel/utils/date_time.h"

namespace support {

using Tessel::Networking::IIncommingMessage;
using Tessel::Networking::ResponseStatus;
using Tessel::Utils::DateTime;
using Vellgard::PlayerDbEntry;
using Vellgard::ServerProtocolCodes;
using Vellgard::TreasureLootResultPacket;

namespace {

// One generator serves all draws. It has no fixed seed, so a test can't count on a particular item
// or amount.
std::mt19937& Random() {
  static std::mt19937 random{std::random_device{}()};
  return random;
}

// Both ends are included. The distribution needs min <= max, so an empty or reversed range gives
// min: Between(5, 3) is 5.
std::int32_t Between(std::int32_t min, std::int32_t max) {
  return max <= min ? min : std::uniform_int_distribution<std::int32_t>(min, max)(Random());
}

const Vellgard::ContentLibrary* Content() { return Vellgard::ContentLibrary::Default(); }

// A catalogue item of the rarity, drawn at random; none when the catalogue has none.
std::optional<Vellgard::TreasureItemLootResult> DrawItem(std::int32_t rarity, std::int32_t count) {
  std::vector<std::shared_ptr<const Vellgard::ItemSettings>> pool;
  if (const auto* content = Content()) {
    for (const auto& list : content->items->Items) {
      for (const auto& item : list->Items) {
        // The items of all lists go into one pool, so each match has the same chance whichever
        // list it comes from.
        if (item->rarity == rarity && item->IsUpgradable()) pool.push_back(item);
      }
    }
  }
  // AddItems relies on a count of 0 giving no item. The empty check also keeps pool.size() - 1
  // below from wrapping around.
  if (pool.empty() || count <= 0) return std::nullopt;
  const auto& item = pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(Random())];
  Vellgard::TreasureItemLootResult result;
  result.ItemID = item->id;
  result.ItemCategory = static_cast<std::int32_t>(item->category);
  result.ItemCount = count;
  return result;
}

std::shared_ptr<const Vellgard::TreasureSettings> Chest(std::int32_t id) {
  if (const auto* content = Content()) {
    for (const auto& chest : content->treasures->items) {
      if (chest->treasureID == id) return chest;
    }
  }
  return nullptr;
}

std::shared_ptr<const Vellgard::ChallengeSettings> Challenge(std::int32_t id) {
  if (const auto* content = Content()) {
    for (const auto& challenge : content->challenges->items) {
      if (challenge->challengeID == id) return challenge;
    }
  }
  return nullptr;
}

// Needs loot.Items to be set already. The two draws are independent, so the same item can come up
// twice as separate entries.
void AddItems(TreasureLootResultPacket& loot, std::int32_t rarity, std::int32_t count) {
  // The cards of a rarity come as up to two items.
  const std::int32_t first = count > 1 ? Between(1, count) : count;
  // With count 5, a first part of 2 leaves 3; a first part of 5 leaves 0, which DrawItem turns
  // into no item.
  for (std::int32_t part : {first, count - first}) {
    if (auto item = DrawItem(rarity, part)) loot.Items->Items.push_back(*item);
  }
}

TreasureLootResultPacket DrawChest(const Vellgard::TreasureSettings& chest) {
  TreasureLootResultPacket loot;
  loot.TreasureID = chest.treasureID;
  loot.Coins = Between(chest.coinLoot.Min, chest.coinLoot.Max);
  // The list has to exist before AddItems pushes into it, and it stays present but empty when
  // nothing is drawn.
  loot.Items.emplace();
  for (const auto& cards : chest.itemLoot) {
    AddItems(loot, static_cast<std::int32_t>(cards.Rarity), Between(cards.Min, cards.Max));
  }
  return loot;
}

// The loot as the client applies it: items into the unlocked items, coins and gems into the funds.
void Apply(PlayerDbEntry& player, const TreasureLootResultPacket& loot) {
  player.Funds->Coins += loot.Coins;
  player.Funds->Gems += loot.Gems;
  if (!loot.Items) return;
  for (const auto& item : loot.Items->Items) {
    // Category and id must both match, so equal ids in different categories stay separate. An
    // entry pushed for an earlier item of the same loot is found too: 2 and then 3 of a new item
    // end as one entry with Count 5.
    auto owned = std::find_if(player.UnlockedItems.begin(), player.UnlockedItems.end(), [&](const auto& u) {
      return u.ItemType == item.ItemCategory && u.ItemID == item.ItemID;
    });
    if (owned != player.UnlockedItems.end()) {
      owned->Count += item.ItemCount;
    } else {
      Vellgard::UnlockedItemDbEntry unlocked;
      unlocked.ItemType = item.ItemCategory;
      unlocked.ItemID = item.ItemID;
      unlocked.Count = item.ItemCount;
      player.UnlockedItems.push_back(unlocked);
    }
  }
}

std::vector<Vellgard::OfferDbEntry> NewOffers() {
  // The whole batch shares one expiry. Buying finds an offer by type and expiry, and each type
  // occurs once below, so the pair names a single offer.
  const DateTime expiry = DateTime::UtcNow().AddHours(6);
  struct Kind {
    Vellgard::OFFER_TYPE type;
    std::int32_t rarity, count, coins, gems;
  };
  // The RareCards row, for example, is 4 of one rarity 2 item for 20 gems and no coins; the
  // RewardedAd row costs nothing.
  constexpr Kind kinds[] = {{Vellgard::OFFER_TYPE::RewardedAd, 1, 3, 0, 0},
                            {Vellgard::OFFER_TYPE::CommonCards, 1, 8, 300, 0},
                            {Vellgard::OFFER_TYPE::RareCards, 2, 4, 0, 20},
                            {Vellgard::OFFER_TYPE::LegendaryCards, 3, 1, 500, 40}};
  std::vector<Vellgard::OfferDbEntry> offers;
  for (const Kind& kind : kinds) {
    auto item = DrawItem(kind.rarity, kind.count);
    // A rarity without a drawable item drops its offer, so the list can be shorter than the table,
    // or empty.
    if (!item) continue;
    Vellgard::OfferDbEntry offer;
    offer.OfferType = static_cast<std::int32_t>(kind.type);
    offer.CoinCost = kind.coins;
    offer.GemCost = kind.gems;
    offer.Item = *item;
    offer.Expiration = expiry;
    offers.push_back(offer);
  }
  return offers;
}

}  // namespace

// True means the message has been answered, refusals included; false means nothing was sent and
// the caller may try other handlers.
bool StandInRootServer::OnShopOp(IIncommingMessage& message) {
  const auto op = static_cast<ServerProtocolCodes>(message.OpCode());
  // Sorting out foreign ops comes before the player lookup; otherwise they would be answered with
  // "Not logged in" here.
  switch (op) {
    case ServerProtocolCodes::ROOT_CLIENT_STARTS_QUEST:
    case ServerProtocolCodes::ROOT_CLIENT_CANCELS_QUEST:
    case ServerProtocolCodes::ROOT_CLIENT_COMPLETES_QUEST:
    case ServerProtocolCodes::ROOT_CLIENT_BUYS_TREASURE:
    case ServerProtocolCodes::ROOT_CLIENT_BUYS_GOLD:
    case ServerProtocolCodes::ROOT_CLIENT_COLLECTS_DAILY_REWARD:
    case ServerProtocolCodes::ROOT_CLIENT_REQUESTS_TOP_PLAYERS:
    case ServerProtocolCodes::ROOT_CLIENT_REQUESTS_OFFERS:
    case ServerProtocolCodes::ROOT_CLIENT_BUYS_OFFER:
      break;
    default:
      return false;
  }
  PlayerDbEntry* player = PlayerOf(message);
  if (player == nullptr) {
    message.Respond("Not logged in", ResponseStatus::Unauthorized);
    return true;
  }
  auto reply = [&](const Tessel::Networking::SerializablePacket& packet) {
    message.Respond(cipher_.Encrypt(packet.ToBytes(), aesKey_), ResponseStatus::Success);
  };
  // The request's packet, decrypted; false (with the reply sent) when it does not read.
  auto read = [&](Tessel::Networking::SerializablePacket& packet) {
    // Decrypting and parsing share the try, so an exception from either gives the same refusal.
    // The caller must then return true without responding again.
    try {
      Tessel::Networking::SerializablePacket::FromBytes(cipher_.Decrypt(message.AsBytes(), aesKey_), packet);
      return true;
    } catch (const std::exception&) {
      message.Respond("Invalid request data", ResponseStatus::Invalid);
      return false;
    }
  };
  // A reference into the document, so every payment below takes effect at once.
  Vellgard::FundsDbEntry& funds = *player->Funds;
  switch (op) {
    case ServerProtocolCodes::ROOT_CLIENT_STARTS_QUEST: {
      Vellgard::IDPacket request;
      if (!read(request)) return true;
      const auto challenge = Challenge(request.ID);
      // The comma operator sends the refusal first and then returns true; the other one-line
      // refusals work the same way.
      if (challenge == nullptr) return message.Respond("Unknown challenge", ResponseStatus::Invalid), true;
      // Presence alone doesn't mean a running quest, since cancelling and completing leave a fresh
      // entry in place. Only a positive id counts.
      if (player->ActiveQuest && player->ActiveQuest->QuestID > 0) {
        return message.Respond("You already have one challenge active.", ResponseStatus::Failed), true;
      }
      Vellgard::ActiveQuestDbEntry quest;
      quest.QuestID = challenge->challengeID;
      quest.Expiration = DateTime::UtcNow().AddSeconds(challenge->timeForCompletion);
      player->ActiveQuest = quest;
      reply(quest);
      return true;
    }
    case ServerProtocolCodes::ROOT_CLIENT_CANCELS_QUEST:
      // Puts a default-built entry in place of the quest instead of emptying the optional.
      // Cancelling without a quest succeeds as well.
      player->ActiveQuest.emplace();
      message.Respond(ResponseStatus::Success);
      return true;
    case ServerProtocolCodes::ROOT_CLIENT_COMPLETES_QUEST: {
      const auto& quest = player->ActiveQuest;
      const auto challenge = quest && quest->QuestID > 0 ? Challenge(quest->QuestID) : nullptr;
      // A challenge is found only when the quest is present, so testing it first makes reading
      // Fulfilled valid.
      if (challenge == nullptr || !quest->Fulfilled) {
        return message.Respond("The challenge is not completed", ResponseStatus::Failed), true;
      }
      TreasureLootResultPacket loot;
      loot.Items.emplace();
      using Vellgard::CHALLENGE_REWARD;
      switch (challenge->reward.Reward) {
        case CHALLENGE_REWARD::Coins:
          loot.Coins = challenge->reward.Value;
          break;
        case CHALLENGE_REWARD::Item: {
          Vellgard::TreasureItemLootResult item;
          // For an item reward, Value is the category and Value2 the id, whereas for coins Value
          // is the amount.
          item.ItemCategory = challenge->reward.Value;
          item.ItemID = challenge->reward.Value2;
          item.ItemCount = 1;
          loot.Items->Items.push_back(item);
          break;
        }
        case CHALLENGE_REWARD::WoodenChest:
        case CHALLENGE_REWARD::SilverChest:
          // When the catalogue lacks the chest, the loot stays empty and the quest is still
          // completed.
          if (const auto chest = Chest(challenge->reward.Reward == CHALLENGE_REWARD::WoodenChest ? 1 : 2)) {
            loot = DrawChest(*chest);
          }
          break;
        default:
          break;
      }
      Apply(*player, loot);
      player->CompletedQuests.push_back(challenge->challengeID);
      // The quest reference above points at the entry replaced here, which is why the completed id
      // is taken from the challenge.
      player->ActiveQuest.emplace();
      reply(loot);
      return true;
    }
    case ServerProtocolCodes::ROOT_CLIENT_BUYS_TREASURE: {
      Vellgard::IDPacket request;
      if (!read(request)) return true;
      const auto chest = Chest(request.ID);
      if (chest == nullptr) return message.Respond("Unknown treasure", ResponseStatus::Invalid), true;
      // All refusals come before the first change, so a failed purchase leaves the document as it
      // was. Exactly the cost is enough and leaves 0 gems.
      if (funds.Gems < chest->cost) return message.Respond("Not enough gems", ResponseStatus::Failed), true;
      funds.Gems -= chest->cost;
      const TreasureLootResultPacket loot = DrawChest(*chest);
      Apply(*player, loot);
      reply(loot);
      return true;
    }
    case ServerProtocolCodes::ROOT_CLIENT_BUYS_GOLD: {
      Vellgard::IDPacket request;
      if (!read(request)) return true;
      const auto package =
          Vellgard::GoldRegistry::GetPackage(static_cast<Vellgard::GOLD_PACKAGE_ID>(request.ID));
      if (!package) return message.Respond("Unknown gold package", ResponseStatus::Invalid), true;
      if (funds.Gems < package->Price)
        return message.Respond("Not enough gems", ResponseStatus::Failed), true;
      funds.Gems -= package->Price;
      // The coins are booked directly without a loot packet, and the client gets only a status.
      funds.Coins += package->Coins;
      message.Respond(ResponseStatus::Success);
      return true;
    }
    case ServerProtocolCodes::ROOT_CLIENT_COLLECTS_DAILY_REWARD: {
      std::vector<std::uint8_t> body;
      try {
        body = cipher_.Decrypt(message.AsBytes(), aesKey_);
      } catch (const std::exception&) {
      }
      // The decrypted body must be exactly one zero byte. After a failed decryption it is still
      // empty, so it is refused here too.
      if (body != std::vector<std::uint8_t>{0})
        return message.Respond("Invalid request data", ResponseStatus::Invalid), true;
      const DateTime now = DateTime::UtcNow();
      // The time must be strictly past; a request at the very moment stored is still refused.
      if (!(now > player->NextTimeCollectedDailyReward)) {
        return message.Respond("The reward is not ready yet!", ResponseStatus::Failed), true;
      }
      const std::int32_t slot = Between(1, 8);
      const auto reward = Vellgard::DailyRewardRegistry::GetReward(slot);
      TreasureLootResultPacket loot;
      loot.Items.emplace();
      if (reward->TreasureID > 0) {
        if (const auto chest = Chest(reward->TreasureID)) loot = DrawChest(*chest);
      }
      // DrawChest has written the chest's id here, so the slot must be set after it. Coins are
      // added to what the chest brought: 50 from the chest and 100 from the reward make 150.
      loot.TreasureID = slot;
      loot.Coins += reward->Coins;
      loot.Gems = reward->Gems;
      AddItems(loot, 1, reward->CommonItems);
      AddItems(loot, 2, reward->RareItems);
      AddItems(loot, 3, reward->LegendaryItems);
      Apply(*player, loot);
      // The wait runs from this collection, not from when the reward became ready.
      player->NextTimeCollectedDailyReward = now.AddHours(24);
      ++player->DailyRewardCollectedCount;
      reply(loot);
      return true;
    }
    case ServerProtocolCodes::ROOT_CLIENT_REQUESTS_TOP_PLAYERS: {
      // The reported kills can only raise the stored value: with 12 stored, a report of 9 leaves
      // 12. This comes before sorting so that the ranking includes it.
      player->Kills = std::max(player->Kills, message.AsInt());
      std::vector<const PlayerDbEntry*> all;
      for (const auto& [key, other] : players_) all.push_back(&other);
      // Players with equal kills keep the order in which the map lists them.
      std::stable_sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->Kills > b->Kills; });
      Vellgard::RankingPacket ranking;
      ranking.TopPlayers.emplace();
      for (std::size_t i = 0; i < all.size() && i < 10; ++i)
        ranking.TopPlayers->Items.push_back(all[i]->GetSimplified());
      // The rank counts players with strictly more kills, so ties share it: kills of 9, 7, 7 and 4
      // rank 1, 2, 2 and 4. It is also right for players outside the ten listed.
      ranking.CurrentPlayerOrder =
          1 + static_cast<std::int32_t>(
                  std::count_if(all.begin(), all.end(), [&](auto* p) { return p->Kills > player->Kills; }));
      reply(ranking);
      return true;
    }
    case ServerProtocolCodes::ROOT_CLIENT_REQUESTS_OFFERS: {
      // Each request replaces the earlier offers, so those can no longer be bought, even if
      // unexpired.
      player->Offers = NewOffers();
      Tessel::Networking::ListPacket<Vellgard::OfferDbEntry> list;
      list.Items = player->Offers;
      reply(list);
      return true;
    }
    case ServerProtocolCodes::ROOT_CLIENT_BUYS_OFFER: {
      Vellgard::OfferDbEntry request;
      if (!read(request)) return true;
      // Only type and expiry are taken from the request; price and item come from the stored
      // offer. A used offer no longer matches, so a second purchase is refused.
      auto held = std::find_if(player->Offers.begin(), player->Offers.end(), [&](const auto& o) {
        return o.OfferType == request.OfferType && o.Expiration == request.Expiration && !o.Used;
      });
      if (held == player->Offers.end())
        return message.Respond("Offer not available", ResponseStatus::Failed), true;
      // Both balances are checked before either is charged: 40 gems but 499 coins for an offer of
      // 40 gems and 500 coins costs nothing.
      if (funds.Gems < held->GemCost || funds.Coins < held->CoinCost) {
        return message.Respond("Not enough funds", ResponseStatus::Failed), true;
      }
      funds.Gems -= held->GemCost;
      funds.Coins -= held->CoinCost;
      held->Used = true;
      TreasureLootResultPacket loot;
      loot.Items.emplace();
      loot.Items->Items.push_back(*held->Item);
      Apply(*player, loot);
      message.Respond(ResponseStatus::Success);
      return true;
    }
    // The first switch has already turned away other ops. A new op must be listed in both
    // switches, or it ends here unanswered.
    default:
      return false;
  }
}

}  // namespace support
