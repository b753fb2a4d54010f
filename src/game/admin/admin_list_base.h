#pragma once

#include "engine/ref.h"
#include "game/admin/admin_table_screen.h"
#include "game/system/singleton.h"

namespace Vellgard {

// Base of the administrator's log lists, one instance per list type.
template <class T>
class AdminListBase : public Singleton<T> {
 public:
  engine::Ref<AdminTableScreen> tableScreen;
};

}  // namespace Vellgard
