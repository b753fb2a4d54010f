/*
 * Declares the row that GamesListUi fills, highlights and reads back when the player joins.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "tessel/zull/modules/matchmaker/packets/game_info_packet.h"
#include "ui/color.h"
#include "ui/image.h"
#include "ui/label.h"

namespace Tessel::MasterServer {

class GamesListUi;

// One listed game or lobby; clicking it selects it in its list.
class GamesListUiItem : public engine::Behaviour {
 public:
  // Kept whole because joining a lobby passes the packet on.
  std::shared_ptr<GameInfoPacket> RawData;
  int32_t GameId = 0;
  bool IsLobby = false;
  // Change it through SetIsSelected, so that the background colour follows.
  bool IsSelected = false;
  bool IsPasswordProtected = false;
  engine::Ref<ui::Label> Name;
  engine::Ref<ui::Label> Online;
  engine::Ref<ui::Label> MapName;
  engine::Ref<engine::GameObject> LockImage;
  engine::Ref<ui::Image> BgImage;
  // Awake replaces this with the background image's colour; white stays only when there is no
  // image.
  ui::Color DefaultBgColor = ui::Color::White();
  ui::Color SelectedBgColor = ui::Color::FromBytes(250, 210, 120);
  std::string UnknownMapName = "Unknown";
  // Falls back in Awake to the nearest list among the parents when unset.
  engine::Ref<GamesListUi> ListView;

  void Setup(const std::shared_ptr<GameInfoPacket>& data);
  void SetIsSelected(bool selected);
  void OnClick();

 protected:
  void Awake() override;
  void RemapReferences(const engine::ObjectMap& map) override;
};

}  // namespace Tessel::MasterServer
