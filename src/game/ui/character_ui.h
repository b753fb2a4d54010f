#pragma once

#include <memory>
#include <string>

#include "engine/object_map.h"
#include "engine/ref.h"
#include "game/network/root_master_server/i_root_connection.h"
#include "game/ui/character_preview.h"
#include "game/ui/match/kill_reward_ui.h"
#include "game/ui/panel_singleton.h"

namespace Vellgard {

// The character screen, the client's home: refreshes its widgets each time it is shown and
// sends the name change.
class CharacterUI final : public PanelSingleton<CharacterUI> {
 public:
  engine::Ref<CharacterPreview> characterPreview;
  // The bar toward the next kill reward, at rest.
  engine::Ref<KillRewardUI> killRewardUI;

  CharacterPreview* CharPreview() const { return characterPreview.Get(); }
  // Hides or shows the preview (the screens drawn over it hide it while they are up).
  void ShowPreview(bool show);

  // Refreshes every widget from the player document; the screen's own visibility stays.
  void Show(bool show) override;
  void ChangeNameOnServer(const std::string& name);
  void RefreshKills() {}

  // The root connection the name request goes over; the root tier's unless replaced.
  void SetConnection(std::shared_ptr<IRootConnection> rootConnection) {
    connection = std::move(rootConnection);
  }

 protected:
  void Awake() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  std::shared_ptr<IRootConnection> connection;
};

}  // namespace Vellgard
