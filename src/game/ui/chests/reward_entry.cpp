/*
 * Shows what one drop adds to the player's total by counting from the owned amount up to the new
 * one. SetNShow picks the labels, the start, the end and the upgrade threshold, then starts Count,
 * which advances fromVal once a frame and redraws through UpdateDisplay. Every path ends in Shown,
 * which reports to the caller; paths with nothing to count get there before SetNShow returns. The
 * bar and the upgrade note are chosen by pointing private references at widgets or clearing them.
 */
#include "game/ui/chests/reward_entry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/tools/enum_ext.h"
#include "engine/time.h"
#include "game/game_settings/item_registry.h"
#include "game/game_settings/item_settings.h"
#include "game/game_settings/sprite_registry.h"
#include "game/network/player_account.h"
#include "game/ui/text_manager.h"

namespace Vellgard {

namespace {

std::string Hex(const ui::Color& c) {
  // Clamping keeps each channel to two hex digits, so six digits and the terminator fit the
  // buffer. A channel of 0.5 gives 127.5, rounds to 128 and prints as 80.
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* object = go.Get()) object->SetActive(active);
}

}  // namespace

void RewardEntry::Hide() { SetActive(rewardBackground, false); }

void RewardEntry::SetNShow(std::function<void()> onShown, const TreasureChestFinalDrop& drop) {
  // Both progress groups start hidden, so a path that returns early leaves neither on screen; the
  // branches below turn on the one they need.
  SetActive(unitEquipProgress, false);
  SetActive(coinProgress, false);
  OnRewardShown = std::move(onShown);
  const std::int32_t amount = drop.Coins > 0 ? drop.Coins : (drop.Item ? drop.Item->ItemCount : 0);
  // At least 1, so that every count reaches its end.
  step = static_cast<float>(std::max(1, amount / 3));
  SetActive(rewardBackground, true);
  upgradeAvailable_ = nullptr;
  const auto account = PlayerAccount::Instance();
  const auto& player = account != nullptr ? account->PlayerData() : nullptr;
  auto writeName = [this](ITEM_RARITY rarity, const std::string& kind) {
    rewardRarity = rarity;
    ui::Label* label = nameText.Get();
    if (label == nullptr) return;
    label->SetText(EnumExt::NameOf(rarity) + " " + kind);
    if (const auto sprites = SpriteRegistry::Instance())
      label->color = sprites->GetRarityColor(static_cast<std::int32_t>(rarity));
  };

  if (!drop.Item.has_value()) {
    writeName(ITEM_RARITY::Common, "Resource");
    if (ui::Label* label = progressTitle.Get()) label->SetText("Your coins");
    // Without an account or funds the count starts from zero.
    fromVal = static_cast<float>(player && player->Funds ? player->Funds->Coins : 0);
    toVal = fromVal + static_cast<float>(drop.Coins);
    // A negative maximum makes UpdateDisplay print the bare number and never add the upgrade note.
    maxVal = -1;
    SetActive(coinProgress, true);
    progressText_ = coinProgressText;
    progressBar_ = nullptr;
  } else {
    const auto registry = ItemRegistry::Instance();
    const auto item = registry != nullptr ? registry->GetItem(static_cast<ITEM_TYPE>(drop.Item->ItemCategory),
                                                              drop.Item->ItemID)
                                          : nullptr;
    // An item the catalogue lacks has nothing to count (the catalogue logged it).
    if (item == nullptr) return Shown();
    const auto rarity = static_cast<ITEM_RARITY>(item->ItemSettings->Rarity());
    writeName(rarity, "Equipment");
    if (!item->ItemSettings->IsUpgradable()) return Shown();
    // Stays null when the player does not own the item yet; the count then starts at 0, the level
    // is taken as 1 and a toast announces the unlock.
    const UnlockedItemDbEntry* owned = nullptr;
    if (player != nullptr) {
      for (const auto& unlocked : player->UnlockedItems) {
        if (unlocked.ItemType == drop.Item->ItemCategory && unlocked.ItemID == drop.Item->ItemID)
          owned = &unlocked;
      }
    }
    if (owned != nullptr) {
      fromVal = static_cast<float>(owned->Count);
    } else {
      fromVal = 0;
      if (const auto toast = TextManager::Instance()) toast->Show("Unlocked!", 1, TEXT_COLOR::White);
    }
    // With 4 cards owned and 3 dropped, the count runs from 4 to 7.
    toVal = fromVal + static_cast<float>(drop.Item->ItemCount);
    const std::int32_t level = owned != nullptr ? owned->Level : 1;
    if (ui::Label* label = progressTitle.Get()) label->SetText("");
    maxVal = ItemRegistry::GetCardsNeededForUpgrade(static_cast<std::int32_t>(rarity), level);
    SetActive(unitEquipProgress, true);
    if (ui::Label* label = unitEquipLevelText.Get()) label->SetText("Lv " + std::to_string(level));
    progressText_ = unitEquipProgressText;
    progressBar_ = unitEquipProgressBar;
    // The title label doubles as the place for the upgrade note; while this reference is empty, no
    // note is written.
    if (level <= 8) upgradeAvailable_ = progressTitle;
  }
  if (amount <= 0) {
    UpdateDisplay();
    return Shown();
  }
  // A count still running from an earlier call would advance the same fromVal, so it is stopped
  // first.
  StopAllTasks();
  StartTask(Count());
}

engine::Task RewardEntry::Count() {
  counting_ = true;
  progressSpeed = DEFAULT_PROGRESS_SPEED;
  UpdateDisplay();
  while (fromVal <= toVal) {
    co_await engine::NextFrame{};
    // A drop of 90 has a step of 30, which at speed 3 adds 90 a second, so the count takes about
    // one second. The speed is read anew each frame, so SpeedUp takes effect during the count.
    fromVal += engine::Time::unscaledDeltaTime() * progressSpeed * step;
    UpdateDisplay();
  }
  Shown();
}

void RewardEntry::Shown() {
  counting_ = false;
  if (OnRewardShown) {
    // The copy keeps the callback alive if it calls SetNShow and so replaces OnRewardShown while
    // running.
    const auto action = OnRewardShown;
    action();
  }
}

void RewardEntry::UpdateDisplay() {
  // A fromVal of 3.7 with a maximum of 10 shows "3 / 10" and fills the bar to 0.3.
  const auto shown = static_cast<std::int32_t>(std::trunc(fromVal));
  if (ui::Label* label = progressText_.Get()) {
    label->SetText(maxVal > 0 ? std::to_string(shown) + " / " + std::to_string(maxVal)
                              : std::to_string(shown));
  }
  if (ui::Slider* bar = progressBar_.Get()) {
    // The comparison comes first, so a maximum of zero gives a full bar instead of a division by
    // zero.
    bar->SetValueWithoutNotify(fromVal >= static_cast<float>(maxVal)
                                   ? 1.0f
                                   : static_cast<float>(shown) / static_cast<float>(maxVal));
  }
  if (ui::Label* label = upgradeAvailable_.Get(); label != nullptr && maxVal > 0 && shown >= maxVal) {
    label->SetText(label->text() + " <color=#" + Hex(unitEquipUpgradeAvailableColor) +
                   "> upgrade available!</color>");
    // Clearing the reference makes the note a one-time addition; otherwise each later frame would
    // append it again.
    upgradeAvailable_ = nullptr;
  }
}

}  // namespace Vellgard
