#pragma once

#include <string>

#include "tessel/networking/iincomming_message.h"
#include "tessel/networking/response_status.h"
#include "tessel/zull/rsa_key_pair.h"
#include "tessel/zull/rsa_parameters.h"
#include "tessel/zull/utf16_le.h"

namespace support {

// A master server's answer to a key request: the connection's AES key as UTF-16LE text,
// encrypted under the RSA public key the request carries as XML.
inline void AnswerAesKeyRequest(Tessel::Networking::IIncommingMessage& request, const std::string& aesKey) {
  request.Respond(Tessel::MasterServer::RsaKeyPair::Encrypt(
                      Tessel::MasterServer::RSAParameters::FromXml(request.AsString()),
                      Tessel::MasterServer::Utf16Le::Encode(aesKey)),
                  Tessel::Networking::ResponseStatus::Success);
}

}  // namespace support
