#include "tessel/zull/modules/npc/npc_text.h"

#include <charconv>

namespace Tessel::MasterServer::NpcText {

std::string Shorten(const std::optional<std::string>& text) {
  if (!text || text->empty()) return "/empty/";
  // Counted in characters, so a multi-byte UTF-8 sequence is never cut in half.
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text->size(); ++i) {
    if ((static_cast<unsigned char>((*text)[i]) & 0xC0) != 0x80 && characters++ == 10)
      return text->substr(0, i);
  }
  return *text;
}

std::string Number(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string Bool(bool value) { return value ? "True" : "False"; }

}  // namespace Tessel::MasterServer::NpcText
