#pragma once

#include <optional>
#include <string>

// Pieces of the NPC records' log texts.
namespace Tessel::MasterServer::NpcText {

// The first 10 characters of a longer text, the whole of a shorter one, "/empty/" for none.
std::string Shorten(const std::optional<std::string>& text);
// Shortest text that reads back as the same float.
std::string Number(float value);
std::string Bool(bool value);

}  // namespace Tessel::MasterServer::NpcText
