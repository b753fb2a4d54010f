/*
 * Holds the key and the change event of a property, leaving the data forms to derived classes.
 */
#pragma once

#include <cstdint>

#include "tessel/zull/modules/profiles/iobservable_property.h"

namespace Tessel::MasterServer {

class ObservableBase : public IObservableProperty {
 public:
  explicit ObservableBase(int16_t key) : key_(key) {}

  int16_t Key() const override { return key_; }
  engine::Event<IObservableProperty&>& OnDirty() override { return onDirty_; }
  // Passes the property itself, so one handler can serve several and tell them apart by Key().
  void MarkDirty() { onDirty_.Invoke(*this); }

 private:
  int16_t key_;
  engine::Event<IObservableProperty&> onDirty_;
};

}  // namespace Tessel::MasterServer
