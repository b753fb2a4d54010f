#include "stand_in_game_server.h"

#include <algorithm>
#include <array>

#include "base/tools/enum_ext.h"
#include "game/game_settings/content_library.h"
#include "game/game_settings/item_registry.h"
#include "game/maps/sector_registry.h"
#include "game/network/game_server/collectable_list_packet.h"
#include "game/network/game_server/death_summary_packet.h"
#include "game/network/game_server/entity_event_type.h"
#include "game/network/game_server/game_log_packet.h"
#include "game/network/game_server/game_server_command_code.h"
#include "game/player/game_actions/game_action_list_registry.h"
#include "replication/connect_request.h"
#include "replication/entity_behaviour.h"
#include "replication/global_listener.h"
#include "schema/controller_command.h"
#include "schema/entity_event.h"
#include "schema/game_server_command_event.h"
#include "schema/jormungandr_state.h"
#include "schema/leaderboard_state.h"
#include "schema/naglfar_state.h"
#include "schema/player_data_token.h"
#include "schema/replication_entity_ids.h"
#include "schema/replication_environment.h"
#include "schema/replication_scenes.h"
#include "schema/replication_state.h"

namespace testsupport {

using Vellgard::ReplicationEntityIds;

namespace {

constexpr std::array<const char*, 8> kBotNames = {"Bjorn",   "Astrid", "Ivar", "Sigrid",
                                                  "Halfdan", "Ingrid", "Ulf",  "Thyra"};

// The outfit of a new player; the server does not see the player's document.
Vellgard::InventoryDbEntry DefaultOutfit() {
  Vellgard::InventoryDbEntry outfit;
  outfit.Beard = Vellgard::ItemRegistry::DEFAULT_BEARD;
  outfit.Hair = Vellgard::ItemRegistry::NO_HAIR;
  outfit.Torso = Vellgard::ItemRegistry::DEFAULT_TORSO;
  outfit.MainWeapon = Vellgard::ItemRegistry::DEFAULT_MAIN_WEAPON;
  outfit.OffHandWeapon = Vellgard::ItemRegistry::DEFAULT_OFF_WEAPON;
  return outfit;
}

// The weapons of the catalogue that attack, so that bots carry a variety of them.
std::vector<std::int32_t> AttackingWeapons() {
  std::vector<std::int32_t> ids;
  if (const Vellgard::ContentLibrary* content = Vellgard::ContentLibrary::Default()) {
    for (const auto& list : content->items->Items)
      for (const auto& item : list->Items)
        if (item->category == Vellgard::ITEM_TYPE::MAIN_WEAPON && item->rarity > 0 && item->attackBlueprint &&
            item->weaponSubCategory != Vellgard::WEAPON_SUB_TYPE::SHIELD)
          ids.push_back(item->id);
  }
  if (ids.empty()) ids.push_back(Vellgard::ItemRegistry::DEFAULT_MAIN_WEAPON);
  return ids;
}

std::unique_ptr<replication::BasicEntityObject> BareObject(const char* name) {
  auto object = std::make_unique<replication::BasicEntityObject>();
  object->Name = name;
  return object;
}

}  // namespace

class StandInGameServer::Listener : public replication::GlobalListener {
 public:
  explicit Listener(StandInGameServer& owner) : owner_(owner) {}
  void ConnectRequest(replication::ConnectRequest& request) override {
    if (auto reason = owner_.CheckToken(request.Token())) request.Refuse(*reason);
  }
  void Connected(replication::Connection& connection) override { owner_.OnConnected(connection); }
  void Disconnected(replication::Connection& connection) override { owner_.OnDisconnected(connection); }

 private:
  StandInGameServer& owner_;
};

class StandInGameServer::PlayerBehaviour : public replication::EntityBehaviour {
 public:
  explicit PlayerBehaviour(StandInGameServer& owner) : owner_(owner) {}
  void ExecuteCommand(replication::Command& command, bool) override {
    owner_.RunCommand(GetEntity(), command);
  }

 private:
  StandInGameServer& owner_;
};

StandInGameServer::StandInGameServer(Options options)
    : options_(std::move(options)),
      listener_(std::make_shared<Listener>(*this)),
      rules_(options_.Map, options_.Seed) {
  Vellgard::ReplicationEnvironment::Install();
  server_.SetSceneTable(Vellgard::ReplicationScenes::Table());
  server_.RegisterTokenClass<Vellgard::PlayerDataToken>(Vellgard::PlayerDataToken::kClassName);
  server_.AddListener(listener_);
  server_.Templates().Register(ReplicationEntityIds::PlayerControllerServerEntity,
                               [this](replication::Vector3, replication::Quaternion) {
                                 auto object = BareObject("ServerPlayer");
                                 object->Add<PlayerBehaviour>(*this);
                                 return object;
                               });
  for (int id : {ReplicationEntityIds::Leaderboard, ReplicationEntityIds::JormungandrEntity,
                 ReplicationEntityIds::NaglfarEntity})
    server_.Templates().Register(
        id, [](replication::Vector3, replication::Quaternion) { return BareObject("Hazard"); });
  server_.Start(options_.Port);
  // The scene carries the map's name, so the client builds the same map.
  server_.LoadScene(Vellgard::EnumExt::NameOf(options_.Map));
  board_ =
      &server_.Instantiate(ReplicationEntityIds::Leaderboard, Vellgard::LeaderboardState_Meta::Instance());
  if (options_.Map == Vellgard::SCENE_IDS::Jormungandr)
    hazard_ = &server_.Instantiate(ReplicationEntityIds::JormungandrEntity,
                                   Vellgard::JormungandrState_Meta::Instance(), {0.0F, 30.0F, 0.0F});
  if (options_.Map == Vellgard::SCENE_IDS::Naglfar)
    hazard_ =
        &server_.Instantiate(ReplicationEntityIds::NaglfarEntity, Vellgard::NaglfarState_Meta::Instance());
  const std::vector<std::int32_t> weapons = AttackingWeapons();
  const int bots = std::min(options_.Bots, static_cast<int>(kMaxPlayers) - 1);
  for (int i = 0; i < bots; ++i) {
    Vellgard::InventoryDbEntry outfit = DefaultOutfit();
    outfit.MainWeapon = weapons[static_cast<size_t>(i) % weapons.size()];
    std::string name = kBotNames[static_cast<size_t>(i) % kBotNames.size()];
    if (i >= static_cast<int>(kBotNames.size())) name += " " + std::to_string(i / kBotNames.size() + 1);
    AddSeat(rules_.Join(name, outfit, true, server_.ServerFrame()), nullptr);
  }
}

StandInGameServer::~StandInGameServer() { server_.Shutdown(); }

std::optional<std::string> StandInGameServer::CheckToken(const replication::ProtocolToken* token) {
  const auto* player = dynamic_cast<const Vellgard::PlayerDataToken*>(token);
  if (player == nullptr || player->UserID.empty()) return std::string("Invalid token");
  if (rules_.Fighters().size() >= kMaxPlayers) return std::string("Match is full");
  if (!options_.Tickets) return std::nullopt;
  if (!options_.Tickets->Verify(player->OneTimeToken) || spentTickets_.contains(player->OneTimeToken))
    return std::string("Invalid token");
  spentTickets_.insert(player->OneTimeToken);
  return std::nullopt;
}

StandInGameServer::Seat& StandInGameServer::AddSeat(MatchRules::Fighter& fighter,
                                                    replication::Connection* owner) {
  Seat seat;
  seat.Fighter = fighter.Id;
  seat.Ent = &MakeEntity(fighter);
  seat.Owner = owner;
  seats_.push_back(std::move(seat));
  WriteState(seats_.back());
  if (owner != nullptr) seats_.back().Ent->AssignControl(*owner);
  return seats_.back();
}

replication::Entity& StandInGameServer::MakeEntity(const MatchRules::Fighter& fighter) {
  auto& entity = server_.Instantiate(ReplicationEntityIds::PlayerControllerServerEntity,
                                     Vellgard::ReplicationState_Meta::Instance(),
                                     {fighter.Position.x, fighter.Position.y, 0.0F});
  auto& state = entity.GetStateAs<Vellgard::ReplicationState>();
  state.SetPlayerName(fighter.Name);
  state.SetEntityInstanceID(static_cast<std::int32_t>(entity.NetworkId() % 256));
  auto& worn = state.Inventory();
  worn.SetBeard(fighter.Inventory.Beard);
  worn.SetHair(fighter.Inventory.Hair);
  worn.SetHelmet(fighter.Inventory.Helmet);
  worn.SetAmulet(fighter.Inventory.Amulet);
  worn.SetTorso(fighter.Inventory.Torso);
  worn.SetShoulders(fighter.Inventory.Shoulders);
  worn.SetMainWeapon(fighter.Inventory.MainWeapon);
  worn.SetOffHandWeapon(fighter.Inventory.OffHandWeapon);
  return entity;
}

void StandInGameServer::OnConnected(replication::Connection& connection) {
  const auto* token = dynamic_cast<const Vellgard::PlayerDataToken*>(connection.ConnectToken());
  const std::string name = token != nullptr && !token->Username.empty() ? token->Username : "Viking";
  AddSeat(rules_.Join(name, DefaultOutfit(), false, server_.ServerFrame()), &connection);
  SendLog(name, "", static_cast<int>(Vellgard::GameLogType::Arrival));
}

void StandInGameServer::OnDisconnected(replication::Connection& connection) {
  for (auto& seat : seats_) {
    if (seat.Owner != &connection) continue;
    rules_.Leave(seat.Fighter);
    server_.Destroy(*seat.Ent);
  }
  std::erase_if(seats_, [&](const Seat& s) { return s.Owner == &connection; });
}

MatchRules::Fighter* StandInGameServer::FighterOf(const replication::Connection& connection) {
  for (auto& seat : seats_)
    if (seat.Owner == &connection) return rules_.Find(seat.Fighter);
  return nullptr;
}

StandInGameServer::Seat* StandInGameServer::SeatOf(int fighter) {
  for (auto& seat : seats_)
    if (seat.Fighter == fighter) return &seat;
  return nullptr;
}

StandInGameServer::Seat* StandInGameServer::SeatOf(const replication::Entity& entity) {
  for (auto& seat : seats_)
    if (seat.Ent == &entity) return &seat;
  return nullptr;
}

void StandInGameServer::RunCommand(replication::Entity& entity, replication::Command& command) {
  Seat* seat = SeatOf(entity);
  if (seat == nullptr) return;
  auto& cmd = static_cast<Vellgard::ControllerCommand&>(command);
  rules_.Command(seat->Fighter, cmd, server_.ServerFrame());
  // The step wrote its result into the command; a dead fighter's stays where it fell.
  const MatchRules::Fighter* f = rules_.Find(seat->Fighter);
  if (f == nullptr || f->Alive) return;
  cmd.Result().SetMainPosition({f->Position.x, f->Position.y, 0.0F});
  cmd.Result().SetMainRotation(f->Heading);
  cmd.Result().SetStamina(f->Stamina);
}

std::uint8_t StandInGameServer::NextInstructionId() {
  // Ids run 1 to 255; 0 means none.
  lastInstructionId_ = lastInstructionId_ == 255 ? 1 : static_cast<std::uint8_t>(lastInstructionId_ + 1);
  return lastInstructionId_;
}

void StandInGameServer::Handle(const MatchRules::Event& event) {
  Seat* seat = SeatOf(event.Fighter);
  MatchRules::Fighter* f = rules_.Find(event.Fighter);
  if (seat == nullptr || f == nullptr) return;
  auto& state = seat->Ent->GetStateAs<Vellgard::ReplicationState>();
  switch (event.Kind) {
    case MatchRules::EventKind::Started: {
      const std::int32_t frame = f->Running ? f->Running->StartFrame : server_.ServerFrame();
      const std::uint8_t id = NextInstructionId();
      auto& proxy = state.ActiveInstructionsProxy()[seat->NextProxySlot];
      seat->NextProxySlot = (seat->NextProxySlot + 1) % 8;
      proxy.SetInstructionID(id);
      proxy.SetBlueprintID(event.Blueprint);
      proxy.SetClientStartedBPFrame(frame);
      proxy.SetDeactivate(false);
      // The controlling client predicted its own attacks; what the server starts it is told.
      if (seat->Owner != nullptr && event.Blueprint == Vellgard::GameActionListRegistry::DEATH_BLUEPRINT) {
        auto& own = state.ActiveInstructionsClient()[seat->NextClientSlot];
        seat->NextClientSlot = (seat->NextClientSlot + 1) % 8;
        own.SetInstructionID(id);
        own.SetStartFrame(frame);
        own.SetBlueprintID(event.Blueprint);
        own.SetStartAt(0);
        own.SetClientStartedBPFrame(frame);
      }
      break;
    }
    case MatchRules::EventKind::Hit:
      Vellgard::EntityEvent::Post(seat->Ent,
                                  static_cast<std::int32_t>(f->Alive ? Vellgard::EntityEventType::Hit
                                                                     : Vellgard::EntityEventType::DeathHit));
      break;
    case MatchRules::EventKind::Killed: {
      const MatchRules::Fighter* killer = event.Other >= 0 ? rules_.Find(event.Other) : nullptr;
      SendLog(killer != nullptr ? killer->Name : std::string(), f->Name,
              static_cast<int>(Vellgard::GameLogType::Death));
      if (seat->Owner != nullptr) {
        SendDeathSummary(*seat, *f);
        seat->Ent->RevokeControl();
      }
      break;
    }
    case MatchRules::EventKind::Respawned:
      // A bot comes back as a new player: its body goes, as a dead player's does, and the
      // clients make a fresh one that does not lie in its last death.
      if (seat->Owner == nullptr) {
        server_.Destroy(*seat->Ent);
        seat->Ent = &MakeEntity(*f);
        seat->NextProxySlot = 0;
        seat->NextClientSlot = 0;
        seat->Sent.clear();
        WriteState(*seat);
      }
      break;
    case MatchRules::EventKind::PickedUp:
    case MatchRules::EventKind::EffectsChanged:
      break;
  }
}

void StandInGameServer::WriteState(Seat& seat) {
  const MatchRules::Fighter* f = rules_.Find(seat.Fighter);
  if (f == nullptr) return;
  auto& state = seat.Ent->GetStateAs<Vellgard::ReplicationState>();
  state.MainTransform().SetPosition({f->Position.x, f->Position.y, 0.0F});
  state.SetMainRotation(f->Heading);
  state.SetIsMoving(f->Moving);
  auto& stats = state.ActiveStats();
  stats.SetMaxHP(f->MaxHP);
  stats.SetHP(f->HP);
  stats.SetSize(f->Size);
  stats.SetStamina(f->Stamina);
  stats.SetKills(f->Kills);
  stats.SetCoins(f->Coins);
  auto& effects = state.ActiveStatusEffectsProxy();
  for (size_t i = 0; i < 8; ++i) {
    const MatchRules::Effect none;
    const MatchRules::Effect& e = i < f->Effects.size() ? f->Effects[i] : none;
    effects[static_cast<int>(i)].SetEffectID(e.Id);
    effects[static_cast<int>(i)].SetStartFrame(e.StartFrame);
    effects[static_cast<int>(i)].SetEndFrame(e.EndFrame);
  }
}

void StandInGameServer::SendSectors(Seat& seat) {
  const MatchRules::Fighter* f = rules_.Find(seat.Fighter);
  if (f == nullptr || seat.Owner == nullptr) return;
  const std::int32_t cx = Vellgard::Sector::CellOf(f->Position.x);
  const std::int32_t cy = Vellgard::Sector::CellOf(f->Position.y);
  for (std::int32_t x = cx - 1; x <= cx + 1; ++x) {
    for (std::int32_t y = cy - 1; y <= cy + 1; ++y) {
      const MatchRules::Sector& sector = rules_.SectorAt(x, y);
      auto sent = std::find_if(seat.Sent.begin(), seat.Sent.end(),
                               [&](const Seat::SentSector& s) { return s.X == x && s.Y == y; });
      if (sent != seat.Sent.end() && sent->Version == sector.Version) continue;
      if (sent == seat.Sent.end())
        seat.Sent.push_back({x, y, sector.Version});
      else
        sent->Version = sector.Version;
      Vellgard::CollectableListPacket list;
      list.Sector_X = x;
      list.Sector_Y = y;
      list.Items = sector.Items;
      auto* message = Vellgard::GameServerCommandEvent::Create(*seat.Owner);
      message->SetMessageCode(static_cast<std::int32_t>(Vellgard::GameServerCommandCode::UnveilCollectables));
      message->BinaryData = list.ToBytes();
      message->Send();
    }
  }
}

void StandInGameServer::SendDeathSummary(Seat& seat, const MatchRules::Fighter& victim) {
  Vellgard::DeathSummaryPacket summary;
  summary.DeathTime = (victim.DeathFrame - victim.JoinFrame) / 30;
  summary.KillingBlueprint = victim.KillingBlueprint;
  if (const MatchRules::Fighter* killer = victim.KilledBy >= 0 ? rules_.Find(victim.KilledBy) : nullptr) {
    summary.AttackerName = killer->Name;
    summary.AttackerInventory = killer->Inventory;
    summary.AttackerTotalKills = killer->Kills;
  }
  if (victim.Coins > 0) {
    Vellgard::TreasureLootResultPacket coins;
    coins.Coins = victim.Coins;
    coins.Items.emplace();
    summary.TreasureRewards.Items.push_back(std::move(coins));
  }
  auto* message = Vellgard::GameServerCommandEvent::Create(*seat.Owner);
  message->SetMessageCode(static_cast<std::int32_t>(Vellgard::GameServerCommandCode::SendDeathSummary));
  message->BinaryData = summary.ToBytes();
  message->Send();
  ++deathSummaries_;
}

void StandInGameServer::SendLog(const std::string& first, const std::string& second, int type) {
  Vellgard::GameLogPacket line;
  line.PlayerName = first;
  line.Player2Name = second;
  line.LogType = static_cast<Vellgard::GameLogType>(type);
  replication::Runtime::CurrentScope scope(server_);
  auto* message = Vellgard::GameServerCommandEvent::Create();
  message->SetMessageCode(static_cast<std::int32_t>(Vellgard::GameServerCommandCode::SendGameLog));
  message->BinaryData = line.ToBytes();
  message->Send();
}

void StandInGameServer::WriteBoard() {
  auto& board = board_->GetStateAs<Vellgard::LeaderboardState>();
  board.SetPlayerCount(static_cast<std::int32_t>(rules_.Fighters().size()));  // at most kMaxPlayers
  const auto top = rules_.TopFive();
  auto rank = [&](size_t i) -> std::pair<std::string, std::int32_t> {
    if (i >= top.size()) return {"", 0};
    return {top[i]->Name, top[i]->Kills};
  };
  board.SetPlayer1Name(rank(0).first);
  board.SetPlayer1Kills(rank(0).second);
  board.SetPlayer2Name(rank(1).first);
  board.SetPlayer2Kills(rank(1).second);
  board.SetPlayer3Name(rank(2).first);
  board.SetPlayer3Kills(rank(2).second);
  board.SetPlayer4Name(rank(3).first);
  board.SetPlayer4Kills(rank(3).second);
  board.SetPlayer5Name(rank(4).first);
  board.SetPlayer5Kills(rank(4).second);
}

void StandInGameServer::WriteHazard() {
  if (hazard_ == nullptr) return;
  const MatchRules::Hazard& h = rules_.HazardState();
  if (options_.Map == Vellgard::SCENE_IDS::Jormungandr) {
    auto& serpent = hazard_->GetStateAs<Vellgard::JormungandrState>();
    serpent.SetStage(h.Stage);
    serpent.SetRound(h.Round);
    serpent.SetCountdown(h.Countdown);
  } else {
    auto& ship = hazard_->GetStateAs<Vellgard::NaglfarState>();
    ship.SetStage(h.Stage);
    ship.SetRound(h.Round);
    ship.SetCountdown(h.Countdown);
  }
}

void StandInGameServer::Step() {
  server_.Step();
  replication::Runtime::CurrentScope scope(server_);
  const std::int32_t frame = server_.ServerFrame();
  rules_.Step(frame);
  for (const auto& event : rules_.TakeEvents()) Handle(event);
  for (auto& seat : seats_) {
    WriteState(seat);
    if (frame % 5 == 0) SendSectors(seat);
  }
  if (frame % 15 == 0) WriteBoard();
  WriteHazard();
}

}  // namespace testsupport
