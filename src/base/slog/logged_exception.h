#pragma once

#include <concepts>
#include <exception>
#include <memory>

#include "engine/exception.h"

namespace Vellgard {

// What a log call takes as its exception: the engine's carrier, shared or by reference,
// or any other std::exception, which is wrapped.
class LoggedException {
 public:
  template <class E>
  requires std::derived_from<E, engine::Exception> LoggedException(std::shared_ptr<E> e)
      : ex_(std::move(e)) {}                                                     // NOLINT
  LoggedException(const std::exception& e) : ex_(engine::Exception::From(e)) {}  // NOLINT

  const std::shared_ptr<const engine::Exception>& Get() const { return ex_; }

 private:
  std::shared_ptr<const engine::Exception> ex_;
};

}  // namespace Vellgard
