#pragma once

#include <cstdint>
#include <string_view>

namespace ui {
class Label;
}

namespace Vellgard {

// Writes numbers into a text component without building a string: the characters are laid
// out backwards in one shared buffer, reversed, and copied into the label's own storage.
// Main thread only.
class NumberText {
 public:
  static constexpr int kBufferSize = 64;

  static void SetText(ui::Label& text, std::int8_t number) { SetText(text, std::int32_t{number}); }
  static void SetText(ui::Label& text, std::uint8_t number) { SetText(text, std::uint32_t{number}); }
  static void SetText(ui::Label& text, std::int16_t number) { SetText(text, std::int32_t{number}); }
  static void SetText(ui::Label& text, std::uint16_t number) { SetText(text, std::uint32_t{number}); }
  static void SetText(ui::Label& text, std::int32_t number);
  static void SetText(ui::Label& text, std::uint32_t number);
  static void SetText(ui::Label& text, std::int64_t number);
  static void SetText(ui::Label& text, std::uint64_t number);
  static void SetText(ui::Label& text, std::int32_t number, std::string_view prefix,
                      std::string_view postfix);
  static void SetText(ui::Label& text, std::int64_t number, std::string_view prefix,
                      std::string_view postfix);
  // Up to `precision` decimals, cut (not rounded), trailing zeros dropped.
  static void SetText(ui::Label& text, float number, int precision);
  static void SetText(ui::Label& text, double number, int precision);
  static void SetText(ui::Label& text, float number, int precision, std::string_view prefix,
                      std::string_view postfix);
  static void SetText(ui::Label& text, double number, int precision, std::string_view prefix,
                      std::string_view postfix);

  static void SetInteger(std::int32_t number);
  static void SetInteger(std::uint32_t number);
  static void SetInteger(std::int64_t number);
  static void SetInteger(std::uint64_t number);
  static void SetFloat(float number, int precision);
  static void SetFloat(double number, int precision);
  // Writes the text last character first; characters past the buffer's end are dropped.
  static void AddStringToArray(std::string_view text);
  static void ReverseArray();

 private:
  static void WriteMagnitude(std::uint64_t magnitude);
  static void Put(char c);
  template <class Real>
  static void WriteReal(Real number, int precision);
  template <class Real>
  static void SetRealText(ui::Label& text, Real number, int precision, std::string_view prefix,
                          std::string_view postfix);
  static void HandOver(ui::Label& text);

  static inline char arr[kBufferSize] = {};
  static inline int charIndex = 0;
};

}  // namespace Vellgard
