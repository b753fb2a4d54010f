/*
 * Holds a hand-written copy of the replication schema and compares the generated descriptors with
 * it, property by property. Small row tables describe the nested objects; builder functions splice
 * them into the full player state and command, and Cases pairs each resulting list with its
 * descriptor, id and key. A row's place in its list is the property number used on the wire, so
 * moving a row changes the expected format and not just the layout of the table. Later tests check
 * bit budgets, numbering and registration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replication/type_registry.h"
#include "schema/controller_command.h"
#include "schema/entity_event.h"
#include "schema/game_server_command_event.h"
#include "schema/jormungandr_state.h"
#include "schema/leaderboard_state.h"
#include "schema/naglfar_state.h"
#include "schema/replication_environment.h"
#include "schema/replication_state.h"

namespace Vellgard {
namespace {

using replication::PropertyFilter;
using replication::PropertyKind;
using replication::TypeDescriptor;

constexpr auto E = PropertyFilter::Everyone;
constexpr auto P = PropertyFilter::AllButController;
constexpr auto C = PropertyFilter::ControllerOnly;

// One expected property: integers by bits, shift and range; floats and vectors by the
// compression of their first axis (q18: 18 bits shift 100; q19: 19 bits shift 0).
struct Expected {
  std::string Path;
  PropertyKind Kind;
  // Bits to Max are left at zero in Bool and String rows and are not compared for them. Without
  // Range, Min and Max are not compared either.
  int Bits;
  int Shift;
  bool Range;
  int Min;
  int Max;
  PropertyFilter Filter;
};

using Rows = std::vector<Expected>;

// Works on copies, so one table can serve several parents: HP under ActiveStats becomes
// ActiveStats.HP. The eight elements of an array get identical paths, because the path holds []
// and the index is kept apart from it.
Rows Prefixed(const Rows& rows, const std::string& path) {
  Rows out;
  for (auto r : rows) {
    r.Path = path + "." + r.Path;
    out.push_back(r);
  }
  return out;
}

// A frame number from 0 to 2147483647 fits 31 bits, since negative values are outside its range.
const Rows kProxyInstruction{{"InstructionID", PropertyKind::Integer, 8, 0, true, 0, 255, P},
                             {"BlueprintID", PropertyKind::Integer, 8, 0, true, 0, 255, P},
                             {"ClientStartedBPFrame", PropertyKind::Integer, 31, 0, true, 0, 2147483647, P},
                             {"Deactivate", PropertyKind::Bool, 0, 0, false, 0, 0, E}};
// A value is sent with its shift added, so the lowest one becomes zero. Stamina from -100 to 100
// turns into 0 to 200 and fits 8 bits. HP up to 1000 needs 10 bits, which could hold 1023, so the
// range and not the width sets its limit.
const Rows kStats{{"HP", PropertyKind::Integer, 10, 0, true, 0, 1000, E},
                  {"Size", PropertyKind::Integer, 8, 0, true, 0, 255, E},
                  {"Stamina", PropertyKind::Integer, 8, 100, true, -100, 100, P},
                  {"Kills", PropertyKind::Integer, 10, 0, true, 0, 1023, C},
                  {"Coins", PropertyKind::Integer, 7, 0, true, 0, 127, C},
                  {"MaxHP", PropertyKind::Integer, 10, 0, true, 0, 1000, E}};
const Rows kStatusEffect{{"EffectID", PropertyKind::Integer, 5, 0, true, 0, 30, E},
                         {"StartFrame", PropertyKind::Integer, 31, 0, true, 0, 2147483647, E},
                         {"EndFrame", PropertyKind::Integer, 31, 0, true, 0, 2147483647, E}};
// StartFrame has no range and takes the full 32 bits, negatives included. StartAt runs from -2 to
// 10000; shifted by 2 that is 0 to 10002, which needs 14 bits because 13 end at 8191.
const Rows kInstruction{{"InstructionID", PropertyKind::Integer, 8, 0, true, 0, 255, E},
                        {"StartFrame", PropertyKind::Integer, 32, 0, false, 0, 0, E},
                        {"BlueprintID", PropertyKind::Integer, 8, 0, true, 0, 255, E},
                        {"StartAt", PropertyKind::Integer, 14, 2, true, -2, 10000, E},
                        {"ClientStartedBPFrame", PropertyKind::Integer, 31, 0, true, 0, 2147483647, E}};
// Five bits reach 31 and seven reach 127, so the limits of 20 and 100 must come from the range.
const Rows kInventory{{"Beard", PropertyKind::Integer, 5, 0, true, 0, 20, E},
                      {"Hair", PropertyKind::Integer, 5, 0, true, 0, 20, E},
                      {"Helmet", PropertyKind::Integer, 5, 0, true, 0, 20, E},
                      {"Amulet", PropertyKind::Integer, 5, 0, true, 0, 20, E},
                      {"Torso", PropertyKind::Integer, 5, 0, true, 0, 20, E},
                      {"Shoulders", PropertyKind::Integer, 5, 0, true, 0, 20, E},
                      {"MainWeapon", PropertyKind::Integer, 7, 0, true, 0, 100, E},
                      {"OffHandWeapon", PropertyKind::Integer, 7, 0, true, 0, 100, E}};
// Stamina differs from the one in kStats: it may fall to -250, and shifted by 250 it spans 0 to
// 350, which takes 9 bits.
const Rows kResult{{"MainPosition", PropertyKind::Vector, 32, 0, false, 0, 0, E},
                   {"MainRotation", PropertyKind::Float, 32, 0, false, 0, 0, E},
                   {"Stamina", PropertyKind::Integer, 9, 250, true, -250, 100, E},
                   {"StaminaRegenBlocked", PropertyKind::Bool, 0, 0, false, 0, 0, E}};

// The order gives these numbers: 0 to 2 the root's first fields, 3 to 34 the proxy instructions,
// 35 to 40 the stats, 41 to 64 the status effects, 65 to 104 the client instructions, 105
// IsMoving, 106 to 113 the inventory, 114 EntityInstanceID and 115 Team. Inserting a row moves all
// the numbers after it, including those written out in the tests below and in the setter tests.
Rows PlayerStateRows() {
  // In steps of 0.001, an axis from -100 to 100 has 200000 steps and fits 18 bits (262144 values).
  // A heading up to 360 has 360000 steps and needs 19.
  Rows rows{{"MainTransform", PropertyKind::Transform, 18, 100, false, 0, 0, P},
            {"MainRotation", PropertyKind::Float, 19, 0, true, 0, 360, P},
            {"PlayerName", PropertyKind::String, 0, 0, false, 0, 0, E}};
  auto append = [&](const Rows& more) { rows.insert(rows.end(), more.begin(), more.end()); };
  for (int i = 0; i < 8; ++i) append(Prefixed(kProxyInstruction, "ActiveInstructionsProxy[]"));
  append(Prefixed(kStats, "ActiveStats"));
  for (int i = 0; i < 8; ++i) append(Prefixed(kStatusEffect, "ActiveStatusEffectsProxy[]"));
  for (int i = 0; i < 8; ++i) append(Prefixed(kInstruction, "ActiveInstructionsClient[]"));
  rows.push_back({"IsMoving", PropertyKind::Bool, 0, 0, false, 0, 0, P});
  append(Prefixed(kInventory, "Inventory"));
  rows.push_back({"EntityInstanceID", PropertyKind::Integer, 8, 0, true, 0, 255, E});
  rows.push_back({"Team", PropertyKind::Integer, 2, 0, true, 0, 3, E});
  return rows;
}

// Numbers 0 to 11 are the input, 12 to 15 the result and 16 to 19 the local result.
Rows CommandRows() {
  Rows rows{{"Input.MouseDirection", PropertyKind::Vector, 18, 100, true, -100, 100, E},
            {"Input.LeftButton", PropertyKind::Bool, 0, 0, false, 0, 0, E}};
  for (const char* slot : {"Instruction0", "Instruction1", "Instruction2", "Instruction3"}) {
    rows.push_back({std::string("Input.") + slot, PropertyKind::Integer, 8, 0, true, 0, 255, E});
  }
  // These two buttons stand between the instruction slots, so slots 0 to 3 have numbers 2 to 5 and
  // slots 4 to 7 have numbers 8 to 11.
  rows.push_back({"Input.IsMoving", PropertyKind::Bool, 0, 0, false, 0, 0, E});
  rows.push_back({"Input.RightButton", PropertyKind::Bool, 0, 0, false, 0, 0, E});
  for (const char* slot : {"Instruction4", "Instruction5", "Instruction6", "Instruction7"}) {
    rows.push_back({std::string("Input.") + slot, PropertyKind::Integer, 8, 0, true, 0, 255, E});
  }
  // Both come from one table, so a field added to kResult is expected in the two of them.
  auto result = Prefixed(kResult, "Result");
  auto local = Prefixed(kResult, "LocalResult");
  rows.insert(rows.end(), result.begin(), result.end());
  rows.insert(rows.end(), local.begin(), local.end());
  return rows;
}

// What is expected of one type. Meta points at the shared descriptor instance, which the case does
// not own; Objects counts the root together with the objects nested in it.
struct TypeCase {
  const char* Name;
  const TypeDescriptor* Meta;
  uint16_t TypeId;
  replication::TypeKey Key;
  int Objects;
  Rows Properties;
};

// Builds the list afresh on each call; the parameterised test and the registry test both use it.
// Ids run from 1 to 15 in this order. Nested types such as Stats appear again as types of their
// own, with the same rows but without the parent's path.
std::vector<TypeCase> Cases() {
  return {
      {"ControllerCommand", &ControllerCommand_Meta::Instance(), 1,
       {0x4d, 0x36, 0xc5, 0x47, 0xb9, 0x71, 0x54, 0x47, 0x83, 0x7b, 0xe9, 0x6f, 0x6f, 0x45, 0x1a, 0x5e}, 4,
       CommandRows()},
      {"GameServerCommandEvent", &GameServerCommandEvent_Meta::Instance(), 2,
       {0xcf, 0xe0, 0x50, 0x7b, 0x62, 0xc2, 0x78, 0x4d, 0xa6, 0x86, 0x70, 0xe0, 0x9d, 0x38, 0x37, 0x92}, 1,
       {{"MessageCode", PropertyKind::Integer, 3, 0, true, 0, 7, E}}},
      {"EntityEvent", &EntityEvent_Meta::Instance(), 3,
       {0x86, 0x43, 0xcd, 0xa9, 0x3e, 0xb0, 0xae, 0x43, 0x96, 0xc8, 0x28, 0xe6, 0xd2, 0xec, 0xeb, 0x7b}, 1,
       {{"EventID", PropertyKind::Integer, 4, 0, true, 0, 15, E}}},
      {"JormungandrState", &JormungandrState_Meta::Instance(), 4,
       {0x4c, 0xcb, 0x79, 0x43, 0xee, 0x98, 0x37, 0x40, 0x93, 0xb5, 0x99, 0xcf, 0x9b, 0xc4, 0xf4, 0x29}, 1,
       {{"MainTransform", PropertyKind::Transform, 32, 0, false, 0, 0, P},
        {"MainRotation", PropertyKind::Float, 32, 0, false, 0, 0, P},
        {"Countdown", PropertyKind::Integer, 8, 0, true, 0, 255, P},
        {"Stage", PropertyKind::Integer, 2, 0, true, 0, 3, E},
        {"Round", PropertyKind::Integer, 4, 0, true, 0, 10, E},
        {"LastManStanding", PropertyKind::Float, 32, 0, false, 0, 0, E}}},
      {"NaglfarState", &NaglfarState_Meta::Instance(), 5,
       {0x21, 0xe9, 0xa1, 0x65, 0x63, 0x35, 0xbd, 0x4e, 0xac, 0xeb, 0x78, 0xd4, 0x0b, 0xf0, 0x59, 0xcd}, 1,
       {{"Stage", PropertyKind::Integer, 2, 0, true, 0, 3, E},
        {"Round", PropertyKind::Integer, 4, 0, true, 0, 10, E},
        {"Countdown", PropertyKind::Integer, 8, 0, true, 0, 255, P}}},
      {"ReplicationState", &ReplicationState_Meta::Instance(), 6,
       {0x10, 0x3c, 0x93, 0xa0, 0x99, 0x92, 0x9d, 0x44, 0x9f, 0x05, 0x68, 0x47, 0x51, 0x5e, 0x82, 0x7d}, 30,
       PlayerStateRows()},
      {"LeaderboardState", &LeaderboardState_Meta::Instance(), 7,
       {0x90, 0x5d, 0xa6, 0xec, 0xc3, 0xd5, 0x1e, 0x47, 0x9a, 0x1b, 0x8d, 0x52, 0xf1, 0x2a, 0xf4, 0xf7}, 1,
       [] {
         // PlayerCount is number 0; rank r then has its name at 2r - 1 and its kills at 2r, ending
         // with Player5Kills at 10.
         Rows rows{{"PlayerCount", PropertyKind::Integer, 5, 0, true, 0, 30, E}};
         for (int rank = 1; rank <= 5; ++rank) {
           const std::string p = "Player" + std::to_string(rank);
           rows.push_back({p + "Name", PropertyKind::String, 0, 0, false, 0, 0, E});
           rows.push_back({p + "Kills", PropertyKind::Integer, 10, 0, true, 0, 1023, E});
         }
         return rows;
       }()},
      {"ProxyInstruction", &ProxyInstruction_Meta::Instance(), 8,
       {0xad, 0x88, 0x19, 0x04, 0x25, 0xc8, 0x81, 0x43, 0xb8, 0xd7, 0x66, 0x8a, 0x53, 0xc2, 0xf2, 0x90}, 1,
       kProxyInstruction},
      {"Stats", &Stats_Meta::Instance(), 9,
       {0x74, 0xab, 0x0c, 0x24, 0x8c, 0x91, 0x64, 0x40, 0x8e, 0x75, 0x35, 0x6f, 0xbd, 0xb2, 0xde, 0xf8}, 1, kStats},
      {"StatusEffect", &StatusEffect_Meta::Instance(), 10,
       {0xbf, 0x4c, 0xaa, 0xc9, 0x14, 0xfb, 0x94, 0x4a, 0xb4, 0xea, 0x7e, 0x85, 0x0c, 0x18, 0x3f, 0x52}, 1,
       kStatusEffect},
      {"Instruction", &Instruction_Meta::Instance(), 11,
       {0x11, 0x1c, 0xb5, 0x92, 0xbf, 0x57, 0xdd, 0x42, 0xad, 0xfa, 0x97, 0x34, 0x59, 0x2d, 0x4f, 0xa7}, 1,
       kInstruction},
      {"Inventory", &Inventory_Meta::Instance(), 12,
       {0x2e, 0x48, 0xe4, 0xa3, 0xd2, 0x41, 0x16, 0x4d, 0x97, 0xa5, 0x31, 0x2e, 0x41, 0xaa, 0xc6, 0x6b}, 1, kInventory},
      {"ControllerCommandInput", &ControllerCommandInput_Meta::Instance(), 13,
       {0xb6, 0xcd, 0xdf, 0x79, 0xe9, 0x5f, 0x53, 0x40, 0xae, 0x49, 0x25, 0x88, 0x10, 0xda, 0xee, 0x4b}, 1,
       [] {
         Rows rows;
         // Takes the input rows out of the full command and cuts the six characters of "Input."
         // from their paths. Order is kept, so the object on its own has the same numbers, 0 to
         // 11, as inside the command.
         for (auto r : CommandRows()) {
           if (r.Path.rfind("Input.", 0) == 0) {
             r.Path = r.Path.substr(6);
             rows.push_back(r);
           }
         }
         return rows;
       }()},
      {"ControllerCommandResult", &ControllerCommandResult_Meta::Instance(), 14,
       {0x96, 0x83, 0xbe, 0x3d, 0xa3, 0x47, 0x4b, 0x41, 0xa4, 0xfd, 0x2d, 0xf7, 0x2c, 0x69, 0x9c, 0x51}, 1, kResult},
      {"ControllerCommandLocalResult", &ControllerCommandLocalResult_Meta::Instance(), 15,
       {0x53, 0x3c, 0x47, 0xe5, 0x9b, 0x42, 0xe8, 0x44, 0x8a, 0x07, 0xd9, 0x53, 0xb3, 0x4b, 0xdd, 0x3f}, 1, kResult},
  };
}

class SchemaDescriptor : public ::testing::TestWithParam<TypeCase> {};

TEST_P(SchemaDescriptor, MatchesTheSchemaTables) {
  const TypeCase& c = GetParam();
  const TypeDescriptor& meta = *c.Meta;
  EXPECT_EQ(meta.TypeName(), c.Name);
  EXPECT_EQ(meta.TypeId(), c.TypeId);
  EXPECT_EQ(meta.Key(), c.Key);
  EXPECT_EQ(meta.ObjectCount(), c.Objects);
  // Stops the test on a different count, since the loop indexes the expected rows by the
  // descriptor's numbers.
  ASSERT_EQ(meta.PropertyCount(), static_cast<int>(c.Properties.size()));
  for (int n = 0; n < meta.PropertyCount(); ++n) {
    const auto& p = meta.Property(n);
    const auto& e = c.Properties[static_cast<size_t>(n)];
    // Adds type, number and path to a failure message, because array elements share their paths.
    SCOPED_TRACE(std::string(c.Name) + " #" + std::to_string(n) + " " + e.Path);
    EXPECT_EQ(p.Number, n);
    EXPECT_EQ(p.Path, e.Path);
    EXPECT_EQ(p.Kind, e.Kind);
    EXPECT_EQ(p.Filter, e.Filter);
    EXPECT_EQ(p.Priority, 1);
    if (e.Kind == PropertyKind::Integer) {
      EXPECT_EQ(p.Int.Bits, e.Bits);
      EXPECT_EQ(p.Int.Shift, e.Shift);
      EXPECT_EQ(p.HasIntRange, e.Range);
      if (e.Range) {
        EXPECT_EQ(p.IntMin, e.Min);
        EXPECT_EQ(p.IntMax, e.Max);
      }
    } else if (e.Kind == PropertyKind::Float || e.Kind == PropertyKind::Vector || e.Kind == PropertyKind::Transform) {
      EXPECT_EQ(p.Axes[0].Bits, e.Bits);
      EXPECT_EQ(p.Axes[0].Shift, static_cast<float>(e.Shift));
      // A 32-bit axis is sent as a whole float, so the packing factors are compared only for
      // narrower ones.
      EXPECT_EQ(p.Axes[0].Whole, e.Bits == 32);
      if (e.Bits != 32) {
        // The factor for writing is a little under 1000, while reading multiplies by 0.001. A
        // heading of 123.4564 becomes 123456.39, is sent as 123456 and reads back as 123.456.
        EXPECT_FLOAT_EQ(p.Axes[0].Pack, 999.9999F);
        EXPECT_FLOAT_EQ(p.Axes[0].Read, 0.001F);
      }
      EXPECT_EQ(p.HasFloatRange, e.Range);
      if (e.Range) {
        EXPECT_EQ(p.FloatMin, static_cast<float>(e.Min));
        EXPECT_EQ(p.FloatMax, static_cast<float>(e.Max));
      }
      if (e.Kind != PropertyKind::Float) {
        // The second axis repeats the first one's width, so a position costs twice its row's Bits:
        // 36 for the player and 64 for JormungandrState.
        EXPECT_EQ(p.Axes[1].Bits, e.Bits);
        EXPECT_EQ(p.Axes[2].Bits, 0) << "z is never sent";
        EXPECT_FALSE(p.StrictComparison);
      }
    }
  }
}

// The type name becomes part of the test name, so Name must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(AllTypes, SchemaDescriptor, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SchemaDescriptor, StateBudgetsAndPlayerStateNumbering) {
  struct Budget {
    const replication::StateDescriptor* Meta;
    replication::StateBudget Expected;
  };
  // NumberWidth must be able to express the highest property number: 116 properties need 7 bits, 6
  // need 3, 3 need 2 and 11 need 4. CountWidth must be able to express MaxProperties itself: 16
  // takes 5 bits because four end at 15, while the leaderboard's 11 fits 4.
  const Budget budgets[] = {{&ReplicationState_Meta::Instance(), {7, 512, 16, 5}},
                            {&JormungandrState_Meta::Instance(), {3, 512, 16, 5}},
                            {&NaglfarState_Meta::Instance(), {2, 512, 16, 5}},
                            {&LeaderboardState_Meta::Instance(), {4, 256, 11, 4}}};
  for (const auto& b : budgets) {
    SCOPED_TRACE(b.Meta->TypeName());
    EXPECT_EQ(b.Meta->Budget().NumberWidth, b.Expected.NumberWidth);
    EXPECT_EQ(b.Meta->Budget().MaxBits, b.Expected.MaxBits);
    EXPECT_EQ(b.Meta->Budget().MaxProperties, b.Expected.MaxProperties);
    EXPECT_EQ(b.Meta->Budget().CountWidth, b.Expected.CountWidth);
  }
  const auto& meta = ReplicationState_Meta::Instance();
  for (int i = 0; i < 8; ++i) {
    // The first number of each block plus its row count times i reaches element i. For i = 7 the
    // proxy instruction starts at 3 + 4 * 7 = 31, the status effect at 62 and the client
    // instruction at 100.
    EXPECT_EQ(meta.Property(3 + 4 * i).Indices, std::vector<int>{i});
    EXPECT_EQ(meta.Property(41 + 3 * i).Path, "ActiveStatusEffectsProxy[].EffectID");
    EXPECT_EQ(meta.Property(65 + 5 * i + 1).Path, "ActiveInstructionsClient[].StartFrame");
    // Arrays take an object index as well as their elements. With the root at 0, the proxy array
    // and its elements fill 1 to 9, Stats is 10, the effects fill 11 to 19, and the client array
    // is 20 with its elements at 21 to 28. Inventory is 29, which makes 30 objects.
    EXPECT_EQ(meta.Property(65 + 5 * i).ObjectIndex, 21 + i);
  }
  EXPECT_EQ(meta.Property(35).Path, "ActiveStats.HP");
  EXPECT_EQ(meta.Property(106).Path, "Inventory.Beard");
  EXPECT_EQ(meta.Property(106).ObjectIndex, 29);
  // Two properties called MainRotation differ here: the player's is marked as an angle, the
  // serpent's is a plain float.
  EXPECT_TRUE(meta.Property(1).IsAngle);
  EXPECT_FALSE(JormungandrState_Meta::Instance().Property(1).IsAngle);
  const auto& command = ControllerCommand_Meta::Instance();
  EXPECT_EQ(command.InputCount(), 12);
  // The local result's four properties are left out of this count.
  EXPECT_EQ(command.ResultCount(), 4);
  EXPECT_TRUE(command.Settings().OnePerFrame);
  EXPECT_FALSE(command.Settings().Instant);
  EXPECT_FALSE(command.Settings().DeltaCompressInput);
  EXPECT_FALSE(command.Settings().DeltaCompressResult);
  // 12 is Result.MainPosition and 13 is Result.MainRotation; they are interpolated alike but have
  // different snap distances.
  EXPECT_TRUE(command.Property(12).Interpolated);
  EXPECT_FLOAT_EQ(command.Property(12).SnapDistance, 10.0F);
  EXPECT_TRUE(command.Property(13).Interpolated);
  EXPECT_FLOAT_EQ(command.Property(13).SnapDistance, 0.0F);
}

TEST(SchemaDescriptor, EnvironmentRegistersEveryTypeByIdAndKey) {
  ReplicationEnvironment::EnvironmentSetup();
  for (const auto& c : Cases()) {
    // Compares addresses: the registry has to return the shared descriptor itself, not an equal
    // copy.
    EXPECT_EQ(replication::TypeRegistry::FindById(c.TypeId), c.Meta) << c.Name;
    EXPECT_EQ(replication::TypeRegistry::FindByKey(c.Key), c.Meta) << c.Name;
  }
}

}  // namespace
}  // namespace Vellgard
