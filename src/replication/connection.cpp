/*
 * Tracks what a connection is owed per linked entity and counts gaps in its incoming sequence
 * numbers. links_ keeps linking order and linkIndex_ maps an entity id to a position in it, so
 * both must change together.
 */
#include "replication/connection.h"

namespace replication {

Connection::EntityLink* Connection::FindLink(uint16_t entityId) {
  auto it = linkIndex_.find(entityId);
  return it == linkIndex_.end() ? nullptr : &links_[it->second];
}

void Connection::AddLink(Entity& entity, uint16_t entityId) {
  linkIndex_[entityId] = static_cast<uint32_t>(links_.size());
  links_.push_back(EntityLink{entityId, &entity, {}, 0, false, 0});
}

Connection::Unlinked Connection::RemoveLink(uint16_t entityId) {
  auto it = linkIndex_.find(entityId);
  if (it == linkIndex_.end()) {
    return {};
  }
  const uint32_t at = it->second;
  const Unlinked removed{true, links_[at].Created};
  linkIndex_.erase(it);
  links_.erase(links_.begin() + at);
  // Erasing shifts the later links down, so their indexes are rewritten: with three links,
  // removing position 1 moves position 2 to 1.
  for (uint32_t i = at; i < links_.size(); ++i) {
    linkIndex_[links_[i].EntityId] = i;
  }
  return removed;
}

void Connection::Resend(const PacketRecord& record) {
  for (const auto& section : record.Sections) {
    if (auto* link = FindLink(section.EntityId); link != nullptr) {
      // Merged rather than assigned, so changes already owed stay owed.
      link->Dirty |= section.Properties;
    }
  }
}

void Connection::ReceivedSequence(uint32_t sequence) {
  // Going from 5 to 8 adds 2; the first packet adds nothing, whatever its number.
  if (receivedAny_ && sequence > lastReceived_ + 1) {
    packetsLost_ += sequence - lastReceived_ - 1;
  }
  if (!receivedAny_ || sequence > lastReceived_) {
    lastReceived_ = sequence;
    receivedAny_ = true;
  }
}

}  // namespace replication
