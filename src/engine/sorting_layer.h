#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers, drawn in the order given (first at the bottom). "Default"
// always exists; a name that is not known sorts as "Default".
class SortingLayer {
 public:
  static void SetNames(std::vector<std::string> names);
  static const std::vector<std::string>& Names();
  // Position of the layer in the drawing order.
  static int ValueOf(std::string_view name);
  // Changes whenever the names are set, so values kept by renderers can be refreshed.
  static int generation();
};

}  // namespace engine
