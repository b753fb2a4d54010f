/*
 * Moves each floating text between two lists. AddText puts it in entries, Update advances it
 * there, and the callback given to SetNShow brings it through RemoveEntry back to pool.
 */
#include "game/ui/match/in_game_text_manager.h"

#include <algorithm>

#include "engine/object_map.h"
#include "engine/objects.h"
#include "engine/time.h"

namespace Vellgard {

void InGameTextManager::AddText(const std::string& text, ui::Color color) {
  InGameTextEntryNew* entry = nullptr;
  // Refs whose entry is gone are dropped until a live one turns up or the pool is empty.
  while (entry == nullptr && !pool.empty()) {
    entry = pool.front().Get();
    pool.erase(pool.begin());
  }
  if (entry == nullptr) {
    const InGameTextEntryNew* original = entryTemplate.Get();
    if (original == nullptr) return;
    engine::GameObject* parent = entryParent.Get();
    auto& copy = engine::Instantiate(*original, parent != nullptr ? &parent->transform() : &transform());
    copy.gameObject().SetActive(true);
    entry = &copy;
  }
  engine::Ref<InGameTextManager> self(this);
  // Holds a Ref to the manager, so an entry that outlives it expires without calling anything.
  entry->SetNShow(text, DEFAULT_TEXT_TIME_TO_LIVE, color, [self](InGameTextEntryNew& expired) {
    if (InGameTextManager* manager = self.Get()) manager->OnTextEntryExpired(expired);
  });
  entries.emplace_back(entry);
}

void InGameTextManager::OnTextEntryExpired(InGameTextEntryNew& entry) { RemoveEntry(entry); }

void InGameTextManager::RemoveEntry(InGameTextEntryNew& entry) {
  entry.ResetText();
  pool.emplace_back(&entry);
  // Matches by address, and this changes entries during an update, which is why Update walks a
  // copy.
  std::erase_if(entries, [&](const engine::Ref<InGameTextEntryNew>& e) { return e.Get() == &entry; });
}

void InGameTextManager::Update() {
  const float dt = engine::Time::deltaTime();
  // An entry that expires leaves the list; walk a copy so every live one advances.
  const auto live = entries;
  for (const auto& ref : live) {
    if (InGameTextEntryNew* entry = ref.Get()) entry->OnUpdate(dt);
  }
}

void InGameTextManager::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(entryTemplate);
  map.Remap(entryParent);
}

}  // namespace Vellgard
