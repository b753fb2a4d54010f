/*
 * Converts the public RSA numbers to an XML document and back, with Base64 as the text of the two
 * elements. ToXml writes what FromXml reads, and both treat the document's bytes as UTF-8.
 */
#include "tessel/zull/rsa_parameters.h"

#include <pugixml.hpp>

#include <sstream>

#include "engine/exception.h"
#include "tessel/zull/base64.h"

namespace Tessel::MasterServer {

std::string RSAParameters::ToXml() const {
  pugi::xml_document doc;
  auto declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-16";
  auto root = doc.append_child("RSAParameters");
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  root.append_child("Exponent").text() = Base64::Encode(Exponent).c_str();
  root.append_child("Modulus").text() = Base64::Encode(Modulus).c_str();
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
  return out.str();
}

RSAParameters RSAParameters::FromXml(std::string_view xml) {
  pugi::xml_document doc;
  // The encoding is given explicitly because the declaration written by ToXml says utf-16 while
  // the text is saved as UTF-8.
  if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8))
    throw engine::FormatException("The RSA parameters are not a valid XML document.");
  auto root = doc.child("RSAParameters");
  auto exponent = root.child("Exponent");
  auto modulus = root.child("Modulus");
  // One test after the lookups is enough, since pugixml returns an empty node for a missing child
  // and lets it be searched again. An element that is present without text passes and gives
  // Base64::Decode an empty string.
  if (!root || !exponent || !modulus)
    throw engine::FormatException("The RSA parameters document lacks RSAParameters, Exponent or Modulus.");
  RSAParameters parameters;
  parameters.Exponent = Base64::Decode(exponent.text().get());
  parameters.Modulus = Base64::Decode(modulus.text().get());
  return parameters;
}

}  // namespace Tessel::MasterServer
