/*
 * Declares interfaces that hold nothing but a virtual destructor, so each serves as a distinct
 * type by which a store can be referred to.
 */
#pragma once

namespace Tessel::MasterServer {

// Stores of the server tier whose operations live with the servers.
class IClickLogDatabase {
 public:
  // Lets an implementation be destroyed through a pointer to its interface, as do the destructors
  // below.
  virtual ~IClickLogDatabase() = default;
};
class IFeedbackDatabase {
 public:
  virtual ~IFeedbackDatabase() = default;
};
class IGameDatabase {
 public:
  virtual ~IGameDatabase() = default;
};
class ILoginDatabase {
 public:
  virtual ~ILoginDatabase() = default;
};
class IOnlinePlayerDatabase {
 public:
  virtual ~IOnlinePlayerDatabase() = default;
};
class IPlayerDatabase {
 public:
  virtual ~IPlayerDatabase() = default;
};
class IPurchaseDatabase {
 public:
  virtual ~IPurchaseDatabase() = default;
};
class IQuestDatabase {
 public:
  virtual ~IQuestDatabase() = default;
};
class ISpendingDatabase {
 public:
  virtual ~ISpendingDatabase() = default;
};

}  // namespace Tessel::MasterServer
