#pragma once

#include <memory>

#include "tessel/zull/zull.h"

namespace Vellgard {

// A second connection set on top of the package hub; nothing in the client uses it.
class DoubleZull : public Tessel::MasterServer::Zull {
 public:
  static const std::shared_ptr<Tessel::Networking::IClientSocket>& Connection2();
  static Tessel::MasterServer::ZullClient& Client2();
  static Tessel::MasterServer::ZullServer& Server2();
  static Tessel::MasterServer::ZullSecurity& Security2();
};

}  // namespace Vellgard
