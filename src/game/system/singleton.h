#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"

namespace Vellgard {

// Base of a component with one registered instance per class T (T derives from
// Singleton<T>). Each time a component of T is enabled it registers itself unless a live
// one is registered already, and then runs Initialize, whether it registered or not. The
// registration is never undone: it reads as none once that component is destroyed.
// A subclass that overrides OnEnable calls Singleton<T>::OnEnable.
template <class T>
class Singleton : public engine::Behaviour {
 public:
  // The registered component, or null.
  static engine::Ref<T> Instance() { return instance_; }

 protected:
  void OnEnable() override {
    if (instance_ == nullptr) instance_ = engine::Ref<T>(static_cast<T*>(this));
    Initialize();
  }

  virtual void Initialize() {}

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace Vellgard
