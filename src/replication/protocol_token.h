#pragma once

#include "replication/bit_reader.h"
#include "replication/bit_writer.h"

namespace replication {

// Data a client hands the server with its connect request. Token classes are registered
// with the runtime on both peers under the same name.
class ProtocolToken {
 public:
  virtual ~ProtocolToken() = default;
  virtual void Write(BitWriter& writer) const = 0;
  virtual void Read(BitReader& reader) = 0;
};

}  // namespace replication
