#pragma once

#include <string>

#include "tessel/networking/packet.h"

namespace Tessel::MasterServer {

// Two texts, A then B.
class StringPairPacket final : public Networking::Packet<StringPairPacket> {
 public:
  std::string A;
  std::string B;

  template <class Archive>
  void Fields(Archive& ar) {
    ar(A, B);
  }
};

}  // namespace Tessel::MasterServer
