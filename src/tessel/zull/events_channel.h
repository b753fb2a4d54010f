#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tessel/zull/promise.h"

namespace Tessel::MasterServer {

// Named events between the package's windows and their widgets. Main thread only.
class EventsChannel {
 public:
  using Promise = MasterServer::Promise;
  using EventHandler = std::function<void(const std::any& arg1, const std::any& arg2)>;
  // Handlers are kept by identity, so the one subscribed can be unsubscribed again.
  using HandlerRef = std::shared_ptr<const EventHandler>;

  EventsChannel(std::string name, bool catchExceptions);
  ~EventsChannel();
  EventsChannel(const EventsChannel&) = delete;
  EventsChannel& operator=(const EventsChannel&) = delete;

  const std::string& Name() const { return name_; }

  // False when nobody listens under the name; otherwise every handler ran, in
  // subscription order. With catchExceptions a failing handler is logged and the next
  // one still runs.
  bool Fire(std::string_view eventName, const std::any& arg1 = {}, const std::any& arg2 = {});
  // Fires (promise, arg2) and returns the promise, whether or not anybody listens.
  std::shared_ptr<Promise> FireWithPromise(std::string_view eventName, const std::any& arg2 = {});

  // Until unsubscribed or Destroy.
  HandlerRef SubscribeManual(std::string_view eventName, EventHandler handler);
  void SubscribeManual(std::string_view eventName, const HandlerRef& handler);
  // Until the next scene unload.
  HandlerRef Subscribe(std::string_view eventName, EventHandler handler);
  void Subscribe(std::string_view eventName, const HandlerRef& handler);
  // Removes the first occurrence.
  void Unsubscribe(std::string_view eventName, const HandlerRef& listener);
  void Destroy();

 private:
  bool catchExceptions_;
  int32_t eventId_ = 0;
  std::unordered_map<std::string, std::vector<HandlerRef>> handlers_;
  std::string name_;
  // Read by the scene-unload listeners of Subscribe, which may outlive the channel.
  std::shared_ptr<EventsChannel*> self_;
};

}  // namespace Tessel::MasterServer
