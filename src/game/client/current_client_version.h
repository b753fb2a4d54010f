#pragma once

#include <memory>
#include <string>

#include "engine/event.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "game/client/version_settings.h"
#include "game/system/singleton.h"

namespace platform {
class Ping;
}
namespace ui {
class Label;
}

namespace Vellgard {

// The client's version for the login, and the version label with one ping to the root
// server: "<version> (ping ??)" until an answer within 1 s gives "<version> (ping N ms)".
class CurrentClientVersion : public Singleton<CurrentClientVersion> {
 public:
  VersionSettings clientVersionSettings;
  engine::Ref<ui::Label> versionText;

  CurrentClientVersion();
  ~CurrentClientVersion() override;

  const std::string& Version() const { return clientVersionSettings.Version; }
  const std::string& VersionHash() const { return clientVersionSettings.VersionHash; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Task PingTask(std::string address);
  void SetLabel(const std::string& text);

  std::unique_ptr<platform::Ping> ping_;
  engine::Subscription ipToken_;
};

}  // namespace Vellgard
