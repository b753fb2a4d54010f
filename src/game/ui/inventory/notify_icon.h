#pragma once

#include <cstdint>
#include <string>

#include "engine/behaviour.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "ui/label.h"

namespace Vellgard {

// A pulsing count badge: hidden at 0, "9+" from 10.
class NotifyIcon final : public engine::Behaviour {
 public:
  static constexpr float kOriginalScale = 1.0f;

  engine::Ref<ui::Label> text;
  engine::Ref<engine::GameObject> elementToScale;
  float scaleFactor = 0.05f;
  float animationSpeed = 5.0f;

  void SetNumber(std::int32_t number, const std::string& special = {});
  // The count of new or updated items over all slots.
  void RefreshItemNumber();
  void SetText(const std::string& value);
  std::int32_t CurrentNumber() const { return currentNumber_; }

 protected:
  // A badge starts at 0 unless it was given a number before it first woke.
  void Awake() override {
    if (!numberSet_) SetNumber(0);
  }
  void Update() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  std::int32_t currentNumber_ = 0;
  bool numberSet_ = false;
};

}  // namespace Vellgard
