#pragma once

#include <vector>

#include "tessel/networking/packet.h"

namespace Tessel::Networking {

// A 32-bit count, then each item inline. Reading appends to the items already there.
template <typename PACKET>
class ListPacket final : public Packet<ListPacket<PACKET>> {
 public:
  std::vector<PACKET> Items;

  ListPacket() = default;
  explicit ListPacket(PACKET entry) { Items.push_back(std::move(entry)); }

  template <class Archive>
  void Fields(Archive& ar) {
    ar(Items);
  }
};

}  // namespace Tessel::Networking
