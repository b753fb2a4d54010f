/*
 * Holds the sprite layers of one player, the head and hood sprites they can show, and the state
 * behind the helmet layer. The public references and sprites are filled in from outside; the
 * private state changes through the equipment, robe and reset methods. A change arrives as slot
 * and id at OnEquipChange, or with its item and sprite already found at SetSprite.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/game_object.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "game/game_settings/item_type.h"
#include "game/services/i_player_render_manager.h"

namespace Vellgard {

class CompleteItem;

// Puts the right sprite on each body and equipment layer of a player (or of the menus'
// character preview) when its equipment changes.
class PlayerRenderManager final : public engine::Behaviour, public IPlayerRenderManager {
 public:
  // Hair ids that go with the female head; SetSprite searches this list when hair is put on.
  static constexpr std::array<std::int32_t, 4> FEMALE_HAIR_ITEMS = {8, 9, 10, 11};
  // Compared with the id in the shoulders slot only, since ids are looked up per slot.
  static constexpr std::int32_t YORRIN_ROBE = 13;

  // When true, each enabling clears the layers, so sprites set before it are lost. Turn it off for
  // an object that has to keep them.
  bool resetOnEnable = true;
  std::shared_ptr<const engine::Sprite> maleHeadSprite;
  // IsFemale compares pointers, so the head layer must carry this very sprite object, not an equal
  // copy.
  std::shared_ptr<const engine::Sprite> femaleHeadSprite;
  std::shared_ptr<const engine::Sprite> yorrinHoodSprite;
  engine::Ref<engine::GameObject> visualIndicators;
  engine::Ref<engine::SpriteRenderer> helmetRenderer;
  engine::Ref<engine::SpriteRenderer> headRenderer;
  engine::Ref<engine::SpriteRenderer> torsoRenderer;
  engine::Ref<engine::SpriteRenderer> shouldersRenderer;
  // Each hand has a weapon layer and a shield layer, and filling the hand turns one on and the
  // other off.
  engine::Ref<engine::SpriteRenderer> weaponRenderer;
  engine::Ref<engine::SpriteRenderer> shieldRenderer;
  engine::Ref<engine::SpriteRenderer> offHandWeaponRenderer;
  engine::Ref<engine::SpriteRenderer> hairRenderer;
  engine::Ref<engine::SpriteRenderer> beardRenderer;
  engine::Ref<engine::SpriteRenderer> offHandShieldRenderer;
  float weaponStartPoint = 0.0F;
  float weaponEndPoint = 0.0F;

  bool IsFemale() const override;
  engine::Ref<engine::SpriteRenderer> TorsoRenderer() const { return torsoRenderer; }
  engine::Ref<engine::SpriteRenderer> WeaponRenderer() const { return weaponRenderer; }
  engine::Ref<engine::SpriteRenderer> OffHandRenderer() const { return offHandWeaponRenderer; }
  engine::Ref<engine::SpriteRenderer> ShieldRenderer() const { return shieldRenderer; }
  engine::Ref<engine::SpriteRenderer> OffHandShieldRenderer() const { return offHandShieldRenderer; }
  bool YorrinRobeOverride() const { return yorrinRobeOverride_; }

  void OnEquipChange(ITEM_TYPE slot, std::int32_t id);
  // The item gives the id and weapon kind, the sprite the picture; a null item stands for id 0.
  // Unlike OnEquipChange, this leaves the robe flag alone.
  void SetSprite(ITEM_TYPE slot, const CompleteItem* item, std::shared_ptr<const engine::Sprite> sprite);
  void EnableYorrinRobe(bool on);
  void ShowYorrinHood();
  // Clears every equipment layer and the robe, so a reused player object shows nothing of
  // its previous owner.
  void ResetPlayerRenderer();
  // The render rig starts where the simulation first placed the player.
  void OnFirstPositionSet(engine::Vector3 position);

 protected:
  void Awake() override;
  void OnEnable() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  static void Put(const engine::Ref<engine::SpriteRenderer>& renderer,
                  std::shared_ptr<const engine::Sprite> sprite);
  static void Enable(const engine::Ref<engine::SpriteRenderer>& renderer, bool on);
  void SetHandSprites(const engine::Ref<engine::SpriteRenderer>& weapon,
                      const engine::Ref<engine::SpriteRenderer>& shield, const CompleteItem* item,
                      std::shared_ptr<const engine::Sprite> sprite);

  // The worn helmet's sprite, kept while the hood covers it; null when no helmet is worn.
  std::shared_ptr<const engine::Sprite> originalHelmet_;
  bool yorrinRobeOverride_ = false;
  // Awake fills each subscription only if it finds the matching source.
  engine::Subscription firstPositionSub_;
  engine::Subscription inventorySub_;
};

}  // namespace Vellgard
