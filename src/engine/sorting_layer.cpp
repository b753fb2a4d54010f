/*
 * Keeps the ordered layer names and a counter that rises with each SetNames, by which callers can
 * tell that a value from ValueOf is out of date.
 */
#include "engine/sorting_layer.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::string>& Layers() {
  static std::vector<std::string> names{"Default"};
  return names;
}
int changes = 0;
}  // namespace

void SortingLayer::SetNames(std::vector<std::string> names) {
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  Layers() = std::move(names);
  ++changes;
}

int SortingLayer::generation() { return changes; }

const std::vector<std::string>& SortingLayer::Names() { return Layers(); }

int SortingLayer::ValueOf(std::string_view name) {
  const auto& names = Layers();
  auto it = std::find(names.begin(), names.end(), name);
  // With Default, Water, Sky, "Water" gives 1 and an unknown name 0.
  if (it == names.end()) it = std::find(names.begin(), names.end(), "Default");
  return static_cast<int>(it - names.begin());
}

}  // namespace engine
