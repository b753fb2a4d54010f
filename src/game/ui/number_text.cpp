/*
 * Formats numbers in a fixed buffer and passes the result to a label. Division yields the lowest
 * digit first, so text is written backwards: postfix, digits, sign, prefix. HandOver then reverses
 * the buffer, gives it to the label and empties it. For example, -42 with the postfix "%" is
 * stored as "%24-" and shown as "-42%". Writes that are not followed by HandOver would end up in
 * the next text.
 */
#include "game/ui/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/label.h"

namespace Vellgard {

namespace {

// The magnitude as unsigned, so the most negative value has one too.
template <class Signed>
auto Magnitude(Signed number) {
  using Unsigned = std::make_unsigned_t<Signed>;
  // For the int32 value -2147483648 the cast gives 2147483648, and subtracting that from 0 wraps
  // to 2147483648 again. Negating the signed value would overflow.
  return number < 0 ? Unsigned(0) - static_cast<Unsigned>(number) : static_cast<Unsigned>(number);
}

// Whole part of a non-negative real, saturated to the unsigned type.
template <class Unsigned, class Real>
Unsigned WholePart(Real magnitude) {
  // As a float, the largest uint32 rounds up to 4294967296. The strict comparison therefore lets
  // through only values that fit the cast.
  constexpr Real limit = static_cast<Real>(std::numeric_limits<Unsigned>::max());
  if (!(magnitude < limit)) return std::numeric_limits<Unsigned>::max();
  return static_cast<Unsigned>(magnitude);
}

}  // namespace

void NumberText::Put(char c) {
  // A full buffer drops further characters silently. As text is written from its end, the front is
  // lost: prefix, sign or leading digits.
  if (charIndex < kBufferSize) arr[charIndex++] = c;
}

void NumberText::WriteMagnitude(std::uint64_t magnitude) {
  // The loop below writes nothing for zero, so its digit is written here.
  if (magnitude == 0) return Put('0');
  while (magnitude > 0) {
    Put(static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  }
}

void NumberText::SetInteger(std::int32_t number) {
  WriteMagnitude(Magnitude(number));
  if (number < 0) Put('-');
}
void NumberText::SetInteger(std::uint32_t number) { WriteMagnitude(number); }
void NumberText::SetInteger(std::int64_t number) {
  WriteMagnitude(Magnitude(number));
  if (number < 0) Put('-');
}
void NumberText::SetInteger(std::uint64_t number) { WriteMagnitude(number); }

// Cuts decimals off without rounding and drops trailing zeros: 1.75 at precision 1 gives 1.7. For
// 2.5 at precision 3 the digits are stored as "005", the two zeros go, and the point and whole
// part make "5.2", later reversed to "2.5".
template <class Real>
void NumberText::WriteReal(Real number, int precision) {
  using Whole = std::conditional_t<std::is_same_v<Real, float>, std::uint32_t, std::uint64_t>;
  const bool negative = number < 0;
  const Real magnitude = std::fabs(number);
  // NaN is shown as 0, and infinity as the largest value of the whole type without decimals.
  const Whole whole = std::isnan(magnitude) ? Whole{0} : WholePart<Whole>(magnitude);
  Real fraction = std::isfinite(magnitude) ? magnitude - static_cast<Real>(whole) : Real{0};
  // Room for the whole part (at most 20 digits), a point and a sign.
  precision = std::clamp(precision, 0, kBufferSize - charIndex - 22);
  const int start = charIndex;
  charIndex += precision;
  for (int i = 1; i <= precision; ++i) {
    fraction *= 10;
    const int digit = std::clamp(static_cast<int>(fraction), 0, 9);
    fraction -= static_cast<Real>(digit);
    arr[start + precision - i] = static_cast<char>('0' + digit);
  }
  // The decimals lie reversed, so their trailing zeros are at the start of the block.
  int zeros = 0;
  while (zeros < precision && arr[start + zeros] == '0') ++zeros;
  if (zeros > 0) {
    // The ranges overlap, which std::copy permits here because the destination begins before the
    // source.
    std::copy(arr + start + zeros, arr + charIndex, arr + start);
    charIndex -= zeros;
  }
  const bool decimals = charIndex > start;
  if (decimals) Put('.');
  WriteMagnitude(whole);
  // A value cut down to zero loses its sign: -0.004 at precision 2 shows 0, not -0.
  if (negative && (decimals || whole != 0)) Put('-');
}

void NumberText::SetFloat(float number, int precision) { WriteReal(number, precision); }
void NumberText::SetFloat(double number, int precision) { WriteReal(number, precision); }

void NumberText::AddStringToArray(std::string_view text) {
  // Bytes go in last to first, and the later reversal restores them, multi-byte characters
  // included.
  for (auto it = text.rbegin(); it != text.rend(); ++it) Put(*it);
}

void NumberText::ReverseArray() { std::reverse(arr, arr + charIndex); }

void NumberText::HandOver(ui::Label& text) {
  ReverseArray();
  text.SetCharArray(arr, static_cast<std::size_t>(charIndex));
  charIndex = 0;
}

void NumberText::SetText(ui::Label& text, std::int32_t number) {
  SetInteger(number);
  HandOver(text);
}
void NumberText::SetText(ui::Label& text, std::uint32_t number) {
  SetInteger(number);
  HandOver(text);
}
void NumberText::SetText(ui::Label& text, std::int64_t number) {
  SetInteger(number);
  HandOver(text);
}
void NumberText::SetText(ui::Label& text, std::uint64_t number) {
  SetInteger(number);
  HandOver(text);
}
void NumberText::SetText(ui::Label& text, std::int32_t number, std::string_view prefix,
                         std::string_view postfix) {
  SetText(text, std::int64_t{number}, prefix, postfix);
}
void NumberText::SetText(ui::Label& text, std::int64_t number, std::string_view prefix,
                         std::string_view postfix) {
  AddStringToArray(postfix);
  SetInteger(number);
  AddStringToArray(prefix);
  HandOver(text);
}
void NumberText::SetText(ui::Label& text, float number, int precision) {
  SetText(text, number, precision, {}, {});
}
void NumberText::SetText(ui::Label& text, double number, int precision) {
  SetText(text, number, precision, {}, {});
}
void NumberText::SetText(ui::Label& text, float number, int precision, std::string_view prefix,
                         std::string_view postfix) {
  SetRealText(text, number, precision, prefix, postfix);
}
void NumberText::SetText(ui::Label& text, double number, int precision, std::string_view prefix,
                         std::string_view postfix) {
  SetRealText(text, number, precision, prefix, postfix);
}

template <class Real>
void NumberText::SetRealText(ui::Label& text, Real number, int precision, std::string_view prefix,
                             std::string_view postfix) {
  AddStringToArray(postfix);
  WriteReal(number, precision);
  AddStringToArray(prefix);
  HandOver(text);
}

}  // namespace Vellgard
