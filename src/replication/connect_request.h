#pragma once

#include <string>

#include "replication/endpoint.h"

namespace replication {

class ProtocolToken;

// A client's connect request as the server's listeners see it; accepted unless a
// listener refuses it.
class ConnectRequest {
 public:
  ConnectRequest(Endpoint endpoint, const ProtocolToken* token)
      : endpoint_(std::move(endpoint)), token_(token) {}

  const Endpoint& RemoteEndpoint() const { return endpoint_; }
  // Null when the client sent none or its class is not registered here.
  const ProtocolToken* Token() const { return token_; }
  void Refuse(std::string reason) {
    refused_ = true;
    reason_ = std::move(reason);
  }
  bool IsRefused() const { return refused_; }
  const std::string& Reason() const { return reason_; }

 private:
  Endpoint endpoint_;
  const ProtocolToken* token_;
  bool refused_ = false;
  std::string reason_;
};

}  // namespace replication
