#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/exception.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace Tessel::Utils {

// One row per data element under a layout container, made from a template row and reused
// from one fill to the next: rows are made on demand and never destroyed; surplus rows hide.
// Row 0 is the template itself. With TRow void the row's component type is chosen per call
// (or the row object itself is handed over); with a TRow every call uses that component.
template <class TData, class TRow = void>
class GenericUIList {
 public:
  GenericUIList(engine::GameObject& templateObject, engine::Transform& list)
      : list_(&list), template_(&templateObject) {
    templateObject.SetActive(false);
    items_.emplace_back(&templateObject);
  }

  // T is engine::GameObject for the row object itself, otherwise a component type of the row.
  template <class T = TRow>
  requires(!std::is_void_v<T>) void Generate(
      const std::vector<TData>& data,
      std::type_identity_t<std::function<void(const TData&, T&)>> transformer) {
    std::size_t index = 0;
    for (const TData& element : data) {
      if (index >= items_.size()) {
        // A copy of the shown template stays hidden until its own transformer has run.
        engine::GameObject& copy = engine::Instantiate(*template_, list_.Get());
        copy.SetActive(false);
        items_.emplace_back(&copy);
      }
      engine::GameObject& row = *items_[index];
      transformer(element, RowAs<T>(row));
      row.SetActive(true);
      ++index;
    }
    for (; index < items_.size(); ++index) items_[index]->SetActive(false);
  }

  // Every row, hidden ones and the template included, in list order.
  template <class T = TRow>
  requires(!std::is_void_v<T>) void Iterate(std::type_identity_t<std::function<void(T&)>> action) const {
    for (const auto& row : items_) action(RowAs<T>(*row));
  }

  // The first row component meeting the condition, hidden rows included, or null.
  template <class T = TRow>
  requires(!std::is_void_v<T>) T* FindObject(std::type_identity_t<std::function<bool(T&)>> condition) const {
    for (const auto& row : items_) {
      T& candidate = RowAs<T>(*row);
      if (condition(candidate)) return &candidate;
    }
    return nullptr;
  }

  template <class T = TRow>
  requires(!std::is_void_v<T> && std::is_same_v<T, TRow>) T* FindComponent(
      std::type_identity_t<std::function<bool(T&)>> condition) const {
    return FindObject<T>(condition);
  }

  // The row object at the index. Outside the list: an error without a row type, null with one.
  engine::GameObject* GetObjectAt(std::size_t index) const {
    if (index < items_.size()) return items_[index].Get();
    if constexpr (std::is_void_v<TRow>)
      throw engine::ArgumentOutOfRangeException(
          "Index was out of range. Must be non-negative and less than the size of the collection. (Parameter "
          "'index')");
    return nullptr;
  }

  std::size_t Count() const { return items_.size(); }

 private:
  template <class T>
  static T& RowAs(engine::GameObject& row) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      return row;
    } else {
      T* component = row.GetComponent<T>();
      if (component == nullptr)
        throw engine::NullReferenceException("The row has no component of the requested type");
      return *component;
    }
  }

  engine::Ref<engine::Transform> list_;
  engine::Ref<engine::GameObject> template_;
  std::vector<engine::Ref<engine::GameObject>> items_;
};

}  // namespace Tessel::Utils
