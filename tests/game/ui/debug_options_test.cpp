/*
 * Checks two ways of wiping the stored settings: letting go of F1 and calling the button's
 * handler. The fixture opens a settings database in a temporary directory, stores one key and
 * hands the store to the component. The tests then look for surviving keys.
 */
#include "game/ui/debug_options.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "platform/stored_settings.h"
#include "support/temp_dir.h"

namespace Vellgard {
namespace {

class DebugOptionsTest : public testing::Test {
 protected:
  DebugOptionsTest() : settings(dir / "settings.db") {
    settings.SetString("degxqisyrurdkxhachobl50xhkmmljxyOYB", "player");
    options = &engine::GameObject::Create("Debug").AddComponent<DebugOptions>();
    options->settings = &settings;
  }

  // Order matters here: dir must exist before settings opens its file, and destruction runs
  // backwards, so the store goes before its directory.
  engine::Engine engine;
  support::TempDir dir;
  platform::StoredSettings settings;
  DebugOptions* options = nullptr;
};

TEST_F(DebugOptionsTest, TheWipeKeyWorksInDebugBuildsOnly) {
  engine.Step(0.02);
  engine::Input::QueueKey(engine::KeyCode::F1, true);
  engine.Step(0.02);
  EXPECT_TRUE(settings.HasKey("degxqisyrurdkxhachobl50xhkmmljxyOYB"));  // a press alone does nothing
  // The wipe hangs on the release, so press and release get a frame of their own.
  engine::Input::QueueKey(engine::KeyCode::F1, false);
  engine.Step(0.02);
#ifdef NDEBUG
  EXPECT_TRUE(settings.HasKey("degxqisyrurdkxhachobl50xhkmmljxyOYB"));
#else
  EXPECT_FALSE(settings.HasKey("degxqisyrurdkxhachobl50xhkmmljxyOYB"));
#endif
}

TEST_F(DebugOptionsTest, TheButtonWipesEveryStoredSetting) {
  settings.SetInt("music", 3);
  options->OnDeleteStoredSettings();
  EXPECT_FALSE(settings.HasKey("degxqisyrurdkxhachobl50xhkmmljxyOYB"));
  EXPECT_FALSE(settings.HasKey("music"));
}

}  // namespace
}  // namespace Vellgard
