/*
 * Shared helper for the engine tests: a behaviour that turns the hooks it receives into lines of
 * text, so a test can compare a whole run with an expected list. Several recorders may write to
 * one list and are told apart by their tags.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/console.h"
#include "support/console_capture.h"

namespace engine_test {

using ConsoleCapture = vellgard_test::ConsoleCapture;

// Writes every hook it receives as "<tag>.<Hook>" into a shared list.
class Recorder : public engine::Behaviour {
 public:
  // In the initialisers `log` and `tag` mean the parameters, so &log is the address of the
  // caller's list.
  Recorder(std::vector<std::string>& log, std::string tag) : log(&log), tag(std::move(tag)) {}

  // Borrowed, not owned: the list must outlive the engine, because shutdown still fires hooks.
  // Null turns recording off.
  std::vector<std::string>* log = nullptr;
  std::string tag;
  // Silences only the three per-frame hooks; the rest are still written.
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
  void OnApplicationFocus(bool focus) override { Write(focus ? "Focus(true)" : "Focus(false)"); }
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
