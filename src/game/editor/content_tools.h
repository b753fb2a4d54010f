#pragma once

#include "engine/behaviour.h"

namespace Vellgard {

// Authoring tools of the content editor; in the client they hold nothing.
class BlueprintCreator final : public engine::Behaviour {};
class WeaponBPCreator final : public engine::Behaviour {};
class ItemCreator final : public engine::Behaviour {};
class ItemDataParser final : public engine::Behaviour {};
class ChallengeDataParser final : public engine::Behaviour {};
class InvalidIFDEF1 final : public engine::Behaviour {};

}  // namespace Vellgard
