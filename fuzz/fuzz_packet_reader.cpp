// Packet bodies from the wire: every reader either fills its packet or throws one of the
// system's exceptions; nothing sized from the wire may run ahead of the bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/exception.h"
#include "tessel/networking/list_packet.h"
#include "tessel/networking/message_helper.h"
#include "tessel/networking/serialization_extensions.h"
#include "tessel/networking/serializer.h"

using namespace Tessel::Networking;
using SE = SerializationExtensions;

namespace {

struct Sample : SerializablePacket {
  std::string Name;
  int32_t Count = 0;
  float Scale = 0;
  bool Flag = false;
  StringDictionary Properties;
  std::optional<std::vector<float>> Values;
  void ToBinaryWriter(EndianBinaryWriter& w) const override {
    w.Write(Name);
    w.Write(Count);
    w.Write(Scale);
    w.Write(Flag);
    SE::WriteDictionary(w, Properties);
    WriteSmallArray(Values, w);
  }
  void FromBinaryReader(EndianBinaryReader& r) override {
    Name = r.ReadString();
    Count = r.ReadInt32();
    Scale = r.ReadSingle();
    Flag = r.ReadBoolean();
    Properties = SE::ReadDictionary(r);
    Values = ReadSmallArray(r);
  }
};

template <typename F>
void Guarded(F f) {
  try {
    f();
  } catch (const engine::Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  Guarded([&] {
    Sample sample;
    SerializablePacket::FromBytes(bytes, sample);
    // What was read writes back to bytes that read the same again.
    Sample again;
    SerializablePacket::FromBytes(sample.ToBytes(), again);
    if (again.Name != sample.Name || again.Count != sample.Count || !(again.Properties == sample.Properties)) {
      __builtin_trap();
    }
  });
  Guarded([&] {
    ListPacket<Sample> list;
    SerializablePacket::FromBytes(bytes, list);
  });
  Guarded([&] { (void)MessageHelper::DeserializeList(bytes, [] { return Sample(); }); });
  Guarded([&] {
    StringDictionary d;
    SE::FromBytes(d, bytes);
  });
  Guarded([&] {
    std::vector<std::string> texts;
    SE::FromBytes(texts, bytes);
  });
  Guarded([&] {
    IntIntDictionary d;
    SE::FromBytes(d, bytes);
  });
  Guarded([&] {
    StringFloatDictionary d;
    SE::FromBytes(d, bytes);
  });
  return 0;
}
