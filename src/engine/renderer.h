#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/material.h"

namespace engine {

class RenderView;

// Something drawn in the world by the cameras: sorted by sorting layer, then sorting
// order (higher on top), then by when it was enabled. Rendering only reads it.
class Renderer : public Behaviour {
 public:
  ~Renderer() override;

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name);
  // The layer's position in the drawing order (SortingLayer::ValueOf).
  int sortingLayerValue() const;
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // This renderer's own material: the first call copies a shared one, so changing it
  // changes this renderer only.
  Material& material();
  const Material& sharedMaterial() const { return *material_; }
  // Shares `material` with other renderers (a map's fog material); changes show on all.
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::shared_ptr<Material>& sharedMaterialPtr() const { return material_; }

  // Enabled renderers on active objects, in the order they were enabled.
  static const std::vector<Renderer*>& Active();
  // Place among renderers of the same layer and order: later enabled draws on top.
  std::uint64_t enableSerial() const { return enableSerial_; }

  // Draws into the camera's view; the null backend never calls it.
  virtual void Draw(RenderView& view) = 0;

 protected:
  Renderer() = default;
  Renderer(const Renderer& other);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unregister();

  std::string sortingLayerName_ = "Default";
  mutable int sortingLayerValue_ = 0;
  mutable int layerGeneration_ = -1;  // of SortingLayer when the value was taken
  int sortingOrder_ = 0;
  std::shared_ptr<Material> material_ = std::make_shared<Material>();
  bool ownsMaterial_ = false;
  std::uint64_t enableSerial_ = 0;
  std::size_t registryIndex_ = kUnregistered;
  static constexpr std::size_t kUnregistered = static_cast<std::size_t>(-1);
};

}  // namespace engine
