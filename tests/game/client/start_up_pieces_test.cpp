/*
 * Checks two text rules as tables of cases: cutting the public address out of an echo page, and
 * telling host names and address literals from other text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/get_external_ip_address.h"
#include "game/network/master_server_generic/dynamic_connection_to_master.h"

namespace Vellgard {
namespace {

TEST(PublicAddress, CutFromTheEchoPage) {
  // The address starts after the first colon, not the last, because an IPv6 address has colons of
  // its own.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Current IP Address: 203.0.113.9</body>", "203.0.113.9"},
      {"<html><body>Current IP Address: 2001:db8::1</body></html>", "2001:db8::1"},
      {"IP: 198.51.100.2", "198.51.100.2"},
      {"no address here", ""},
      {"", ""},
      {"x:", ""},
  };
  for (const auto& [page, address] : cases) EXPECT_EQ(GetExternalIPAddress::CutAddress(page), address) << page;
}

TEST(RootAddress, OnlyHostNamesAndAddressLiterals) {
  for (const char* ok : {"127.0.0.1", "root.example.com", "::1", "2001:db8::7", "localhost", "a-b.c9"})
    EXPECT_TRUE(DynamicConnectionToMaster::IsHostOrAddress(ok)) << ok;
  // A colon alone decides nothing: ::1 passes, host:80 does not.
  for (const char* bad : {"", "http://x", "x/y", "a b", "-a.com", "a..b", "host:80", "x?y=1", "a.com/"})
    EXPECT_FALSE(DynamicConnectionToMaster::IsHostOrAddress(bad)) << bad;
}

}  // namespace
}  // namespace Vellgard
