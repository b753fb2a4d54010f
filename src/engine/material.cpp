/*
 * Stores named float parameters in a list that is searched in order.
 */
#include "engine/material.h"

#include <algorithm>

namespace engine {

// Overwrites an existing entry, so each name occurs once and a lookup can stop at its first match.
void Material::SetFloat(std::string_view name, float value) {
  for (auto& [key, v] : floats_) {
    if (key == name) {
      v = value;
      return;
    }
  }
  floats_.emplace_back(std::string(name), value);
}

float Material::GetFloat(std::string_view name, float fallback) const {
  for (const auto& [key, v] : floats_) {
    if (key == name) return v;
  }
  return fallback;
}

bool Material::HasFloat(std::string_view name) const {
  return std::any_of(floats_.begin(), floats_.end(), [&](const auto& entry) { return entry.first == name; });
}

}  // namespace engine
