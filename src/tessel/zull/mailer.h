#pragma once

#include <string>

#include "engine/behaviour.h"

namespace Tessel::MasterServer {

// Sends mail for the server side (account confirmations, password resets).
class Mailer : public engine::Behaviour {
 public:
  // Throws engine::NotImplementedException: a mailer that can send overrides it.
  virtual bool SendMail(const std::string& to, const std::string& subject, const std::string& body);
};

}  // namespace Tessel::MasterServer
