#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "game/game_settings/complete_item.h"
#include "game/network/data_packets/unlocked_item_db_entry.h"
#include "game/network/root_master_server/i_root_connection.h"
#include "game/ui/character_preview.h"
#include "game/ui/inventory/equipment_slot_ui.h"
#include "game/ui/inventory/inventory_item_ui.h"
#include "game/ui/inventory/inventory_subcategory_ui.h"
#include "game/ui/inventory/notify_icon.h"
#include "game/player/player_stat_bonuses.h"
#include "game/ui/inventory/player_stat_ui.h"
#include "game/ui/panel_singleton.h"
#include "tessel/utils/date_time.h"
#include "tessel/utils/ordered_map.h"
#include "ui/button.h"
#include "ui/rect_transform.h"
#include "ui/scroll_rect.h"

namespace Vellgard {

// The equipment screen: what is equipped in each slot, the cards of the chosen slot and
// weapon kind, the equip and upgrade requests, and the character's totals.
class InventoryUI final : public PanelSingleton<InventoryUI> {
 public:
  static constexpr std::int32_t DEFAULT_HELMET_ID = 0;
  static constexpr std::int32_t DEFAULT_SHOULDERS_ID = 0;
  static constexpr std::int32_t DEFAULT_BEARD_ID = 1;
  static constexpr std::int32_t DEFAULT_HAIR_ID = 1;
  static constexpr std::int32_t DEFAULT_TORSO_ID = 1;
  static constexpr std::int32_t DEFAULT_WEAPON_ID = 1;
  static constexpr std::int32_t DEFAULT_OFF_HAND_WEAPON_ID = 1;
  static constexpr std::int32_t DEFAULT_AMULET_ID = 0;
  // A spear is held turned.
  static constexpr engine::Vector3 kSpearRotation{0, 0, 115};

  engine::Ref<ui::Button> shopButton;
  std::vector<engine::Ref<EquipmentSlotUI>> equipmentSlots;
  engine::Ref<ui::Button> secondaryCloseButton;
  engine::Ref<ui::Button> thirdCloseButton;
  // Builds one item card under the parent.
  std::function<InventoryItemUI&(engine::GameObject& parent)> itemTemplate;
  engine::Ref<ui::RectTransform> itemsTransform;
  engine::Ref<CharacterPreview> characterPreview;
  engine::Ref<engine::Transform> weaponSimulationTransform;
  engine::Ref<engine::Transform> offhandWeaponSimulationTransform;
  engine::Ref<InventorySubcategoryUI> subcategoryUI;
  // Where the preview stands while the screen is shown, in its parent's units.
  ui::Vector2 characterPreviewPlace;
  engine::Ref<NotifyIcon> notifyIcon;
  engine::Ref<PlayerStatUI> playerStatUI;
  engine::Ref<ui::ScrollRect> scrollRect;
  // Raised after each showing.
  engine::Event<> OnEquipShown;
  // Raised after every recomputation of the totals.
  static inline engine::Event<> OnInventoryEquipUpdated;

  void Set();
  void ShowPlayer();
  void Show(bool show) override;
  void ShowItems(ITEM_TYPE slot);
  void ShowWeapon(WEAPON_TYPE kind);
  void Refresh() { ShowItems(currentSlot_); }
  void RefreshNotifications();
  void RefreshEquipmentCategorySlots();
  void RefreshSlotNotifications();
  bool IsItemEquipped(ITEM_TYPE slot, std::int32_t id) const;
  void EnableInventoryItemOnServer(ITEM_TYPE slot, std::shared_ptr<const CompleteItem> item);
  void EquipEmpty(ITEM_TYPE slot);
  void UpgradeItemOnServer(const UnlockedItemDbEntry& entry, const ItemSettings& settings);
  void OnEquipSuccess(ITEM_TYPE slot, const std::shared_ptr<const CompleteItem>& item);
  void OnUpgradeSuccess(const UnlockedItemDbEntry& entry);
  void RefreshStats();

  // The empty item of a slot: what unequipping equips.
  static std::int32_t EmptyItemID(ITEM_TYPE slot);
  // The listing order: dated items first, then new or updated ones, then by rarity and
  // order; stable.
  static void SortItems(ITEM_TYPE slot, std::vector<std::shared_ptr<const CompleteItem>>& items);
  // Whether a card is listed at `nowUtc`: owned, undated, or not yet past its date.
  static bool IsListed(ITEM_TYPE slot, const CompleteItem& item, const Tessel::Utils::DateTime& nowUtc);

  ITEM_TYPE CurrentSlot() const { return currentSlot_; }
  WEAPON_TYPE CurrentWeapon() const { return currentWeapon_; }
  const PlayerStatBonuses& Bonuses() const { return playerStatBonuses_; }
  std::int32_t MainDamage() const { return mainDamage_; }
  std::int32_t OffHandDamage() const { return offHandDamage_; }
  const std::vector<engine::Ref<InventoryItemUI>>& ActiveItems() const { return activeItems_; }
  std::size_t PooledCount() const { return pooledItems_.size(); }
  bool UpgradeInFlight() const { return upgradeInFlight_; }
  const std::shared_ptr<const CompleteItem>* ActiveSlot(ITEM_TYPE slot) const {
    return activeSlots_.Find(slot);
  }

  void SetConnection(std::shared_ptr<IRootConnection> rootConnection) {
    connection = std::move(rootConnection);
  }

 protected:
  void Awake() override;
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  void CreateItems(ITEM_TYPE slot, std::vector<std::shared_ptr<const CompleteItem>> items);
  InventoryItemUI* CreateItem(ITEM_TYPE slot, const std::shared_ptr<const CompleteItem>& item);
  void ResetItems();
  void FitContent();
  bool OffHandRefused(std::int32_t itemID) const;
  void TurnHolder(const engine::Ref<engine::Transform>& holder, const ItemSettings& settings,
                  engine::Vector3 original);

  std::shared_ptr<IRootConnection> connection;
  std::vector<engine::Ref<InventoryItemUI>> activeItems_;
  std::vector<engine::Ref<InventoryItemUI>> pooledItems_;
  engine::Vector3 originalWeaponRotation_;
  engine::Vector3 originalOffHandWeaponRotation_;
  PlayerStatBonuses playerStatBonuses_;
  std::int32_t mainDamage_ = 0;
  std::int32_t offHandDamage_ = 0;
  Tessel::Utils::OrderedMap<ITEM_TYPE, std::shared_ptr<const CompleteItem>> activeSlots_;
  engine::Ref<InventoryItemUI> equippedItem_;
  engine::Ref<InventoryItemUI> equippedItem2_;
  ITEM_TYPE currentSlot_ = ITEM_TYPE::Unset;
  WEAPON_TYPE currentWeapon_ = WEAPON_TYPE::None;
  bool upgradeInFlight_ = false;
};

}  // namespace Vellgard
