/*
 * Declares a portrait made of a head and three item layers, each on its own image. Callers pass an
 * inventory or the three ids and the head follows from the hair; a head given through SetHead
 * lasts until the next Set with a positive hair id.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/behaviour.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/network/data_packets/inventory_db_entry.h"
#include "ui/image.h"

namespace Vellgard {

// A small head with the hair, beard and helmet of an inventory.
class Avatar final : public engine::Behaviour {
 public:
  std::string maleHeadSprite = "head_male";
  std::string femaleHeadSprite = "head_female";
  engine::Ref<ui::Image> headImage;
  engine::Ref<ui::Image> hairImage;
  engine::Ref<ui::Image> beardImage;
  engine::Ref<ui::Image> helmetImage;

  void Set(const InventoryDbEntry& inventory);
  void Set(std::int32_t hairID, std::int32_t beardID, std::int32_t helmetID);
  void SetHead(const std::string& sprite);

 protected:
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Vellgard
