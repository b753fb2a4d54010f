/*
 * Runs one match connection at a time. ClientConnect checks the endpoint, stops the previous
 * client, then builds and starts a new one. The replication layer answers through
 * SessionCallbacks: StartDone installs the entity pool and connects, and the later callbacks show
 * the player's progress on the loading overlay. SessionDriver sits on an object that survives
 * scene changes, holds the client and its callbacks, and passes scene loads between the layer and
 * the engine. Leaving a match goes through DisconnectGameServer to the same Stop that precedes
 * every new start.
 */
#include "game/network/client/connection_to_game_server.h"

#include <arpa/inet.h>

#include "engine/objects.h"
#include "engine/scene_manager.h"
#include "game/network/client/client_callbacks.h"
#include "game/network/client/client_requests_master_server.h"
#include "game/network/client/custom_entity_pool.h"
#include "game/network/client/match_entry_failure.h"
#include "game/network/client/player_token_callbacks.h"
#include "game/network/player_account.h"
#include "game/services/i_loading_overlay.h"
#include "base/slog/log.h"
#include "replication/runtime_driver.h"
#include "schema/global_event_listener.h"
#include "schema/replication_environment.h"
#include "schema/replication_scenes.h"

namespace Vellgard {
namespace {

constexpr const char* kUnableToConnect = "Unable to connect to gameserver";

// The connection's part of the layer's callbacks, for one start of the match client.
class SessionCallbacks final : public GlobalEventListener {
 public:
  // Takes its own copies of the endpoint, token and prefabs, because the component that started
  // the session may go with its scene while these callbacks live on. The client is held weakly, so
  // the callbacks never keep a stopped one alive.
  SessionCallbacks(std::weak_ptr<replication::Client> client, replication::Endpoint endpoint,
                   PlayerDataToken token,
                   std::vector<std::pair<std::int32_t, engine::Ref<engine::GameObject>>> prefabs)
      : client_(std::move(client)),
        endpoint_(std::move(endpoint)),
        token_(std::move(token)),
        prefabs_(std::move(prefabs)) {}

  // Connecting waits for this callback. The pool is filled and installed before Connect, so that
  // the first entities the server announces already find their prefabs.
  void StartDone() override {
    auto client = client_.lock();
    if (!client) return;
    auto pool = std::make_shared<CustomEntityPool>();
    for (const auto& [id, prefab] : prefabs_) pool->RegisterPrefab(id, prefab);
    client->SetEntityPool(pool);
    client->Connect(endpoint_, std::make_unique<PlayerDataToken>(token_));
  }
  void Connected(replication::Connection& connection) override {
    // Without an account object the connection is not recorded, but the overlay is still hidden.
    if (auto* account = PlayerAccount::Instance().Get()) {
      account->SetConnection(&connection);  // sets IsInGame as well
    }
    LoadingOverlay::Get().Hide();
  }
  void SceneLoadLocalBegin(const std::string& scene) override {
    LoadingOverlay::Get().Show("Loading " + scene + " map", "Retry", {});
  }
  void SceneLoadLocalDone(const std::string&) override {
    LoadingOverlay::Get().Show("Waiting for other vikings", "Retry", {});
  }
  void ConnectFailed(const replication::Endpoint&, const replication::ProtocolToken*) override {
    Log::Error(kUnableToConnect);
    ShowMatchEntryFailure(kUnableToConnect);
  }

 private:
  std::weak_ptr<replication::Client> client_;
  replication::Endpoint endpoint_;
  PlayerDataToken token_;
  std::vector<std::pair<std::int32_t, engine::Ref<engine::GameObject>>> prefabs_;
};

// Steps the match client from the kept object and holds its callbacks; hands the scenes the
// game server names to the engine and reports them loaded.
class SessionDriver final : public replication::RuntimeDriver {
 public:
  std::shared_ptr<SessionCallbacks> callbacks;

  void Begin(const std::shared_ptr<replication::Client>& client) {
    std::weak_ptr<replication::Client> weak = client;
    client->SetSceneLoader([this](const std::string& scene) {
      // The name is stored before the load begins, so the sceneLoaded handler below can recognise
      // the scene however soon it arrives.
      pendingScene_ = scene;
      engine::SceneManager::LoadScene(scene);
    });
    // Reports only the scene the server asked for: with "Arena" pending, a loaded "Menu" is
    // ignored. The name is cleared before SceneLoadDone, so that the same load is not reported
    // twice and a scene requested during that call is not wiped afterwards.
    loadedToken_ = engine::SceneManager::sceneLoaded.Add([this, weak](engine::Scene& scene) {
      auto current = weak.lock();
      if (!current || pendingScene_.empty() || scene.name() != pendingScene_) return;
      pendingScene_.clear();
      current->SceneLoadDone();
    });
    SetRuntime(client);
  }

  // Shuts the client down and lets go of it; with no client running the cast gives null and the
  // shutdown is skipped. It runs on leaving, before each new start and when the driver is
  // destroyed.
  void Stop() {
    if (auto client = std::dynamic_pointer_cast<replication::Client>(GetRuntime())) client->Shutdown();
    // Stop may run inside one of the client's own callbacks: both go at the next frame.
    retiredRuntime_ = GetRuntime();
    retiredCallbacks_ = std::move(callbacks);
    // From here on ConnectionToGameServer::Runtime returns null. Clearing the pending name keeps a
    // scene that finishes loading later from being reported.
    SetRuntime(nullptr);
    pendingScene_.clear();
  }

 protected:
  void Update() override {
    retiredRuntime_.reset();
    retiredCallbacks_.reset();
  }
  void OnDestroy() override {
    // The subscription goes first because its handler captures this object.
    loadedToken_.Reset();
    Stop();
  }

 private:
  engine::Subscription loadedToken_;
  std::string pendingScene_;
  std::shared_ptr<replication::Runtime> retiredRuntime_;
  std::shared_ptr<SessionCallbacks> retiredCallbacks_;
};

// The one shared handle to the driver. It is empty until KeptSession first fills it, so callers
// check it before use.
engine::Ref<SessionDriver>& Session() {
  static engine::Ref<SessionDriver> session;
  return session;
}

// Reuses the living driver for the next match and makes a new holder object only when there is
// none, either at first use or after the old one was destroyed.
SessionDriver& KeptSession() {
  if (auto* session = Session().Get()) return *session;
  engine::GameObject& holder = engine::GameObject::Create("Game Server Session");
  engine::KeepAcrossScenes(holder);
  Session() = engine::Ref<SessionDriver>(&holder.AddComponent<SessionDriver>());
  return *Session();
}

bool IsIPv4(const std::string& text) {
  in_addr parsed{};
  return inet_pton(AF_INET, text.c_str(), &parsed) == 1;
}

}  // namespace

void ConnectionToGameServer::RegisterListeners() {
  // The initialiser of a local static runs once, so calling RegisterListeners again adds no second
  // pair of listener types. The leave hook below is simply assigned again.
  static const bool registered = [] {
    replication::Runtime::RegisterListenerType([] { return std::make_shared<ClientCallbacks>(); },
                                               replication::ListenerMode::ClientOnly);
    replication::Runtime::RegisterListenerType([] { return std::make_shared<PlayerTokenCallbacks>(); },
                                               replication::ListenerMode::Everywhere);
    return true;
  }();
  (void)registered;
  ClientRequestsMasterServer::DisconnectGameServers = DisconnectGameServer;
}

std::shared_ptr<replication::Client> ConnectionToGameServer::Runtime() {
  auto* session = Session().Get();
  return session ? std::dynamic_pointer_cast<replication::Client>(session->GetRuntime()) : nullptr;
}

void ConnectionToGameServer::DisconnectGameServer() {
  if (auto* session = Session().Get()) session->Stop();
}

void ConnectionToGameServer::Awake() {
  // The newest component takes over the handle, so after a scene change Instance gives the one
  // from the new scene.
  instance_ = engine::Ref<ConnectionToGameServer>(this);
  // Once for the run, so the match scene that replaces this object is logged as well.
  static const bool subscribed = [] {
    engine::SceneManager::sceneLoaded.AddPermanent([](engine::Scene& scene) {
      Log::Info("OnLocalSceneLoaded: " + scene.name(), LogCategory::ASSET_DATA);
    });
    return true;
  }();
  (void)subscribed;
}

void ConnectionToGameServer::ClientConnect(const std::string& serverAddress, int serverPort,
                                           const std::string& username, const std::string& userID,
                                           const std::string& secretToken) {
  Log::Info("Client connecting: " + username, LogCategory::NETWORK_GS);
  // The range is checked while the port is still an int, since the later cast would wrap: 70000
  // would turn into 4464. A rejected endpoint returns before Stop, so a session already running is
  // left as it was.
  if (!IsIPv4(serverAddress) || serverPort < 0 || serverPort > 65535) {
    Log::Error("Not a game server endpoint: " + serverAddress + ":" + std::to_string(serverPort),
               LogCategory::NETWORK_GS);
    ShowMatchEntryFailure(kUnableToConnect);
    return;
  }
  endPoint = replication::Endpoint{serverAddress, static_cast<std::uint16_t>(serverPort)};
  playerDataToken = std::make_shared<PlayerDataToken>(username, userID, secretToken);

  // Changes go into a copy, which leaves the configured settings untouched for the next start.
  replication::RuntimeSettings copy = settings;
  copy.CommandDejitterDelay = 1;
  copy.FrameRate = 30;

  SessionDriver& session = KeptSession();
  // The kept driver may still hold the last match's client, which has to be shut down before Begin
  // puts the new one in its place.
  session.Stop();
  ReplicationEnvironment::Install();
  auto client = std::make_shared<replication::Client>(copy);
  client->SetSceneTable(ReplicationScenes::Table());
  session.callbacks = std::make_shared<SessionCallbacks>(client, endPoint, *playerDataToken, prefabs);
  // The listener and the scene loader are both in place before Start, so that StartDone and the
  // first scene request have someone to handle them.
  client->AddListener(session.callbacks);
  session.Begin(client);
  client->Start();
}

}  // namespace Vellgard
