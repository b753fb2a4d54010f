#include "tessel/utils/component_ext.h"

namespace Tessel::Utils {

engine::Task ComponentExt::WaitOrException(engine::Behaviour& component, engine::Task task) {
  auto safe = StartSafeTask(component, std::move(task));
  // A named wait: a temporary one inside the co_await expression is destroyed twice by GCC 12.
  engine::WaitUntil ended{[safe] { return !safe->TaskHandle.Running(); }};
  co_await std::move(ended);
  if (safe->Exception()) std::rethrow_exception(safe->Exception());
}

}  // namespace Tessel::Utils
