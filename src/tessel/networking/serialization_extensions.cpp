/*
 * Turns dictionaries, text lists and nested packets into bytes and back. The ToBytes overloads
 * that need a count or fields run a callback through WriteAll, which owns a temporary stream and
 * writer; the FromBytes overloads do the reverse through ReadAll. Dictionaries and lists start
 * with a 32-bit count, and the read side must take fields in exactly the order the write side put
 * them. FromBytes adds to the container it is given without clearing it, so callers wanting only
 * the decoded entries pass an empty one.
 */
#include "tessel/networking/serialization_extensions.h"

#include "engine/exception.h"

namespace Tessel::Networking {

// Runs the callback before returning, which is why callers can hand in lambdas that capture their
// locals by reference. Both helpers fix the byte order to big-endian, so the two directions agree.
std::vector<uint8_t> SerializationExtensions::WriteAll(const std::function<void(EndianBinaryWriter&)>& write) {
  MemoryStream stream(256);
  EndianBinaryWriter writer(&EndianBitConverter::Big(), &stream);
  write(writer);
  writer.Close();
  return stream.TakeBuffer();
}

void SerializationExtensions::ReadAll(std::span<const uint8_t> bytes,
                                      const std::function<void(EndianBinaryReader&)>& read) {
  MemoryStream stream(bytes);
  EndianBinaryReader reader(&EndianBitConverter::Big(), &stream);
  read(reader);
  reader.Close();
}

std::vector<uint8_t> SerializationExtensions::ToBytes(const StringDictionary* dictionary) {
  return WriteAll([&](EndianBinaryWriter& w) { ToWriter(dictionary, w); });
}

void SerializationExtensions::ToWriter(const StringDictionary* dictionary, EndianBinaryWriter& writer) {
  if (dictionary == nullptr) {
    writer.Write(static_cast<int32_t>(0));
    return;
  }
  writer.Write(static_cast<int32_t>(dictionary->Count()));
  for (const auto& [key, value] : *dictionary) {
    writer.Write(key);
    writer.Write(value);
  }
}

StringDictionary& SerializationExtensions::FromReader(StringDictionary& dictionary, EndianBinaryReader& reader) {
  int32_t count = reader.ReadInt32();
  // A zero or negative count leaves the dictionary as it was, which also covers the 0 that
  // ToWriter puts down for a null pointer.
  if (count <= 0) return dictionary;
  for (int32_t i = 0; i < count; ++i) {
    std::string key = reader.ReadString();
    std::string value = reader.ReadString();
    dictionary.Set(std::move(key), std::move(value));
  }
  return dictionary;
}

StringDictionary& SerializationExtensions::FromBytes(StringDictionary& dictionary, std::span<const uint8_t> bytes) {
  ReadAll(bytes, [&](EndianBinaryReader& r) { FromReader(dictionary, r); });
  return dictionary;
}

// Null and empty differ on the wire: null is the single length 0, while an empty dictionary is
// length 4 followed by its four-byte count of 0. ReadDictionary returns an empty dictionary for
// both, so the difference is lost on reading.
void SerializationExtensions::WriteDictionary(EndianBinaryWriter& writer, const StringDictionary* dictionary) {
  if (dictionary == nullptr) {
    writer.Write(static_cast<int32_t>(0));
    return;
  }
  // Encoded into its own buffer first, because the byte length has to be written ahead of the
  // content.
  std::vector<uint8_t> bytes = ToBytes(dictionary);
  writer.Write(static_cast<int32_t>(bytes.size()));
  writer.Write(bytes);
}

StringDictionary SerializationExtensions::ReadDictionary(EndianBinaryReader& reader) {
  StringDictionary dictionary;
  int32_t length = reader.ReadInt32();
  if (length < 1) return dictionary;
  // Only the bytes that are there: a short field fails inside its own parse.
  std::vector<uint8_t> bytes = reader.ReadBytes(length);
  FromBytes(dictionary, bytes);
  return dictionary;
}

// Puts no length or presence marker before the packet, so the reader must already know that one
// follows here.
void SerializationExtensions::Write(EndianBinaryWriter& writer, const SerializablePacket* packet) {
  if (packet == nullptr) throw engine::ArgumentNullException("Value cannot be null.\nParameter name: packet");
  packet->ToBinaryWriter(writer);
}

std::vector<uint8_t> SerializationExtensions::ToBytes(std::string_view text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

std::vector<uint8_t> SerializationExtensions::ToBytes(const std::vector<std::string>& texts) {
  return WriteAll([&](EndianBinaryWriter& w) {
    w.Write(static_cast<int32_t>(texts.size()));
    for (const auto& text : texts) w.Write(text);
  });
}

std::vector<std::string>& SerializationExtensions::FromBytes(std::vector<std::string>& list,
                                                             std::span<const uint8_t> bytes) {
  ReadAll(bytes, [&](EndianBinaryReader& r) {
    int32_t count = r.ReadInt32();
    // Leaves only the lambda; ReadAll still closes the reader afterwards.
    if (count <= 0) return;
    // Counts at least two bytes per text, so a count the input cannot hold is caught before the
    // loop starts. Widening to 64 bits comes before the multiplication, as a count of 1500000000
    // doubled would overflow 32 bits.
    r.RequireAvailable(static_cast<int64_t>(count) * 2);
    for (int32_t i = 0; i < count; ++i) list.push_back(r.ReadString());
  });
  return list;
}

namespace {

// Overloads picked by key and value type, so the two templates below can serve all three number
// dictionaries.
void WriteKey(EndianBinaryWriter& w, int32_t key) { w.Write(key); }
void WriteKey(EndianBinaryWriter& w, const std::string& key) { w.Write(key); }
void ReadKey(EndianBinaryReader& r, int32_t& key) { key = r.ReadInt32(); }
void ReadKey(EndianBinaryReader& r, std::string& key) { key = r.ReadString(); }
void ReadValue(EndianBinaryReader& r, int32_t& value) { value = r.ReadInt32(); }
void ReadValue(EndianBinaryReader& r, float& value) { value = r.ReadSingle(); }

}  // namespace

// WriteAll is private to the class and out of reach of a free function, so the member functions
// pass it in.
template <typename Map>
static std::vector<uint8_t> NumberMapToBytes(const Map& dictionary,
                                             const std::function<std::vector<uint8_t>(
                                                 const std::function<void(EndianBinaryWriter&)>&)>& writeAll) {
  return writeAll([&](EndianBinaryWriter& w) {
    w.Write(static_cast<int32_t>(dictionary.Count()));
    for (const auto& [key, value] : dictionary) {
      WriteKey(w, key);
      w.Write(value);
    }
  });
}

// minPairSize is the fewest bytes one pair can take: 8 for two 32-bit integers, 6 for a text
// counted as 2 plus a 4-byte number. Ten pairs with text keys therefore need at least 60 bytes
// left in the reader.
template <typename Map>
static void NumberMapFromReader(Map& dictionary, EndianBinaryReader& r, int64_t minPairSize) {
  int32_t count = r.ReadInt32();
  if (count <= 0) return;
  r.RequireAvailable(static_cast<int64_t>(count) * minPairSize);
  for (int32_t i = 0; i < count; ++i) {
    typename Map::value_type entry;
    ReadKey(r, entry.first);
    ReadValue(r, entry.second);
    dictionary.Set(std::move(entry.first), entry.second);
  }
}

std::vector<uint8_t> SerializationExtensions::ToBytes(const IntIntDictionary& dictionary) {
  return NumberMapToBytes(dictionary, WriteAll);
}
IntIntDictionary& SerializationExtensions::FromBytes(IntIntDictionary& dictionary, std::span<const uint8_t> bytes) {
  ReadAll(bytes, [&](EndianBinaryReader& r) { NumberMapFromReader(dictionary, r, 8); });
  return dictionary;
}
std::vector<uint8_t> SerializationExtensions::ToBytes(const StringIntDictionary& dictionary) {
  return NumberMapToBytes(dictionary, WriteAll);
}
StringIntDictionary& SerializationExtensions::FromBytes(StringIntDictionary& dictionary,
                                                        std::span<const uint8_t> bytes) {
  ReadAll(bytes, [&](EndianBinaryReader& r) { NumberMapFromReader(dictionary, r, 6); });
  return dictionary;
}
std::vector<uint8_t> SerializationExtensions::ToBytes(const StringFloatDictionary& dictionary) {
  return NumberMapToBytes(dictionary, WriteAll);
}
StringFloatDictionary& SerializationExtensions::FromBytes(StringFloatDictionary& dictionary,
                                                          std::span<const uint8_t> bytes) {
  ReadAll(bytes, [&](EndianBinaryReader& r) { NumberMapFromReader(dictionary, r, 6); });
  return dictionary;
}

// Keys and values go in unescaped, so a text containing "; " or " : " makes the result ambiguous;
// it is not meant to be parsed back.
std::string SerializationExtensions::ToReadableString(const StringDictionary* dictionary) {
  if (dictionary == nullptr || dictionary->Count() == 0) return "none";
  std::string text = "[";
  bool first = true;
  for (const auto& [key, value] : *dictionary) {
    if (!first) text += "; ";
    first = false;
    text += key;
    text += " : ";
    text += value;
  }
  text += "]";
  return text;
}

}  // namespace Tessel::Networking
