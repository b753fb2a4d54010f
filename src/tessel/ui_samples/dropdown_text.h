#pragma once

#include <cstddef>
#include <string>

#include "engine/ref.h"
#include "ui/dropdown.h"

namespace Tessel::MasterServer {

// What a drop-down of the package's windows shows: the text of its selected option, empty
// when it has none.
struct DropdownText {
  static std::string Shown(const engine::Ref<ui::Dropdown>& dropdown) {
    const auto* shown = dropdown.Get();
    if (shown == nullptr || shown->value() < 0 || shown->value() >= static_cast<int>(shown->options.size()))
      return {};
    return shown->options[static_cast<std::size_t>(shown->value())].text;
  }
};

}  // namespace Tessel::MasterServer
