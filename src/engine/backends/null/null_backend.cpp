/*
 * Gives Screen a fixed portrait size, as no window will report one.
 */
#include "engine/backends/null/null_backend.h"

#include "engine/screen.h"

namespace engine {

NullBackend::NullBackend() { Screen::SetSize(1080, 1920); }

}  // namespace engine
