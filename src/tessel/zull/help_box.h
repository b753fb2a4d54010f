#pragma once

#include <cstdint>
#include <string>

namespace Tessel::MasterServer {

enum class HelpBoxType : int32_t { None = 0, Info = 1, Warning = 2, Error = 3 };

// A note shown above a component's settings in the editor.
struct HelpBox {
  HelpBox() : HelpBox("", 40, HelpBoxType::Info) {}
  HelpBox(std::string text, HelpBoxType type) : HelpBox(std::move(text), 40, type) {}
  HelpBox(std::string text, float height, HelpBoxType type) : Text(std::move(text)), Height(height), Type(type) {}

  std::string Text;
  float Height;
  HelpBoxType Type;
};

}  // namespace Tessel::MasterServer
