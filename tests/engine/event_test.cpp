#include "engine/event.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

// A handler that owns the subscription of another handler of the same event, as a session
// that owns its own update hook does: when the first goes, it takes the second with it
// while the event is still removing the first.
TEST(Event, AHandlerGoingTakesTheSubscriptionsItOwnsOfTheSameEvent) {
  for (bool clear : {true, false}) {
    SCOPED_TRACE(clear ? "Clear" : "Reset");
    Event<> event;
    auto inner = std::make_shared<Subscription>(event.Add([] {}));
    Subscription outer = event.Add([inner] {});
    inner.reset();  // only the outer handler keeps it now
    EXPECT_EQ(event.Count(), 2u);
    if (clear) {
      event.Clear();
    } else {
      outer.Reset();
    }
    EXPECT_EQ(event.Count(), 0u);
    event.Invoke();
  }
}

}  // namespace
}  // namespace engine
