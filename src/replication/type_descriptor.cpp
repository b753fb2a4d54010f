/*
 * Builds the flat property list of a schema type and answers path lookups on it. Properties and
 * nested objects are added in order, then Finish checks the sizes and, for states, derives the
 * masks of who receives what. A property's Number equals its place in the list, which Property and
 * the masks rely on.
 */
#include "replication/type_descriptor.h"

#include "engine/exception.h"
#include "replication/property_mask.h"
#include "replication/replicated_root.h"

namespace replication {

std::unique_ptr<ReplicatedRoot> TypeDescriptor::CreateInstance() { return nullptr; }

void TypeDescriptor::ReturnInstance(std::unique_ptr<ReplicatedRoot> instance) { instance.reset(); }

std::vector<int> TypeDescriptor::PropertiesForPath(std::string_view path) const {
  std::vector<int> numbers;
  for (const auto& p : properties_) {
    for (const auto& cp : p.CallbackPaths) {
      if (cp == path) {
        numbers.push_back(p.Number);
        break;
      }
    }
  }
  return numbers;
}

// Any Number set by the caller is overwritten. The returned reference points into the vector, so
// it holds only until the next property is added.
PropertyDescriptor& TypeDescriptor::AddProperty(PropertyDescriptor property) {
  property.Number = static_cast<int>(properties_.size());
  if (property.Path.empty()) {
    property.Path = property.Name;
  }
  if (property.CallbackPaths.empty()) {
    property.CallbackPaths.push_back(property.Path);
  }
  properties_.push_back(std::move(property));
  return properties_.back();
}

// Adding "Count" under path "Items[]" with arrayIndex 2 gives the path "Items[].Count", index 2
// and the callback paths "Items[]" and "Items[].Count". Indices go in at the front, so with nested
// arrays the outermost comes first.
void TypeDescriptor::AddObject(const TypeDescriptor& object, const std::string& path, int arrayIndex,
                               int objectIndex) {
  for (const auto& source : object.Properties()) {
    PropertyDescriptor p = source;
    p.Path = path + "." + source.Path;
    p.CallbackPaths.clear();
    if (arrayIndex >= 0) {
      p.CallbackPaths.push_back(path);
      p.Indices.insert(p.Indices.begin(), arrayIndex);
    }
    for (const auto& cp : source.CallbackPaths) {
      p.CallbackPaths.push_back(path + "." + cp);
    }
    p.ObjectIndex = objectIndex + source.ObjectIndex;
    p.Number = static_cast<int>(properties_.size());
    properties_.push_back(std::move(p));
  }
}

void TypeDescriptor::Finish() {
  if (properties_.size() > static_cast<size_t>(kMaxProperties)) {
    throw engine::InvalidOperationException("Type '" + name_ +
                                            "' has more properties than the layer can carry");
  }
}

void StateDescriptor::Finish() {
  TypeDescriptor::Finish();
  const auto& b = Budget();
  // A NumberWidth of 8 can name 256 properties, 0 to 255. A CountWidth of 5 counts up to 31, so
  // MaxProperties 16 passes and 32 throws.
  if (PropertyCount() > (1 << b.NumberWidth) || b.MaxProperties >= (1 << b.CountWidth)) {
    throw engine::InvalidOperationException("State '" + TypeName() + "' has an inconsistent packet budget");
  }
  controllerMask_.reset();
  proxyMask_.reset();
  for (const auto& p : Properties()) {
    controllerMask_.set(static_cast<size_t>(p.Number), SendsToController(p.Filter));
    proxyMask_.set(static_cast<size_t>(p.Number), SendsToProxies(p.Filter));
  }
}

}  // namespace replication
