/*
 * Asks the master for a profile and then keeps it current. The request carries the profile's
 * property count; the reply fills the profile through FromBytes, and only then is a handler
 * installed that passes pushed changes to ApplyUpdates. The callback gets the failure text, or
 * success once the reply has been handled.
 */
#include "tessel/zull/modules/profiles/zull_profiles_client.h"

#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/zull_op_codes.h"
#include "tessel/zull/reply_text.h"

namespace Tessel::MasterServer {

using Networking::IIncommingMessage;
using Networking::ResponseStatus;
using Networking::ZullOpCodes;

ZullProfilesClient::ZullProfilesClient(ConnectionPtr connection) : ZullBaseClient(std::move(connection)) {}

void ZullProfilesClient::GetProfileValues(const std::shared_ptr<ObservableProfile>& profile,
                                          SuccessCallback callback) {
  GetProfileValues(profile, std::move(callback), connection_);
}

void ZullProfilesClient::GetProfileValues(const std::shared_ptr<ObservableProfile>& profile,
                                          SuccessCallback callback, const ConnectionPtr& connection) {
  // Without a connection the callback runs at once, before this method returns.
  if (!connection || !connection->IsConnected()) {
    callback(false, "Not connected");
    return;
  }
  std::weak_ptr<ObservableProfile> weakProfile = profile;
  // The reply lambda holds the profile strongly until it has run, but the socket weakly, so that a
  // callback kept by the socket does not keep the socket alive.
  std::weak_ptr<Networking::IClientSocket> weakConnection = connection;
  connection->SendMessage(
      ZullOpCodes::ClientProfileRequest, profile->PropertyCount(),
      [profile, weakProfile, weakConnection, callback = std::move(callback)](
          ResponseStatus status, const std::shared_ptr<IIncommingMessage>& response) {
        if (status != ResponseStatus::Success) {
          callback(false, ReplyText(response));
          return;
        }
        profile->FromBytes(response->AsBytes());
        if (auto socket = weakConnection.lock()) {
          socket->SetHandler(ZullOpCodes::UpdateClientProfile,
                             [weakProfile](const std::shared_ptr<IIncommingMessage>& message) {
                               // The handler stays on the socket, so it must not keep the profile
                               // alive.
                               if (auto changed = weakProfile.lock())
                                 changed->ApplyUpdates(message->AsBytes());
                             });
        }
        callback(true, std::nullopt);
      });
}

}  // namespace Tessel::MasterServer
