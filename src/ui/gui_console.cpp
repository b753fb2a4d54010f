/*
 * Gathers engine log messages into a capped list and shows them in a window built from canvas
 * widgets. A message enters through the listener set in OnEnable, gets a time stamp and is
 * appended under mutex_, which also raises revision_. While the console is shown, LateUpdate calls
 * Redraw, which compares that counter and two settings with what was last drawn and refills the
 * labels only on a difference. The window must be built in Awake before OnEnable can place it.
 * Widget callbacks change the settings, clear the list or move the window, and the next Redraw
 * picks the result up.
 */
#include "ui/gui_console.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/console.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "ui/canvas.h"
#include "ui/drag_events.h"
#include "ui/label.h"
#include "ui/rect_mask.h"
#include "ui/rect_transform.h"
#include "ui/scroll_rect.h"
#include "ui/toggle.h"
#include "ui/widget_builder.h"

namespace Tessel::Utils {

namespace {

namespace build = ui::build;
using ui::Placement;

constexpr int kSortingOrder = 1000;  // above every screen
constexpr float kRowHeight = 24;
constexpr float kGap = 4;
constexpr int kFontSize = 14;

// Info takes the path after the switch and becomes Log. No kind yields Assert, so entries of that
// type come from direct calls of HandleLog or Add.
GUIConsole::LogType TypeOf(engine::Console::Kind kind) {
  switch (kind) {
    case engine::Console::Kind::Error:
      return GUIConsole::LogType::Error;
    case engine::Console::Kind::Warning:
      return GUIConsole::LogType::Warning;
    case engine::Console::Kind::Exception:
      return GUIConsole::LogType::Exception;
    case engine::Console::Kind::Info:
      break;
  }
  return GUIConsole::LogType::Log;
}

// A check box with its caption at the bottom of the window, `x` from its left edge.
ui::Toggle& BottomToggle(const std::string& caption, engine::GameObject& window, float x) {
  auto& root = build::Rect(caption, window, Placement::At({0, 0}, {x, kGap}, {190, kRowHeight}));
  // With the pivot in the corner, `x` and kGap give the position of the caption row's bottom-left
  // corner.
  root.GetComponent<ui::RectTransform>()->pivot = {0, 0};
  auto& box = build::Picture("Box", root, Placement::At({0, 0.5f}, {9, 0}, {16, 16}), "",
                             ui::Color::FromBytes(90, 90, 100));
  auto& check = build::Picture("Check", box.gameObject(), Placement::Stretch(3), "",
                               ui::Color::FromBytes(120, 220, 120));
  // The check covers most of the box, so it lets presses through to the box beneath it.
  check.raycastTarget = false;
  auto& label =
      build::Text("Label", root, Placement{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {32, 0}, {156, kRowHeight}},
                  caption, kFontSize, ui::Color::White(), ui::TextAnchor::MiddleLeft);
  label.richText = false;
  auto& toggle = root.AddComponent<ui::Toggle>();
  toggle.targetGraphic = engine::Ref<ui::Graphic>(&box);
  toggle.graphic = engine::Ref<ui::Graphic>(&check);
  return toggle;
}

}  // namespace

void GUIConsole::HandleLog(std::string message, std::string stackTrace, LogType type) {
  // The time is taken before Add waits for the lock, so it tells when the message arrived, not
  // when it was stored.
  Add({std::chrono::system_clock::now(), std::move(message), std::move(stackTrace), type});
}

// Drops the oldest entries until the cap holds. A cap of 0 or less keeps nothing, not even the new
// entry, and a cap lowered at run time takes effect at the next Add.
void GUIConsole::Add(LogEntry entry) {
  std::lock_guard<std::mutex> guard(mutex_);
  entries_.push_back(std::move(entry));
  while (entries_.size() > static_cast<std::size_t>(std::max(MaxLogEntries, 0))) entries_.pop_front();
  // The size alone would not reveal a change: at the cap, a new entry pushes out an old one and
  // the count stays the same.
  ++revision_;
}

void GUIConsole::Clear() {
  std::lock_guard<std::mutex> guard(mutex_);
  entries_.clear();
  ++revision_;
}

std::size_t GUIConsole::Count() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return entries_.size();
}

// Builds the texts under the lock and returns copies, so the caller can use them while other
// threads go on logging. Only neighbouring entries collapse: messages A, A, B, A give three lines,
// the first marked (2). The line takes its time, type and stack trace from the first entry of the
// run.
std::vector<GUIConsole::Line> GUIConsole::Lines() const {
  std::lock_guard<std::mutex> guard(mutex_);
  std::vector<Line> lines;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    int duplicates = 0;
    if (CollapseDuplicates) {
      // Only the message is compared, so entries of different types can merge. The bound is tested
      // first, which ends a run at the last entry.
      while (i + 1 + duplicates < entries_.size() &&
             entries_[i + 1 + duplicates].Message == entries_[i].Message) {
        ++duplicates;
      }
    }
    lines.push_back({EntryText(entries_[i], ShowDateTime, duplicates), entries_[i].Type});
    // Skips the merged entries. For a run of two at index 0, i becomes 1 here and the loop's own
    // step takes it to 2.
    i += static_cast<std::size_t>(duplicates);
  }
  return lines;
}

std::string GUIConsole::WindowTitle() const {
  return Title + "  (Hit '" + engine::ToString(toggleKey) + "' to hide/show)";
}

ui::Color GUIConsole::ColorOf(LogType type) {
  switch (type) {
    case LogType::Error:
    case LogType::Exception:
      return {1.0f, 0.0f, 0.0f, 1.0f};
    case LogType::Assert:
      return {0.0f, 1.0f, 1.0f, 1.0f};
    case LogType::Warning:
      return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    case LogType::Log:
      break;
  }
  return ui::Color::White();
}

std::string GUIConsole::EntryText(const LogEntry& entry, bool showDateTime, int duplicates) {
  std::string text;
  if (showDateTime) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(entry.DateTime);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::milliseconds>(entry.DateTime.time_since_epoch());
    // The second remainder keeps the value within 0 to 999 for times before the epoch too: -250
    // gives -250, then 750.
    const int millis = static_cast<int>(((sinceEpoch.count() % 1000) + 1000) % 1000);
    char time[32];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                  millis);
    text = time;
  }
  if (duplicates > 0) {
    if (!text.empty()) text += ' ';
    text += "(" + std::to_string(duplicates + 1) + ")";
  }
  if (!text.empty()) text += ": ";
  text += entry.Message;
  // Exceptions share the red of errors but are listed without their stack trace.
  if (entry.Type == LogType::Error) text += " " + entry.StackTrace;
  return text;
}

void GUIConsole::Awake() { BuildWindow(); }

void GUIConsole::OnEnable() {
  // The listener may run on any thread, so it holds no engine handle: the subscription is
  // this component's own, and its removal waits for a running listener under the console's
  // lock, so the component cannot go while a line is being added.
  logMessages_ = engine::Console::OnLogMessage(
      [this](engine::Console::Kind kind, std::string_view text, std::string_view context) {
        // The views are copied into strings because the entry outlives this call.
        HandleLog(std::string(text), std::string(context), TypeOf(kind));
      });
  PlaceWindow();
  if (canvas_) canvas_->gameObject().SetActive(Show);
}

// Messages logged while disabled are not collected. Show is left as it was, so enabling the
// component again brings the window back in the same state.
void GUIConsole::OnDisable() {
  logMessages_.Reset();
  if (canvas_) canvas_->gameObject().SetActive(false);
}

void GUIConsole::Update() {
  if (!engine::Input::GetKeyDown(toggleKey)) return;
  Show = !Show;
  // Placing the window at each showing picks up a new screen size or new margins, and puts a
  // dragged window back at its margins.
  if (Show) PlaceWindow();
  if (canvas_) canvas_->gameObject().SetActive(Show);
}

void GUIConsole::LateUpdate() {
  // Entries still gather while the console is hidden. The changed revision then brings the labels
  // up to date at the first draw after it is shown.
  if (Show) Redraw();
}

void GUIConsole::BuildWindow() {
  auto& canvasObject = ui::CreateUiObject("Console Canvas", &gameObject());
  auto& canvas = canvasObject.AddComponent<ui::Canvas>();
  canvas.sortingOrder = kSortingOrder;
  canvas_ = engine::Ref<ui::Canvas>(&canvas);

  // Anchors and pivot all sit at the top left, so anchoredPosition is the offset of the window's
  // top-left corner, with negative y going down. The size of 100 by 100 holds only until
  // PlaceWindow sets the real one.
  auto& window = build::Picture("Window", canvasObject, Placement{{0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 100}},
                                "", ui::Color{0.05f, 0.05f, 0.07f, 0.85f});
  window_ = engine::Ref<ui::RectTransform>(&window.rectTransform());
  auto& windowObject = window.gameObject();
  // The widget callbacks reach the console through this handle and do nothing once it yields null.
  engine::Ref<GUIConsole> self(this);

  auto& bar = build::Picture("Title Bar", windowObject,
                             Placement{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kTitleBarHeight}}, "",
                             ui::Color::FromBytes(50, 52, 64));
  auto& title = build::Text("Title", bar.gameObject(), Placement::Stretch(), WindowTitle(), kFontSize);
  title.richText = false;
  title.raycastTarget = false;
  titleLabel = engine::Ref<ui::Label>(&title);
  widgetEvents_.push_back(
      bar.gameObject().AddComponent<ui::DragEvents>().onDrag.Add([self](const ui::PointerEventData& data) {
        if (auto* console = self.Get()) console->MoveWindow(data.delta);
      }));

  // Height of the button row with a gap above and below: 24 + 8 = 32. The viewport gives up this
  // and the title bar, 52 in all, and moves up by (32 - 20) / 2 = 6. In a window 500 high it is
  // 448 high and spans 32 to 480 from the bottom.
  const float below = kRowHeight + 2 * kGap;
  auto& viewport = build::Picture("Viewport", windowObject,
                                  Placement{{0, 0},
                                            {1, 1},
                                            {0.5f, 0.5f},
                                            {0, (below - kTitleBarHeight) / 2},
                                            {-2 * kGap, -(below + kTitleBarHeight)}},
                                  "", ui::Color{0, 0, 0, 0.01f});
  viewport.gameObject().AddComponent<ui::RectMask>();
  viewport_ = engine::Ref<ui::RectTransform>(&viewport.rectTransform());
  // Hangs from the viewport's top edge at full width with no height; Redraw sets the height from
  // the number of lines.
  auto& content =
      build::Rect("Content", viewport.gameObject(), Placement{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
  content_ = engine::Ref<ui::RectTransform>(content.GetComponent<ui::RectTransform>());
  auto& scroll = viewport.gameObject().AddComponent<ui::ScrollRect>();
  scroll.content = content_;
  scroll.horizontal = false;

  auto& clear =
      build::TextButton("Clear", windowObject, Placement::At({0, 0}, {kGap, kGap}, {80, kRowHeight}), "Clear",
                        "button", kFontSize);
  clear.GetComponent<ui::RectTransform>()->pivot = {0, 0};
  clearButton = engine::Ref<ui::Button>(&clear);
  widgetEvents_.push_back(clear.onClick.Add([self] {
    if (auto* console = self.Get()) console->Clear();
  }));

  // Ties a caption to the setting it switches and the handle that keeps its toggle, through member
  // pointers, so one loop can build them all.
  struct Switch {
    const char* caption;
    bool GUIConsole::*setting;
    engine::Ref<ui::Toggle> GUIConsole::*toggle;
  };
  const Switch switches[] = {
      {"Show Date/Time", &GUIConsole::ShowDateTime, &GUIConsole::showDateTimeToggle},
      {"Show Latest", &GUIConsole::ShowLatest, &GUIConsole::showLatestToggle},
      {"Collapse Duplicates", &GUIConsole::CollapseDuplicates, &GUIConsole::collapseToggle}};
  // The Clear button ends at 84, so the first toggle starts at 92. Each step is 194, which puts
  // the others at 286 and 480.
  float x = 80 + 3 * kGap;
  for (const Switch& s : switches) {
    ui::Toggle& toggle = BottomToggle(s.caption, windowObject, x);
    toggle.SetIsOnWithoutNotify(this->*s.setting);
    this->*s.toggle = engine::Ref<ui::Toggle>(&toggle);
    // The member pointer is captured by value because the `switches` table ends with this method.
    widgetEvents_.push_back(toggle.onValueChanged.Add([self, setting = s.setting](bool on) {
      if (auto* console = self.Get()) console->*setting = on;
    }));
    x += 190 + kGap;
  }
  // Stays hidden until OnEnable has placed the window and applied Show.
  canvasObject.SetActive(false);
}

void GUIConsole::PlaceWindow() {
  if (!canvas_) return;
  const engine::Vector2 screen = ui::Canvas::ScreenSize(canvas_->referenceResolution);
  // One canvas unit is one screen pixel, as in a window of the engine's own interface.
  canvas_->referenceResolution = screen;
  // On a 1920 by 1080 screen with margins of 20 this is {20, 20, 1880, 1040}, and the anchored
  // position below becomes {20, -20}.
  windowRect_ = {LeftMargin, TopMargin, screen.x - LeftMargin - RightMargin,
                 screen.y - TopMargin - BottomMargin};
  window_->anchoredPosition = {windowRect_.x, -windowRect_.y};
  window_->sizeDelta = windowRect_.size();
}

// windowRect_ holds the position and the widget follows it. A drag up by 5 takes y from 20 to 15,
// so anchoredPosition.y goes from -20 to -15.
void GUIConsole::MoveWindow(engine::Vector2 delta) {
  windowRect_.x += delta.x;
  windowRect_.y -= delta.y;  // input runs up, the window's position down
  window_->anchoredPosition = {windowRect_.x, -windowRect_.y};
}

void GUIConsole::Redraw() {
  if (!canvas_) return;
  titleLabel->SetText(WindowTitle());
  // Settings can also be changed from code, so the toggles are set from them on every draw,
  // without notifying the callbacks that write the settings.
  showDateTimeToggle->SetIsOnWithoutNotify(ShowDateTime);
  showLatestToggle->SetIsOnWithoutNotify(ShowLatest);
  collapseToggle->SetIsOnWithoutNotify(CollapseDuplicates);
  std::uint64_t revision;
  {
    // The lock is released before Lines() is called, since that takes the same non-recursive
    // mutex. An entry added in between is already in the lines and merely causes one more refill
    // next time.
    std::lock_guard<std::mutex> guard(mutex_);
    revision = revision_;
  }
  // drawnRevision_ starts with all bits set while revision_ starts at 0, so the first draw fills
  // the list.
  if (revision != drawnRevision_ || ShowDateTime != drawnShowDateTime_ ||
      CollapseDuplicates != drawnCollapse_) {
    drawnRevision_ = revision;
    drawnShowDateTime_ = ShowDateTime;
    drawnCollapse_ = CollapseDuplicates;
    const std::vector<Line> lines = Lines();
    // Labels are created only when there are more lines than ever before; they are never
    // destroyed, just hidden below and used again.
    while (lineLabels.size() < lines.size()) {
      auto& label = build::Text("Line", content_->gameObject(),
                                Placement{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kLineHeight}}, "", kFontSize,
                                ui::Color::White(), ui::TextAnchor::MiddleLeft);
      label.richText = false;  // log lines carry outside text
      label.wrap = false;
      label.raycastTarget = false;
      lineLabels.emplace_back(&label);
    }
    for (std::size_t i = 0; i < lineLabels.size(); ++i) {
      ui::Label& label = *lineLabels[i];
      label.gameObject().SetActive(i < lines.size());
      if (i >= lines.size()) continue;
      label.SetText(lines[i].Text);
      label.color = ColorOf(lines[i].Type);
      // Row 3 lies at -54, three line heights below the top of the content.
      label.rectTransform().anchoredPosition = {0, -static_cast<float>(i) * kLineHeight};
      label.rectTransform().sizeDelta = {-2 * kGap, kLineHeight};
    }
    content_->sizeDelta = {0, static_cast<float>(lines.size()) * kLineHeight};
  }
  // Following the latest line: the list stays scrolled to its end on every draw, once it is
  // longer than the view (a shorter one stays at the top).
  if (!ShowLatest) return;
  if (content_->sizeDelta.y > viewport_->WorldRect().height) {
    viewport_->GetComponent<ui::ScrollRect>()->SetVerticalNormalizedPosition(0);
  } else {
    content_->anchoredPosition = {0, 0};
  }
}

}  // namespace Tessel::Utils
