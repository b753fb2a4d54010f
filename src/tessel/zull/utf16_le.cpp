/*
 * Converts between UTF-8 strings and UTF-16 bytes, low byte first, going through one code point at
 * a time. Encode reads code points with NextCodePoint and writes one or two units; Decode joins
 * units into code points and writes them with AppendUtf8.
 */
#include "tessel/zull/utf16_le.h"

namespace Tessel::MasterServer {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Next code point of a UTF-8 text; a malformed sequence yields U+FFFD and skips one byte.
char32_t NextCodePoint(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  uint8_t b = byte(i);
  if (b < 0x80) {
    ++i;
    return b;
  }
  size_t length = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
  if (length == 0 || i + length > s.size()) {
    ++i;
    return kReplacement;
  }
  // Keeps the payload bits of the lead byte. For E2 82 AC the mask is 0F, leaving 2; the loop then
  // adds six bits per byte, giving 82 and finally 20AC.
  char32_t cp = b & (0xFF >> (length + 1));
  for (size_t k = 1; k < length; ++k) {
    uint8_t c = byte(i + k);
    if ((c & 0xC0) != 0x80) {
      // Skipping just the lead byte lets the byte that broke the sequence be read afresh: E2 41 42
      // gives U+FFFD, A, B.
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  // Two-byte forms need no test, because the lead bytes C0 and C1 already got length 0.
  bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += length;
  return cp;
}

// Does not check for surrogates; Decode replaces lone ones before calling.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void AppendUnit(std::vector<uint8_t>& out, uint16_t unit) {
  out.push_back(static_cast<uint8_t>(unit & 0xFF));
  out.push_back(static_cast<uint8_t>(unit >> 8));
}

}  // namespace

std::vector<uint8_t> Utf16Le::Encode(std::string_view utf8) {
  std::vector<uint8_t> out;
  // Enough for the whole result: a UTF-8 byte yields at most two output bytes, as ASCII does.
  out.reserve(utf8.size() * 2);
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = NextCodePoint(utf8, i);
    if (cp >= 0x10000) {
      // U+1F600 leaves F600, whose upper ten bits give D83D and lower ten DE00.
      cp -= 0x10000;
      AppendUnit(out, static_cast<uint16_t>(0xD800 | (cp >> 10)));
      AppendUnit(out, static_cast<uint16_t>(0xDC00 | (cp & 0x3FF)));
    } else {
      AppendUnit(out, static_cast<uint16_t>(cp));
    }
  }
  return out;
}

std::string Utf16Le::Decode(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve(bytes.size() / 2);
  size_t units = bytes.size() / 2;
  auto unit = [&](size_t k) { return static_cast<uint16_t>(bytes[2 * k] | (bytes[2 * k + 1] << 8)); };
  for (size_t k = 0; k < units; ++k) {
    uint16_t u = unit(k);
    // The bounds test must precede the reads of the next unit. D83D DE00 joins to U+1F600, and the
    // extra step of k skips the second half.
    if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units && unit(k + 1) >= 0xDC00 && unit(k + 1) <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u - 0xD800) << 10) | (unit(k + 1) - 0xDC00)));
      ++k;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, u);
    }
  }
  if (bytes.size() % 2 != 0) AppendUtf8(out, kReplacement);
  return out;
}

}  // namespace Tessel::MasterServer
