/*
 * Answers with the function the game installed or, when it is empty, with a default; only log-in
 * has none and drops the call. The choice is made anew on every call, so a function set later
 * counts from the next call, while a subscription made earlier stays on its old event.
 */
#include "tessel/ui_samples/auth/account_window_services.h"

#include "tessel/zull/zull.h"

namespace Tessel::MasterServer {

AccountWindowServices& AccountWindowServices::Current() {
  static AccountWindowServices services;
  return services;
}

std::shared_ptr<ZullAuthClient> AccountWindowServices::Auth() const {
  return RootAuth ? RootAuth() : Zull::Client().Auth;
}

void AccountWindowServices::CallLogIn(const std::string& username, const std::string& password,
                                      const std::string& version, SuccessCallback callback) const {
  if (LogIn) LogIn(username, password, version, std::move(callback));
}

std::shared_ptr<Networking::IClientSocket> AccountWindowServices::Connection(int32_t tier) const {
  return TierConnection ? TierConnection(tier) : Zull::Connection();
}

std::string AccountWindowServices::NameOf(int32_t tier) const {
  // Without names, tier 2 reads "2".
  return TierName ? TierName(tier) : std::to_string(tier);
}

engine::Event<>& AccountWindowServices::OnLoggedInRoot() const {
  return LoggedInRoot ? LoggedInRoot() : Auth()->LoggedIn;
}
engine::Event<>& AccountWindowServices::OnLoggedOutRoot() const {
  return LoggedOutRoot ? LoggedOutRoot() : Auth()->LoggedOut;
}
engine::Event<>& AccountWindowServices::OnConnectedToRoot() const {
  // The root is tier 0, so the default is that socket's connect event.
  return ConnectedToRoot ? ConnectedToRoot() : Connection(0)->Connected();
}

}  // namespace Tessel::MasterServer
