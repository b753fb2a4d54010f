/*
 * Runs an equipment panel: it mirrors the player's stored inventory into a local slot map, lists
 * cards for one slot or weapon kind, and sends equip and upgrade requests to the root server. Set
 * records the resting weapon rotations and then loads the stored equipment through ShowPlayer. An
 * equip request changes local state only when the reply succeeds; OnEquipSuccess then updates the
 * player entry, preview, slot map, totals and card list in that order. Cards are pooled: each new
 * listing first hides the old cards and then reuses them. The totals are computed from the slot
 * map, so it has to be updated before RefreshStats runs.
 */
#include "game/ui/inventory/inventory_ui.h"

#include <algorithm>

#include "base/slog/log.h"
#include "base/tools/enum_ext.h"
#include "game/client/analytics_manager.h"
#include "game/game_settings/item_registry.h"
#include "game/network/master_server_generic/dynamic_zull.h"
#include "game/network/player_account.h"
#include "game/network/root_master_server/inventory_change_packet.h"
#include "game/network/root_master_server/root_request.h"
#include "game/network/root_master_server/server_protocol_codes.h"
#include "game/network/root_master_server/zull_root_connection.h"
#include "game/services/i_hub_screens.h"
#include "game/services/i_loading_overlay.h"
#include "game/services/i_shop_screen.h"
#include "game/ui/inventory/item_detail.h"
#include "game/ui/inventory/player_stat_ui.h"
#include "game/ui/player_button.h"
#include "game/ui/pop_up_message.h"
#include "game/ui/text_manager.h"
#include "ui/layout_group.h"

namespace Vellgard {

namespace {

using Tessel::Networking::ResponseStatus;

// Each value here needs a case in InventorySlot, because ShowPlayer dereferences that result
// without a null check.
constexpr std::array<ITEM_TYPE, 8> kPlayerSlots = {
    ITEM_TYPE::HELMET,      ITEM_TYPE::BEARD,           ITEM_TYPE::HAIR,      ITEM_TYPE::TORSO,
    ITEM_TYPE::MAIN_WEAPON, ITEM_TYPE::OFF_HAND_WEAPON, ITEM_TYPE::SHOULDERS, ITEM_TYPE::AMULET};

// Returns a borrowed pointer, null while there is no account or no player data. Callers fetch it
// afresh each time, also inside server replies, instead of holding it across a request.
PlayerDbEntry* Player() {
  PlayerAccount* account = PlayerAccount::Instance().Get();
  return account != nullptr ? account->PlayerData().get() : nullptr;
}

// Maps a slot to its id field inside the given entry, so writing through the result changes that
// entry. The pointer lives only as long as the entry does, and a slot without a field yields null.
std::int32_t* InventorySlot(InventoryDbEntry& inventory, ITEM_TYPE slot) {
  switch (slot) {
    case ITEM_TYPE::HAIR:
      return &inventory.Hair;
    case ITEM_TYPE::HELMET:
      return &inventory.Helmet;
    case ITEM_TYPE::SHOULDERS:
      return &inventory.Shoulders;
    case ITEM_TYPE::TORSO:
      return &inventory.Torso;
    case ITEM_TYPE::AMULET:
      return &inventory.Amulet;
    case ITEM_TYPE::BEARD:
      return &inventory.Beard;
    case ITEM_TYPE::MAIN_WEAPON:
      return &inventory.MainWeapon;
    case ITEM_TYPE::OFF_HAND_WEAPON:
      return &inventory.OffHandWeapon;
    default:
      return nullptr;
  }
}

bool IsTwoHanded(const ItemSettings& settings) {
  return settings.WeaponSubcategory() == WEAPON_SUB_TYPE::TWO_HANDED;
}

// Looks up by slot and id together. The result is null when the registry is absent, so callers
// have to test it before use.
std::shared_ptr<const CompleteItem> CatalogueItem(ITEM_TYPE slot, std::int32_t id) {
  const ItemRegistry* registry = ItemRegistry::Instance().Get();
  return registry != nullptr ? registry->GetItem(slot, id) : nullptr;
}

void Toast(const std::string& text) {
  if (TextManager* toast = TextManager::Instance().Get()) toast->Show(text, 1, TEXT_COLOR::White);
}

// Without an account an item counts as level 1, so the totals can still be computed.
std::int32_t LevelOf(ITEM_TYPE slot, std::int32_t id) {
  const PlayerAccount* account = PlayerAccount::Instance().Get();
  return account != nullptr ? account->GetItemUpgradeLevel(slot, id) : 1;
}

}  // namespace

// Torso and main weapon fall back to a default item instead of nothing; the other slots use id 0.
// EquipEmpty searches the slot's catalogue for this id.
std::int32_t InventoryUI::EmptyItemID(ITEM_TYPE slot) {
  if (slot == ITEM_TYPE::TORSO) return ItemRegistry::DEFAULT_TORSO;
  if (slot == ITEM_TYPE::MAIN_WEAPON) return ItemRegistry::DEFAULT_MAIN_WEAPON;
  return 0;
}

void InventoryUI::Awake() {
  PanelSingleton<InventoryUI>::Awake();
  // A connection handed over through SetConnection before this point is kept; the default one is
  // built only when none was set.
  if (!connection) connection = std::make_shared<ZullRootConnection>(DynamicZull::Root().Connection);
}

void InventoryUI::Start() {
  OnClick(secondaryCloseButton, this, &InventoryUI::OnClickClose);
  OnClick(thirdCloseButton, this, &InventoryUI::OnClickClose);
  if (auto* button = shopButton.Get()) {
    // The handler keeps a Ref and resolves it at click time, so the shop still opens when the
    // panel can no longer be found.
    const engine::Ref<InventoryUI> self(this);
    button->onClick.AddPermanent([self] {
      if (InventoryUI* inventory = self.Get()) inventory->Hide();
      ShopScreen::Get().Show(true);
    });
  }
}

// Passes the panel's wired references through the map. A newly added Ref field that is wired from
// outside needs its own line here, or it keeps pointing at the object it was first given.
void InventoryUI::RemapReferences(const engine::ObjectMap& map) {
  PanelSingleton<InventoryUI>::RemapReferences(map);
  map.Remap(shopButton);
  for (auto& slot : equipmentSlots) map.Remap(slot);
  map.Remap(secondaryCloseButton);
  map.Remap(thirdCloseButton);
  map.Remap(itemsTransform);
  map.Remap(characterPreview);
  map.Remap(weaponSimulationTransform);
  map.Remap(offhandWeaponSimulationTransform);
  map.Remap(subcategoryUI);
  map.Remap(notifyIcon);
  map.Remap(playerStatUI);
  map.Remap(scrollRect);
}

// The rotations must be read before ShowPlayer, which may turn a holder for a spear. Read
// afterwards, the spear's angle would be stored as the original and TurnHolder could no longer
// undo it.
void InventoryUI::Set() {
  if (auto* holder = weaponSimulationTransform.Get()) originalWeaponRotation_ = holder->localEulerAngles();
  if (auto* holder = offhandWeaponSimulationTransform.Get())
    originalOffHandWeaponRotation_ = holder->localEulerAngles();
  ShowPlayer();
}

// Replays the stored equipment through OnEquipSuccess, the same path a server reply takes, so
// preview, slot map and totals are filled in one way. An id that the catalogue doesn't know is
// treated like an empty slot. Without player data nothing changes.
void InventoryUI::ShowPlayer() {
  const PlayerDbEntry* player = Player();
  if (player == nullptr || !player->Inventory) return;
  // A copy, because OnEquipSuccess writes to the live entry while this loop is still reading ids.
  InventoryDbEntry inventory = *player->Inventory;
  for (ITEM_TYPE slot : kPlayerSlots) {
    const std::int32_t id = *InventorySlot(inventory, slot);
    // 0 is an empty slot: nothing to look up or draw.
    std::shared_ptr<const CompleteItem> item;
    if (id > 0) item = CatalogueItem(slot, id);
    if (item) {
      OnEquipSuccess(slot, item);
    } else {
      activeSlots_.Remove(slot);
      if (CharacterPreview* preview = characterPreview.Get()) preview->OnEquipChange(slot, 0);
    }
  }
  // Each equip above rebuilt the listing for whatever slot was current, so the starting slot is
  // chosen last.
  ShowItems(ITEM_TYPE::MAIN_WEAPON);
  RefreshStats();
}

// Hiding only puts the preview back and returns early; the highlights, badges, analytics and event
// belong to showing. The event comes last, so listeners find the panel already refreshed.
void InventoryUI::Show(bool show) {
  PanelSingleton<InventoryUI>::Show(show);
  CharacterPreview* preview = characterPreview.Get();
  if (!show) {
    if (preview != nullptr) preview->RestoreOriginalPosition();
    return;
  }
  if (preview != nullptr) preview->MoveTo(characterPreviewPlace);
  RefreshEquipmentCategorySlots();
  if (AnalyticsManager* analytics = AnalyticsManager::Instance().Get()) analytics->LogOpenedEquipment();
  RefreshSlotNotifications();
  OnEquipShown.Invoke();
}

// Lists a whole slot and drops any weapon filter, since RefreshEquipmentCategorySlots resets the
// kind to None. The slot is stored first because the highlighting compares against it. Unset
// leaves the current listing untouched.
void InventoryUI::ShowItems(ITEM_TYPE slot) {
  if (slot == ITEM_TYPE::Unset) return;
  currentSlot_ = slot;
  ResetItems();
  const ItemRegistry* registry = ItemRegistry::Instance().Get();
  if (registry != nullptr) CreateItems(slot, registry->GetItemsForEquipmentSlot(slot));
  if (InventorySubcategoryUI* heading = subcategoryUI.Get()) heading->OnSlotChanged(slot);
  RefreshEquipmentCategorySlots();
  // After the cards were built, so this listing still shows the marks.
  if (PlayerAccount* account = PlayerAccount::Instance().Get()) account->RemoveItemNotification(slot);
  // Both refreshes follow the removal above, so the badges are updated after this slot's marks are
  // gone.
  RefreshNotifications();
  RefreshSlotNotifications();
}

// Narrows the current slot to one weapon kind. None means no filter and hands over to ShowItems,
// taking the slot from the heading when there is one. The second ResetItems on that path finds no
// active cards and does no further pooling.
void InventoryUI::ShowWeapon(WEAPON_TYPE kind) {
  currentWeapon_ = kind;
  ResetItems();
  InventorySubcategoryUI* heading = subcategoryUI.Get();
  if (heading != nullptr) heading->SetFocusTab(kind);
  if (kind == WEAPON_TYPE::None) {
    ShowItems(heading != nullptr ? heading->CurrentSlotID() : currentSlot_);
    return;
  }
  const ItemRegistry* registry = ItemRegistry::Instance().Get();
  if (registry != nullptr) CreateItems(currentSlot_, registry->GetItemsForWeaponType(kind, currentSlot_));
}

void InventoryUI::RefreshNotifications() {
  if (NotifyIcon* badge = notifyIcon.Get()) badge->RefreshItemNumber();
}

// Besides highlighting the button of the current slot, this clears the weapon kind. ShowWeapon
// therefore doesn't call it while filtering, which lets OnEquipSuccess rebuild the list with the
// same filter.
void InventoryUI::RefreshEquipmentCategorySlots() {
  for (const auto& slot : equipmentSlots)
    if (EquipmentSlotUI* button = slot.Get()) button->Highlight(button->slotID == currentSlot_);
  currentWeapon_ = WEAPON_TYPE::None;
}

void InventoryUI::RefreshSlotNotifications() {
  for (const auto& slot : equipmentSlots)
    if (EquipmentSlotUI* button = slot.Get()) button->RefreshNotifications();
}

// Answers from the local slot map, not from the player entry, so an equip counts only once
// OnEquipSuccess has stored it there.
bool InventoryUI::IsItemEquipped(ITEM_TYPE slot, std::int32_t id) const {
  const auto* item = activeSlots_.Find(slot);
  return item != nullptr && *item && (*item)->ID == id;
}

// Each criterion decides only when the earlier ones tie: a dated item that is not new still
// precedes an undated new one, and with equal rarity order 3 precedes order 5. Without an account
// no item counts as new. Every item must have its settings, as they are dereferenced unchecked.
void InventoryUI::SortItems(ITEM_TYPE slot, std::vector<std::shared_ptr<const CompleteItem>>& items) {
  const PlayerAccount* account = PlayerAccount::Instance().Get();
  auto isNew = [&](const CompleteItem& item) {
    return account != nullptr && account->IsNewOrUpdatedItem(slot, item.ID);
  };
  std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) {
    const ItemSettings& sa = *a->ItemSettings;
    const ItemSettings& sb = *b->ItemSettings;
    const bool datedA = !sa.ShowUntil().empty(), datedB = !sb.ShowUntil().empty();
    if (datedA != datedB) return datedA;
    const bool newA = isNew(*a), newB = isNew(*b);
    if (newA != newB) return newA;
    if (sa.Rarity() != sb.Rarity()) return sa.Rarity() < sb.Rarity();
    return sa.Order() < sb.Order();
  });
}

bool InventoryUI::IsListed(ITEM_TYPE slot, const CompleteItem& item, const Tessel::Utils::DateTime& nowUtc) {
  const std::string& until = item.ItemSettings->ShowUntil();
  // Ownership is tested before the date is parsed, so an owned item stays listed whether its date
  // has passed or can't be read.
  if (until.empty() || InventoryItemUI::FindUnlocked(slot, item.ID) != nullptr) return true;
  const auto date = Tessel::Utils::DateTime::TryParseRoundTrip(until);
  if (!date) {
    // Kept rather than lost: the content check reports the text.
    Log::Error("Unreadable show-until date of " + item.ItemSettings->ItemName() + ": " + until,
               LogCategory::UI);
    return true;
  }
  // The date is converted to UTC to match `nowUtc`. The exact moment of expiry still counts as
  // listed.
  if (nowUtc <= date->ToUniversalTime()) return true;
  Log::Error("Ignoring item " + item.ItemSettings->ItemName() + " as it expired: 1", LogCategory::UI);
  return false;
}

// Expects ResetItems to have run, as new cards are added to the active ones. One timestamp serves
// the whole listing, so items sharing a date are all judged alike.
void InventoryUI::CreateItems(ITEM_TYPE slot, std::vector<std::shared_ptr<const CompleteItem>> items) {
  equippedItem_ = nullptr;
  equippedItem2_ = nullptr;
  SortItems(slot, items);
  const auto now = Tessel::Utils::DateTime::UtcNow();
  for (const auto& item : items) {
    // Ids of 0 or below are empty items; they can be equipped through EquipEmpty but get no card.
    if (item->ID <= 0 || !IsListed(slot, *item, now)) continue;
    InventoryItemUI* card = CreateItem(slot, item);
    if (card == nullptr) continue;
    // A reused card keeps its old place among its siblings, so each one is moved to the end to
    // make the display follow the sorted order.
    card->transform().SetAsLastSibling();
    if (!card->IsEquipped()) continue;
    if (equippedItem_ == nullptr) {
      equippedItem_ = engine::Ref<InventoryItemUI>(card);
    } else {
      equippedItem2_ = engine::Ref<InventoryItemUI>(card);
    }
  }
  // Moving the second card to the front after the first puts it ahead. With cards A B C D and B
  // and D equipped, the first move gives B A C D and the second D B A C.
  if (InventoryItemUI* first = equippedItem_.Get()) first->transform().SetAsFirstSibling();
  if (InventoryItemUI* second = equippedItem2_.Get()) second->transform().SetAsFirstSibling();
  FitContent();
}

// Takes the oldest pooled card, or builds one when the pool is empty or the pooled Ref no longer
// resolves. Returns null when a card has to be built but the template or parent is missing.
InventoryItemUI* InventoryUI::CreateItem(ITEM_TYPE slot, const std::shared_ptr<const CompleteItem>& item) {
  InventoryItemUI* card = nullptr;
  if (!pooledItems_.empty()) {
    card = pooledItems_.front().Get();
    pooledItems_.erase(pooledItems_.begin());
  }
  if (card == nullptr) {
    ui::RectTransform* parent = itemsTransform.Get();
    if (!itemTemplate || parent == nullptr) return nullptr;
    card = &itemTemplate(parent->gameObject());
  }
  card->gameObject().SetActive(true);
  // Recorded as active so that FitContent counts it and the next ResetItems returns it to the
  // pool.
  activeItems_.emplace_back(card);
  card->Set(slot, item);
  return card;
}

// Scrolling is stopped before the content is moved back to its origin, so leftover motion can't
// shift the new listing. Cards that no longer resolve are dropped instead of pooled.
void InventoryUI::ResetItems() {
  if (ui::ScrollRect* scroll = scrollRect.Get()) scroll->StopMovement();
  if (ui::RectTransform* content = itemsTransform.Get()) content->anchoredPosition = {0, 0};
  for (const auto& card : activeItems_) {
    if (InventoryItemUI* c = card.Get()) {
      c->gameObject().SetActive(false);
      pooledItems_.push_back(card);
    }
  }
  activeItems_.clear();
}

void InventoryUI::FitContent() {
  ui::RectTransform* content = itemsTransform.Get();
  const auto* grid = content != nullptr ? content->GetComponent<ui::GridLayoutGroup>() : nullptr;
  if (grid == nullptr) return;
  // At least one column, which avoids a division by zero below.
  const int columns = std::max(1, grid->constraintCount);
  // Rounds up to whole rows: 7 cards in 3 columns give (7 + 2) / 3 = 3. With paddings of 10 and
  // 10, cells 100 high and spacing 5, the height is 20 + 300 + 10 = 330. No cards give 0 rows and
  // only the padding.
  const int rows = (static_cast<int>(activeItems_.size()) + columns - 1) / columns;
  content->sizeDelta.y = grid->padding.top + grid->padding.bottom + rows * grid->cellSize.y +
                         std::max(0, rows - 1) * grid->spacing.y;
}

// Returns true when the off-hand item must not be equipped, which includes having no player
// inventory to check against. It is asked before sending and again in OnEquipSuccess.
bool InventoryUI::OffHandRefused(std::int32_t itemID) const {
  const PlayerDbEntry* player = Player();
  if (player == nullptr || !player->Inventory) return true;
  const InventoryDbEntry& inventory = *player->Inventory;
  if (inventory.MainWeapon != 0 && inventory.OffHandWeapon != 0) {
    const auto main = CatalogueItem(ITEM_TYPE::MAIN_WEAPON, inventory.MainWeapon);
    if (main && IsTwoHanded(*main->ItemSettings)) {
      Log::Error("Double weapon active, must be disabled first! MW: " + std::to_string(inventory.MainWeapon),
                 LogCategory::INVENTORY);
      Toast("Two hand weapon must be unequipped first!");
      return true;
    }
  }
  // One weapon id can't be held in both hands; the opposite case, a main weapon already in the off
  // hand, is resolved in OnEquipSuccess by emptying the off hand.
  if (inventory.MainWeapon == itemID) {
    Log::Error("This weapon is already in use", LogCategory::INVENTORY);
    return true;
  }
  return false;
}

// Nothing local changes until the server accepts, so a failed request needs no rollback and only
// shows its text. The success handler holds the item by shared pointer, which keeps it alive until
// the reply.
void InventoryUI::EnableInventoryItemOnServer(ITEM_TYPE slot, std::shared_ptr<const CompleteItem> item) {
  if (!item) return;
  Log::Info("ENabling inventory item on server", LogCategory::INVENTORY);
  // Refused locally before anything is sent, so the server never stores what the screen
  // would not show.
  if (slot == ITEM_TYPE::OFF_HAND_WEAPON && OffHandRefused(item->ID)) return;
  InventoryChangePacket packet;
  packet.ItemType = static_cast<std::int32_t>(slot);
  packet.ItemID = item->ID;
  const engine::Ref<InventoryUI> self(this);
  RootRequest(connection)
      .Send(
          ServerProtocolCodes::ROOT_CLIENT_CHANGES_INVENTORY, RootRequest::Packet(packet),
          [self, slot, item] {
            Log::Info("<color=green>DB entry saved!</color>", LogCategory::INVENTORY);
            if (InventoryUI* inventory = self.Get()) inventory->OnEquipSuccess(slot, item);
          },
          [](ResponseStatus, const std::string& text) {
            if (PopUpMessage* popup = PopUpMessage::Instance().Get()) popup->SetNShow(text);
          });
}

// Unequipping is an ordinary equip of the slot's empty item, so it takes the same server path.
// When the catalogue has no such item, or there is no registry, the player is told to swap
// instead.
void InventoryUI::EquipEmpty(ITEM_TYPE slot) {
  const std::int32_t empty = EmptyItemID(slot);
  const ItemRegistry* registry = ItemRegistry::Instance().Get();
  if (registry != nullptr) {
    for (const auto& item : registry->GetItemsForEquipmentSlot(slot)) {
      if (item->ID != empty) continue;
      EnableInventoryItemOnServer(slot, item);
      return;
    }
  }
  Log::Error("Cannot unequip", LogCategory::INVENTORY);
  Toast("Cannot unequip this item. Swap it with something else.");
}

// Other weapons get the recorded rotation back, which undoes the turn left by a previously held
// spear.
void InventoryUI::TurnHolder(const engine::Ref<engine::Transform>& holder, const ItemSettings& settings,
                             engine::Vector3 original) {
  if (engine::Transform* t = holder.Get())
    t->SetLocalEulerAngles(settings.WeaponSubcategory() == WEAPON_SUB_TYPE::SPEAR ? kSpearRotation
                                                                                  : original);
}

// Applies an accepted equip locally; `item` must not be null. Without player data the stored ids
// are left alone, but the preview, slot map and totals are still updated.
void InventoryUI::OnEquipSuccess(ITEM_TYPE slot, const std::shared_ptr<const CompleteItem>& item) {
  PlayerDbEntry* player = Player();
  CharacterPreview* preview = characterPreview.Get();
  if (player != nullptr && player->Inventory) {
    InventoryDbEntry& inventory = *player->Inventory;
    const ItemSettings& settings = *item->ItemSettings;
    if (slot == ITEM_TYPE::MAIN_WEAPON) {
      inventory.MainWeapon = item->ID;
      // A two-handed weapon takes both hands, and a weapon can't be in both at once. Moving id 7
      // from the off hand to the main hand therefore leaves OffHandWeapon at 0.
      if (IsTwoHanded(settings) || item->ID == inventory.OffHandWeapon) {
        inventory.OffHandWeapon = 0;
        if (preview != nullptr) preview->OnEquipChange(ITEM_TYPE::OFF_HAND_WEAPON, 0);
        // The off-hand it replaced no longer counts in the totals.
        activeSlots_.Remove(ITEM_TYPE::OFF_HAND_WEAPON);
      }
      TurnHolder(weaponSimulationTransform, settings, originalWeaponRotation_);
    } else if (slot == ITEM_TYPE::OFF_HAND_WEAPON) {
      // Checked again because the main weapon may have changed between request and reply.
      // Returning here leaves the preview, slot map and totals as they were.
      if (OffHandRefused(item->ID)) return;
      inventory.OffHandWeapon = item->ID;
      TurnHolder(offhandWeaponSimulationTransform, settings, originalOffHandWeaponRotation_);
    } else if (std::int32_t* id = InventorySlot(inventory, slot)) {
      *id = item->ID;
    }
  }
  if (preview != nullptr) preview->OnEquipChange(slot, item->ID);
  if (PlayerButton* button = PlayerButton::Instance().Get()) button->RefreshAvatar();
  // Stored before RefreshStats, which adds up the items in this map.
  activeSlots_.Set(slot, item);
  RefreshStats();
  ShowWeapon(currentWeapon_);
  // ShowPlayer also comes through here for stored items, so the message and analytics are limited
  // to a visible panel.
  if (!IsVisible()) return;
  Toast("Equipped");
  if (AnalyticsManager* analytics = AnalyticsManager::Instance().Get()) {
    analytics->LogChangedEquipment(slot);
    // The id is prefixed with the category name, since items are looked up by slot and id together
    // and a bare id would be ambiguous.
    analytics->LogEvent("item_equipped",
                        {{"item_id", EnumExt::NameOf(item->Category) + "_" + std::to_string(item->ID)},
                         {"item_name", item->ItemSettings->ItemName()},
                         {"item_category", EnumExt::NameOf(item->Category)}});
  }
}

void InventoryUI::UpgradeItemOnServer(const UnlockedItemDbEntry& entry, const ItemSettings& settings) {
  // One upgrade at a time: further taps are ignored until the reply.
  if (upgradeInFlight_) return;
  Log::Error("UpgradeItemOnServer", LogCategory::INVENTORY);
  // The costs are worked out from the level before the upgrade and copied into the success
  // handler, because `entry` is only a reference and the reply comes later.
  const std::int32_t cards = ItemRegistry::GetCardsNeededForUpgrade(settings.Rarity(), entry.Level);
  const std::int32_t coins = ItemRegistry::GetCoinsNeededForUpgrade(settings.Rarity(), entry.Level);
  InventoryChangePacket packet;
  // An off-hand weapon is upgraded under the main weapon type. The reply handler searches the
  // unlocked items with this same converted type.
  packet.ItemType = entry.ItemType == static_cast<std::int32_t>(ITEM_TYPE::OFF_HAND_WEAPON)
                        ? static_cast<std::int32_t>(ITEM_TYPE::MAIN_WEAPON)
                        : entry.ItemType;
  packet.ItemID = entry.ItemID;
  upgradeInFlight_ = true;
  LoadingOverlay::Get().Show("Upgrading", "Retry", {});
  const engine::Ref<InventoryUI> self(this);
  const std::int32_t type = packet.ItemType, id = packet.ItemID;
  // Shared by both outcomes. The overlay is hidden even when the panel is gone, and the in-flight
  // flag is cleared only if the panel still resolves.
  auto done = [self] {
    LoadingOverlay::Get().Hide();
    if (InventoryUI* inventory = self.Get()) inventory->upgradeInFlight_ = false;
  };
  RootRequest(connection)
      .Send(
          ServerProtocolCodes::ROOT_CLIENT_UPGRADES_ITEM, RootRequest::Packet(packet),
          [self, done, type, id, cards, coins] {
            // Runs before any early return, so missing player data can't leave the overlay up or
            // block later upgrades.
            done();
            Log::Error("<color=green>DB entry saved!</color>", LogCategory::INVENTORY);
            PlayerDbEntry* player = Player();
            if (player == nullptr) return;
            if (player->Funds) player->Funds->Coins -= coins;
            // The server's change is repeated on the local entry: with 12 owned, a cost of 10 and
            // level 3, it becomes 2 owned at level 4. The search ends at the first match.
            for (auto& owned : player->UnlockedItems) {
              if (owned.ItemType != type || owned.ItemID != id) continue;
              owned.Count -= cards;
              owned.Level += 1;
              if (InventoryUI* inventory = self.Get()) inventory->OnUpgradeSuccess(owned);
              return;
            }
          },
          [done](ResponseStatus, const std::string& text) {
            done();
            Log::Error("Unable to upgrade", LogCategory::INVENTORY);
            Toast(text);
          });
}

// Expects the entry with its new count and level already written. The totals are recomputed
// although no slot changed, because modifiers and damage depend on item level.
void InventoryUI::OnUpgradeSuccess(const UnlockedItemDbEntry& entry) {
  HubScreens::Get().RefreshFunds();
  if (ItemDetail* detail = ItemDetail::Instance().Get())
    detail->SetNShow(CatalogueItem(static_cast<ITEM_TYPE>(entry.ItemType), entry.ItemID), nullptr);
  RefreshStats();
  Toast("Upgraded");
}

// Rebuilds everything from zero, so repeated calls don't accumulate. Modifiers are scaled by item
// level and then added: scaled HP values of 10 and 15 give 25. Weapon damage is kept apart from
// the DMG bonus.
void InventoryUI::RefreshStats() {
  playerStatBonuses_.HP = 0;
  playerStatBonuses_.Speed = 0;
  playerStatBonuses_.DMG = 0;
  for (const auto& [slot, item] : activeSlots_) {
    if (!item || item->ID <= 0) continue;
    const std::int32_t level = LevelOf(slot, item->ID);
    for (const StatModifier& modifier : item->ItemSettings->StatModifiers()) {
      const std::int32_t value = ItemSettings::GetModifierForLevel(level, modifier.Modifier);
      if (modifier.Stat == STAT::HP) playerStatBonuses_.HP += value;
      if (modifier.Stat == STAT::Speed) playerStatBonuses_.Speed += value;
      if (modifier.Stat == STAT::DMG) playerStatBonuses_.DMG += value;
    }
  }
  mainDamage_ = 0;
  offHandDamage_ = 0;
  if (const auto* main = activeSlots_.Find(ITEM_TYPE::MAIN_WEAPON); main != nullptr && *main) {
    const ItemSettings& settings = *(*main)->ItemSettings;
    const std::int32_t level = LevelOf(ITEM_TYPE::MAIN_WEAPON, (*main)->ID);
    const std::string what = settings.ItemName() + " (" + std::to_string((*main)->ID) + ")";
    if (!settings.AttackBlueprint()) {
      Log::Error("No attack blueprint found for " + what, LogCategory::INVENTORY);
    } else {
      mainDamage_ = ItemSettings::GetDMGForLevel(settings, level, settings.AttackBlueprint()->damage);
    }
    // A two-handed weapon has no partner in the other hand, so its special ability's damage fills
    // the off-hand figure. Without that blueprint the figure stays 0 and an error is logged.
    if (IsTwoHanded(settings)) {
      if (settings.SpecialAbilityBlueprint()) {
        offHandDamage_ =
            ItemSettings::GetDMGForLevel(settings, level, settings.SpecialAbilityBlueprint()->damage);
      } else {
        Log::Error("No special attack blueprint found for " + what, LogCategory::INVENTORY);
      }
    }
  }
  // Runs after the two-handed case, so an off-hand item with an attack blueprint replaces that
  // figure. Empty items with id 0 are passed over.
  if (const auto* off = activeSlots_.Find(ITEM_TYPE::OFF_HAND_WEAPON);
      off != nullptr && *off && (*off)->ID > 0 && (*off)->ItemSettings->AttackBlueprint()) {
    const ItemSettings& settings = *(*off)->ItemSettings;
    offHandDamage_ = ItemSettings::GetDMGForLevel(settings, LevelOf(ITEM_TYPE::OFF_HAND_WEAPON, (*off)->ID),
                                                  settings.AttackBlueprint()->damage);
  }
  // The stat display is updated before the event is raised. During ShowPlayer this happens once
  // per accepted item and once more at the end, so listeners should expect several calls in a row.
  if (PlayerStatUI* stats = playerStatUI.Get()) stats->Set(playerStatBonuses_, mainDamage_, offHandDamage_);
  OnInventoryEquipUpdated.Invoke();
}

}  // namespace Vellgard
