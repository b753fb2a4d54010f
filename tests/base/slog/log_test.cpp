/*
 * Follows calls on the Log front, static or through its shared instance, down to the captured
 * console lines. The tests cover left-out arguments, exceptions passed by value or by shared
 * pointer, and a context whose object is destroyed between two calls.
 */
#include "base/slog/log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/time.h"
#include "support/console_capture.h"

namespace {

using engine::Console;
using Vellgard::Log;
using Vellgard::LogCategory;

// The prefix is built from the frame count at the time of the check. It matches the logged one
// because the tests run no frame in between.
std::string Frame() { return "[" + std::to_string(engine::Time::FrameCount()) + "]"; }

TEST(Log, FrontCallsReachTheConsoleWithDefaultsFilledIn) {
  vellgard_test::ConsoleCapture console;
  Log::Error("x");
  Log::Error("x", LogCategory::MASTER_SERVER);
  Log::Trace("t", LogCategory::UI, {}, {"tag"});
  // The call on the instance takes entity and scope where the static one above takes tags, so 4
  // and 5 come out as "[E4] [Sc5]".
  Log::INSTANCE().Trace("t", LogCategory::UI, {}, 4, 5);
  Log::Warn("w", LogCategory::AI);
  Log::Info("r", LogCategory::NETWORK_GS);

  struct Expected {
    Console::Kind kind;
    std::string text;
  } expected[] = {
      {Console::Kind::Error, Frame() + " x"},
      {Console::Kind::Error, Frame() + " [MASTER_SERVER] x"},
      {Console::Kind::Info, Frame() + " [UI] <tag> t"},
      {Console::Kind::Info, Frame() + " [UI] [E4] [Sc5] t"},
      {Console::Kind::Warning, Frame() + " [AI] w"},
      {Console::Kind::Info, Frame() + " [NETWORK_GS] r"},
  };
  ASSERT_EQ(console.lines.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(console.lines[i].kind, expected[i].kind) << i;
    EXPECT_EQ(console.lines[i].text, expected[i].text) << i;
  }
}

TEST(Log, SharedOrAnyStdExceptionIsLoggedWithItsText) {
  vellgard_test::ConsoleCapture console;
  Log::Error("failed", std::runtime_error("disk full"), LogCategory::LOCAL_DATA);
  Log::Warn("odd", std::make_shared<engine::FormatException>("bad digit"));
  // Each call writes its text line and then an exception line, so the texts are at 0 and 2.
  ASSERT_EQ(console.lines.size(), 4u);
  // The expected text ends at the bracket, which leaves open the type name printed for a standard
  // exception.
  EXPECT_TRUE(
      console.lines[0].text.starts_with(Frame() + " [LOCAL_DATA] failed ...\nCAUSE:\nEx: disk full ["));
  EXPECT_EQ(console.lines[1].kind, Console::Kind::Exception);
  EXPECT_TRUE(console.lines[2].text.starts_with(Frame() +
                                                " odd ...\nCAUSE:\nEx: bad digit [System.FormatException]"));
}

TEST(Log, ContextNamesTheObjectUntilItIsDestroyed) {
  engine::Engine world;
  engine::GameObject& hero = engine::GameObject::Create("Hero");
  Vellgard::LogContext context(&hero);
  vellgard_test::ConsoleCapture console;
  Log::Info("alive", LogCategory::UI, context);
  // The context is used again after its object is gone: the line must still be written, with an
  // empty name.
  engine::DestroyImmediate(hero);
  Log::Info("gone", LogCategory::UI, context);

  ASSERT_EQ(console.lines.size(), 2u);
  EXPECT_EQ(console.lines[0].context, "Hero");
  EXPECT_EQ(console.lines[1].context, "");
}

}  // namespace
