/*
 * Passes each line to the installed hook or, without one, to stderr, where errors get an "error: "
 * prefix. One mutex guards the hook for both reporting and swapping.
 */
#include "platform/diagnostics.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace platform {
namespace {

std::mutex& HookLock() {
  static std::mutex m;
  return m;
}

Diagnostics::Hook& CurrentHook() {
  static Diagnostics::Hook hook;
  return hook;
}

void Write(Diagnostics::Level level, std::string_view text) {
  std::lock_guard<std::mutex> guard(HookLock());
  if (CurrentHook()) {
    // Called with the lock held, so a hook must not report or swap hooks itself: the mutex is not
    // recursive.
    CurrentHook()(level, text);
    return;
  }
  std::string line = level == Diagnostics::Level::Error ? "error: " : "";
  line.append(text).push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Diagnostics::Error(std::string_view text) { Write(Level::Error, text); }
void Diagnostics::Info(std::string_view text) { Write(Level::Info, text); }

Diagnostics::Hook Diagnostics::SetHook(Hook hook) {
  std::lock_guard<std::mutex> guard(HookLock());
  Hook previous = std::move(CurrentHook());
  CurrentHook() = std::move(hook);
  return previous;
}

}  // namespace platform
