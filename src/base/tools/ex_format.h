#pragma once

#include <string>
#include <string_view>

#include "engine/exception.h"

namespace Vellgard {

// Multi-line text of an exception: its message, type, source, throwing method, indented
// stack trace, the innermost exception it is based on and every nested exception.
class ExFormat {
 public:
  static std::string Format(const engine::Exception* e, std::string_view message = "",
                            std::string_view indent = "");
  static std::string Format(const engine::Exception& e, std::string_view message = "",
                            std::string_view indent = "") {
    return Format(&e, message, indent);
  }
  static std::string FormatBasic(const engine::Exception* e, std::string_view indent);
  static std::string IndentNewLines(std::string_view str, std::string_view indent);
  static std::string IndentStacktrace(std::string_view stacktrace, std::string_view indent);
};

// The same formatting, under the name the package's peers call it by.
struct ExceptionExtension {
  static std::string Format(const engine::Exception& e, std::string_view message = "",
                            std::string_view indent = "") {
    return ExFormat::Format(&e, message, indent);
  }
};

}  // namespace Vellgard
