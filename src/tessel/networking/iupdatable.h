/*
 * Interface with a single Update call, destructible through a base pointer.
 */
#pragma once

namespace Tessel::Networking {

class IUpdatable {
 public:
  virtual ~IUpdatable() = default;
  virtual void Update() = 0;
};

}  // namespace Tessel::Networking
