/*
 * Times software drawing on SDL's dummy video driver, so no display is needed. One benchmark draws
 * a whole match scene, the other a single hugely magnified picture. Both prepare their objects and
 * textures before the loop, take a steady clock reading around each frame's work and flush SDL's
 * queue inside that span. The samples are sorted afterwards to report the median and the 99th
 * percentile beside the library's own mean.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backends/sdl/sdl_window.h"
#include "engine/backends/sdl/sdl_world_renderer.h"
#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/light_2d.h"
#include "engine/lighting_2d.h"
#include "engine/post_process_volume.h"
#include "engine/screen.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "ui/world_label.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kPlayers = 20;
constexpr int kLayers = 10;
constexpr int kCollectables = 300;
// Twice kPlayers, so that every player gets two labels: the first 20 are names, the next 20
// floating texts.
constexpr int kLabels = 40;

// The size is fixed by kLayers. Too many names would not compile, but too few would leave null
// pointers at the end, which the scene setup would then pass on as names.
const char* const kLayerPictures[kLayers] = {
    "item_torso_1",     "item_helmet_1",      "item_hair_1",        "item_beard_1", "item_amulet_1",
    "item_shoulders_1", "item_main_weapon_1", "item_main_weapon_2", "icon_gem",     "effect_fire"};
// The scene setup picks from these with c % 5, so that divisor has to follow any change in their
// number.
const char* const kCollectablePictures[] = {"collectable_rune", "collectable_food", "collectable_mead",
                                            "collectable_mushrooms", "collectable_coin"};

// One match on the follow camera's view (size 10 at 540 x 960): the island, 20 players of
// 10 sprite layers each with a name label and a floating text, 300 collectables, the
// map's lights with darkness and the camera's post-processing. Each frame moves the
// players and turns their layers (as their animators would), then draws everything with
// the software renderer. `effects` picks the post-processing: 0 the match's usual
// vignette, 1 every effect (drunk and mushroom high at once).
void BM_MatchSceneFrame(benchmark::State& state) {
  // Must be set before SDL's video part starts, since the driver is chosen at that point.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  const std::string art = std::string(VELLGARD_SOURCE_DIR) + "/content/art";
  engine::Engine engine;
  engine::Sprite::SetArtFolder(art);
  auto renderer = engine::sdl::SdlRenderer::Offscreen(kWidth, kHeight, art);
  engine::sdl::SdlWorldRenderer world(*renderer);
  engine::Screen::SetSize(kWidth, kHeight);

  auto& cameraObject = engine::GameObject::Create("ClientCamera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(10);
  auto& profile = *cameraObject.AddComponent<engine::PostProcessVolume>().sharedProfile();
  profile.vignette.active = true;
  // These four effects come on top of the vignette, which is active in both variants.
  if (state.range(0) == 1) {
    profile.colorGrading = {true, 60};
    profile.chromaticAberration = {true, 1};
    profile.bloom = {true, 1, 0.5f};
    profile.lensDistortion = {true, -30};
  }

  auto& island = engine::GameObject::Create("Island").AddComponent<engine::SpriteRenderer>(
      engine::Sprite::Load("white"));
  island.transform().SetLocalScale({2000, 2000, 1});
  island.SetColor({0.3f, 0.5f, 0.25f, 1});
  // The sorting orders stack the scene: island at -100, collectables at their default, player
  // layers at 0 to 9, labels at 50 and fog over them all at 100.
  island.SetSortingOrder(-100);
  auto fog = std::make_shared<engine::Material>(engine::Material::Shader::Fog);
  fog->SetFloat("_Density", 0.3f);
  fog->SetFloat("_Speed", 0.02f);
  fog->SetFloat("_VSpeed", 0.01f);
  auto& fogLayer =
      engine::GameObject::Create("Fog").AddComponent<engine::SpriteRenderer>(engine::Sprite::Load("white"));
  fogLayer.transform().SetLocalScale({1000, 1000, 1});
  fogLayer.SetSharedMaterial(fog);
  fogLayer.SetSortingOrder(100);

  std::vector<engine::Transform*> players;
  std::vector<engine::Transform*> layers;
  for (int p = 0; p < kPlayers; ++p) {
    auto& player = engine::GameObject::Create("Player" + std::to_string(p));
    // Five columns and four rows: player 0 stands at (-7, -6) and player 19 at (7, 6).
    player.transform().SetPosition({static_cast<float>(p % 5) * 3.5f - 7, static_cast<float>(p / 5) * 4 - 6});
    for (int l = 0; l < kLayers; ++l) {
      auto& layer = engine::GameObject::Create(kLayerPictures[l], &player.transform());
      auto& r = layer.AddComponent<engine::SpriteRenderer>(engine::Sprite::Load(kLayerPictures[l]));
      r.SetSortingOrder(l);
      // The remainders by 3 and by 4 repeat as a pair only after 12 layers, so the ten layers
      // overlap heavily but no two share the same offset.
      layer.transform().SetLocalPosition(
          {0.1f * static_cast<float>(l % 3), 0.1f * static_cast<float>(l % 4)});
      layers.push_back(&layer.transform());
    }
    players.push_back(&player.transform());
  }
  for (int c = 0; c < kCollectables; ++c) {
    auto& go = engine::GameObject::Create("Collectable");
    // Spreads the collectables without a random generator, x from -30 to 29 and y from -40 to 39.
    // The pair of remainders repeats after 240, so the last 60 lie on the spots of the first 60.
    go.transform().SetPosition(
        {static_cast<float>((c * 37) % 60) - 30, static_cast<float>((c * 53) % 80) - 40});
    go.transform().SetLocalScale({0.5f, 0.5f, 1});
    go.AddComponent<engine::SpriteRenderer>(engine::Sprite::Load(kCollectablePictures[c % 5]));
  }
  for (int t = 0; t < kLabels; ++t) {
    // The remainder gives label t and label t + 20 the same parent. Player 5 carries "Viking 5" at
    // height 1.2 and "-25" at 1.8.
    auto& go = engine::GameObject::Create("Label", players[static_cast<std::size_t>(t % kPlayers)]);
    go.transform().SetLocalPosition({0, t < kPlayers ? 1.2f : 1.8f});
    auto& label = go.AddComponent<ui::WorldLabel>();
    label.fontSize = 0.4f;
    label.SetSortingOrder(50);
    label.SetText(t < kPlayers ? "<color=yellow>Viking " + std::to_string(t) + "</color>"
                               : "-" + std::to_string(t));
  }
  engine::Lighting2D::SetDarkness(0.5f);
  for (int l = 0; l < 4; ++l) {
    auto& light = engine::GameObject::Create("Torch").AddComponent<engine::Light2D>();
    light.transform().SetPosition({static_cast<float>(l) * 5 - 7.5f, 2});
    light.radius = 4;
    light.color = {1, 0.8f, 0.5f, 1};
  }

  std::vector<double> frames;
  int frame = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    ++frame;
    for (std::size_t p = 0; p < players.size(); ++p) {
      const engine::Vector3 at = players[p]->position();
      // The step is -0.01, 0 or 0.01 and changes every 60 frames. Over 180 frames the three cancel
      // out, so the players stay in view while neighbours move differently.
      players[p]->SetPosition({at.x + 0.01f * static_cast<float>((frame / 60 + p) % 3) - 0.01f, at.y});
    }
    for (std::size_t l = 0; l < layers.size(); ++l) {
      // Swings each layer through -10 to 9 degrees, one degree a frame. The cast has to come
      // before the subtraction: the sum is unsigned, and taking 10 from a small remainder would
      // wrap to a huge number.
      layers[l]->SetLocalEulerAngles({0, 0, static_cast<float>((frame + l) % 20) - 10});
    }
    engine.Step(1.0 / 30);
    renderer->Clear({0, 0, 0, 255});
    world.Render();
    // SDL may only have queued the drawing so far. Without the flush, part of a frame's cost would
    // fall outside its sample.
    SDL_RenderFlush(renderer->handle());
    frames.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(frames.begin(), frames.end());
  // The 300 iterations fixed below give index 150 here and 297 for the 99th percentile. Both need
  // at least one sample.
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
  // The darkness is a static setting, so it would otherwise carry over into the next benchmark of
  // the same process.
  engine::Lighting2D::SetDarkness(0);
}
BENCHMARK(BM_MatchSceneFrame)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond);

// A map's ground alone as the match draws it: the 512 x 512 picture magnified to 10560 pixels
// a side (the island at the match's zoom) in a 720 x 1280 window, the camera moving a few
// pixels every frame and now and then the zoom changing a step. Time of its copy, flushed.
void BM_MagnifiedGround(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::sdl::WindowSettings settings;
  settings.width = 720;
  settings.height = 1280;
  settings.resizable = false;
  settings.preferSoftwareRenderer = true;
  settings.artFolder = std::string(VELLGARD_SOURCE_DIR) + "/content/art";
  engine::sdl::SdlWindow window(settings);
  engine::sdl::SdlRenderer& r = window.renderer();
  // Fetched once before the loop, so that loading the picture is not part of any sample.
  SDL_Texture* ground = r.Texture("map_ground_valhalla");
  std::vector<double> frames;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    // The zoom changes every 150 frames between a magnification of 20.625 (10560 / 512) and one of
    // 16.5 (8448 / 512).
    const float side = frame % 300 < 150 ? 10560.0f : 8448.0f;
    // The quad is centred on the window's middle at (360, 640), then sways by up to 37.3 pixels
    // sideways and slides 2.7 pixels a frame downwards. The largest slide is 149 * 2.7 = 402.3, so
    // even the smaller square still covers the whole window.
    const float x = 360 - side / 2 + 37.3f * std::sin(frame * 0.05f);
    const float y = 640 - side / 2 + 2.7f * static_cast<float>(frame % 150);
    const engine::Color white{1, 1, 1, 1};
    const std::vector<engine::Vertex> quad{{{x, y}, white, {0, 0}},
                                           {{x + side, y}, white, {1, 0}},
                                           {{x + side, y + side}, white, {1, 1}},
                                           {{x, y + side}, white, {0, 1}}};
    r.Clear({0, 0, 0, 255});
    const auto start = std::chrono::steady_clock::now();
    // Two triangles sharing the diagonal from corner 0 to corner 2 make up the square.
    r.DrawGeometry(ground, quad, {0, 1, 2, 0, 2, 3}, engine::RenderView::Blend::Normal);
    SDL_RenderFlush(r.handle());
    frames.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(frames.begin(), frames.end());
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
}
BENCHMARK(BM_MagnifiedGround)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
