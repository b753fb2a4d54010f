/*
 * Builds the text from the outside in: Format writes the exception itself through FormatBasic,
 * then its base if that adds something, then calls itself on the inner exception. Each level of
 * nesting adds two spaces to the indent, which is put after every line break.
 */
#include "base/tools/ex_format.h"

namespace Vellgard {
namespace {

// `from` must not be empty: start would then stay where it is and the loop would not end.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  for (size_t hit = text.find(from); hit != std::string_view::npos; hit = text.find(from, start)) {
    out.append(text.substr(start, hit - start)).append(to);
    start = hit + from.size();
  }
  out.append(text.substr(start));
  return out;
}

std::string NoException(std::string_view indent) { return std::string(indent) + "no exception (e == null)"; }

}  // namespace

// The first line gets no indent, so the caller writes it: "a\nb" with two spaces gives "a\n  b".
std::string ExFormat::IndentNewLines(std::string_view str, std::string_view indent) {
  return ReplaceAll(str, "\n", "\n" + std::string(indent));
}

std::string ExFormat::IndentStacktrace(std::string_view stacktrace, std::string_view indent) {
  if (stacktrace.empty()) return "";
  // The split at " in " comes first, so the lines it creates are indented too.
  return IndentNewLines(ReplaceAll(stacktrace, " in ", "\n    in "), indent);
}

std::string ExFormat::FormatBasic(const engine::Exception* e, std::string_view indent) {
  if (e == nullptr) return NoException(indent);
  std::string head = "Ex: " + e->Message() + " [" + e->TypeName() + "]\nin " + e->Source() + " site " +
                     e->TargetSite() + "\nSTACKTRACE:\n";
  return IndentNewLines(head, indent) + IndentStacktrace(e->StackTrace(), indent);
}

std::string ExFormat::Format(const engine::Exception* e, std::string_view message, std::string_view indent) {
  if (e == nullptr) return NoException(indent);
  std::string nested(indent);
  nested += "  ";
  std::string text(indent);
  if (!message.empty()) text += IndentNewLines(std::string(message) + " ...\nCAUSE:\n", indent);
  text += FormatBasic(e, nested);

  const engine::Exception& base = e->GetBaseException();
  // A base with the same message and stack trace would only print the same text twice.
  if (&base != e && (base.Message() != e->Message() || base.StackTrace() != e->StackTrace())) {
    text += IndentNewLines("\nBASED ON:\n", indent) + FormatBasic(&base, nested);
  }
  const engine::Exception* inner = e->InnerException().get();
  if (inner != nullptr && inner != e) {
    text += IndentNewLines("\nNESTED EXCEPTION:\n", indent) + Format(inner, "", nested);
  }
  return text;
}

}  // namespace Vellgard
