#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "tessel/utils/ordered_map.h"
#include "tessel/zull/modules/rooms/packets/room_options.h"
#include "tessel/zull/modules/rooms/room_delegates.h"
#include "tessel/zull/success_callback.h"
#include "tessel/zull/zull_base_client.h"

namespace Tessel::MasterServer {

// A game server's rooms client of the master: registers, changes and ends its rooms and
// checks the tokens players present. Made with std::make_shared: its room controllers
// refer back to it weakly.
class ZullRoomsServer final : public ZullBaseClient, public std::enable_shared_from_this<ZullRoomsServer> {
 public:
  // Starts a new, empty map of locally created rooms for the whole process.
  explicit ZullRoomsServer(std::shared_ptr<Networking::IClientSocket> connection);

  // Seconds a room controller waits for its access provider.
  float AccessProviderTimeout = 3;
  engine::Event<const std::shared_ptr<RoomController>&>& RoomRegistered() { return roomRegistered_; }
  engine::Event<const std::shared_ptr<RoomController>&>& RoomDestroyed() { return roomDestroyed_; }

  void RegisterRoom(RoomCreationCallback callback);
  void RegisterRoom(const RoomOptions& options, RoomCreationCallback callback);
  void RegisterRoom(const RoomOptions& options, RoomCreationCallback callback,
                    const std::shared_ptr<Networking::IClientSocket>& connection);

  void DestroyRoom(int32_t roomId, SuccessCallback callback);
  void DestroyRoom(int32_t roomId, SuccessCallback callback,
                   const std::shared_ptr<Networking::IClientSocket>& connection);

  void ValidateAccess(int32_t roomId, const std::string& token, RoomAccessValidateCallback callback);
  void ValidateAccess(int32_t roomId, const std::string& token, RoomAccessValidateCallback callback,
                      const std::shared_ptr<Networking::IClientSocket>& connection);

  void SaveOptions(int32_t roomId, const RoomOptions& options, SuccessCallback callback);
  void SaveOptions(int32_t roomId, const RoomOptions& options, SuccessCallback callback,
                   const std::shared_ptr<Networking::IClientSocket>& connection);

  // The callback gets whether the master answered Success, and no text.
  void NotifyPlayerLeft(int32_t roomId, int32_t peerId, SuccessCallback callback);
  void NotifyPlayerLeft(int32_t roomId, int32_t peerId, SuccessCallback callback,
                        const std::shared_ptr<Networking::IClientSocket>& connection);

  std::shared_ptr<RoomController> GetRoomController(int32_t roomId) const;
  std::vector<std::shared_ptr<RoomController>> GetLocallyCreatedRooms() const;

 private:
  using RoomMap = Utils::OrderedMap<int32_t, std::shared_ptr<RoomController>>;
  // One map for the whole process.
  static RoomMap& LocalCreatedRooms();

  engine::Event<const std::shared_ptr<RoomController>&> roomRegistered_;
  engine::Event<const std::shared_ptr<RoomController>&> roomDestroyed_;
};

}  // namespace Tessel::MasterServer
