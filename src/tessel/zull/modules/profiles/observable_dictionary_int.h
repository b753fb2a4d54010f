#pragma once

#include <cstdint>
#include <string>

#include "tessel/zull/modules/profiles/observable_base_dictionary.h"

namespace Tessel::MasterServer {

class ObservableDictionaryInt final : public ObservableBaseDictionary<int32_t, int32_t> {
 public:
  using ObservableBaseDictionary::ObservableBaseDictionary;

  // A JSON object with one field per pair.
  std::string SerializeToString() const override;
  // Fields that do not fit the key or value type are skipped; text that is not a JSON
  // object changes nothing.
  void DeserializeFromString(const std::string& value) override;

 protected:
  void WriteValue(const int32_t& value, Networking::EndianBinaryWriter& writer) const override {
    writer.Write(value);
  }
  int32_t ReadValue(Networking::EndianBinaryReader& reader) const override { return reader.ReadInt32(); }
  void WriteKey(const int32_t& key, Networking::EndianBinaryWriter& writer) const override {
    writer.Write(key);
  }
  int32_t ReadKey(Networking::EndianBinaryReader& reader) const override { return reader.ReadInt32(); }
};

}  // namespace Tessel::MasterServer
