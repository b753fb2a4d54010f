#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/console.h"

namespace engine_test {

// Keeps what the console receives during a test.
class ConsoleCapture {
 public:
  struct Line {
    engine::Console::Kind kind;
    std::string text;
    std::string context;
  };

  ConsoleCapture() {
    previous_ = engine::Console::SetSink(
        [this](engine::Console::Kind kind, std::string_view text, std::string_view context) {
          lines_.push_back({kind, std::string(text), std::string(context)});
        });
  }
  ~ConsoleCapture() { engine::Console::SetSink(std::move(previous_)); }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }

 private:
  std::vector<Line> lines_;
  engine::Console::Sink previous_;
};

// Writes every hook it receives as "<tag>.<Hook>" into a shared list.
class Recorder : public engine::Behaviour {
 public:
  Recorder(std::vector<std::string>& log, std::string tag) : log(&log), tag(std::move(tag)) {}

  std::vector<std::string>* log = nullptr;
  std::string tag;
  bool recordFrames = true;

 protected:
  void Awake() override { Write("Awake"); }
  void OnEnable() override { Write("OnEnable"); }
  void Start() override { Write("Start"); }
  void FixedUpdate() override { WriteFrame("FixedUpdate"); }
  void Update() override { WriteFrame("Update"); }
  void LateUpdate() override { WriteFrame("LateUpdate"); }
  void OnDisable() override { Write("OnDisable"); }
  void OnDestroy() override { Write("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Write(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationQuit() override { Write("Quit"); }

 private:
  void Write(const char* hook) {
    if (log != nullptr) log->push_back(tag + "." + hook);
  }
  void WriteFrame(const char* hook) {
    if (recordFrames) Write(hook);
  }
};

}  // namespace engine_test
