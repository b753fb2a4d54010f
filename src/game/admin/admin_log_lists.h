/*
 * Declares one list type per kind of record, each passing itself to AdminListBase so that it gets
 * a singleton base of its own.
 */
#pragma once

#include "game/admin/admin_list_base.h"

namespace Vellgard {

// The administrator's lists of stored logs and players.
class AdminLoginLogs final : public AdminListBase<AdminLoginLogs> {};
// These types add no members: the type alone tells the lists apart, and the table reference comes
// from the base.
class AdminPlayerList final : public AdminListBase<AdminPlayerList> {};
class AdminPurchaseLogs final : public AdminListBase<AdminPurchaseLogs> {};
class AdminGameLogs final : public AdminListBase<AdminGameLogs> {};
class AdminSpendingLogs final : public AdminListBase<AdminSpendingLogs> {};
class AdminFeedbackLogs final : public AdminListBase<AdminFeedbackLogs> {};
class AdminQuestLogs final : public AdminListBase<AdminQuestLogs> {};
class AdminOnlinePlayerLogs final : public AdminListBase<AdminOnlinePlayerLogs> {};
class AdminClickLogs final : public AdminListBase<AdminClickLogs> {};

}  // namespace Vellgard
