#pragma once

#include <cstdint>
#include <string>

#include "engine/ref.h"
#include "game/system/singleton.h"
#include "ui/label.h"

namespace Vellgard {

// The match's status text, where the sea serpent's and the ship's countdowns show.
class LevelManager : public Singleton<LevelManager> {
 public:
  engine::Ref<ui::Label> statusText;

  // Whole seconds as "0" + minutes + ":" + two-digit seconds, red in the last four seconds
  // of every minute.
  void UpdateTime(std::int32_t seconds);
  void ClearStatusText();
  void UpdateStatusText(const std::string& value);

  bool IsTextRed() const { return isTextRed; }

 protected:
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  bool isTextRed = false;
};

}  // namespace Vellgard
