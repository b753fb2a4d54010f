/*
 * Checks UTF-8 and repairs it. One scanner judges the bytes at an offset and reports where the
 * next scan begins; the validity test gives up at the first bad sequence, while the repairing copy
 * puts a replacement character there and goes on. Both directions of the codec run that copy, so
 * text is well-formed whether it is going out or coming in.
 */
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

// The length of the well-formed sequence starting at i, or 0 when there is none; at an
// invalid one, `end` is where its maximal invalid subsequence ends.
std::size_t SequenceAt(std::string_view s, std::size_t i, std::size_t& end) {
  auto b = static_cast<unsigned char>(s[i]);
  end = i + 1;
  if (b < 0x80) return 1;
  int need = 0;
  // Bounds for the second byte; some lead bytes narrow them below, which rejects overlong forms
  // such as E0 80 80.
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
    return 0;
  }
  int got = 0;
  while (got < need && end < s.size()) {
    auto c = static_cast<unsigned char>(s[end]);
    if (c < lo || c > hi) break;
    // The narrowed range applies to the second byte alone, so later bytes get the plain
    // continuation range back.
    lo = 0x80, hi = 0xBF;
    ++end, ++got;
  }
  // For E2 82 41 the loop stops at 41 with one of two bytes found: the result is 0 and `end`
  // points at 41, so the repairing copy emits one U+FFFD and then keeps the "A".
  return got == need ? end - i : 0;
}

}  // namespace

const Encoding& Encoding::UTF8() {
  static const Utf8Encoding instance;
  return instance;
}

bool IsValidUtf8(std::string_view s) {
  std::size_t end = 0;
  for (std::size_t i = 0; i < s.size(); i = end) {
    if (SequenceAt(s, i, end) == 0) return false;
  }
  return true;
}

std::string ReplaceInvalidUtf8(std::string_view s) {
  if (AllAscii(s)) return std::string(s);
  std::string out;
  out.reserve(s.size());
  std::size_t end = 0;
  for (std::size_t i = 0; i < s.size(); i = end) {
    if (SequenceAt(s, i, end) != 0) {
      out.append(s.substr(i, end - i));
    } else {
      out += kReplacement;
    }
  }
  return out;
}

}  // namespace Tessel::Networking
