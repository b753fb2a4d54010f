#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/event.h"
#include "tessel/networking/delegates.h"
#include "tessel/networking/response_status.h"

namespace Tessel::Networking {

class IMessage;
class IIncommingMessage;

// One end of a framed-message connection.
class IPeer {
 public:
  virtual ~IPeer() = default;

  virtual int32_t Id() = 0;
  virtual bool IsConnected() const = 0;
  virtual engine::Event<IPeer&>& Disconnected() = 0;
  // Every received frame that is not a reply; OnMessage is the same event.
  virtual engine::Event<const std::shared_ptr<IIncommingMessage>&>& MessageReceived() = 0;
  engine::Event<const std::shared_ptr<IIncommingMessage>&>& OnMessage() { return MessageReceived(); }

  virtual void Disconnect(const std::string& reason) = 0;
  // Returns the request id, or -1 when nothing was sent.
  virtual int32_t SendMessage(IMessage& message, ResponseCallback responseCallback, int32_t timeoutSecs,
                              DeliveryMethod deliveryMethod) = 0;
  virtual void SendMessage(IMessage& message, DeliveryMethod deliveryMethod) = 0;

  virtual void SetProperty(int32_t id, std::any data) = 0;
  virtual std::any GetProperty(int32_t id) const = 0;
  virtual std::any GetProperty(int32_t id, std::any defaultValue) const = 0;

  // One extension object per type; adding a second of a type replaces the first.
  template <typename T>
  std::shared_ptr<T> AddExtension(std::shared_ptr<T> extension) {
    Extensions()[std::type_index(typeid(T))] = extension;
    return extension;
  }
  // Null when the peer has no extension of the type.
  template <typename T>
  std::shared_ptr<T> GetExtension() {
    auto it = Extensions().find(std::type_index(typeid(T)));
    return it == Extensions().end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }
  template <typename T>
  bool HasExtension() {
    return Extensions().count(std::type_index(typeid(T))) != 0;
  }

 protected:
  virtual std::unordered_map<std::type_index, std::shared_ptr<void>>& Extensions() = 0;
};

}  // namespace Tessel::Networking
