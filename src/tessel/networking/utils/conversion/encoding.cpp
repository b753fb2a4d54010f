#include "tessel/networking/utils/conversion/encoding.h"

namespace Tessel::Networking {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

class Utf8Encoding final : public Encoding {
 public:
  std::string GetBytes(std::string_view text) const override { return ReplaceInvalidUtf8(text); }
  std::string GetString(std::span<const uint8_t> bytes) const override {
    return ReplaceInvalidUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
};

bool AllAscii(std::string_view s) {
  for (char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

const Encoding& Encoding::UTF8() {
  static const Utf8Encoding instance;
  return instance;
}

bool IsValidUtf8(std::string_view s) { return AllAscii(s) || ReplaceInvalidUtf8(s) == s; }

std::string ReplaceInvalidUtf8(std::string_view s) {
  if (AllAscii(s)) return std::string(s);
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n) {
    auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    int need = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      need = 1;
    } else if (b == 0xE0) {
      need = 2, lo = 0xA0;
    } else if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) {
      need = 2;
    } else if (b == 0xED) {
      need = 2, hi = 0x9F;  // no surrogates
    } else if (b == 0xF0) {
      need = 3, lo = 0x90;
    } else if (b >= 0xF1 && b <= 0xF3) {
      need = 3;
    } else if (b == 0xF4) {
      need = 3, hi = 0x8F;  // nothing above U+10FFFF
    } else {
      out += kReplacement;
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    int got = 0;
    while (got < need && j < n) {
      auto c = static_cast<unsigned char>(s[j]);
      if (c < lo || c > hi) break;
      lo = 0x80, hi = 0xBF;
      ++j, ++got;
    }
    if (got == need) {
      out.append(s.substr(i, j - i));
    } else {
      out += kReplacement;
    }
    i = j;
  }
  return out;
}

}  // namespace Tessel::Networking
