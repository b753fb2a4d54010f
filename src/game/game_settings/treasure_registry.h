#pragma once

#include <cstdint>
#include <memory>

#include "engine/event.h"
#include "game/game_settings/id_registry.h"
#include "game/game_settings/treasure_settings.h"

namespace Vellgard {

// The treasure chests by id.
class TreasureRegistry : public IdRegistry<TreasureRegistry, TreasureSettings, TreasureListSettings> {
 public:
  static inline engine::Event<> OnTreasureRegistryLoaded;

  const Dictionary& TreasureDictionary() const { return dictionary_; }
  void SetTreasureDictionary(Dictionary dictionary) { dictionary_ = std::move(dictionary); }

  // Nothing, with an error line, for an id it does not hold; every caller handles that.
  std::shared_ptr<const TreasureSettings> GetTreasure(std::int32_t id) const { return Find(id, "Treasure"); }

  void Load();

 protected:
  void Start() override { Load(); }
};

}  // namespace Vellgard
