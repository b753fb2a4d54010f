/*
 * Takes one spawn request through its statuses. Reports of a started, registered or finalized
 * process only move it forward, while abort and kill set a status directly. Every change passes
 * through SetStatus, which raises the event and then runs the done callbacks if the status is
 * final. The numeric order of the statuses matters, because comparisons decide which changes
 * apply, and a negative value means the task has stopped.
 */
#include "tessel/zull/modules/spawner/spawn_task.h"

#include "tessel/logging/logs.h"
#include "tessel/zull/guid.h"
#include "tessel/zull/modules/spawner/registered_spawner.h"

namespace Tessel::MasterServer {

namespace {

int32_t Value(SpawnStatus status) { return static_cast<int32_t>(status); }

// Moves a live task on to `next` from any earlier status; a stopped or later task stays.
void Advance(SpawnTask& task, SpawnStatus next) {
  if (Value(task.Status()) >= 0 && Value(task.Status()) < Value(next)) task.SetStatus(next);
}

}  // namespace

SpawnTask::SpawnTask(int32_t spawnId, std::weak_ptr<RegisteredSpawner> spawner,
                     Networking::StringDictionary properties, std::string customArgs)
    : spawnId_(spawnId),
      spawner_(std::move(spawner)),
      properties_(std::move(properties)),
      customArgs_(std::move(customArgs)),
      uniqueCode_(Guid::NewText().substr(0, 6)) {}

void SpawnTask::SetStatus(SpawnStatus status) {
  status_ = status;
  statusChanged_.Invoke(status);
  if (status != SpawnStatus::Finalized && Value(status) >= 0) return;
  // Taken out first, so each callback runs once even if one of them sets the status again.
  std::vector<DoneCallback> callbacks;
  callbacks.swap(doneCallbacks_);
  for (auto& callback : callbacks) callback(*this);
}

bool SpawnTask::IsProcessStarted() const {
  return status_ == SpawnStatus::WaitingForProcess || status_ == SpawnStatus::ProcessRegistered ||
         status_ == SpawnStatus::Finalized;
}

void SpawnTask::OnProcessStarted() { Advance(*this, SpawnStatus::WaitingForProcess); }

void SpawnTask::OnRegistered(std::shared_ptr<Networking::IPeer> peer) {
  // Stored first, so status listeners can already read the peer. It is kept even when the status
  // does not advance.
  registeredPeer_ = std::move(peer);
  Advance(*this, SpawnStatus::ProcessRegistered);
}

void SpawnTask::OnFinalized(std::shared_ptr<SpawnFinalizationPacket> packet) {
  // Set before the status, because the done callbacks run inside that change and may read the
  // packet.
  finalizationPacket_ = std::move(packet);
  Advance(*this, SpawnStatus::Finalized);
}

void SpawnTask::OnProcessKilled() { SetStatus(SpawnStatus::Killed); }

void SpawnTask::Abort() {
  if (Value(status_) > Value(SpawnStatus::ProcessRegistered)) return;
  SetStatus(SpawnStatus::Aborting);
  // Must follow the Aborting status: if the spawner is gone, the answer comes at once and sets
  // Aborted, which the reverse order would overwrite.
  KillSpawnedProcess();
}

void SpawnTask::KillSpawnedProcess() {
  // The kill answer may come after the task is gone, and then it does nothing.
  std::weak_ptr<SpawnTask> self = weak_from_this();
  auto answer = [self](bool isKilled) {
    auto task = self.lock();
    if (!task) return;
    if (!isKilled) Logs::Warn("Spawned Process might not have been killed");
    // Set even when the kill failed, so a refused or unanswerable kill does not leave the task at
    // Aborting.
    task->SetStatus(SpawnStatus::Aborted);
  };
  auto spawner = spawner_.lock();
  if (!spawner) {
    answer(false);
    return;
  }
  spawner->SendKillRequest(spawnId_, answer);
}

bool SpawnTask::AbortFor(const Networking::IPeer& peer) {
  if (!IsRequester(peer)) return false;
  Abort();
  return true;
}

std::shared_ptr<SpawnFinalizationPacket> SpawnTask::FinalizationPacketFor(
    const Networking::IPeer& peer) const {
  return IsRequester(peer) ? finalizationPacket_ : nullptr;
}

SpawnTask& SpawnTask::WhenDone(DoneCallback callback) {
  doneCallbacks_.push_back(std::move(callback));
  return *this;
}

}  // namespace Tessel::MasterServer
