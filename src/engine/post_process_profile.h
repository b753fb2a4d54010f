#pragma once

#include "engine/color.h"

namespace engine {

// The post-processing effects of a camera and their settings; each draws only while active.
struct ColorGrading {
  bool active = false;
  // Green (-100) to magenta (+100).
  float tint = 0;
};

struct Vignette {
  bool active = false;
  Color color = Color::Black();
  // Darkness at the corners, 0 to 1.
  float intensity = 0.45f;
  // Share of the way from the edge to the centre that is darkened, 0 to 1.
  float smoothness = 0.4f;
};

struct ChromaticAberration {
  bool active = false;
  // 0 to 1: the colour channels part by up to 1 % of the picture width.
  float intensity = 0;
};

struct Bloom {
  bool active = false;
  float intensity = 1;
  // Brightness (0 to 1) from which a pixel glows.
  float threshold = 0.8f;
};

struct LensDistortion {
  bool active = false;
  // -100 (pinched toward the edges) to 100 (bulging toward the viewer).
  float intensity = 0;
};

// A set of effect settings, shared by the volumes that name it.
struct PostProcessProfile {
  ColorGrading colorGrading;
  Vignette vignette;
  ChromaticAberration chromaticAberration;
  Bloom bloom;
  LensDistortion lensDistortion;

  bool AnyActive() const {
    return colorGrading.active || vignette.active || chromaticAberration.active || bloom.active ||
           lensDistortion.active;
  }
};

}  // namespace engine
