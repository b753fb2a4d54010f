/*
 * Keeps enabled lights in a shared registry through OnEnable and OnDisable, which Active reads
 * back.
 */
#include "engine/light_2d.h"

#include "engine/detail/enabled_registry.h"

namespace engine {

using Lights = detail::EnabledRegistry<Light2D>;

std::vector<Light2D*> Light2D::Active() { return Lights::Live(); }
void Light2D::OnEnable() { Lights::Add(this); }
void Light2D::OnDisable() { Lights::Remove(this); }

}  // namespace engine
