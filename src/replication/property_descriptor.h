#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "replication/compression.h"

namespace replication {

enum class PropertyKind : uint8_t { Integer, Float, Bool, String, Vector, Transform };

// Who receives a property, and with it who may set it.
enum class PropertyFilter : uint8_t { Everyone, AllButController, ControllerOnly };

inline bool SendsToProxies(PropertyFilter f) { return f != PropertyFilter::ControllerOnly; }
inline bool SendsToController(PropertyFilter f) { return f != PropertyFilter::AllButController; }

// One property of a root type (state, command or event), with nested object properties
// copied in at their place.
struct PropertyDescriptor {
  std::string Name;  // own name, used in log texts ("HP")
  std::string Path;  // full path ("ActiveStats.HP", "ActiveInstructionsProxy[].BlueprintID")
  std::vector<std::string> CallbackPaths;  // paths whose callbacks this property fires
  std::vector<int> Indices;                // array indices, outermost first
  int Number = 0;
  int Priority = 1;
  int ObjectIndex = 0;
  PropertyKind Kind = PropertyKind::Integer;
  PropertyFilter Filter = PropertyFilter::Everyone;

  IntCompression Int;
  bool HasIntRange = false;
  int32_t IntMin = 0;
  int32_t IntMax = 0;

  // Float: Axes[0]; vector and transform: one per axis.
  std::array<FloatCompression, 3> Axes{};
  bool HasFloatRange = false;
  float FloatMin = 0.0F;
  float FloatMax = 0.0F;
  bool IsAngle = false;
  bool StrictComparison = true;

  bool Interpolated = false;
  float SnapDistance = 0.0F;
};

}  // namespace replication
