/*
 * Mirrors profiles from the master on a game server and sends their changes back in batches.
 * FillProfileValues loads a profile from the reply, and State::Filled stores it and subscribes to
 * its events. From then on a change runs through State::Modified, which lists the profile once and
 * starts SendUpdates if it is not running; that loop waits the interval and calls SendModified.
 * Handlers, replies and the loop hold the state weakly, so none of them keeps it alive between
 * uses.
 */
#include "tessel/zull/modules/profiles/zull_profiles_server.h"

#include <algorithm>

#include "tessel/networking/b_timer.h"
#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/modules/profiles/observable_io.h"
#include "tessel/zull/reply_text.h"

namespace Tessel::MasterServer {

using Networking::IIncommingMessage;
using Networking::ResponseStatus;
using Networking::ZullOpCodes;

ZullProfilesServer::ZullProfilesServer(ConnectionPtr connection) : ZullBaseClient(std::move(connection)) {}

ZullProfilesServer::ProfilePtr ZullProfilesServer::GetProfile(const std::string& username) const {
  const auto* profile = state_->_profiles.Find(username);
  return profile ? *profile : nullptr;
}

void ZullProfilesServer::FillProfileValues(const ProfilePtr& profile, SuccessCallback callback) {
  FillProfileValues(profile, std::move(callback), connection_);
}

void ZullProfilesServer::FillProfileValues(const ProfilePtr& profile, SuccessCallback callback,
                                           const ConnectionPtr& connection) {
  if (!connection || !connection->IsConnected()) {
    callback(false, "Not connected");
    return;
  }
  std::weak_ptr<State> state = state_;
  connection->SendMessage(ZullOpCodes::ServerProfileRequest, std::string_view(profile->Username),
                          [state, profile, connection, callback = std::move(callback)](
                              ResponseStatus status, const std::shared_ptr<IIncommingMessage>& response) {
                            if (status != ResponseStatus::Success) {
                              callback(false, ReplyText(response));
                              return;
                            }
                            profile->FromBytes(response->AsBytes());
                            // FromBytes can mark properties dirty, as a string property does;
                            // without this the master's own values would go back to it with the
                            // first change.
                            profile->ClearUpdates();
                            // Subscribing comes after the load, so loading itself queues nothing.
                            // If the client is gone the profile is not stored, yet the callback
                            // still reports success.
                            if (auto owner = state.lock()) owner->Filled(profile, connection, state);
                            callback(true, std::nullopt);
                          });
}

void ZullProfilesServer::State::Filled(const ProfilePtr& profile, const ConnectionPtr& connection,
                                       const std::weak_ptr<State>& self) {
  _profiles.Set(profile->Username, profile);
  std::weak_ptr<Networking::IClientSocket> weakConnection = connection;
  // The state owns the profile and the profile owns this handler, so a strong reference to the
  // state would form a cycle.
  profile->ModifiedInServer().AddPermanent([self, weakConnection](ObservableServerProfile& modified) {
    auto owner = self.lock();
    auto socket = weakConnection.lock();
    if (owner && socket) owner->Modified(modified, socket, self);
  });
  profile->Disposed().AddPermanent([self](ObservableServerProfile& disposed) {
    auto owner = self.lock();
    if (!owner) return;
    // A later fill of the same user replaced this one: that one stays.
    const auto* stored = owner->_profiles.Find(disposed.Username);
    if (stored && stored->get() == &disposed) owner->_profiles.Remove(disposed.Username);
    // Changes still waiting for the next round are dropped with the profile.
    std::erase_if(owner->_modifiedProfiles, [&](const ProfilePtr& p) { return p.get() == &disposed; });
  });
}

void ZullProfilesServer::State::Modified(ObservableServerProfile& profile, const ConnectionPtr& connection,
                                         const std::weak_ptr<State>& self) {
  // The event gives a plain reference, so the owning pointer is found by address; a profile
  // replaced by a later fill is not found, and its further changes are not queued.
  auto shared = std::find_if(_profiles.begin(), _profiles.end(),
                             [&](const auto& entry) { return entry.second.get() == &profile; });
  if (shared == _profiles.end()) return;
  if (std::find(_modifiedProfiles.begin(), _modifiedProfiles.end(), shared->second) ==
      _modifiedProfiles.end()) {
    _modifiedProfiles.push_back(shared->second);
  }
  if (!sendTask.Running()) sendTask = Networking::BTimer::Run(SendUpdates(self, connection));
}

void ZullProfilesServer::State::SendModified(Networking::IClientSocket& connection) {
  if (_modifiedProfiles.empty()) return;
  auto body = ObservableIo::Written([&](Networking::EndianBinaryWriter& w) {
    w.Write(static_cast<int32_t>(_modifiedProfiles.size()));
    for (const auto& profile : _modifiedProfiles) {
      // Updates must be read before they are cleared, since GetUpdates writes the very list that
      // ClearUpdates empties.
      auto updates = profile->GetUpdates();
      profile->ClearUpdates();
      w.Write(profile->Username);
      w.Write(static_cast<int32_t>(updates.size()));
      w.Write(updates);
    }
  });
  _modifiedProfiles.clear();
  connection.SendMessage(ZullOpCodes::UpdateServerProfile, std::move(body));
}

engine::Task ZullProfilesServer::SendUpdates(std::weak_ptr<State> state, ConnectionPtr connection) {
  for (;;) {
    double interval = 0;
    // The interval is read anew each round, so a new setting applies from the next wait. The lock
    // ends with this block, so the wait does not hold the state.
    if (auto owner = state.lock()) {
      interval = owner->interval;
    } else {
      co_return;
    }
    co_await engine::WaitSeconds{interval};
    auto owner = state.lock();
    if (!owner) co_return;
    owner->SendModified(*connection);
  }
}

}  // namespace Tessel::MasterServer
