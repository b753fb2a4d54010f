/*
 * Calls the schema's setters and follows a value from there to the wire: whether the role may
 * write it, what is stored after clamping, which message is logged, whether the property is marked
 * as changed, and which bits the codec produces. Objects are created straight from their
 * descriptors without a running match, so a state test sets the authority itself before writing. A
 * console capture must exist before the setter runs, or its message is missed. Later tests cover
 * the creation of events and the reuse of pooled instances.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "replication/property_codec.h"
#include "replication/replicated_root.h"
#include "replication/replication_exception.h"
#include "replication/state_serializer.h"
#include "schema/controller_command.h"
#include "schema/entity_event.h"
#include "schema/game_server_command_event.h"
#include "schema/jormungandr_state.h"
#include "schema/leaderboard_state.h"
#include "schema/naglfar_state.h"
#include "schema/replication_state.h"
#include "support/console_capture.h"

namespace Vellgard {
namespace {

// Maps to the two authority flags: Owner sets the first, Controller the second, and Proxy neither.
enum class Role { Owner, Controller, Proxy };

struct SetterCase {
  const char* Name;
  Role As;
  std::function<void(ReplicationState&)> Set;
  std::function<double(ReplicationState&)> Read;
  // A double holds 32-bit integers and floats exactly, so one field serves both kinds of property.
  double Stored;
  const char* Error;    // empty: none
  const char* Warning;  // empty: none
};

class PlayerStateSetter : public ::testing::TestWithParam<SetterCase> {};

// Runs one write under one role on a new state. A refused write leaves the initial 0 in place and
// logs an error; a write out of range stores the nearest limit and logs a warning.
TEST_P(PlayerStateSetter, ChecksPermissionAndRange) {
  const auto& c = GetParam();
  auto state = replication::CreateInstanceOf<ReplicationState>(ReplicationState_Meta::Instance());
  state->Storage().SetAuthority(c.As == Role::Owner, c.As == Role::Controller);
  vellgard_test::ConsoleCapture log;
  c.Set(*state);
  EXPECT_DOUBLE_EQ(c.Read(*state), c.Stored);
  // Compares the whole list, so a second message fails the case just as a missing one does.
  EXPECT_EQ(log.Errors(), std::string(c.Error).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Error});
  EXPECT_EQ(log.Warnings(),
            std::string(c.Warning).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Warning});
}

// The filter decides who may write. Properties for everyone accept the owner alone, so a
// controller's HP stays 0. Those for all but the controller accept owner and controller, as with
// Stamina. Controller-only ones refuse the controller itself but let a proxy write: Kills stays 0
// for the one, Coins becomes 4 for the other. Limits themselves pass silently: StartAt takes -2
// without a warning, while -3 is stored as -2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerStateSetter,
    ::testing::Values(
        SetterCase{"HpAboveMaximum", Role::Owner, [](auto& s) { s.ActiveStats().SetHP(5000); },
                   [](auto& s) { return s.ActiveStats().HP(); }, 1000, "",
                   "Property 'HP' is being set to a value larger than the compression settings, it will be "
                   "clamped to [+0, +1000]"},
        SetterCase{"HpBelowMinimum", Role::Owner, [](auto& s) { s.ActiveStats().SetHP(-1); },
                   [](auto& s) { return s.ActiveStats().HP(); }, 0, "",
                   "Property 'HP' is being set to a value larger than the compression settings, it will be clamped "
                   "to [+0, +1000]"},
        SetterCase{"StaminaBelowMinimum", Role::Owner, [](auto& s) { s.ActiveStats().SetStamina(-101); },
                   [](auto& s) { return s.ActiveStats().Stamina(); }, -100, "",
                   "Property 'Stamina' is being set to a value larger than the compression settings, it will be "
                   "clamped to [-100, +100]"},
        SetterCase{"StartAtBelowMinimum", Role::Owner,
                   [](auto& s) { s.ActiveInstructionsClient()[0].SetStartAt(-3); },
                   [](auto& s) { return s.ActiveInstructionsClient()[0].StartAt(); }, -2, "",
                   "Property 'StartAt' is being set to a value larger than the compression settings, it will be "
                   "clamped to [-2, +10000]"},
        SetterCase{"StartAtLowestThatTravels", Role::Owner,
                   [](auto& s) { s.ActiveInstructionsClient()[0].SetStartAt(-2); },
                   [](auto& s) { return s.ActiveInstructionsClient()[0].StartAt(); }, -2, "", ""},
        SetterCase{"FrameNegativeClampsToZero", Role::Owner,
                   [](auto& s) { s.ActiveInstructionsClient()[2].SetClientStartedBPFrame(-1); },
                   [](auto& s) { return s.ActiveInstructionsClient()[2].ClientStartedBPFrame(); }, 0, "",
                   "Property 'ClientStartedBPFrame' is being set to a value larger than the compression settings, "
                   "it will be clamped to [+0, +2147483647]"},
        SetterCase{"FrameMaximumUnchanged", Role::Owner,
                   [](auto& s) { s.ActiveStatusEffectsProxy()[1].SetEndFrame(2147483647); },
                   [](auto& s) { return s.ActiveStatusEffectsProxy()[1].EndFrame(); }, 2147483647, "", ""},
        SetterCase{"FullStartFrameTakesAnyValue", Role::Owner,
                   [](auto& s) { s.ActiveInstructionsClient()[0].SetStartFrame(-12345); },
                   [](auto& s) { return s.ActiveInstructionsClient()[0].StartFrame(); }, -12345, "", ""},
        SetterCase{"SizeAboveMaximum", Role::Owner, [](auto& s) { s.ActiveStats().SetSize(256); },
                   [](auto& s) { return s.ActiveStats().Size(); }, 255, "",
                   "Property 'Size' is being set to a value larger than the compression settings, it will be "
                   "clamped to [+0, +255]"},
        SetterCase{"WeaponAboveMaximum", Role::Owner, [](auto& s) { s.Inventory().SetMainWeapon(101); },
                   [](auto& s) { return s.Inventory().MainWeapon(); }, 100, "",
                   "Property 'MainWeapon' is being set to a value larger than the compression settings, it will be "
                   "clamped to [+0, +100]"},
        SetterCase{"HeadingAboveMaximum", Role::Owner, [](auto& s) { s.SetMainRotation(400.0F); },
                   [](auto& s) { return s.MainRotation(); }, 360, "",
                   "Property 'MainRotation' is being set to a value larger than the compression settings, it will "
                   "be clamped to [+0f, +360f]"},
        SetterCase{"ControllerRefusedEveryone", Role::Controller, [](auto& s) { s.ActiveStats().SetHP(10); },
                   [](auto& s) { return s.ActiveStats().HP(); }, 0, "Only the owner can modify: 'HP'", ""},
        SetterCase{"ControllerMaySetAllButController", Role::Controller,
                   [](auto& s) { s.ActiveStats().SetStamina(10); }, [](auto& s) { return s.ActiveStats().Stamina(); },
                   10, "", ""},
        SetterCase{"ProxyRefusedAllButController", Role::Proxy,
                   [](auto& s) { s.ActiveInstructionsProxy()[0].SetInstructionID(3); },
                   [](auto& s) { return s.ActiveInstructionsProxy()[0].InstructionID(); }, 0,
                   "Only the owner and controller can modify: 'InstructionID'", ""},
        SetterCase{"ControllerRefusedControllerOnly", Role::Controller, [](auto& s) { s.ActiveStats().SetKills(4); },
                   [](auto& s) { return s.ActiveStats().Kills(); }, 0, "Controller is not allowed to modify 'Kills'",
                   ""},
        SetterCase{"ProxyMaySetControllerOnly", Role::Proxy, [](auto& s) { s.ActiveStats().SetCoins(4); },
                   [](auto& s) { return s.ActiveStats().Coins(); }, 4, "", ""},
        SetterCase{"ProxyRefusedInventory", Role::Proxy, [](auto& s) { s.Inventory().SetBeard(1); },
                   [](auto& s) { return s.Inventory().Beard(); }, 0, "Only the owner can modify: 'Beard'", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PlayerStateSetter, VectorAxesClampSeparatelyAndZStaysUnsent) {
  // Commands accept writes here without any authority being set.
  auto command = ControllerCommand::Create();
  vellgard_test::ConsoleCapture log;
  command->Input().SetMouseDirection({150.0F, -150.0F, 7.0F});
  const auto v = command->Input().MouseDirection();
  // x and y are clamped on their own, with a warning for each. z has no limit and stays 7 in
  // memory.
  EXPECT_EQ(v, (replication::Vector3{100.0F, -100.0F, 7.0F}));
  EXPECT_EQ(log.Warnings(),
            (std::vector<std::string>{"Axis 'x' of property 'MouseDirection' is being set to a value larger than the "
                                      "compression settings, it will be clamped to [-100f, +100f]",
                                      "Axis 'y' of property 'MouseDirection' is being set to a value larger than the "
                                      "compression settings, it will be clamped to [-100f, +100f]"}));
  // Number 0 is Input.MouseDirection.
  const auto& p = command->Meta().Property(0);
  replication::BitWriter w;
  replication::PropertyCodec::Write(w, p, command->Storage().Value(0));
  // Two axes of 18 bits each; z takes no space and therefore reads back as 0, although 7 is
  // stored.
  EXPECT_EQ(w.BitCount(), 36U);
  replication::BitReader r(w.Bytes());
  EXPECT_EQ(replication::PropertyCodec::Read(r, p).Vector.z, 0.0F);
  command->Result().SetStamina(-300);
  EXPECT_EQ(command->Result().Stamina(), -250);
  command->Result().SetStamina(150);
  EXPECT_EQ(command->Result().Stamina(), 100);
  command->Input().SetInstruction7(256);
  EXPECT_EQ(command->Input().Instruction7(), 255);
  // Takes the last warning because the two Stamina writes before it have logged their own.
  EXPECT_EQ(log.Warnings().back(),
            "Property 'Instruction7' is being set to a value larger than the compression settings, it will be "
            "clamped to [+0, +255]");
}

// Writing an equal value must not mark a property, since marks select what is sent. Integers and
// bools compare by value, positions by squared distance, and strings by identity instead of text.
TEST(PlayerStateSetter, ChangeMarksFollowTheComparisonOfEachKind) {
  auto state = replication::CreateInstanceOf<ReplicationState>(ReplicationState_Meta::Instance());
  state->Storage().SetAuthority(true, false);
  auto& storage = state->Storage();
  state->ActiveStats().SetHP(0);
  state->SetIsMoving(false);
  // The squared distance is 1e-12 + 4e-12 = 5e-12, too small to count. The next position is 0.0001
  // away, which squares to about 1e-8 and does count.
  state->MainTransform().SetPosition({0.000001F, 0.000002F, 0.0F});  // under 1e-10 squared
  EXPECT_TRUE(storage.Changed().none());
  state->MainTransform().SetPosition({0.0001F, 0.0F, 0.0F});
  EXPECT_TRUE(storage.Changed().test(0));
  storage.ClearChanged();
  state->SetPlayerName("Ragnar");
  // Clears the mark left by the first name, so the next check sees the effect of the repeated one
  // alone.
  storage.ClearChanged();
  state->SetPlayerName(state->PlayerName());  // the very same string
  EXPECT_TRUE(storage.Changed().none());
  state->SetPlayerName(std::string("Ragnar"));  // another string with the same text
  // Number 2 is PlayerName. Equal text in a different string still counts as a change.
  EXPECT_TRUE(storage.Changed().test(2));
}

TEST(OtherStates, ClampToTheirRanges) {
  vellgard_test::ConsoleCapture log;
  auto serpent = replication::CreateInstanceOf<JormungandrState>(JormungandrState_Meta::Instance());
  auto ship = replication::CreateInstanceOf<NaglfarState>(NaglfarState_Meta::Instance());
  auto board = replication::CreateInstanceOf<LeaderboardState>(LeaderboardState_Meta::Instance());
  for (auto* s : {&serpent->Storage(), &ship->Storage(), &board->Storage()}) {
    s->SetAuthority(true, false);
  }
  // Each of the first five values lies above its property's limit and is cut to it. The two floats
  // after them have no range and are stored as given.
  serpent->SetRound(11);
  serpent->SetStage(4);
  ship->SetCountdown(300);
  board->SetPlayerCount(31);
  board->SetPlayer3Kills(1024);
  serpent->SetMainRotation(-12345.5F);
  serpent->SetLastManStanding(1e9F);
  EXPECT_EQ(serpent->Round(), 10);
  EXPECT_EQ(serpent->Stage(), 3);
  EXPECT_EQ(ship->Countdown(), 255);
  EXPECT_EQ(board->PlayerCount(), 30);
  EXPECT_EQ(board->Player3Kills(), 1023);
  EXPECT_EQ(serpent->MainRotation(), -12345.5F);
  EXPECT_EQ(serpent->LastManStanding(), 1e9F);
  const std::vector<std::string> expected{
      "Property 'Round' is being set to a value larger than the compression settings, it will be clamped to [+0, +10]",
      "Property 'Stage' is being set to a value larger than the compression settings, it will be clamped to [+0, +3]",
      "Property 'Countdown' is being set to a value larger than the compression settings, it will be clamped to "
      "[+0, +255]",
      "Property 'PlayerCount' is being set to a value larger than the compression settings, it will be clamped to "
      "[+0, +30]",
      "Property 'Player3Kills' is being set to a value larger than the compression settings, it will be clamped to "
      "[+0, +1023]"};
  // The warnings follow the order of the calls, and the list shows that the two floats caused
  // none.
  EXPECT_EQ(log.Warnings(), expected);
  // With both flags off the writer is a proxy. Stage goes to everyone and names the owner alone in
  // its refusal; Countdown is for all but the controller, so its message names both.
  ship->Storage().SetAuthority(false, false);
  ship->SetStage(1);
  serpent->Storage().SetAuthority(false, false);
  serpent->SetCountdown(3);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Only the owner can modify: 'Stage'",
                                                  "Only the owner and controller can modify: 'Countdown'"}));
}

struct QuantisationCase {
  int Number;  // property of the player state
  float Value;
  float ReadsBack;
  std::vector<uint8_t> Bytes;
};

// Pins the exact bytes of packed floats. A heading is multiplied by 999.9999 and rounded: 360
// gives 359999.96, so 360000, or 0x57E40. Bytes go out low first as 40 7E 05, and the top five
// bits of the third byte are unused.
TEST(Quantisation, EdgeValuesTravelInTheirBitCounts) {
  const auto& meta = ReplicationState_Meta::Instance();
  // Heading 0..360 in 19 bits; a position axis -100..100 in 18 bits (the transform's x).
  const QuantisationCase cases[] = {
      {1, 0.0F, 0.0F, {0x00, 0x00, 0x00}},
      {1, 360.0F, 360.0F, {0x40, 0x7E, 0x05}},
      {1, 123.4564F, 123.456F, {0x40, 0xE2, 0x01}},
  };
  for (const auto& c : cases) {
    replication::PropertyValue v;
    v.Float = c.Value;
    replication::BitWriter w;
    replication::PropertyCodec::Write(w, meta.Property(c.Number), v);
    EXPECT_EQ(w.BitCount(), 19U);
    EXPECT_EQ(w.Bytes(), c.Bytes) << c.Value;
    replication::BitReader r(w.Bytes());
    EXPECT_NEAR(replication::PropertyCodec::Read(r, meta.Property(c.Number)).Float, c.ReadsBack, 1e-4) << c.Value;
  }
  // Adding 100 makes an axis positive. For (0.5, -0.25) the steps are 100500 (0x18894) and 99750
  // (0x185A6). The first fills bits 0 to 17 and the second starts at bit 18, so the third byte,
  // 0x99, holds the end of x and the start of y.
  const struct {
    replication::Vector3 Value;
    std::vector<uint8_t> Bytes;
  } positions[] = {{{-100.0F, 100.0F, 3.0F}, {0x00, 0x00, 0x00, 0x35, 0x0C}},
                   {{0.5F, -0.25F, 0.0F}, {0x94, 0x88, 0x99, 0x16, 0x06}}};
  for (const auto& c : positions) {
    replication::PropertyValue v;
    v.Vector = c.Value;
    replication::BitWriter w;
    replication::PropertyCodec::Write(w, meta.Property(0), v);
    EXPECT_EQ(w.BitCount(), 36U);
    EXPECT_EQ(w.Bytes(), c.Bytes);
    replication::BitReader r(w.Bytes());
    const auto back = replication::PropertyCodec::Read(r, meta.Property(0)).Vector;
    // One step is 0.001, which bounds the rounding error of an axis.
    EXPECT_NEAR(back.x, c.Value.x, 0.001);
    EXPECT_NEAR(back.y, c.Value.y, 0.001);
    // The first case stores z = 3 and still reads 0, because z is not written.
    EXPECT_EQ(back.z, 0.0F);
  }
}

// The examples of docs/replication-protocol.md: one property of the player state as its
// count, number and value, after the setter (which clamps).
TEST(WireExamples, DocumentedPropertyListsAreWhatTheLayerWrites) {
  // Each encoding is 5 bits of count, 7 bits of property number and then the value, lowest bits
  // first. For SetEffectID(9) on element 1 the number is 41 + 3 = 44, so the bits are 1 + (44 <<
  // 5) + (9 << 12) = 38273, or 0x9581, sent as 81 95 00. That is 5 + 7 + 5 = 17 bits. HP 1010 is
  // clamped to 1000 before it is written and takes 22.
  const struct {
    const char* Name;
    std::function<void(ReplicationState&)> Set;
    int Number;
    std::vector<uint8_t> Bytes;
    size_t Bits;
  } cases[] = {
      {"ArrayElement", [](auto& s) { s.ActiveStatusEffectsProxy()[1].SetEffectID(9); }, 44, {0x81, 0x95, 0x00}, 17},
      {"ClampedValue", [](auto& s) { s.ActiveStats().SetHP(1010); }, 35, {0x61, 0x84, 0x3E}, 22},
      {"FullInteger", [](auto& s) { s.ActiveInstructionsClient()[0].SetStartFrame(-5); }, 66,
       {0x41, 0xB8, 0xFF, 0xFF, 0xFF, 0x0F}, 44},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    vellgard_test::ConsoleCapture log;
    auto state = replication::CreateInstanceOf<ReplicationState>(ReplicationState_Meta::Instance());
    state->Storage().SetAuthority(true, false);
    c.Set(*state);
    // One setter must mark exactly one property, as the expected bytes begin with a count of 1.
    EXPECT_EQ(state->Storage().Changed().count(), 1U);
    ASSERT_TRUE(state->Storage().Changed().test(static_cast<size_t>(c.Number)));
    replication::BitWriter w;
    // The 5 is the width of the count, equal to the player state's CountWidth. The reader is given
    // the same width, or it would take the property number from the wrong bits.
    replication::StateSerializer::WriteProperties(w, *state, state->Storage().Changed(), 5);
    EXPECT_EQ(w.Bytes(), c.Bytes);
    EXPECT_EQ(w.BitCount(), c.Bits);
    auto back = replication::CreateInstanceOf<ReplicationState>(ReplicationState_Meta::Instance());
    replication::BitReader r(w.Bytes());
    replication::PropertyMask changed;
    replication::StateSerializer::ReadProperties(r, *back, 5, changed);
    EXPECT_EQ(changed, state->Storage().Changed());
    // Comparing Int is enough, since the three cases are integers.
    EXPECT_EQ(back->Storage().Value(c.Number).Int, state->Storage().Value(c.Number).Int);
  }
  // A full integer is the two's complement of the value: -5 is FB FF FF FF.
  replication::PropertyValue v;
  v.Int = -5;
  replication::BitWriter w;
  // Written alone the value starts at bit 0 and its bytes are plain to see. In the case above, 12
  // bits come before it and shift them, which is why that one shows B8 and not FB.
  replication::PropertyCodec::Write(w, ReplicationState_Meta::Instance().Property(66), v);
  EXPECT_EQ(w.Bytes(), (std::vector<uint8_t>{0xFB, 0xFF, 0xFF, 0xFF}));
}

// Create refuses first and builds nothing: with no server running the command event throws, and a
// null entity is rejected with the parameter's name as the message.
TEST(SchemaEvents, CanOnlyBeRaisedWhereAllowed) {
  try {
    GameServerCommandEvent::Create();
    FAIL() << "raised outside a server";
  } catch (const replication::ReplicationException& e) {
    EXPECT_STREQ(e.what(), "You are not the server, you can not raise this event");
  }
  try {
    EntityEvent::Create(nullptr);
    FAIL() << "raised without an entity";
  } catch (const engine::ArgumentNullException& e) {
    EXPECT_STREQ(e.what(), "entity");
  }
  vellgard_test::ConsoleCapture log;
  // Going through the descriptor bypasses the checks in Create, so the setters can be tried
  // without a match. They need no authority here either.
  auto event = replication::CreateInstanceOf<EntityEvent>(EntityEvent_Meta::Instance());
  event->SetEventID(20);
  // Four bits hold at most 15, so 20 is clamped.
  EXPECT_EQ(event->EventID(), 15);
  EXPECT_EQ(event->ToString(), "[EntityEvent EventID=15]");
  EXPECT_TRUE(event->Storage().Changed().none()) << "event setters mark nothing";
  auto command = replication::CreateInstanceOf<GameServerCommandEvent>(GameServerCommandEvent_Meta::Instance());
  command->SetMessageCode(9);
  // The text shows the stored value: 9 was cut to the limit of 7.
  EXPECT_EQ(command->ToString(), "[GameServerCommandEvent MessageCode=7]");
  EXPECT_EQ(log.Warnings().back(),
            "Property 'MessageCode' is being set to a value larger than the compression settings, it will be clamped "
            "to [+0, +7]");
}

// Follows one instance through the pool by its address. It is dirtied and returned, and has to
// come back clean.
TEST(SchemaPools, ReturnTakesOnlyItsOwnType) {
  auto& meta = ReplicationState_Meta::Instance();
  auto first = meta.CreateInstance();
  // Kept for comparing addresses and for the two writes below, because first is empty once it has
  // been moved into the pool.
  auto* raw = first.get();
  static_cast<ReplicationState*>(raw)->Storage().SetAuthority(true, false);
  static_cast<ReplicationState*>(raw)->ActiveStats().SetHP(50);
  meta.ReturnInstance(std::move(first));
  // The descriptor takes ownership of whatever it is given. Keeping this one would let a later
  // caller cast a NaglfarState to a player state.
  meta.ReturnInstance(NaglfarState_Meta::Instance().CreateInstance());  // not a player state: dropped
  auto again = meta.CreateInstance();
  // The same address shows that the instance was reused, and the zero HP after it shows that the
  // earlier 50 was wiped.
  EXPECT_EQ(again.get(), raw);
  EXPECT_EQ(static_cast<ReplicationState*>(again.get())->ActiveStats().HP(), 0) << "reused instances start clean";
  auto next = meta.CreateInstance();
  // The first instance is still held by again, so a different one must be handed out.
  EXPECT_NE(next.get(), raw);
}

}  // namespace
}  // namespace Vellgard
