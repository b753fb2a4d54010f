/*
 * Shows the loaded account's name, kills and coins on a label and repeats the name on the console;
 * without an account or player data it changes nothing.
 */
#include "game/client/character_placeholder.h"

#include "engine/console.h"
#include "game/network/data_packets/player_db_entry.h"
#include "game/network/player_account.h"
#include "ui/label.h"

namespace Vellgard {

void CharacterPlaceholder::Show(bool show) {
  if (!show) return;
  auto* account = PlayerAccount::Instance().Get();
  if (account == nullptr || !account->PlayerData()) return;
  const auto& player = *account->PlayerData();
  // A player without a name gets the default one here, and missing Funds count as 0 coins.
  const std::string text = "logged in as " + player.Name.value_or(PlayerDbEntry::DEFAULT_PLAYER_NAME) +
                           "\nkills " + std::to_string(player.Kills) + "   coins " +
                           std::to_string(player.Funds ? player.Funds->Coins : 0);
  if (auto* label = label_.Get()) label->SetText(text);
  // Said on the console whatever the log settings, so a run can be checked from outside.
  const bool was = engine::Console::Enabled();
  engine::Console::SetEnabled(true);
  engine::Console::Info("Character screen: logged in as " + player.Name.value_or(""));
  // Restores the setting saved above, so forcing this one line out does not leave the console
  // switched on.
  engine::Console::SetEnabled(was);
}

}  // namespace Vellgard
