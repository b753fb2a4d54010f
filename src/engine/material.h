#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// How a renderer draws and the float parameters its drawing reads by name: "_Arc1" and
// "_Arc2" (degrees cut from the start and the end of a radial fill), "_Density", "_Speed"
// and "_VSpeed" (fog).
class Material {
 public:
  enum class Shader {
    Sprite,      // the picture, tinted
    RadialFill,  // the picture shown only inside an arc, clockwise from the top
    Fog,         // scrolling noise over the picture's area
    Additive,    // the picture added to what is below (lights, glows)
  };

  Material() = default;
  explicit Material(Shader shader) : shader_(shader) {}

  Shader shader() const { return shader_; }
  void SetShader(Shader shader) { shader_ = shader; }

  void SetFloat(std::string_view name, float value);
  // The parameter, or `fallback` when it was never set.
  float GetFloat(std::string_view name, float fallback = 0.0f) const;
  bool HasFloat(std::string_view name) const;

 private:
  Shader shader_ = Shader::Sprite;
  // Few parameters per material: a list beats a map.
  std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace engine
