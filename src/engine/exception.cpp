/*
 * Builds exceptions that carry their stack, and converts whatever was thrown into that form for
 * logging. FromCurrent rethrows the exception in flight and hands standard ones to From, which
 * clones the engine's own and wraps others in a ForeignException.
 */
#include "engine/exception.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <mutex>
#include <typeinfo>

namespace engine {
namespace {

std::string Demangle(const char* name) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free; when it fails, the mangled
  // name is returned.
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(name);
}

}  // namespace

// The raw return addresses, and their text once somebody asks for it.
struct Exception::Stack {
  static constexpr int kSkipped = 3;  // the capture, the constructor and the type's constructor

  // Must stay a frame of its own: inlined, it would vanish from the trace and kSkipped would drop
  // one of the caller's frames.
  [[gnu::noinline]] void Capture() { count = backtrace(frames.data(), static_cast<int>(frames.size())); }

  // One " at <frame>" entry per frame, skipping the constructor's own frames.
  const std::string& Text() {
    // Copies of an exception share this Stack, possibly across threads, so the text is built once
    // under the flag.
    std::call_once(symbolised, [this] {
      std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames.data(), count), std::free);
      for (int i = kSkipped; symbols && i < count; ++i) {
        if (!text.empty()) text += '\n';
        text += "  at ";
        text += symbols.get()[i];
      }
    });
    return text;
  }

  // Deeper stacks are cut to the innermost 32 frames.
  std::array<void*, 32> frames{};
  int count = 0;
  std::once_flag symbolised;
  std::string text;
};

Exception::Exception(std::string message, std::shared_ptr<const Exception> inner, std::source_location where)
    : message_(std::move(message)),
      source_("vellgard"),
      targetSite_(where.function_name()),
      stack_(std::make_shared<Stack>()),
      inner_(std::move(inner)) {
  stack_->Capture();
}

const std::string& Exception::StackTrace() const { return stack_->Text(); }

// Follows the inner links to the end; an exception that is its own inner stops the walk.
const Exception& Exception::GetBaseException() const {
  const Exception* e = this;
  while (e->inner_ && e->inner_.get() != e) e = e->inner_.get();
  return *e;
}

namespace {
// A foreign exception keeps its own type name.
class ForeignException : public Exception {
 public:
  ForeignException(std::string message, std::string typeName)
      : Exception(std::move(message)), typeName_(std::move(typeName)) {}
  std::string TypeName() const override { return typeName_; }
  std::shared_ptr<const Exception> Clone() const override {
    return std::make_shared<ForeignException>(*this);
  }

 private:
  std::string typeName_;
};
}  // namespace

std::shared_ptr<const Exception> Exception::From(const std::exception& e) {
  // Clone keeps the derived type, and the copy outlives the catch block that holds `e`.
  if (auto* own = dynamic_cast<const Exception*>(&e)) return own->Clone();
  // The wrapper's stack is captured here, not where the foreign exception was thrown.
  return std::make_shared<ForeignException>(e.what(), Demangle(typeid(e).name()));
}

std::shared_ptr<const Exception> Exception::FromCurrent() {
  try {
    // Needs an exception in flight: a bare throw outside a handler calls std::terminate.
    throw;
  } catch (const std::exception& e) {
    return From(e);
  } catch (...) {
    return std::make_shared<ForeignException>("Unknown exception", "unknown");
  }
}

}  // namespace engine
