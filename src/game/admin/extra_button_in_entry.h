#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Vellgard {

// An extra button of an administrator row: its action gets the row's id.
class ExtraButtonInEntry {
 public:
  std::function<void(std::int32_t)> OnClick;
  std::optional<std::string> Text;
  std::optional<std::string> Name;
};

}  // namespace Vellgard
