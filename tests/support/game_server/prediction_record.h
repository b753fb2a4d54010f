#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/player/player_controller_client.h"
#include "game/services/i_local_player_screens.h"
#include "replication/client.h"
#include "replication/engine_entity_object.h"
#include "replication/vector3.h"
#include "schema/controller_command.h"

// The local player of the prediction tests, writing down every ExecuteCommand call, and the
// check of such a record against a game server's results.
namespace testsupport {

struct PredictionCall {
  std::uint32_t sequence;
  bool reset;
  bool first;
  replication::Vector3 position;  // the result after the call
};

class RecordedClient : public Vellgard::PlayerControllerClient {
 public:
  std::shared_ptr<std::vector<PredictionCall>> calls = std::make_shared<std::vector<PredictionCall>>();
  void ExecuteCommand(replication::Command& command, bool resetState) override {
    PlayerControllerClient::ExecuteCommand(command, resetState);
    auto& cmd = static_cast<Vellgard::ControllerCommand&>(command);
    calls->push_back(
        {command.Sequence(), resetState, command.IsFirstExecution(), cmd.Result().MainPosition()});
  }
  // The recorded player among a client's entities, once it has one.
  static RecordedClient* In(replication::Client& client) {
    for (auto* entity : client.Entities()) {
      auto* object = dynamic_cast<replication::EngineEntityObject*>(&entity->Object());
      if (object != nullptr && object->GameObject() != nullptr) {
        if (auto* c = object->GameObject()->GetComponent<RecordedClient>()) return c;
      }
    }
    return nullptr;
  }
};

struct Joystick final : Vellgard::ILocalPlayerScreens {
  engine::Vector2 direction;
  engine::Vector2 CurrentDirection() const override { return direction; }
  void OnMoved() override {}
  void WaitForStaminaRegen() override {}
  void ShowDeath(Vellgard::Stats&) override {}
  void ChangeOrthographicSize(float) override {}
  void ShowNetworkError() override {}
  void HideNetworkError() override {}
};

struct PredictionOutcome {
  int corrections = 0;
  // Corrections whose server result stood more than kVisible from the latest prediction of
  // that command.
  int divergent = 0;
  // Those more than kExact from it: the prediction runs on the input as the server reads it,
  // so beyond float noise none should.
  int drifted = 0;
  static constexpr float kVisible = 0.01F;
  static constexpr float kExact = 1e-4F;
};

// Every correction of command k is followed by one replay, in order, of each later command
// not yet confirmed; first executions come one per frame in sequence.
inline PredictionOutcome CheckPrediction(const std::vector<PredictionCall>& calls) {
  auto distance = [](replication::Vector3 a, replication::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
  };
  PredictionOutcome outcome;
  std::uint32_t lastFirst = 0;
  std::vector<replication::Vector3> predicted(4096);
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const PredictionCall& c = calls[i];
    EXPECT_LT(c.sequence, predicted.size());
    if (c.sequence >= predicted.size()) break;
    if (c.reset) {
      ++outcome.corrections;
      const float off = distance(c.position, predicted[c.sequence]);
      if (off > PredictionOutcome::kVisible) ++outcome.divergent;
      if (off > PredictionOutcome::kExact) ++outcome.drifted;
      std::uint32_t expected = c.sequence + 1;
      for (std::size_t j = i + 1; j < calls.size() && !calls[j].reset && !calls[j].first; ++j, ++expected) {
        EXPECT_EQ(calls[j].sequence, expected) << "replay order after the correction of " << c.sequence;
      }
      EXPECT_EQ(expected, lastFirst + 1)
          << "every later command replays after the correction of " << c.sequence;
      continue;
    }
    if (c.first) {
      if (lastFirst != 0) {
        EXPECT_EQ(c.sequence, lastFirst + 1);
      }
      lastFirst = c.sequence;
    }
    predicted[c.sequence] = c.position;
  }
  return outcome;
}

}  // namespace testsupport
