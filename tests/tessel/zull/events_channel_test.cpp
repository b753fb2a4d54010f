#include "tessel/zull/events_channel.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene_manager.h"
#include "tessel/zull/zull_event_names.h"

namespace Tessel::MasterServer {
namespace {

using Calls = std::vector<std::string>;

std::string Text(const std::any& value) {
  return value.has_value() ? std::any_cast<std::string>(value) : std::string("none");
}

TEST(EventsChannel, FireCallsEveryHandlerOfTheNameInOrder) {
  EventsChannel channel("default", true);
  Calls calls;
  EXPECT_FALSE(channel.Fire("zull.showDialog"));
  auto first = channel.SubscribeManual("zull.showDialog", [&](const std::any& a, const std::any& b) {
    calls.push_back("1:" + Text(a) + "," + Text(b));
  });
  channel.SubscribeManual("zull.showDialog", first);  // the same handler twice
  channel.SubscribeManual("zull.other", [&](const std::any&, const std::any&) { calls.push_back("other"); });

  EXPECT_TRUE(channel.Fire("zull.showDialog", std::string("x"), std::string("y")));
  EXPECT_TRUE(channel.Fire("zull.showDialog", std::string("only")));
  EXPECT_EQ(calls, (Calls{"1:x,y", "1:x,y", "1:only,none", "1:only,none"}));
  EXPECT_FALSE(channel.Fire("zull.showdialog"));  // exact name only

  calls.clear();
  channel.Unsubscribe("zull.showDialog", first);
  channel.Fire("zull.showDialog");
  EXPECT_EQ(calls, (Calls{"1:none,none"}));
  channel.Unsubscribe("zull.showDialog", first);
  channel.Unsubscribe("zull.never", first);
  EXPECT_FALSE(channel.Fire("zull.showDialog"));

  channel.Destroy();
  EXPECT_FALSE(channel.Fire("zull.other"));
}

TEST(EventsChannel, CatchingChannelLogsAFailingHandlerAndGoesOn) {
  Calls calls;
  auto throwing = [&](const std::any&, const std::any&) {
    calls.push_back("throws");
    throw std::runtime_error("handler fault");
  };
  auto after = [&](const std::any&, const std::any&) { calls.push_back("after"); };

  EventsChannel catching("default", true);
  catching.SubscribeManual("e", throwing);
  catching.SubscribeManual("e", after);
  EXPECT_TRUE(catching.Fire("e"));
  EXPECT_EQ(calls, (Calls{"throws", "after"}));

  calls.clear();
  EventsChannel strict("strict", false);
  strict.SubscribeManual("e", throwing);
  strict.SubscribeManual("e", after);
  EXPECT_THROW(strict.Fire("e"), std::runtime_error);
  EXPECT_EQ(calls, (Calls{"throws"}));
}

TEST(EventsChannel, FireWithPromiseNumbersPromisesAndPassesTheArgument) {
  EventsChannel channel("default", true);
  std::shared_ptr<Promise> seen;
  std::string message;
  auto unfinished = channel.FireWithPromise(ZullEventNames::ShowLoading, std::string("nobody"));
  EXPECT_EQ(unfinished->EventId(), 0);
  EXPECT_FALSE(unfinished->IsFinished());

  channel.SubscribeManual(ZullEventNames::ShowLoading, [&](const std::any& a, const std::any& b) {
    seen = std::any_cast<std::shared_ptr<Promise>>(a);
    message = Text(b);
  });
  auto promise = channel.FireWithPromise(ZullEventNames::ShowLoading, std::string("Logging in"));
  EXPECT_EQ(promise->EventId(), 1);
  EXPECT_EQ(seen, promise);
  EXPECT_EQ(message, "Logging in");
}

TEST(EventsChannel, SubscribeLastsUntilTheNextSceneUnload) {
  engine::Engine engine;
  engine::SceneManager::Register("A", [] {});
  engine::SceneManager::Register("B", [] {});
  EventsChannel channel("default", true);
  Calls calls;
  channel.Subscribe("zull.loading", [&](const std::any&, const std::any&) { calls.push_back("scene"); });
  channel.SubscribeManual("zull.loading", [&](const std::any&, const std::any&) { calls.push_back("manual"); });
  EXPECT_TRUE(channel.Fire("zull.loading"));
  EXPECT_EQ(calls, (Calls{"scene", "manual"}));

  engine::SceneManager::LoadScene("A");
  engine.Step(1.0 / 30);
  calls.clear();
  EXPECT_TRUE(channel.Fire("zull.loading"));
  EXPECT_EQ(calls, (Calls{"manual"}));

  // A handler subscribed after the unload lives until the following one.
  channel.Subscribe("zull.showDialog", [&](const std::any&, const std::any&) { calls.push_back("dialog"); });
  EXPECT_TRUE(channel.Fire("zull.showDialog"));
  engine::SceneManager::LoadScene("B");
  engine.Step(1.0 / 30);
  EXPECT_FALSE(channel.Fire("zull.showDialog"));
}

TEST(EventsChannel, AnUnloadAfterTheChannelIsGoneIsHarmless) {
  engine::Engine engine;
  engine::SceneManager::Register("A", [] {});
  {
    EventsChannel channel("short-lived", true);
    channel.Subscribe("e", [](const std::any&, const std::any&) {});
  }
  engine::SceneManager::LoadScene("A");
  engine.Step(1.0 / 30);
  SUCCEED();
}

}  // namespace
}  // namespace Tessel::MasterServer
