#include "game/ui/inventory/notify_icon.h"

#include <cmath>

#include "engine/time.h"
#include "game/network/player_account.h"
#include "game/ui/number_text.h"

namespace Vellgard {

void NotifyIcon::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(text);
  map.Remap(elementToScale);
}

void NotifyIcon::SetNumber(std::int32_t number, const std::string& special) {
  currentNumber_ = number;
  numberSet_ = true;
  gameObject().SetActive(number > 0);
  if (number <= 0) {
    if (auto* element = elementToScale.Get())
      element->transform().SetLocalScale({kOriginalScale, kOriginalScale, 0});
    return;
  }
  ui::Label* label = text.Get();
  if (label == nullptr) return;
  if (!special.empty()) {
    label->SetText(special);
  } else if (number < 10) {
    NumberText::SetText(*label, number);
  } else {
    label->SetText("9+");
  }
}

void NotifyIcon::RefreshItemNumber() {
  const PlayerAccount* account = PlayerAccount::Instance().Get();
  SetNumber(account != nullptr ? account->ItemNotificationCount() : 0);
}

void NotifyIcon::SetText(const std::string& value) {
  if (auto* label = text.Get()) label->SetText(value);
}

void NotifyIcon::Update() {
  if (currentNumber_ <= 0) return;
  auto* element = elementToScale.Get();
  if (element == nullptr) return;
  const float f = 1.0f + scaleFactor * std::sin(engine::Time::time() * animationSpeed);
  element->transform().SetLocalScale({f * kOriginalScale, f * kOriginalScale, 0});
}

}  // namespace Vellgard
