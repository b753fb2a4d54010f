#pragma once

#include <memory>
#include <string>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "tessel/zull/modules/spawner/spawn_request_controller.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/label.h"

namespace Tessel::MasterServer {

// Follows a spawn request until its game server is ready, then asks for its room. Abort is
// usable only after EnableAbortAfterSeconds; an abort that the master does not confirm closes
// the window after ForceCloseAfterAbortRequestTimeout.
class CreateGameProgressUi : public engine::Behaviour {
 public:
  std::shared_ptr<SpawnRequestController> Request;
  engine::Ref<ui::Button> AbortButton;
  float EnableAbortAfterSeconds = 10;
  float ForceCloseAfterAbortRequestTimeout = 10;
  std::string PleaseWaitText = "Please wait...";
  engine::Ref<ui::Label> StatusText;
  engine::Ref<ui::Image> RotatingImage;
  bool SetAsLastSiblingOnEnable = true;

  void Display(const std::shared_ptr<SpawnRequestController>& request);
  void OnAbortClick();
  virtual void OnStatusChange(SpawnStatus status);

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnFinalizationDataRetrieved(const std::optional<Networking::StringDictionary>& data,
                                   const std::optional<std::string>& error);
  engine::Task EnableAbortLater(int32_t spawnId);
  engine::Task ForceCloseLater(int32_t spawnId);
  bool Follows(int32_t spawnId) const { return Request != nullptr && Request->SpawnId() == spawnId; }

  engine::Subscription statusChanged_;
  engine::Subscription abortClick_;
};

}  // namespace Tessel::MasterServer
