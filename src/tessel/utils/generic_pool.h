#pragma once

#include <vector>

#include "engine/exception.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/ref.h"

namespace Tessel::Utils {

// Reusable copies of a template component. The template is deactivated and, unless told
// otherwise, handed out first itself. Nothing handed out is activated: the caller does that.
template <class T>
class GenericPool {
 public:
  explicit GenericPool(T* templateObject, bool dontUseOriginal = false) {
    if (templateObject == nullptr)
      throw engine::NullReferenceException("Generic pool received a null as a template");
    templateObject->gameObject().SetActive(false);
    template_ = engine::Ref<T>(templateObject);
    if (!dontUseOriginal) freeObjects_.push_back(template_);
  }

  // The most recently stored instance still alive, or a new (inactive) copy.
  T& GetResource() {
    while (!freeObjects_.empty()) {
      engine::Ref<T> pooled = freeObjects_.back();
      freeObjects_.pop_back();
      if (T* alive = pooled.Get()) return *alive;
    }
    return InstantiateNew();
  }

  void Store(T& obj) {
    obj.gameObject().SetActive(false);
    freeObjects_.push_back(engine::Ref<T>(&obj));
  }

  // Forgets the pooled instances without destroying them.
  void Cleanup() { freeObjects_.clear(); }

  T& InstantiateNew() { return engine::Instantiate(*template_); }

 private:
  std::vector<engine::Ref<T>> freeObjects_;
  engine::Ref<T> template_;
};

}  // namespace Tessel::Utils
