/*
 * Holds the chosen index and builds the open list from temporary objects on the root canvas. Show
 * creates a blocker over the canvas and then a list with one button row per option. Pressing the
 * blocker or a row calls Hide, and a row then calls SetValue. Both setters go through Apply, which
 * clamps, refreshes the caption and may notify. The list_ reference doubles as the open flag.
 */
#include "ui/dropdown.h"

#include <algorithm>

#include "engine/object_map.h"
#include "engine/objects.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/image.h"
#include "ui/rect_transform.h"

namespace ui {

void Dropdown::SetValue(int value) { Apply(value, true); }

void Dropdown::SetValueWithoutNotify(int value) { Apply(value, false); }

void Dropdown::Apply(int value, bool notify) {
  // With three options, 7 becomes 2 and -1 becomes 0. No options is a separate case because
  // std::clamp needs its low bound not above its high one.
  const int clamped = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
  const bool changed = clamped != value_;
  value_ = clamped;
  RefreshShownValue();
  // Raised last, so listeners already find the new value and caption in place.
  if (changed && notify) onValueChanged.Invoke(value_);
}

// value_ indexes options without a check here, so it must be brought into range before this is
// called.
void Dropdown::RefreshShownValue() {
  if (Label* caption = captionText.Get()) {
    caption->SetText(options.empty() ? std::string() : options[static_cast<std::size_t>(value_)].text);
  }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options.push_back({t, {}});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  if (IsExpanded()) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::Show() {
  if (IsExpanded() || options.empty()) return;
  auto* own = GetComponent<RectTransform>();
  Canvas* canvas = own != nullptr ? own->RootCanvas() : nullptr;
  if (canvas == nullptr) return;
  const Rect at = own->WorldRect();
  // The blocker and rows sit under the canvas, not under this dropdown, so their handlers hold a
  // reference they can test instead of a plain this.
  engine::Ref<Dropdown> self(this);

  // A see-through cover of the whole canvas: a press outside the list closes it.
  auto& blocker = CreateUiObject("Dropdown Blocker", &canvas->gameObject());
  blocker.GetComponent<RectTransform>()->Stretch();
  blocker.AddComponent<Image>().color = Color::Clear();
  blocker.AddComponent<Button>().onClick.AddPermanent([self] {
    if (self != nullptr) self->Hide();
  });

  // Made after the blocker so that, as the later sibling, it draws above it and takes hits first.
  auto& list = CreateUiObject("Dropdown List", &canvas->gameObject());
  auto& listRect = *list.GetComponent<RectTransform>();
  const float height = itemHeight * static_cast<float>(options.size());
  // Anchored to the canvas's bottom left with the pivot at its own top left, the list hangs down
  // from the dropdown's lower edge.
  listRect.anchorMin = listRect.anchorMax = {0, 0};
  listRect.pivot = {0, 1};
  listRect.anchoredPosition = {at.x, at.y};
  listRect.sizeDelta = {at.width, height};
  auto& background = list.AddComponent<Image>();
  background.sprite = listSprite;
  background.type = Image::Type::Sliced;

  for (std::size_t i = 0; i < options.size(); ++i) {
    auto& item = CreateUiObject("Item " + std::to_string(i) + ": " + options[i].text, &list);
    auto& itemRect = *item.GetComponent<RectTransform>();
    itemRect.anchorMin = {0, 1};
    itemRect.anchorMax = {1, 1};
    itemRect.pivot = {0.5f, 1};
    // Offsets run down from the list's top: with itemHeight 60, row 2 starts at -120.
    itemRect.anchoredPosition = {0, -itemHeight * static_cast<float>(i)};
    itemRect.sizeDelta = {0, itemHeight};
    // Hit tests look only at graphics, so a row needs an image even when it is clear; the current
    // choice gets a faint white tint.
    auto& hit = item.AddComponent<Image>();
    hit.color = i == static_cast<std::size_t>(value_) ? Color{1, 1, 1, 0.15f} : Color::Clear();
    const int index = static_cast<int>(i);
    auto& button = item.AddComponent<Button>();
    button.targetGraphic = engine::Ref<Graphic>(&hit);
    button.onClick.AddPermanent([self, index] {
      if (self == nullptr) return;
      // Closing first lets an onValueChanged listener see the list closed, and even open it again.
      self->Hide();
      self->SetValue(index);
    });
    auto& labelObject = CreateUiObject("Label", &item);
    labelObject.GetComponent<RectTransform>()->Stretch();
    auto& label = labelObject.AddComponent<Label>();
    label.SetPlainText(options[i].text);
    if (Label* caption = captionText.Get()) {
      label.fontSize = caption->fontSize;
      label.color = caption->color;
    }
  }
  blocker_ = engine::Ref<engine::GameObject>(&blocker);
  list_ = engine::Ref<engine::GameObject>(&list);
}

void Dropdown::Hide() {
  for (auto* ref : {&list_, &blocker_}) {
    if (engine::GameObject* go = ref->Get()) {
      // Deactivating stops drawing and hits at once, whenever the destruction itself takes place.
      go->SetActive(false);
      engine::Destroy(go);
    }
    *ref = nullptr;
  }
}

void Dropdown::RemapReferences(const engine::ObjectMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(captionText);
  // Dropped rather than remapped, so this object counts as closed and its Hide cannot destroy a
  // list that belongs to another dropdown.
  list_ = nullptr;
  blocker_ = nullptr;
}

}  // namespace ui
