/*
 * Checks coroutine tasks whose value or exception is kept for the caller instead of being lost in
 * the engine's loop. An inner task ends by handing back a value, throwing or finishing, and the
 * wrapper records the outcome. The outcome can then be read from the wrapper, rethrown inside a
 * waiting task or passed to a callback. Tasks that wait for a frame advance only when the test
 * calls Step.
 */
#include "tessel/utils/safe_task.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "tessel/utils/component_ext.h"
#include "tessel/utils/safe_task_runner.h"

namespace {

using Tessel::Utils::ComponentExt;
using Tessel::Utils::SafeTask;
using Tessel::Utils::SafeTaskRunner;

constexpr double kFrame = 1.0 / 30;

class Host : public engine::Behaviour {};

// The flag is passed as a pointer because a coroutine copies its parameters into its own frame;
// the test could not see a change to a copied bool.
engine::Task WaitThenSeven(SafeTask<int>::Yield yield, bool* resumedAfterValue) {
  co_await engine::NextFrame{};
  co_await yield(7);
  *resumedAfterValue = true;
}

// With 0 frames it throws without ever suspending.
engine::Task WaitThenThrow(int frames) {
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
  throw engine::FormatException("bad frame");
}

engine::Task CatchFromWait(engine::Behaviour* host, std::string* caught) {
  try {
    co_await ComponentExt::WaitOrException(*host, WaitThenThrow(1));
  } catch (const engine::FormatException& e) {
    *caught = e.Message();
  }
}

class SafeTaskTest : public ::testing::Test {
 protected:
  engine::Engine world;
  Host& host = engine::GameObject::Create("host").AddComponent<Host>();
};

TEST_F(SafeTaskTest, HandedBackValueEndsTheInnerTask) {
  bool resumedAfterValue = false;
  auto task = ComponentExt::StartSafeTask<int>(
      host, [&](SafeTask<int>::Yield yield) { return WaitThenSeven(yield, &resumedAfterValue); });
  EXPECT_TRUE(task->TaskHandle.Running());
  // Before a value is handed back, reading it gives the default 0 and doesn't throw.
  EXPECT_EQ(task->Value(), 0);

  for (int i = 0; i < 3; ++i) world.Step(kFrame);
  EXPECT_FALSE(task->TaskHandle.Running());
  EXPECT_EQ(task->Value(), 7);
  // Still false after three steps: the inner task is dropped at its yield, so code after the yield
  // doesn't run.
  EXPECT_FALSE(resumedAfterValue);
  EXPECT_EQ(task->Exception(), nullptr);
}

TEST_F(SafeTaskTest, InnerExceptionIsKeptAndThrownByValue) {
  // The failure happens during this call, so no Step is needed before checking it.
  auto task = ComponentExt::StartSafeTask(host, WaitThenThrow(0));
  EXPECT_FALSE(task->TaskHandle.Running());
  ASSERT_NE(task->Exception(), nullptr);
  EXPECT_THROW(task->Value(), engine::FormatException);
}

TEST_F(SafeTaskTest, WaitOrExceptionThrowsInsideTheWaitingTask) {
  std::string caught;
  host.StartTask(CatchFromWait(&host, &caught));
  // Stops as soon as the exception arrives, with four frames as the upper bound.
  for (int i = 0; i < 4 && caught.empty(); ++i) world.Step(kFrame);
  EXPECT_EQ(caught, "bad frame");
}

TEST_F(SafeTaskTest, RunnerCallsBackWithTheOutcome) {
  int calls = 0;
  std::exception_ptr failure;
  SafeTaskRunner::WaitAndCatchException(WaitThenThrow(1), [&](std::exception_ptr e) {
    ++calls;
    failure = e;
  });
  bool permanentDone = false;
  // An empty task counts as a success, reported by a null exception pointer.
  SafeTaskRunner::WaitAndCatchException(
      engine::Task(), [&](std::exception_ptr e) { permanentDone = (e == nullptr); }, true);
  for (int i = 0; i < 4; ++i) world.Step(kFrame);

  EXPECT_EQ(calls, 1);
  EXPECT_THROW(std::rethrow_exception(failure), engine::FormatException);
  EXPECT_TRUE(permanentDone);
  EXPECT_EQ(SafeTaskRunner::Runner().gameObject().name(), "Task runner");
  EXPECT_EQ(SafeTaskRunner::PermanentRunner().gameObject().name(), "Permanent Task runner");
}

}  // namespace
