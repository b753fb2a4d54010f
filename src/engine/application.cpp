/*
 * Keeps the application state in function-local statics, built on first use, so the static methods
 * work however early they are called. A quit request can come from code or from a signal; either
 * way only a flag is set, and the stopping is left to whoever polls isQuitRequested.
 */
#include "engine/application.h"

#include <csignal>

namespace engine {
namespace {

// A signal handler may write a volatile sig_atomic_t but should not reach into AppState, whose
// first use runs a guarded construction.
volatile std::sig_atomic_t gQuitSignalled = 0;

void OnQuitSignal(int) { gQuitSignalled = 1; }

struct AppState {
  bool quitRequested = false;
  bool paused = false;
  bool focused = true;
  int targetFrameRate = -1;
  int vSyncCount = 1;
};

AppState& State() {
  static AppState state;
  return state;
}
std::vector<std::string>& Args() {
  static std::vector<std::string> args;
  return args;
}
}  // namespace

Event<bool> Application::pauseChanged;
Event<bool> Application::focusChanged;
Event<> Application::quitting;

void Application::Quit() { State().quitRequested = true; }
bool Application::isQuitRequested() { return State().quitRequested || gQuitSignalled != 0; }

void Application::QuitOnSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // The default action comes back as the handler is entered, so repeating the same signal ends the
  // process even if the loop no longer polls.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}
bool Application::isPaused() { return State().paused; }
bool Application::isFocused() { return State().focused; }

const std::vector<std::string>& Application::CommandLineArgs() { return Args(); }

void Application::SetCommandLineArgs(int argc, const char* const* argv) {
  std::vector<std::string> args;
  // A null entry becomes an empty string, since std::string cannot be built from null; later
  // arguments keep their positions.
  for (int i = 0; i < argc; ++i) args.emplace_back(argv[i] != nullptr ? argv[i] : "");
  Args() = std::move(args);
}

void Application::SetCommandLineArgs(std::vector<std::string> args) { Args() = std::move(args); }

std::string Application::Platform() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__linux__)
  return "Linux";
#elif defined(_WIN32)
  return "Windows";
#elif defined(__APPLE__)
  return "macOS";
#else
  return "Unknown";
#endif
}

int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
int Application::vSyncCount() { return State().vSyncCount; }
void Application::SetVSyncCount(int count) { State().vSyncCount = count; }

// Clears both sources of a quit, as either one left set would keep isQuitRequested true. Arguments
// and event subscribers stay.
void Application::Reset() {
  State() = AppState();
  gQuitSignalled = 0;
}
void Application::SetPaused(bool paused) { State().paused = paused; }
void Application::SetFocused(bool focus) { State().focused = focus; }

}  // namespace engine
