#pragma once

#include "game/system/singleton.h"

namespace Vellgard {

// The receipt checker's place in a scene; the check itself runs on the root server.
class VerifyReceipt final : public Singleton<VerifyReceipt> {};

}  // namespace Vellgard
