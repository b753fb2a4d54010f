/*
 * Sends log lines to listeners and then to one sink, or to stderr when no sink is set. The public
 * logging calls all go through Write, which holds one lock while it delivers; changes to the sink
 * and the listener list take the same lock. The on/off switch is a separate atomic.
 */
#include "engine/console.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/exception.h"

namespace engine {
namespace {

// Never destroyed: other threads may still write while the process exits.
std::mutex& Lock() {
  static auto* m = new std::mutex;
  return *m;
}
Console::Sink& CurrentSink() {
  static auto* sink = new Console::Sink;
  return *sink;
}
struct Listener {
  std::uint64_t id;
  Console::Sink listener;
};
std::vector<Listener>& Listeners() {
  static auto* listeners = new std::vector<Listener>;
  return *listeners;
}
std::atomic<bool>& EnabledFlag() {
  static std::atomic<bool> enabled{true};
  return enabled;
}

void Write(Console::Kind kind, std::string_view text, std::string_view context) {
  // Tested before locking, so output that is switched off never waits for the lock.
  if (!EnabledFlag().load()) return;
  std::lock_guard<std::mutex> guard(Lock());
  for (const Listener& l : Listeners()) l.listener(kind, text, context);
  // The sink runs under the lock as well, so it must not write to the console either.
  if (CurrentSink()) {
    CurrentSink()(kind, text, context);
    return;
  }
  // Indexed by Kind, so the order must match the enum. A warning "low" with context "Door" becomes
  // "warning: low (Door)".
  static constexpr const char* kPrefix[] = {"error: ", "warning: ", "", "exception: "};
  std::string line = kPrefix[static_cast<int>(kind)];
  line.append(text);
  if (!context.empty()) line.append(" (").append(context).append(")");
  line.push_back('\n');
  // The line is built whole and written in one call, so its parts are not interleaved with other
  // output.
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Console::Error(std::string_view text, std::string_view context) { Write(Kind::Error, text, context); }
void Console::Warning(std::string_view text, std::string_view context) { Write(Kind::Warning, text, context); }
void Console::Info(std::string_view text, std::string_view context) { Write(Kind::Info, text, context); }
void Console::LogException(const engine::Exception& e, std::string_view context) {
  Write(Kind::Exception, e.TypeName() + ": " + e.Message(), context);
}

void Console::SetEnabled(bool enabled) { EnabledFlag().store(enabled); }
bool Console::Enabled() { return EnabledFlag().load(); }

Console::Sink Console::SetSink(Sink sink) {
  std::lock_guard<std::mutex> guard(Lock());
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

Subscription Console::OnLogMessage(Sink listener) {
  static std::uint64_t lastId = 0;
  std::lock_guard<std::mutex> guard(Lock());
  // std::function objects cannot be compared with each other, so the id is what lets the
  // subscription find its listener again.
  const std::uint64_t id = ++lastId;
  Listeners().push_back({id, std::move(listener)});
  return Subscription([id] {
    std::lock_guard<std::mutex> guard(Lock());
    std::erase_if(Listeners(), [&](const Listener& l) { return l.id == id; });
  });
}

}  // namespace engine
