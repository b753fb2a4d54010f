/*
 * Declares the state behind a window of loading lines: a pool for the line objects, a map of the
 * lines on show under 32-bit keys, and a handler reference with a flag that tells whether the
 * window has subscribed to events.
 */
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "tessel/ui_samples/loading_ui_item.h"
#include "tessel/utils/generic_pool.h"
#include "tessel/zull/events_channel.h"
#include "ui/image.h"

namespace Tessel::MasterServer {

// The package's loading window: one line per pending promise of "zull.loading", visible
// while any line is, with a spinner.
class LoadingUi : public engine::Behaviour {
 public:
  std::string DefaultLoadingMessage = "Loading...";
  engine::Ref<engine::Transform> ItemsGroup;
  engine::Ref<LoadingUiItem> LoadingItemTemplate;
  engine::Ref<ui::Image> RotatingImage;

  void SubscribeToEvents();
  bool HasSubscribedToEvents() const { return hasSubscribedToEvents_; }
  void HandleEvent(const std::shared_ptr<Promise>& promise, const std::optional<std::string>& message);
  virtual void OnLoadingStarted(const std::shared_ptr<Promise>& promise, const std::string& message);
  virtual void OnLoadingFinished(const std::shared_ptr<Promise>& promise);
  std::size_t VisibleLines() const { return visibleItems_.size(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  // Starts empty, so code that takes lines from it must first make sure it has been built.
  std::optional<Utils::GenericPool<LoadingUiItem>> pool_;
  // VisibleLines() reports the size of this map, so a line has to leave it once it no longer
  // counts as visible.
  std::unordered_map<int32_t, engine::Ref<LoadingUiItem>> visibleItems_;
  bool hasSubscribedToEvents_ = false;
  EventsChannel::HandlerRef handler_;
};

}  // namespace Tessel::MasterServer
