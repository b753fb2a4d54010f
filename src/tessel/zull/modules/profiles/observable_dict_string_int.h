#pragma once

#include <cstdint>
#include <string>

#include "tessel/zull/modules/profiles/observable_base_dictionary.h"

namespace Tessel::MasterServer {

class ObservableDictStringInt final : public ObservableBaseDictionary<std::string, int32_t> {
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
  void WriteKey(const std::string& key, Networking::EndianBinaryWriter& writer) const override {
    writer.Write(key);
  }
  std::string ReadKey(Networking::EndianBinaryReader& reader) const override { return reader.ReadString(); }
};

}  // namespace Tessel::MasterServer
