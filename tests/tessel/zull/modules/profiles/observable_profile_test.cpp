/*
 * Checks observable properties and the profiles that group them by key. A property holds a value
 * and marks itself when changed; the profile listens to these marks, raises its own events and
 * collects what is to be sent or saved. Values travel in a full form, a change form holding only
 * what changed, and a text form, and the tests compare each with exact bytes or strings. They also
 * cover unknown keys, damaged input, number limits, and how long a profile stays attached to its
 * properties.
 */
#include "tessel/zull/modules/profiles/observable_profile.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/exception.h"
#include "tessel/zull/modules/profiles/observable_dict_string_float.h"
#include "tessel/zull/modules/profiles/observable_dict_string_int.h"
#include "tessel/zull/modules/profiles/observable_dictionary.h"
#include "tessel/zull/modules/profiles/observable_dictionary_int.h"
#include "tessel/zull/modules/profiles/observable_float.h"
#include "tessel/zull/modules/profiles/observable_int.h"
#include "tessel/zull/modules/profiles/observable_server_profile.h"
#include "tessel/zull/modules/profiles/observable_string.h"
#include "tessel/zull/modules/rooms/packet_bytes.h"

namespace Tessel::MasterServer {
namespace {

using Testing::Bytes;
using Testing::Wire;

// A profile of an int (key 1, 5 at first) and a text (key 2) that records its events.
struct ProfileFixture : ::testing::Test {
  // Both properties are added before the listeners are attached, so the counters start with the
  // changes a test makes itself.
  ProfileFixture() {
    profile.Add(number);
    profile.Add(text);
    profile.Modified().AddPermanent([this](ObservableProfile&) { ++modified; });
    profile.PropertyUpdated().AddPermanent(
        [this](int16_t key, IObservableProperty&) { updatedKeys.push_back(key); });
  }
  std::shared_ptr<ObservableInt> number = std::make_shared<ObservableInt>(1, 5);
  std::shared_ptr<ObservableString> text = std::make_shared<ObservableString>(2);
  ObservableProfile profile;
  int modified = 0;
  std::vector<int16_t> updatedKeys;
};

TEST_F(ProfileFixture, FullFormSetsKnownPropertiesAndSkipsTheRest) {
  // An entry is a two-byte key, a four-byte length and the value. The length is what lets the
  // reader step over unknown key 9 and still find key 2 behind it.
  Bytes full = Wire()
                   .I32(3)
                   .Raw({0, 1})
                   .I32(4)
                   .I32(7)
                   .Raw({0, 9})
                   .I32(2)
                   .Raw({'x', 'y'})
                   .Raw({0, 2})
                   .I32(2)
                   .Raw({'a', 'b'});
  profile.FromBytes(full);
  EXPECT_EQ(number->Value(), 7);
  EXPECT_EQ(text->Value(), "ab");
  // Only the text marks itself when read in full.
  EXPECT_EQ(modified, 1);
  // Number did change from 5 to 7, but no event is raised for key 1.
  EXPECT_EQ(updatedKeys, std::vector<int16_t>{2});
  EXPECT_EQ(profile.ToBytes(),
            Bytes(Wire().I32(2).Raw({0, 1}).I32(4).I32(7).Raw({0, 2}).I32(2).Raw({'a', 'b'})));
}

TEST_F(ProfileFixture, ChangeFormCarriesOnlyChangedPropertiesUntilCleared) {
  number->Set(9);
  number->Add(1);
  EXPECT_TRUE(profile.HasDirtyProperties());
  // Set(9) and Add(1) give one entry with the final value 10, not one entry per change.
  EXPECT_EQ(profile.GetUpdates(), Bytes(Wire().I32(1).Raw({0, 1}).I32(4).I32(10)));
  EXPECT_EQ(profile.UnsavedProperties().size(), 1u);
  profile.ClearUpdates();
  EXPECT_FALSE(profile.HasDirtyProperties());
  EXPECT_EQ(profile.GetUpdates(), Bytes(Wire().I32(0)));
  // Unsent and unsaved changes are tracked apart: ClearUpdates empties the first and leaves the
  // second.
  EXPECT_EQ(profile.UnsavedProperties().size(), 1u);
}

TEST_F(ProfileFixture, ChangeFormAppliesTheFirstEntryOfAKeyOnly) {
  // Key 1 comes twice, with 11 and then 12, and the second entry is passed over without an event.
  // Key 8 is unknown and has length 0.
  Bytes twice = Wire().I32(3).Raw({0, 1}).I32(4).I32(11).Raw({0, 1}).I32(4).I32(12).Raw({0, 8}).I32(0);
  profile.ApplyUpdates(twice);
  EXPECT_EQ(number->Value(), 11);
  EXPECT_EQ(updatedKeys, std::vector<int16_t>{1});
}

TEST_F(ProfileFixture, DamagedDataFailsAndKeepsWhatWasRead) {
  // The text entry announces 50 bytes and none follow. Number was read before that point and keeps
  // its 8, so a failed read is not rolled back.
  Bytes cut = Wire().I32(2).Raw({0, 1}).I32(4).I32(8).Raw({0, 2}).I32(50);
  EXPECT_THROW(profile.FromBytes(cut), engine::EndOfStreamException);
  EXPECT_EQ(number->Value(), 8);
  // A key can be held only once; adding a second property with key 1 throws.
  EXPECT_THROW(profile.AddProperty(std::make_shared<ObservableInt>(1)), engine::ArgumentException);
}

TEST_F(ProfileFixture, TextFormsByKey) {
  number->Set(-3);
  text->Set("hi");
  auto texts = profile.ToStringsDictionary();
  EXPECT_EQ(*texts.Find(1), "-3");
  EXPECT_EQ(*texts.Find(2), "hi");
  // Key 7 belongs to no property and is skipped, whereas text that is not a number for a known key
  // throws, as "4x" does below.
  profile.FromStrings({{1, "42"}, {2, "yo"}, {7, "skipped"}});
  EXPECT_EQ(number->Value(), 42);
  EXPECT_EQ(text->Value(), "yo");
  EXPECT_THROW(profile.FromStrings({{1, "4x"}}), engine::FormatException);
}

// TryTake succeeds only if the amount is not negative and the value covers it: 10 take 10 leaves
// 0, while 9 take 10 and 5 take -1 change nothing. Even taking 0 is refused at -4, because the
// value is below the amount.
TEST(ObservableNumbers, TakeAndAddRefuseNegativeAmountsAndWrap) {
  struct Case {
    int32_t value;
    int32_t amount;
    bool taken;
    int32_t after;
  };
  const Case cases[] = {
      {9, 10, false, 9}, {10, 10, true, 0}, {10, 3, true, 7}, {5, -1, false, 5}, {-4, 0, false, -4}};
  for (const auto& c : cases) {
    ObservableInt number(1, c.value);
    ObservableFloat real(2, static_cast<float>(c.value));
    int marks = 0;
    number.OnDirty().AddPermanent([&](IObservableProperty&) { ++marks; });
    EXPECT_EQ(number.TryTake(c.amount), c.taken) << c.value << " take " << c.amount;
    EXPECT_EQ(number.Value(), c.after);
    // A refused take must not mark the property, or an unchanged value would be sent as an update.
    EXPECT_EQ(marks, c.taken ? 1 : 0);
    EXPECT_EQ(real.TryTake(c.amount), c.taken) << c.value << " take " << c.amount;
    EXPECT_EQ(real.Value(), static_cast<float>(c.after));
  }
  ObservableInt number(1, INT_MAX);
  number.Add(1);
  // Adding past INT_MAX wraps round to INT_MIN and does not throw; only a negative amount does.
  EXPECT_EQ(number.Value(), INT_MIN);
  EXPECT_THROW(number.Add(-1), engine::ArgumentOutOfRangeException);
  ObservableFloat real(2, 1.5f);
  EXPECT_THROW(real.Add(-1), engine::ArgumentOutOfRangeException);
  real.Add(2);
  EXPECT_EQ(real.SerializeToString(), "3.5");
  // 3.5 as a 32-bit IEEE 754 float is 0x40600000, written with the high byte first.
  EXPECT_EQ(real.ToBytes(), (Bytes{0x40, 0x60, 0x00, 0x00}));
}

TEST(ObservableDictionaries, ChangeFormQueuesSetsAndRemovesInOrder) {
  ObservableDictStringInt dictionary(3);
  dictionary.SetValue("x", 1);
  dictionary.Remove("y");
  // The count 2 is followed by the operations: 0 sets "x" to 1, and 1 removes "y" and has no
  // value. The removal is queued although "y" was never in the dictionary.
  EXPECT_EQ(dictionary.GetUpdates(), (Bytes{0, 0, 0, 2, 0, 0, 1, 'x', 0, 0, 0, 1, 1, 0, 1, 'y'}));
  dictionary.ClearUpdates();
  EXPECT_EQ(dictionary.GetUpdates(), (Bytes{0, 0, 0, 0}));
}

TEST(ObservableDictionaries, AppliedChangesMarkOnce) {
  ObservableDictStringInt dictionary(3, {{"b", 1}});
  int marks = 0;
  dictionary.OnDirty().AddPermanent([&](IObservableProperty&) { ++marks; });
  Bytes changes = Wire().I32(2).Byte(0).Str("a").I32(3).Byte(1).Str("b");
  dictionary.ApplyUpdates(changes);
  EXPECT_EQ(dictionary.GetValue("a"), 3);
  EXPECT_FALSE(dictionary.Values().ContainsKey("b"));
  // Two operations were applied, but listeners are told once for the whole batch.
  EXPECT_EQ(marks, 1);
}

TEST(ObservableDictionaries, FullFormAddsToWhatIsThere) {
  ObservableDictionary dictionary(4, {{"k", "old"}});
  int marks = 0;
  dictionary.OnDirty().AddPermanent([&](IObservableProperty&) { ++marks; });
  Bytes full = Wire().I32(1).Str("n").Str("v");
  dictionary.FromBytes(full);
  EXPECT_EQ(dictionary.GetValue("k"), "old");
  EXPECT_EQ(dictionary.GetValue("n"), "v");
  // Reading the full form merges without marking, so "n" is not queued as a change either; the
  // update checked at the end holds only the removal of "k".
  EXPECT_EQ(marks, 0);
  EXPECT_EQ(dictionary.ToBytes(), Bytes(Wire().I32(2).Str("k").Str("old").Str("n").Str("v")));
  // Setting a missing text removes the key.
  dictionary.SetValue("k", std::nullopt);
  EXPECT_EQ(dictionary.GetUpdates(), Bytes(Wire().I32(1).Byte(1).Str("k")));
}

TEST(ObservableDictionaries, TextFormsAreJsonObjects) {
  ObservableDictionaryInt ints(1, {{3, 4}});
  EXPECT_EQ(ints.SerializeToString(), R"({"3":4})");
  // Only the entry 5 has both a numeric key and a numeric value; the mixed input must not throw.
  ints.DeserializeFromString(R"({"5":6,"x":1,"7":"8"})");
  EXPECT_EQ(ints.GetValue(5), 6);
  EXPECT_EQ(ints.Values().size(), 2u);

  ObservableDictStringFloat floats(2, {{"a", 0.1f}});
  // The float is printed in its short form; 0.1f widened to double would read about 0.10000000149.
  EXPECT_EQ(floats.SerializeToString(), R"({"a":0.1})");
  floats.DeserializeFromString(R"({"b":2,"c":"x"})");
  EXPECT_EQ(floats.GetValue("b"), 2.0f);
  EXPECT_FALSE(floats.Values().ContainsKey("c"));
  ObservableDictionary texts(3, {{"b", "c"}});
  EXPECT_EQ(texts.SerializeToString(), R"({"b":"c"})");
  ObservableDictStringInt named(4, {{"z", 1}, {"a", 2}});
  // Entries keep the order in which they were added and are not sorted by key.
  EXPECT_EQ(named.SerializeToString(), R"({"z":1,"a":2})");
  // Text that is empty, broken or holds something other than an object is ignored without an
  // exception, and both entries stay.
  for (const char* notAnObject : {"", "[1]", "{", "3"}) {
    named.DeserializeFromString(notAnObject);
    EXPECT_EQ(named.Values().size(), 2u) << notAnObject;
  }
  // 9999999999 is above the int limit of 2147483647, so that entry is dropped while "q" from the
  // same object is taken.
  named.DeserializeFromString(R"({"q":9,"big":9999999999})");
  EXPECT_EQ(named.GetValue("q"), 9);
  EXPECT_FALSE(named.Values().ContainsKey("big"));
}

TEST(ObservableServerProfiles, DisposeTellsOnceAndForgets) {
  ObservableServerProfile profile("bob");
  auto number = std::make_shared<ObservableInt>(1);
  profile.Add(number);
  int modifiedInServer = 0;
  int disposed = 0;
  profile.ModifiedInServer().AddPermanent([&](ObservableServerProfile&) { ++modifiedInServer; });
  profile.Disposed().AddPermanent([&](ObservableServerProfile&) { ++disposed; });
  number->Set(2);
  EXPECT_EQ(modifiedInServer, 1);
  profile.Dispose();
  // The second call must raise nothing, so disposing twice still counts as one.
  profile.Dispose();
  EXPECT_EQ(disposed, 1);
  // The change to 2 was still unsaved and unsent; Dispose drops both records, so they have to be
  // read before it.
  EXPECT_TRUE(profile.UnsavedProperties().empty());
  EXPECT_FALSE(profile.HasDirtyProperties());
  // The property lives on, but its changes no longer reach the disposed profile, and the count
  // stays at 1.
  number->Set(3);
  EXPECT_EQ(modifiedInServer, 1);
}

TEST(ObservableProfiles, PropertyOutlivingItsProfileChangesSafely) {
  auto number = std::make_shared<ObservableInt>(1);
  {
    ObservableProfile profile;
    profile.Add(number);
  }
  // The profile that listened to number is destroyed by now, so Set must not call back into it.
  number->Set(4);
  EXPECT_EQ(number->Value(), 4);
}

}  // namespace
}  // namespace Tessel::MasterServer
