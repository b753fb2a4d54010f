#include "game/player/player_render_template.h"

#include <string>

#include "engine/animator.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "game/effects/corpse_on_death.h"
#include "game/player/animation_controller.h"
#include "game/player/player_render_copy_transform_interpolated.h"
#include "game/player/player_render_interpolation.h"
#include "game/player/player_render_item_sort_set.h"
#include "game/player/player_render_manager.h"
#include "game/player/player_status_effects.h"

namespace Vellgard {
namespace {

// The rig both hierarchies share; item pictures are drawn as they sit on the rig, so the
// body parts share the rig's centre and only the hands are offset.
struct Bone {
  const char* name;
  int parent;  // index into kBones, -1 for the rig root's direct child
  engine::Vector3 position;
};
constexpr Bone kBones[] = {
    {"Torso", -1, {0, 0, 0}},
    {"Shoulders", 0, {0, 0, 0}},
    {"Head", 0, {0, 0.02F, 0}},
    {"Hair", 2, {0, 0, 0}},
    {"Beard", 2, {0, 0, 0}},
    {"Helmet", 2, {0, 0, 0}},
    // The clips swing the hands; the equipment turns the weapon holder in each hand, so a
    // swing never undoes how a weapon is held.
    {"MainHand", 0, {0.3F, -0.04F, 0}},
    {"MainWeapon", 6, {0, 0, 0}},
    {"MainShield", 7, {0, 0, 0}},
    {"OffHand", 0, {-0.3F, -0.04F, 0}},
    {"OffWeapon", 9, {0, 0, 0}},
    {"OffShield", 10, {0, 0, 0}},
};
constexpr float kRigScale = 2.4F;

engine::Transform& BuildRig(engine::Transform& parent, std::vector<engine::GameObject*>* bones) {
  auto& rig = engine::GameObject::Create("Rig", &parent);
  rig.transform().SetLocalScale({kRigScale, kRigScale, 1.0F});
  std::vector<engine::GameObject*> made;
  for (const Bone& bone : kBones) {
    engine::Transform& under =
        bone.parent < 0 ? rig.transform() : made[static_cast<std::size_t>(bone.parent)]->transform();
    auto& go = engine::GameObject::Create(bone.name, &under);
    go.transform().SetLocalPosition(bone.position);
    made.push_back(&go);
  }
  // The body circle; its scale is the player's radius at size one. Both rigs carry it, so
  // they keep one shape bone for bone.
  engine::GameObject::Create(PlayerRenderTemplate::kColliderPath, &rig.transform())
      .transform()
      .SetLocalScale({0.5F, 0.5F, 1.0F});
  if (bones != nullptr) *bones = made;
  return rig.transform();
}

engine::Ref<engine::SpriteRenderer> Layer(engine::GameObject& bone, RENDERER_ID id, int offset,
                                          bool enabled) {
  auto& renderer = bone.AddComponent<engine::SpriteRenderer>();
  renderer.SetSortingLayerName("Players");
  auto& sort = bone.AddComponent<ItemSortSet>();
  sort.renderer = id;
  sort.offset = offset;
  renderer.SetEnabled(enabled);
  return renderer;
}

}  // namespace

engine::Transform& PlayerRenderTemplate::BuildSimulatedRig(engine::Transform& simulation) {
  engine::Transform& rig = BuildRig(simulation, nullptr);
  // The player's state machine; the player step advances it.
  rig.gameObject().AddComponent<engine::Animator>().SetController(
      AnimationController::ContentClips()->Controller(AnimationController::kPlayerController));
  return rig;
}

engine::GameObject& PlayerRenderTemplate::Build(engine::Transform* parent, int physicsLayer) {
  auto& root = engine::GameObject::Create("Player", parent);
  root.SetActive(false);
  root.SetLayer(physicsLayer);

  auto& simulation = engine::GameObject::Create("Simulation", &root.transform());
  engine::Transform& simulatedRig = BuildSimulatedRig(simulation.transform());
  // The death clip ends with the corpse event.
  simulatedRig.gameObject().AddComponent<CorpseOnDeath>();

  auto& render = engine::GameObject::Create("Render", &root.transform());
  std::vector<engine::GameObject*> bones;
  engine::Transform& renderRig = BuildRig(render.transform(), &bones);
  // The render rig root is the render hierarchy's first child; its pose is blended from
  // the simulated rig.
  auto& interpolation = renderRig.gameObject().AddComponent<PlayerRenderInterpolation>();
  interpolation.simulationSourceHierarchy = simulatedRig;

  auto& manager = render.AddComponent<PlayerRenderManager>();
  manager.maleHeadSprite = engine::Sprite::Load("player_head_male");
  manager.femaleHeadSprite = engine::Sprite::Load("player_head_female");
  manager.yorrinHoodSprite = engine::Sprite::Load("player_hood");
  manager.torsoRenderer = Layer(*bones[0], RENDERER_ID::Torso, 0, true);
  manager.shouldersRenderer = Layer(*bones[1], RENDERER_ID::Shoulders, 0, false);
  manager.headRenderer = Layer(*bones[2], RENDERER_ID::Head, 0, true);
  manager.headRenderer->SetSprite(manager.maleHeadSprite);
  manager.hairRenderer = Layer(*bones[3], RENDERER_ID::Hair, 0, false);
  manager.beardRenderer = Layer(*bones[4], RENDERER_ID::Beard, 0, false);
  manager.helmetRenderer = Layer(*bones[5], RENDERER_ID::Helmet, 0, false);
  manager.weaponRenderer = Layer(*bones[7], RENDERER_ID::Weapon, 0, false);
  manager.shieldRenderer = Layer(*bones[8], RENDERER_ID::Shield, 0, false);
  manager.offHandWeaponRenderer = Layer(*bones[10], RENDERER_ID::OffHandWeapon, 0, false);
  // Under the off-hand weapon, so a raised off-hand shield stays below the body.
  manager.offHandShieldRenderer = Layer(*bones[11], RENDERER_ID::Shield, -8, false);

  auto& icons = render.AddComponent<PlayerStatusEffects>();
  (void)icons;
  // Only the rig is blended to where the simulation is; what floats over the player follows
  // it, upright and at one size.
  auto& overhead = engine::GameObject::Create("Overhead", &render.transform());
  auto& follow = overhead.AddComponent<CopyTransformInterpolated>();
  follow.rootTransform = renderRig;
  follow.copyRotation = false;
  follow.copyScale = false;
  auto& label = engine::GameObject::Create("Label", &overhead.transform());
  label.transform().SetLocalPosition({0.0F, -1.3F, 0.0F});
  auto& bars = engine::GameObject::Create("Bars", &overhead.transform());
  bars.transform().SetLocalPosition({0.0F, 1.25F, 0.0F});
  engine::GameObject::Create("HP", &bars.transform());
  // Below the HP bar (bars are 0.6 high in this space), a little apart.
  engine::GameObject::Create("Stamina", &bars.transform()).transform().SetLocalPosition({0.0F, -0.75F, 0.0F});
  auto& slots = engine::GameObject::Create("StatusIcons", &overhead.transform());
  slots.transform().SetLocalPosition({0.0F, 1.65F, 0.0F});
  for (int i = 0; i < kStatusIconSlots; ++i) {
    auto& slot = engine::GameObject::Create("Slot" + std::to_string(i), &slots.transform());
    slot.transform().SetLocalPosition({0.4F * (static_cast<float>(i) - 1.5F), 0.0F, 0.0F});
    slot.SetActive(false);
  }
  return root;
}

}  // namespace Vellgard
