/*
 * Gives the map tests a live engine, the item catalogue, a collectable visualizer and captured log
 * lines, plus a fake player for pickups. The item registry and the sectors are static and outlive
 * a test, so the constructor clears them before a test starts.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "game/game_settings/content_library.h"
#include "game/game_settings/item_registry.h"
#include "game/maps/collectable_visualizer.h"
#include "game/maps/sector_registry.h"
#include "game/services/i_collectable_collector.h"
#include "support/log_lines.h"

namespace Vellgard::world_test {

// A player as the pickup test sees it.
struct FakeCollector final : ICollectableCollector {
  // Plain fields that a test sets between steps; the overrides below read them.
  engine::Vector2 position;
  float radius = 1.0F;
  bool controlledHere = true;
  std::vector<STATUS_EFFECT_ID> effects;

  engine::Vector2 CollectorPosition() const override { return position; }
  float CollectorRadius() const override { return radius; }
  bool HasStatusEffect(STATUS_EFFECT_ID e) const override {
    return std::find(effects.begin(), effects.end(), e) != effects.end();
  }
  bool IsControlledHere() const override { return controlledHere; }
  AudioSource* CollectorAudioSource() const override { return nullptr; }
};

// An engine with the content's catalogue and a collectable visualizer whose template is a
// sprite in a child.
class WorldTest : public ::testing::Test {
 protected:
  WorldTest() {
    ContentLibrary::SetFolder(std::string(VELLGARD_SOURCE_DIR) + "/content");
    ItemRegistry::Unload();
    engine::GameObject::Create("items").AddComponent<ItemRegistry>().Load();
    auto& templ = engine::GameObject::Create("collectable");
    engine::GameObject::Create("sprite", &templ.transform()).AddComponent<engine::SpriteRenderer>();
    // The template is switched off so that its copies show and it does not.
    templ.SetActive(false);
    visualizer = &engine::GameObject::Create("collectables").AddComponent<CollectableVisualizer>();
    visualizer->collectableTemplate = templ;
    SectorRegistry::ResetClientSectors();
  }
  ~WorldTest() override {
    // Runs while the engine still lives, since members are destroyed after this body.
    SectorRegistry::ResetClientSectors();
    ContentLibrary::SetFolder({});
  }

  // Declared first, so it exists before the constructor body creates objects and goes last of
  // these members.
  engine::Engine world;
  CollectableVisualizer* visualizer = nullptr;
  vellgard_test::LogLines log;
};

}  // namespace Vellgard::world_test
