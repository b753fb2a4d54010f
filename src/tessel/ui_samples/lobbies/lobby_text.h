#pragma once

#include <string>
#include <string_view>

namespace Tessel::MasterServer {

// Another user's text inside a label whose own markup styles it: every '<' of that text is
// followed by an empty bold span, so no tag can start there and the text reads as typed.
struct LobbyText {
  static std::string Literal(std::string_view text) {
    std::string literal;
    literal.reserve(text.size());
    for (char c : text) {
      literal += c;
      if (c == '<') literal += "<b></b>";
    }
    return literal;
  }
};

}  // namespace Tessel::MasterServer
