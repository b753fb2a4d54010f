#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "schema/replication_state.h"

namespace Vellgard {

class PlayerActiveStats;

// One replicated stat of a player as this peer mirrors it.
class ActiveStat : public std::enable_shared_from_this<ActiveStat> {
 public:
  ActiveStat(PlayerActiveStats& allStats, IReplicationState& state, std::int32_t localValue,
             std::int32_t maxValue)
      : allStats_(&allStats), currentState_(&state), localValue_(localValue), maxValue_(maxValue) {}
  virtual ~ActiveStat() = default;

  // The stat's replicated value.
  virtual std::int32_t GetValue() const = 0;
  virtual void Replicate() = 0;
  virtual void OnValueChanged() { localValue_ = GetValue(); }
  // Registers the stat's change callbacks on its state; called once the stat is shared.
  virtual void Register() = 0;

  void SetMaxValue(std::int32_t max) {
    maxValue_ = max;
    Replicate();
  }
  bool HasMaxValue() const { return localValue_ == maxValue_; }
  std::int32_t LocalValue() const { return localValue_; }
  std::int32_t MaxValue() const { return maxValue_; }
  IReplicationState& CurrentState() const { return *currentState_; }
  PlayerActiveStats& AllStats() const { return *allStats_; }

  // A name from the server as plain text: its markup dropped, so it cannot restyle a line.
  static std::string PlainName(std::string_view name);

 protected:
  // Calls `handler` on this stat whenever the property at `path` changes, while it lives.
  void Listen(std::string_view path, void (ActiveStat::*handler)());
  // Logs the warning and answers true when the state's player name has not arrived.
  bool NameMissing() const;

 private:
  PlayerActiveStats* allStats_;
  IReplicationState* currentState_;

 protected:
  std::int32_t localValue_;
  std::int32_t maxValue_;
};

}  // namespace Vellgard
