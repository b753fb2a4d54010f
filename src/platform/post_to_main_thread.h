#pragma once

#include <functional>

namespace platform {

// Hands a function to the game's main-thread dispatcher; it runs there later, in order. The
// services call it from their worker threads, so it must be safe to call from any thread.
using PostToMainThread = std::function<void(std::function<void()>)>;

}  // namespace platform
