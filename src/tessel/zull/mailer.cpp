/*
 * The base SendMail throws rather than returning false, so a missing override surfaces as an
 * exception.
 */
#include "tessel/zull/mailer.h"

#include "engine/exception.h"

namespace Tessel::MasterServer {

bool Mailer::SendMail(const std::string&, const std::string&, const std::string&) {
  throw engine::NotImplementedException("SendMail method needs to be overriden");
}

}  // namespace Tessel::MasterServer
