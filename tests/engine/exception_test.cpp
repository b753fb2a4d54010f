/*
 * Checks what the engine's exceptions carry and how any exception in flight is turned into one of
 * them.
 */
#include "engine/exception.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Exception, CarriesTypeMessageSiteStackAndInner) {
  auto inner = std::make_shared<engine::FormatException>("bad value");
  engine::ArgumentException outer("outer", inner);
  EXPECT_EQ(outer.Message(), "outer");
  EXPECT_EQ(outer.TypeName(), "System.ArgumentException");
  // The site is the function that made the exception; gtest puts the code of a TEST into a method
  // called TestBody.
  EXPECT_NE(outer.TargetSite().find("TestBody"), std::string::npos);
  EXPECT_FALSE(outer.StackTrace().empty());
  // Compares addresses, so the inner exception must be the same object and not a copy.
  EXPECT_EQ(&outer.GetBaseException(), inner.get());
}

TEST(Exception, WrapsForeignAndOwnExceptionsInFlight) {
  try {
    throw std::out_of_range("range");
  } catch (...) {
    // Called inside the handler, where the exception is still current. A foreign type keeps its
    // C++ name, while the engine's own types report a System name.
    auto e = engine::Exception::FromCurrent();
    EXPECT_EQ(e->Message(), "range");
    EXPECT_EQ(e->TypeName(), "std::out_of_range");
  }
  try {
    throw engine::EndOfStreamException("eos");
  } catch (...) {
    auto e = engine::Exception::FromCurrent();
    EXPECT_EQ(e->TypeName(), "System.IO.EndOfStreamException");
    // The concrete type must survive, not just its name, so callers can still cast to it.
    EXPECT_NE(dynamic_cast<const engine::EndOfStreamException*>(e.get()), nullptr);
  }
}

}  // namespace
