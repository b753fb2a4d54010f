#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Tessel::MasterServer::Testing {

using Bytes = std::vector<uint8_t>;

// Builds expected wire bytes from pieces: numbers big-endian, texts with their 16-bit count.
class Wire {
 public:
  Wire& I32(int32_t v) {
    auto u = static_cast<uint32_t>(v);
    for (int shift = 24; shift >= 0; shift -= 8) bytes_.push_back(static_cast<uint8_t>(u >> shift));
    return *this;
  }
  Wire& Str(std::string_view s) {
    bytes_.push_back(static_cast<uint8_t>(s.size() >> 8));
    bytes_.push_back(static_cast<uint8_t>(s.size()));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    return *this;
  }
  Wire& Byte(uint8_t b) {
    bytes_.push_back(b);
    return *this;
  }
  Wire& Raw(std::initializer_list<uint8_t> raw) {
    bytes_.insert(bytes_.end(), raw);
    return *this;
  }
  // The dictionary field: byte length, then count and pairs.
  Wire& Dict(std::initializer_list<std::pair<std::string_view, std::string_view>> pairs) {
    Wire body;
    body.I32(static_cast<int32_t>(pairs.size()));
    for (auto [k, v] : pairs) body.Str(k).Str(v);
    I32(static_cast<int32_t>(body.bytes_.size()));
    bytes_.insert(bytes_.end(), body.bytes_.begin(), body.bytes_.end());
    return *this;
  }
  Wire& NoDict() { return I32(0); }
  operator Bytes() const { return bytes_; }  // NOLINT

 private:
  Bytes bytes_;
};

// One packet's expected bytes, as a row of a table of cases.
struct WriteCase {
  std::string name;
  std::function<Bytes()> write;
  Bytes expected;
};

template <typename P>
WriteCase Writes(std::string name, P packet, Bytes expected) {
  return {std::move(name), [packet] { return packet.ToBytes(); }, std::move(expected)};
}

}  // namespace Tessel::MasterServer::Testing
