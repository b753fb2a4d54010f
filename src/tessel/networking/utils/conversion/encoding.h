#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Tessel::Networking {

// A text codec between our UTF-8 strings and the bytes of a wire encoding.
class Encoding {
 public:
  virtual ~Encoding() = default;

  // UTF-8; decoding turns each invalid sequence into U+FFFD.
  static const Encoding& UTF8();

  virtual std::string GetBytes(std::string_view text) const = 0;
  virtual std::string GetString(std::span<const uint8_t> bytes) const = 0;
};

// Copies UTF-8, replacing each maximal invalid subsequence with U+FFFD.
std::string ReplaceInvalidUtf8(std::string_view bytes);
bool IsValidUtf8(std::string_view bytes);

}  // namespace Tessel::Networking
