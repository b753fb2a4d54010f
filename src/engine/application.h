#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/screen.h"

namespace engine {

class Engine;

// The running application: quit request, pause state, command line, frame rate.
class Application {
 public:
  // Asks the frame loop to stop after the current frame.
  static void Quit();
  static bool isQuitRequested();
  // SIGINT and SIGTERM become a quit request, so they take the same path as closing the
  // window; a second one while quitting ends the process at once.
  static void QuitOnSignals();
  static bool isPaused();
  // Whether the window has the input focus (true until the platform says otherwise).
  static bool isFocused();

  // The program's arguments, the program name first.
  static const std::vector<std::string>& CommandLineArgs();
  static void SetCommandLineArgs(int argc, const char* const* argv);
  static void SetCommandLineArgs(std::vector<std::string> args);

  // The name of the platform the client runs on.
  static std::string Platform();

  // Frames per second the loop aims at; 0 or less runs as fast as it can.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static int vSyncCount();
  static void SetVSyncCount(int count);

  // Raised after the behaviours have heard of it.
  static Event<bool> pauseChanged;
  static Event<bool> focusChanged;
  static Event<> quitting;

 private:
  friend class Engine;
  static void Reset();
  static void SetPaused(bool paused);
  static void SetFocused(bool focus);
};

}  // namespace engine
