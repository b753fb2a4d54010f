#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace Vellgard {

// C++ has no enum reflection: each enum that is looked up by name specialises this next to
// its declaration with its short type name and a table of every named value.
//   template <> struct EnumNameTable<E> {
//     static constexpr std::string_view kTypeName = "E";
//     static constexpr std::array<std::pair<std::string_view, E>, N> kNames = {...};
//   };
template <class E>
struct EnumNameTable;

}  // namespace Vellgard
