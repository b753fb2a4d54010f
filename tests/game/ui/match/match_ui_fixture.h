/*
 * Builds the whole match interface on a stepped clock with no server behind it. A test derives
 * from the fixture or holds one, sets values on the player document and the fakes, raises the
 * events of a match, steps the clock and then reads the panels. One Services object is put behind
 * the service locators and writes most calls into a single list, which shows both what was asked
 * and in what order. The locators, the event system and the back-key stack are global: the
 * constructor installs or clears them and the destructor resets them, so two fixtures must not
 * live at the same time.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/screen.h"
#include "game/game_settings/challenge_registry.h"
#include "game/game_settings/item_registry.h"
#include "game/game_settings/treasure_registry.h"
#include "game/network/player_account.h"
#include "game/player/game_actions/game_action_list_registry.h"
#include "game/player/player_controller_client.h"
#include "game/services/i_controls_help.h"
#include "game/services/i_interstitial_ads.h"
#include "game/services/i_map_level.h"
#include "game/services/i_match_exit.h"
#include "game/services/i_match_interface.h"
#include "game/services/i_match_world.h"
#include "game/services/i_top_players.h"
#include "game/services/i_treasure_reveal.h"
#include "game/services/i_ui_sounds.h"
#include "game/ui/back_key_stack.h"
#include "game/ui/match/match_interface_service.h"
#include "game/ui/match/match_panels.h"
#include "platform/stored_settings.h"
#include "support/temp_dir.h"
#include "ui/event_system.h"
#include "ui/rect_transform.h"

namespace Vellgard::test {

// The local player's controller with its replicated name and kills set by the test, counting
// the attack presses that reach it.
struct FakePlayer final : PlayerControllerClient {
  std::string name = "Ragnar";
  std::int32_t kills = 0;
  bool hasState = true;
  int leftClicks = 0;
  int rightClicks = 0;

  bool HasState() const override { return hasState; }
  std::string PlayerName() const override { return name; }
  std::int32_t Kills() const override { return kills; }
  void OnLeftButtonClicked() override { ++leftClicks; }
  void OnRightButtonClicked() override { ++rightClicks; }
};

// Every service outside the match interface, writing its calls into one list; the chest
// reveal waits until the test finishes it.
struct Services final : IUiSounds,
                        IMapLevel,
                        IInterstitialAds,
                        IMatchExit,
                        IMatchWorld,
                        ITreasureReveal,
                        ITopPlayers,
                        IControlsHelp {
  // In call order. The methods with an empty body, such as PlayUIGiveUp, LoadSector and Show,
  // leave no entry, so a test cannot tell from this list whether they were called.
  std::vector<std::string> calls;
  // The callbacks of reveals in the order they were opened; a test ends the first one by calling
  // openReveals[0]().
  std::vector<std::function<void()>> openReveals;
  bool boardReady = true;
  std::array<TopPlayer, 5> top{};
  bool helpVisible = false;

  void PlayUIClick(bool) override { calls.push_back("click"); }
  void PlayUIGiveUp() override {}
  void OnGameEnded(bool abandoned) override { calls.push_back(abandoned ? "ended abandoned" : "ended died"); }
  float MapSize() const override { return 50.0f; }
  void ShowInterstitialAd(bool) override { calls.push_back("interstitial"); }
  void LeaveGame() override { calls.push_back("leave game"); }
  void PlayMainMenuAudio() override {}
  void DisableCamera() override {}
  void EnableZoomOut(bool, const engine::Vector3&, float) override { calls.push_back("zoom out"); }
  void ResetClientSectors() override { calls.push_back("sectors"); }
  void LoadSector(const CollectableListPacket&) override {}
  void DestroyAllCollectables() override { calls.push_back("collectables"); }
  void DestroyAllCorpses() override { calls.push_back("corpses"); }
  // Only stores the callback, so the caller stays in its waiting state. The entry reads "reveal 1
  // found" for TreasureID 1, or "reveal 1 missing" when the chest's settings are null.
  void OpenTreasureChest(std::shared_ptr<const TreasureSettings> chest, const TreasureLootResultPacket& loot,
                         std::function<void()> onFinished) override {
    calls.push_back("reveal " + std::to_string(loot.TreasureID) + (chest != nullptr ? " found" : " missing"));
    openReveals.push_back(std::move(onFinished));
  }
  bool IsInitialized() const override { return boardReady; }
  std::array<TopPlayer, 5> TopPlayers() const override { return top; }
  void Show(bool) override {}
  bool IsVisible() const override { return helpVisible; }
  void PlayAttack(bool main) override {
    calls.push_back(main ? "preview main attack" : "preview second attack");
  }
};

// A fresh world on a stepped clock, a 540 x 960 screen, the content's registries, a player
// document in a match, and the whole match interface built.
class MatchUiFixture {
 public:
  MatchUiFixture()
      : clock(std::make_shared<engine::ManualClock>()), engine(nullptr, clock), settings(dir / "s.db") {
    engine::Screen::SetSize(540, 960);
    // Global state: an entry left on the back-key stack by an earlier test would otherwise still
    // be there in this one.
    ui::EventSystem::Reset();
    BackKeyStack::Entries().clear();
    PlayerAccount::RecordingMode = false;
    DyingManager::settings = &settings;
    // The fakes go in before MatchPanels::Build, so a service that a panel looks up while it is
    // being built is already there.
    UiSounds::Set(services);
    MapLevelService::Set(services);
    InterstitialAds::Set(services);
    MatchExit::Set(services);
    MatchWorld::Set(services);
    TreasureReveal::Set(services);
    ControlsHelp::Set(services);
    auto& registries = engine::GameObject::Create("registries");
    account = &registries.AddComponent<PlayerAccount>();
    account->SetSettings(&settings);
    // A scene change is only written down, for example as "scene Client"; nothing is loaded, and
    // the panels stay alive for the test to read.
    account->SetSceneLoader(
        [this](const std::string& scene) { services->calls.push_back("scene " + scene); });
    registries.AddComponent<ItemRegistry>();
    registries.AddComponent<TreasureRegistry>();
    registries.AddComponent<ChallengeRegistry>();
    document = std::make_shared<PlayerDbEntry>();
    document->Name = "Ragnar";
    // Funds, Inventory and ActiveQuest have to exist before a test writes through them, as in
    // Inventory->MainWeapon.
    document->Funds.emplace();
    document->Inventory.emplace();
    // A one-handed sword: with no off-hand item the default player has no second attack, and the
    // right button is hidden.
    document->Inventory->MainWeapon = 40;
    document->ActiveQuest.emplace();
    account->SetPlayer(document);
    account->SetIsInGame(true);
    panels = MatchPanels::Build();
    // The panels put in the real reveal and board; the fakes record what the screens ask.
    TreasureReveal::Set(services);
    TopPlayersService::Set(services);
    Step();
    // Calls made while the interface was built and started are dropped, so a test can compare the
    // whole list with what it caused itself.
    services->calls.clear();
  }
  // This body runs before the members are destroyed, so the static settings pointer is cleared
  // while the store it points to still exists.
  ~MatchUiFixture() {
    UiSounds::Reset();
    MapLevelService::Reset();
    InterstitialAds::Reset();
    MatchExit::Reset();
    MatchWorld::Reset();
    TreasureReveal::Reset();
    TopPlayersService::Reset();
    ControlsHelp::Reset();
    MatchInterfaceService::Unregister();
    DyingManager::settings = nullptr;
    PlayerAccount::RecordingMode = false;
    BackKeyStack::Entries().clear();
    ui::EventSystem::Reset();
    ItemRegistry::Unload();
  }

  void Step(double seconds = 1.0 / 30) { engine.Step(seconds); }
  void StepFor(double seconds) {
    // The 1e-9 keeps summed rounding errors from adding a frame. A time that is no multiple of
    // 1/30 s is rounded up: 0.05 s runs 2 frames, about 0.067 s.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 30) Step();
  }
  // The local player gains control (and attaches) with the fake controller.
  void Spawn() {
    // Nothing here detaches the player, so a test that spawns in a loop attaches the same
    // controller again.
    PlayerControllerClient::OnClientAttached.Invoke(*player);
    PlayerControllerClient::OnClientControlGained.Invoke(*player);
  }
  // Taps the centre of the widget through the event system, so the widget's wiring is tested too,
  // which a direct call to the handler would skip.
  static void TapOn(const engine::GameObject& widget) {
    ui::EventSystem::Tap(widget.GetComponent<ui::RectTransform>()->WorldRect().center());
  }

  // Members are built in this order, whatever the constructor's list says: the engine takes the
  // clock, the settings file lies in dir, and the player's game object is created once the engine
  // exists. Destruction runs the other way, so the store closes before its directory goes.
  std::shared_ptr<engine::ManualClock> clock;
  engine::Engine engine;
  support::TempDir dir;
  platform::StoredSettings settings;
  std::shared_ptr<Services> services = std::make_shared<Services>();
  // Points to a component that belongs to its game object; the fixture must not delete it.
  FakePlayer* player = &engine::GameObject::Create("Player").AddComponent<FakePlayer>();
  PlayerAccount* account = nullptr;
  std::shared_ptr<PlayerDbEntry> document;
  MatchPanels panels;
};

}  // namespace Vellgard::test
