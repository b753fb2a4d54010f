#pragma once

#include <exception>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

namespace engine {

// Carrier of the system's local faults: message, full type name, source (the module
// that threw), the throwing method, a stack trace captured at construction and an
// optional inner exception, so the log can print all of it.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message, std::shared_ptr<const Exception> inner = nullptr,
                     std::source_location where = std::source_location::current());

  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const { return message_; }
  const std::string& Source() const { return source_; }
  const std::string& TargetSite() const { return targetSite_; }
  // Symbolised on first read: a fault that nobody prints costs only the raw capture.
  const std::string& StackTrace() const;
  const std::shared_ptr<const Exception>& InnerException() const { return inner_; }
  // The innermost exception of the chain (this one when there is no inner).
  const Exception& GetBaseException() const;

  virtual std::string TypeName() const { return "System.Exception"; }
  virtual std::shared_ptr<const Exception> Clone() const { return std::make_shared<Exception>(*this); }

  void SetSource(std::string source) { source_ = std::move(source); }

  // Wraps whatever is in flight (any std::exception, or an unknown object) as an Exception.
  static std::shared_ptr<const Exception> FromCurrent();
  static std::shared_ptr<const Exception> From(const std::exception& e);

 private:
  std::string message_;
  std::string source_;
  std::string targetSite_;
  struct Stack;
  std::shared_ptr<Stack> stack_;  // shared by copies, so a clone prints the thrower's frames
  std::shared_ptr<const Exception> inner_;
};

#define VELLGARD_EXCEPTION(Name, Base, FullName)                                                       \
  class Name : public Base {                                                                           \
   public:                                                                                             \
    explicit Name(std::string message, std::shared_ptr<const ::engine::Exception> inner = nullptr,     \
                  std::source_location where = std::source_location::current())                       \
        : Base(std::move(message), std::move(inner), where) {}                                         \
    std::string TypeName() const override { return FullName; }                                         \
    std::shared_ptr<const ::engine::Exception> Clone() const override { return std::make_shared<Name>(*this); } \
  }

VELLGARD_EXCEPTION(SystemException, Exception, "System.SystemException");
VELLGARD_EXCEPTION(ArgumentException, SystemException, "System.ArgumentException");
VELLGARD_EXCEPTION(ArgumentNullException, ArgumentException, "System.ArgumentNullException");
VELLGARD_EXCEPTION(ArgumentOutOfRangeException, ArgumentException, "System.ArgumentOutOfRangeException");
VELLGARD_EXCEPTION(InvalidOperationException, SystemException, "System.InvalidOperationException");
VELLGARD_EXCEPTION(ObjectDisposedException, InvalidOperationException, "System.ObjectDisposedException");
VELLGARD_EXCEPTION(NotSupportedException, SystemException, "System.NotSupportedException");
VELLGARD_EXCEPTION(NotImplementedException, SystemException, "System.NotImplementedException");
VELLGARD_EXCEPTION(NullReferenceException, SystemException, "System.NullReferenceException");
VELLGARD_EXCEPTION(FormatException, SystemException, "System.FormatException");
VELLGARD_EXCEPTION(KeyNotFoundException, SystemException, "System.Collections.Generic.KeyNotFoundException");
VELLGARD_EXCEPTION(TimeoutException, SystemException, "System.TimeoutException");
VELLGARD_EXCEPTION(IOException, SystemException, "System.IO.IOException");
VELLGARD_EXCEPTION(EndOfStreamException, IOException, "System.IO.EndOfStreamException");
VELLGARD_EXCEPTION(CryptographicException, SystemException, "System.Security.Cryptography.CryptographicException");

}  // namespace engine
