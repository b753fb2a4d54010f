#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/event.h"
#include "tessel/networking/connection_status.h"
#include "tessel/networking/delegates.h"
#include "tessel/networking/imsg_dispatcher.h"

namespace Tessel::Networking {

class IPacketHandler;

// A client connection to one master server. Requests go through the IMsgDispatcher forms.
class IClientSocket : public virtual IMsgDispatcher {
 public:
  virtual ConnectionStatus Status() const = 0;
  virtual bool IsConnected() const = 0;
  virtual bool IsConnecting() const = 0;
  virtual const std::string& ConnectionIp() const = 0;
  virtual int32_t ConnectionPort() const = 0;

  virtual engine::Event<>& Connected() = 0;
  virtual engine::Event<>& Disconnected() = 0;
  virtual engine::Event<ConnectionStatus>& StatusChanged() = 0;

  virtual IClientSocket& Connect(const std::string& ip, int32_t port, int32_t timeoutMillis) = 0;
  virtual IClientSocket& Connect(const std::string& ip, int32_t port) = 0;
  // Calls back exactly once, with this socket, when it connects or after the time-out.
  virtual void WaitConnection(std::function<void(IClientSocket&)> callback, float timeoutSeconds) = 0;
  virtual void WaitConnection(std::function<void(IClientSocket&)> callback) = 0;
  // The listener stays until the returned subscription goes (or RemoveConnectionListener).
  [[nodiscard]] virtual engine::Subscription AddConnectionListener(std::function<void()> action,
                                                                   bool invokeInstantlyIfConnected) = 0;
  virtual void RemoveConnectionListener(engine::Subscription& listener) = 0;
  virtual std::shared_ptr<IPacketHandler> SetHandler(std::shared_ptr<IPacketHandler> handler) = 0;
  virtual std::shared_ptr<IPacketHandler> SetHandler(int16_t opCode, IncommingMessageHandler handlerMethod) = 0;
  virtual void RemoveHandler(const std::shared_ptr<IPacketHandler>& handler) = 0;
  virtual void Reconnect() = 0;
  virtual void Disconnect() = 0;
};

}  // namespace Tessel::Networking
