/*
 * Keeps lists of handlers by event name and calls them in turn when that name is fired. Handlers
 * are shared pointers, and Unsubscribe finds one by comparing pointers, not contents. Subscribe
 * builds on SubscribeManual and adds a scene-unload listener that takes the handler off again.
 */
#include "tessel/zull/events_channel.h"

#include "engine/exception.h"
#include "engine/game_object.h"
#include "engine/scene_manager.h"
#include "tessel/logging/logs.h"

namespace Tessel::MasterServer {

EventsChannel::EventsChannel(std::string name, bool catchExceptions)
    : catchExceptions_(catchExceptions), name_(std::move(name)), self_(std::make_shared<EventsChannel*>(this)) {}

// The listeners left by Subscribe share this cell, so clearing it makes them skip Unsubscribe once
// the channel is gone.
EventsChannel::~EventsChannel() { *self_ = nullptr; }

bool EventsChannel::Fire(std::string_view eventName, const std::any& arg1, const std::any& arg2) {
  auto it = handlers_.find(std::string(eventName));
  // Unsubscribe can leave an empty list under its name, which counts as nobody listening.
  if (it == handlers_.end() || it->second.empty()) return false;
  // A handler may subscribe or unsubscribe while it runs, which could invalidate iterators into
  // the live list. With the copy, one removed midway still runs this time and one added waits for
  // the next Fire.
  std::vector<HandlerRef> snapshot = it->second;
  for (const HandlerRef& handler : snapshot) {
    if (!catchExceptions_) {
      (*handler)(arg1, arg2);
      continue;
    }
    try {
      (*handler)(arg1, arg2);
    } catch (...) {
      Logs::Error(engine::Exception::FromCurrent());
    }
  }
  return true;
}

std::shared_ptr<Promise> EventsChannel::FireWithPromise(std::string_view eventName, const std::any& arg2) {
  // The first promise of a channel gets id 0, the next 1.
  auto promise = std::make_shared<Promise>(eventId_++);
  Fire(eventName, promise, arg2);
  return promise;
}

EventsChannel::HandlerRef EventsChannel::SubscribeManual(std::string_view eventName, EventHandler handler) {
  auto ref = std::make_shared<const EventHandler>(std::move(handler));
  SubscribeManual(eventName, ref);
  return ref;
}

void EventsChannel::SubscribeManual(std::string_view eventName, const HandlerRef& handler) {
  handlers_[std::string(eventName)].push_back(handler);
}

EventsChannel::HandlerRef EventsChannel::Subscribe(std::string_view eventName, EventHandler handler) {
  auto ref = std::make_shared<const EventHandler>(std::move(handler));
  Subscribe(eventName, ref);
  return ref;
}

void EventsChannel::Subscribe(std::string_view eventName, const HandlerRef& handler) {
  SubscribeManual(eventName, handler);
  // One listener per subscription, removing itself with the handler at the next unload.
  auto token = std::make_shared<engine::Subscription>();
  // The view may not outlive this call, so the listener gets its own copy of the name.
  std::string name(eventName);
  *token = engine::SceneManager::sceneUnloaded.Add([self = self_, name, handler, token](engine::Scene&) {
    token->Reset();
    if (*self) (*self)->Unsubscribe(name, handler);
  });
}

void EventsChannel::Unsubscribe(std::string_view eventName, const HandlerRef& listener) {
  auto it = handlers_.find(std::string(eventName));
  if (it == handlers_.end()) return;
  auto& list = it->second;
  for (auto h = list.begin(); h != list.end(); ++h) {
    if (*h == listener) {
      list.erase(h);
      return;
    }
  }
}

void EventsChannel::Destroy() { handlers_.clear(); }

}  // namespace Tessel::MasterServer
