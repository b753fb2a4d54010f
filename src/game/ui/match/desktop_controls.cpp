/*
 * Turns held keys into a steering direction, and key or mouse presses into clicks on the touch
 * panel's attack buttons. Both happen in Update, and only while that panel is visible.
 */
#include "game/ui/match/desktop_controls.h"

#include "engine/input.h"
#include "engine/object_map.h"
#include "game/ui/match/phone_input.h"
#include "ui/event_system.h"

namespace Vellgard {

namespace {

// Opposite keys cancel out: A and D together give 1 - 1 = 0, while A with the left arrow still
// gives -1.
float Axis(engine::KeyCode minus, engine::KeyCode altMinus, engine::KeyCode plus, engine::KeyCode altPlus) {
  using engine::Input;
  const bool down = Input::GetKey(minus) || Input::GetKey(altMinus);
  const bool up = Input::GetKey(plus) || Input::GetKey(altPlus);
  return static_cast<float>(up) - static_cast<float>(down);
}

}  // namespace

void DesktopControls::Update() {
  using engine::Input;
  using engine::KeyCode;
  PhoneInput* panel = phoneInput.Get();
  if (panel == nullptr || !panel->IsVisible()) {
    // Clears the last direction, so keys held while the panel hides do not go on steering.
    direction_ = {};
    return;
  }
  direction_ = {Axis(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow),
                Axis(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow)};
  const bool leftClick =
      Input::GetMouseButtonDown(0) && ui::EventSystem::Hit(Input::mousePosition()) == nullptr;
  if (Input::GetKeyDown(KeyCode::J) || leftClick) panel->OnClickLeftButton();
  // The right button is hidden when there is no second attack; then nothing presses it.
  const ui::Button* right = panel->rightButton.Get();
  const bool rightShown = right != nullptr && right->gameObject().activeInHierarchy();
  if (rightShown && (Input::GetKeyDown(KeyCode::K) || Input::GetMouseButtonDown(1)))
    panel->OnClickRightButton();
}

void DesktopControls::RemapReferences(const engine::ObjectMap& map) { map.Remap(phoneInput); }

}  // namespace Vellgard
