#pragma once

#include <memory>
#include <utility>

namespace Vellgard {

// Where code of the client shell finds a service of a later part of the game: the part
// registers its implementation, and until it does the null one answers (doing nothing).
template <class Interface, class Null>
class ServiceSlot {
 public:
  static Interface& Get() { return current_ ? *current_ : null_; }
  static void Set(std::shared_ptr<Interface> service) { current_ = std::move(service); }
  static void Reset() { current_.reset(); }

 private:
  static inline std::shared_ptr<Interface> current_;
  static inline Null null_;
};

}  // namespace Vellgard
