/*
 * Holds the values of one state, command or event and guards the writes to them. A setter checks
 * the permission first, then the range or length, then whether the value is new, and marks the
 * property only after that. Apply skips the checks and the mark, for values the layer itself
 * received or computed. The owner and controller flags steer the permission check and are cleared
 * by Reset, so a reused state needs SetAuthority before its setters are used.
 */
#include "replication/property_storage.h"

#include <algorithm>
#include <charconv>

#include "replication/property_codec.h"
#include "replication/replication_log.h"

namespace replication {

namespace {

// to_string writes a sign only for negative numbers, so the plus is added here: 5 gives "+5", -5
// gives "-5".
std::string Signed(int32_t v) { return (v >= 0 ? "+" : "") + std::to_string(v); }

std::string Signed(float v) {
  char buffer[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same float, so
  // 0.1F ends up as "+0.1f". It adds no terminating zero, which is why the string is built from
  // the end pointer.
  auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  std::string text(buffer, end);
  return (v >= 0.0F ? "+" : "") + text + "f";
}

// T selects the Signed overload, so the bounds print in the property's own type: 0 to 100 reads
// "[+0, +100]" for integers and "[+0f, +100f]" for floats.
template <typename T>
std::string ClampWarning(const std::string& subject, T min, T max) {
  return subject + " is being set to a value larger than the compression settings, it will be clamped to [" +
         Signed(min) + ", " + Signed(max) + "]";
}

}  // namespace

// Makes one default value per property, so property numbers index values_ directly. Only a pointer
// to the descriptor is kept; it must outlive the storage.
PropertyStorage::PropertyStorage(const TypeDescriptor& meta, StorageKind kind)
    : meta_(&meta), kind_(kind), values_(static_cast<size_t>(meta.PropertyCount())) {}

// Commands and events pass at once; only states look at the filter. A refusal is logged here, so
// the setters just return, leaving value and mark as they were.
bool PropertyStorage::MayWrite(const PropertyDescriptor& p) const {
  if (kind_ != StorageKind::State) {
    return true;
  }
  switch (p.Filter) {
    case PropertyFilter::Everyone:
      if (!owner_) {
        ReplicationLog::Error("Only the owner can modify: '" + p.Name + "'");
        return false;
      }
      return true;
    // SendsToController is false for this filter: the controller is not sent the value, so it may
    // set its own copy.
    case PropertyFilter::AllButController:
      if (!owner_ && !controller_) {
        ReplicationLog::Error("Only the owner and controller can modify: '" + p.Name + "'");
        return false;
      }
      return true;
    case PropertyFilter::ControllerOnly:
      if (controller_ && !owner_) {
        ReplicationLog::Error("Controller is not allowed to modify '" + p.Name + "'");
        return false;
      }
      return true;
  }
  return false;
}

// Clamping comes before the comparison, so a value pushed past a bound again and again marks once
// at most. With a range of 0 to 100 and 100 held, setting 150 warns, becomes 100 and marks
// nothing.
void PropertyStorage::SetInt(int number, int32_t value) {
  const auto& p = meta_->Property(number);
  if (!MayWrite(p)) {
    return;
  }
  if (p.HasIntRange && (value < p.IntMin || value > p.IntMax)) {
    ReplicationLog::Warn(ClampWarning("Property '" + p.Name + "'", p.IntMin, p.IntMax));
    value = std::clamp(value, p.IntMin, p.IntMax);
  }
  auto& held = values_[static_cast<size_t>(number)];
  if (held.Int != value) {
    held.Int = value;
    Mark(number);
  }
}

void PropertyStorage::SetFloat(int number, float value) {
  const auto& p = meta_->Property(number);
  if (!MayWrite(p)) {
    return;
  }
  if (p.HasFloatRange && (value < p.FloatMin || value > p.FloatMax)) {
    ReplicationLog::Warn(ClampWarning("Property '" + p.Name + "'", p.FloatMin, p.FloatMax));
    value = std::clamp(value, p.FloatMin, p.FloatMax);
  }
  auto& held = values_[static_cast<size_t>(number)];
  // The comparison is exact, so even the smallest change of the float marks the property.
  if (held.Float != value) {
    held.Float = value;
    Mark(number);
  }
}

void PropertyStorage::SetBool(int number, bool value) {
  const auto& p = meta_->Property(number);
  if (!MayWrite(p)) {
    return;
  }
  auto& held = values_[static_cast<size_t>(number)];
  if (held.Bool != value) {
    held.Bool = value;
    Mark(number);
  }
}

void PropertyStorage::SetString(int number, const std::string& value) {
  const auto& p = meta_->Property(number);
  if (!MayWrite(p)) {
    return;
  }
  // A string over the limit is refused whole rather than cut, so the held text and its mark stay
  // untouched.
  if (value.size() > kMaxStringBytes) {
    ReplicationLog::Error("Property '" + p.Name + "' is being set to a string of " +
                          std::to_string(value.size()) + " bytes, longer than " +
                          std::to_string(kMaxStringBytes) + "; it keeps its value");
    return;
  }
  auto& held = values_[static_cast<size_t>(number)];
  // Strings compare by instance: only handing back the held string itself marks nothing.
  if (&held.String == &value) {
    return;
  }
  held.String = value;
  Mark(number);
}

void PropertyStorage::SetVector(int number, Vector3 value) {
  const auto& p = meta_->Property(number);
  if (!MayWrite(p)) {
    return;
  }
  if (p.HasFloatRange) {
    const char* names[] = {"x", "y"};
    float* axes[] = {&value.x, &value.y};
    for (int i = 0; i < 2; ++i) {
      if (*axes[i] < p.FloatMin || *axes[i] > p.FloatMax) {
        ReplicationLog::Warn(ClampWarning(std::string("Axis '") + names[i] + "' of property '" + p.Name + "'",
                                          p.FloatMin, p.FloatMax));
        *axes[i] = std::clamp(*axes[i], p.FloatMin, p.FloatMax);
      }
    }
  }
  auto& held = values_[static_cast<size_t>(number)];
  bool differs;
  if (p.StrictComparison) {
    differs = held.Vector != value;
  } else {
    const float dx = held.Vector.x - value.x;
    const float dy = held.Vector.y - value.y;
    const float dz = held.Vector.z - value.z;
    // Compares the squared distance, which saves a square root: 1e-10 stands for a distance of
    // 0.00001. A move of 0.00002 along one axis gives 4e-10 and marks; one of 0.000005 gives
    // 2.5e-11 and does not.
    differs = dx * dx + dy * dy + dz * dz >= 1e-10F;
  }
  held.Vector = value;
  if (differs) {
    Mark(number);
  }
}

// Strings are compared by content here, unlike in SetString, so receiving the same text again
// returns false. The value is stored either way, and changed_ is left alone.
bool PropertyStorage::Apply(int number, const PropertyValue& value) {
  const auto& p = meta_->Property(number);
  auto& held = values_[static_cast<size_t>(number)];
  bool differs = false;
  switch (p.Kind) {
    case PropertyKind::Integer:
      differs = held.Int != value.Int;
      held.Int = value.Int;
      break;
    case PropertyKind::Float:
      differs = held.Float != value.Float;
      held.Float = value.Float;
      break;
    case PropertyKind::Bool:
      differs = held.Bool != value.Bool;
      held.Bool = value.Bool;
      break;
    case PropertyKind::String:
      differs = held.String != value.String;
      held.String = value.String;
      break;
    case PropertyKind::Vector:
    case PropertyKind::Transform:
      differs = held.Vector != value.Vector;
      held.Vector = value.Vector;
      break;
  }
  return differs;
}

// Must agree with the initial values in PropertyValue, which new and reset instances start from.
bool PropertyStorage::IsDefault(int number) const {
  const auto& held = values_[static_cast<size_t>(number)];
  switch (meta_->Property(number).Kind) {
    case PropertyKind::Integer:
      return held.Int == 0;
    case PropertyKind::Float:
      return held.Float == 0.0F;
    case PropertyKind::Bool:
      return !held.Bool;
    case PropertyKind::String:
      return held.String.empty();
    case PropertyKind::Vector:
    case PropertyKind::Transform:
      return held.Vector == Vector3{};
  }
  return true;
}

// Clears the authority flags too, so an instance taken from the pool carries no rights over from
// its last entity. Type and kind stay, as an instance is reused only for its own type.
void PropertyStorage::Reset() {
  for (auto& v : values_) {
    v = PropertyValue{};
  }
  changed_.reset();
  owner_ = false;
  controller_ = false;
}

}  // namespace replication
