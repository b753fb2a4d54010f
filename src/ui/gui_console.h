#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/key_code.h"
#include "engine/ref.h"
#include "ui/color.h"
#include "ui/rect.h"

namespace ui {
class Button;
class Canvas;
class Label;
class RectTransform;
class Toggle;
}  // namespace ui

namespace Tessel::Utils {

// The on-screen console: a window that lists what the engine logs while the component is
// enabled, capped at MaxLogEntries, each line in its kind's colour, with a button that
// clears the list and toggles for the time stamps, following the latest line and collapsing
// repeats. toggleKey shows and hides it; its title bar drags it. Lines may be logged from any
// thread, so the list is guarded while adding and while reading it for drawing; the widgets
// are only touched on the main thread.
class GUIConsole : public engine::Behaviour {
 public:
  // The engine's kinds of log message.
  enum class LogType { Error, Assert, Warning, Log, Exception };

  struct LogEntry {
    std::chrono::system_clock::time_point DateTime;
    std::string Message;
    std::string StackTrace;
    LogType Type = LogType::Log;
  };

  // One listed line: an entry (the first of a collapsed run) and its text.
  struct Line {
    std::string Text;
    LogType Type = LogType::Log;
  };

  static constexpr float kTitleBarHeight = 20;
  static constexpr float kLineHeight = 18;

  std::string Title = "Console";
  bool Show = true;
  bool ShowDateTime = true;
  bool ShowLatest = true;
  bool CollapseDuplicates = false;
  engine::KeyCode toggleKey = engine::KeyCode::Escape;
  int MaxLogEntries = 1000;
  float LeftMargin = 20;
  float TopMargin = 20;
  float RightMargin = 20;
  float BottomMargin = 20;

  // The engine's log-message callback: adds an entry stamped with the local time.
  void HandleLog(std::string message, std::string stackTrace, LogType type);
  void Add(LogEntry entry);
  void Clear();
  std::size_t Count() const;

  // The lines in order; with CollapseDuplicates a run of entries with the same message is
  // one line carrying the run's length.
  std::vector<Line> Lines() const;

  // "Console  (Hit 'Escape' to hide/show)".
  std::string WindowTitle() const;
  // Errors and exceptions red, asserts cyan, warnings yellow, the rest white.
  static ui::Color ColorOf(LogType type);

  // "HH:mm:ss.fff" (local time) when showing the time, then " (n)" for a collapsed run of
  // n > 1, then ": " and the message; an error also shows its stack trace after a space.
  static std::string EntryText(const LogEntry& entry, bool showDateTime, int duplicates);

  // The window in screen pixels, x and y from the top left corner.
  ui::Rect windowRect() const { return windowRect_; }
  // The window's parts, built when the component wakes.
  engine::Ref<ui::Label> titleLabel;
  engine::Ref<ui::Button> clearButton;
  engine::Ref<ui::Toggle> showDateTimeToggle;
  engine::Ref<ui::Toggle> showLatestToggle;
  engine::Ref<ui::Toggle> collapseToggle;
  // The labels of the lines shown, in order (more may exist, inactive, for reuse).
  std::vector<engine::Ref<ui::Label>> lineLabels;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void BuildWindow();
  // Puts the window inside the screen's margins.
  void PlaceWindow();
  void MoveWindow(engine::Vector2 delta);
  // Brings the widgets up to date with the list and the settings.
  void Redraw();

  mutable std::mutex mutex_;
  std::deque<LogEntry> entries_;
  std::uint64_t revision_ = 0;  // counts changes of the list, under the lock

  engine::Subscription logMessages_;
  ui::Rect windowRect_;
  engine::Ref<ui::Canvas> canvas_;
  engine::Ref<ui::RectTransform> window_;
  engine::Ref<ui::RectTransform> content_;
  engine::Ref<ui::RectTransform> viewport_;
  std::vector<engine::Subscription> widgetEvents_;
  // What the widgets show, so they are redrawn only on a change.
  std::uint64_t drawnRevision_ = ~std::uint64_t{0};
  bool drawnShowDateTime_ = false;
  bool drawnCollapse_ = false;
};

}  // namespace Tessel::Utils
