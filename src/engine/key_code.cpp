/*
 * Turns a key code into text. Runs of neighbouring codes are named by their offset from the first
 * one, single keys by a switch, and what remains by its number.
 */
#include "engine/key_code.h"

namespace engine {

std::string ToString(KeyCode key) {
  int k = static_cast<int>(key);
  // Tests a half-open range, so it relies on the enum giving the `count` keys from `first`
  // consecutive values.
  auto in = [k](KeyCode first, int count) {
    return k >= static_cast<int>(first) && k < static_cast<int>(first) + count;
  };
  // The offset from A picks the letter: offset 2 gives 'A' + 2, which is "C".
  if (in(KeyCode::A, 26)) return std::string(1, static_cast<char>('A' + k - static_cast<int>(KeyCode::A)));
  if (in(KeyCode::Alpha0, 10)) return "Alpha" + std::to_string(k - static_cast<int>(KeyCode::Alpha0));
  if (in(KeyCode::Keypad0, 10)) return "Keypad" + std::to_string(k - static_cast<int>(KeyCode::Keypad0));
  // Function keys count from 1, unlike the digits and mouse buttons, hence the + 1: offset 0 gives
  // "F1" and offset 11 gives "F12".
  if (in(KeyCode::F1, 12)) return "F" + std::to_string(k - static_cast<int>(KeyCode::F1) + 1);
  if (in(KeyCode::Mouse0, 3)) return "Mouse" + std::to_string(k - static_cast<int>(KeyCode::Mouse0));
  switch (key) {
    case KeyCode::None:
      return "None";
    case KeyCode::Backspace:
      return "Backspace";
    case KeyCode::Tab:
      return "Tab";
    case KeyCode::Return:
      return "Return";
    case KeyCode::Escape:
      return "Escape";
    case KeyCode::Space:
      return "Space";
    case KeyCode::Delete:
      return "Delete";
    case KeyCode::KeypadPeriod:
      return "KeypadPeriod";
    case KeyCode::KeypadEnter:
      return "KeypadEnter";
    case KeyCode::UpArrow:
      return "UpArrow";
    case KeyCode::DownArrow:
      return "DownArrow";
    case KeyCode::RightArrow:
      return "RightArrow";
    case KeyCode::LeftArrow:
      return "LeftArrow";
    case KeyCode::Home:
      return "Home";
    case KeyCode::End:
      return "End";
    case KeyCode::RightShift:
      return "RightShift";
    case KeyCode::LeftShift:
      return "LeftShift";
    case KeyCode::RightControl:
      return "RightControl";
    case KeyCode::LeftControl:
      return "LeftControl";
    case KeyCode::RightAlt:
      return "RightAlt";
    case KeyCode::LeftAlt:
      return "LeftAlt";
    // A code without a name still gives usable text, its decimal value.
    default:
      return std::to_string(k);
  }
}

}  // namespace engine
