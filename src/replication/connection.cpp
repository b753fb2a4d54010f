#include "replication/connection.h"

namespace replication {

Connection::EntityLink* Connection::FindLink(uint16_t entityId) {
  for (auto& link : links_) {
    if (link.EntityId == entityId) {
      return &link;
    }
  }
  return nullptr;
}

void Connection::Resend(const PacketRecord& record) {
  for (const auto& section : record.Sections) {
    if (auto* link = FindLink(section.EntityId); link != nullptr) {
      link->Dirty |= section.Properties;
    }
  }
}

void Connection::ReceivedSequence(uint32_t sequence) {
  if (receivedAny_ && sequence > lastReceived_ + 1) {
    packetsLost_ += sequence - lastReceived_ - 1;
  }
  if (!receivedAny_ || sequence > lastReceived_) {
    lastReceived_ = sequence;
    receivedAny_ = true;
  }
}

}  // namespace replication
