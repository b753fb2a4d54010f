#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ref.h"
#include "game/services/i_character_screen.h"

namespace ui {
class Label;
}

namespace Vellgard {

// What may differ between the client program and a test that runs the same scene.
struct ClientSceneOptions {
  // Replaces the character screen; it gets the label of the player's name. The menu's own
  // character screen when empty.
  std::function<std::shared_ptr<ICharacterScreen>(engine::Ref<ui::Label>)> characterScreen;
  // Endpoints that replace the configured ones (a test points them at its stand-in server).
  std::optional<std::string> rootAddressLookupUrl;
  std::optional<int> rootPort;
  std::optional<std::string> publicAddressUrl;
  // Where the sound device finds its clips; without a window the sound is only recorded.
  std::string soundFolder = "content/sounds";
};

// The menu scene "Client": the persistent client objects on its first load, the character
// screen and the start-up. The client program and the tests build it through here alone.
class ClientScene {
 public:
  static constexpr const char* kName = "Client";

  // Registers the scene under kName; loading it builds it with these options.
  static void Register(ClientSceneOptions options = {});
  static void Build(const ClientSceneOptions& options);
};

}  // namespace Vellgard
