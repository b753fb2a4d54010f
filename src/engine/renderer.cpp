/*
 * Keeps the list of enabled renderers and each one's sorting layer and material. OnEnable adds a
 * renderer to the shared registry and gives it a serial; OnDisable and the destructor both end in
 * Unregister, which may run twice without harm.
 */
#include "engine/renderer.h"

#include "engine/sorting_layer.h"

namespace engine {

namespace {
std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> renderers;
  return renderers;
}
// Starts at 1, so a serial of 0 means the renderer has never been enabled.
std::uint64_t nextSerial = 1;
}  // namespace

// The registry index and serial keep their defaults: with a copied index, the copy's Unregister
// would remove the original's entry.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      sortingLayerName_(other.sortingLayerName_),
      sortingOrder_(other.sortingOrder_),
      material_(other.material_) {}

Renderer::~Renderer() { Unregister(); }

void Renderer::SetSortingLayerName(std::string name) {
  sortingLayerName_ = std::move(name);
  // Generations start at 0 and count up, so -1 forces a new lookup on the next read.
  layerGeneration_ = -1;
}

int Renderer::sortingLayerValue() const {
  if (layerGeneration_ != SortingLayer::generation()) {
    sortingLayerValue_ = SortingLayer::ValueOf(sortingLayerName_);
    layerGeneration_ = SortingLayer::generation();
  }
  return sortingLayerValue_;
}

Material& Renderer::material() {
  if (!ownsMaterial_) {
    material_ = std::make_shared<Material>(*material_);
    ownsMaterial_ = true;
  }
  return *material_;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = material != nullptr ? std::move(material) : std::make_shared<Material>();
  ownsMaterial_ = false;
}

const std::vector<Renderer*>& Renderer::Active() { return Registry(); }

void Renderer::OnEnable() {
  if (registryIndex_ != kUnregistered) return;
  auto& registry = Registry();
  registryIndex_ = registry.size();
  registry.push_back(this);
  enableSerial_ = nextSerial++;
}

void Renderer::OnDisable() { Unregister(); }

void Renderer::Unregister() {
  if (registryIndex_ == kUnregistered) return;
  auto& registry = Registry();
  // Swap-remove; the drawing order comes from the enable serial, not the list.
  Renderer* last = registry.back();
  registry[registryIndex_] = last;
  // With three entries, removing index 0 moves the renderer at 2 to 0, so its stored index must
  // follow.
  last->registryIndex_ = registryIndex_;
  registry.pop_back();
  registryIndex_ = kUnregistered;
}

}  // namespace engine
