#pragma once

#include <cstdint>

#include "engine/game_object.h"
#include "engine/object_map.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "game/services/i_ui_sounds.h"
#include "game/system/singleton.h"
#include "game/ui/back_key_stack.h"
#include "game/ui/on_click.h"
#include "ui/button.h"

namespace Vellgard {

// A screen panel that opens and closes: a single-instance component that shows itself by
// activating its content object. While a closable panel is shown, its Hide stands on the
// back-key stack, once per show.
template <class T>
class PanelSingleton : public Singleton<T> {
 public:
  // Shown while active; by default the first child of the panel's object (ResetToDefaults).
  engine::Ref<engine::GameObject> content;
  engine::Ref<ui::Button> closeButton;

  // Whether the content is active by its own flag (its parents do not count).
  bool IsVisible() const {
    const engine::GameObject* go = content.Get();
    return go != nullptr && go->activeSelf();
  }
  bool IsClosable() const { return isClosable_; }
  void SetIsClosable(bool closable) { isClosable_ = closable; }

  virtual void Show(bool b) {
    engine::GameObject* go = content.Get();
    if (go == nullptr) {
      BackKeyStack::RemoveEarliest(PanelKey());
      return;
    }
    go->SetActive(b);
    if (!isClosable_) return;
    if (b) {
      engine::Ref<T> self(static_cast<T*>(this));
      const auto key = PanelKey();
      BackKeyStack::Push({key, [self, key] {
                            if (T* panel = self.Get()) {
                              panel->Hide();
                            } else {
                              BackKeyStack::RemoveEarliest(key);
                            }
                          }});
    } else {
      BackKeyStack::RemoveEarliest(PanelKey());
    }
  }
  void Hide() { Show(false); }
  void Toggle() {
    const engine::GameObject* go = content.Get();
    Show(!(go != nullptr && go->activeSelf()));
  }
  virtual void OnClickClose() {
    UiSounds::Get().PlayUIClick(false);
    Show(false);
  }

  // The scene editor's default when the component is added: the first child is the content.
  void ResetToDefaults() {
    auto& t = this->transform();
    content = t.childCount() > 0 ? engine::Ref<engine::GameObject>(&t.GetChild(0).gameObject()) : nullptr;
  }

  // The panel's identity on the back-key stack.
  std::uint64_t PanelKey() const { return (std::uint64_t{this->slot()} << 32) | this->generation(); }

 protected:
  void Awake() override {
    OnClick(closeButton, static_cast<T*>(this), &T::OnClickClose);
  }
  void RemapReferences(const engine::ObjectMap& map) override {
    map.Remap(content);
    map.Remap(closeButton);
  }

 private:
  bool isClosable_ = true;
};

}  // namespace Vellgard
