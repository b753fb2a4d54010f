#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tessel::MasterServer {

// The public half of an RSA key as it travels in the key request: an XML document with
// root RSAParameters and the Base64 of the big-endian unsigned Exponent and Modulus.
struct RSAParameters {
  std::vector<uint8_t> Exponent;
  std::vector<uint8_t> Modulus;

  std::string ToXml() const;
  // Throws engine::FormatException when the document, an element or its Base64 is bad.
  static RSAParameters FromXml(std::string_view xml);
};

}  // namespace Tessel::MasterServer
