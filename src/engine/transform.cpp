/*
 * Converts points, rotations and scales between an object's own space and the world, and edits the
 * hierarchy those conversions follow. Just the local values are stored: the world getters recurse
 * up to the root on each call, and the world setters first convert into the parent's space. The
 * tree itself lives in the game objects, as a parent pointer and owning child lists, with the
 * scene's root list holding objects without a parent.
 */
#include "engine/transform.h"

#include <algorithm>

#include "engine/console.h"
#include "engine/detail/lifecycle.h"
#include "engine/exception.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace engine {
namespace {

// An axis scaled to 0 cannot be inverted; returning 0 keeps infinities and NaN out of positions
// and scales.
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }

Vector3 Divide(Vector3 a, Vector3 b) {
  return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}

}  // namespace

// Scales, then rotates, then moves. With scale 2, position (1, 0, 0) and no rotation, (3, 0, 0)
// becomes (7, 0, 0).
Vector3 Transform::ToParent(Vector3 local) const {
  return localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
}

// Undoes ToParent in reverse order: in the same example (7 - 1) / 2 gives back 3. An axis with
// zero scale comes back as 0.
Vector3 Transform::FromParent(Vector3 parentSpace) const {
  return Divide(Quaternion::Inverse(localRotation_) * (parentSpace - localPosition_), localScale_);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p = ToParent(local);
  const Transform* up = parent();
  return up != nullptr ? up->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* up = parent();
  return FromParent(up != nullptr ? up->InverseTransformPoint(world) : world);
}

Vector3 Transform::position() const {
  const Transform* up = parent();
  return up != nullptr ? up->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
  const Transform* up = parent();
  localPosition_ = up != nullptr ? up->InverseTransformPoint(position) : position;
}

Quaternion Transform::rotation() const {
  const Transform* up = parent();
  return up != nullptr ? up->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
  const Transform* up = parent();
  // World rotation is parent * local, so the parent's inverse has to stand on the left; quaternion
  // products do not commute.
  localRotation_ = up != nullptr ? Quaternion::Inverse(up->rotation()) * rotation : rotation;
}

// Multiplies axis by axis and ignores rotation, so under a rotated parent with uneven scale it is
// an approximation.
Vector3 Transform::lossyScale() const {
  const Transform* up = parent();
  return up != nullptr ? Vector3::Scale(up->lossyScale(), localScale_) : localScale_;
}

Transform* Transform::parent() const {
  GameObject* up = gameObject().parent_;
  return up != nullptr ? up->transform_ : nullptr;
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent() != nullptr) t = t->parent();
  return const_cast<Transform*>(t);
}

// Counts the transform as a child of itself, which lets SetParent reject both kinds of cycle with
// one test.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t != nullptr; t = t->parent()) {
    if (t == &other) return true;
  }
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GameObject& self = gameObject();
  if (parent == this->parent()) return;
  // A cycle would send the walks up the parents round forever, so the hierarchy is left untouched.
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Console::Error("A game object cannot become a child of itself or of its own children", self.name());
    return;
  }
  // The world values and the active state depend on the old parents, so they are read before the
  // object is detached.
  Vector3 worldPosition = position();
  Quaternion worldRotation = rotation();
  Vector3 worldScale = lossyScale();
  bool wasActive = self.activeInHierarchy();
  Scene& scene = self.scene();

  GameObject::Place(self.Detach(), parent, scene);
  if (worldPositionStays) {
    // These setters convert through the current parent, so they must run after Place has linked
    // the new one.
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    localScale_ = parent != nullptr ? Divide(worldScale, parent->lossyScale()) : worldScale;
  }
  // Activity is inherited, so a move between an active and an inactive parent can change it
  // without the object's own flag changing.
  if (wasActive != self.activeInHierarchy()) detail::Lifecycle::RefreshTree(self);
}

std::size_t Transform::childCount() const { return gameObject().children_.size(); }

Transform& Transform::GetChild(std::size_t index) const {
  const auto& children = gameObject().children_;
  if (index >= children.size()) throw ArgumentOutOfRangeException("Transform child out of bounds");
  return *children[index]->transform_;
}

// Takes one name per round: "arm/hand" looks for "arm" among the children, then for "hand" below
// it. The first live match in sibling order is taken, with no return to a later sibling of the
// same name. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (t != nullptr && !path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (const auto& child : t->gameObject().children_) {
      if (!child->IsDestroyed() && child->name() == part) {
        next = child->transform_;
        break;
      }
    }
    t = next;
  }
  return const_cast<Transform*>(t);
}

// The index counts destroyed objects that are still in the list, unlike Find, which skips them.
std::size_t Transform::GetSiblingIndex() const {
  const GameObject& self = gameObject();
  const auto& list = self.parent_ != nullptr ? self.parent_->children_ : self.scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &self; });
  return static_cast<std::size_t>(it - list.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
  GameObject& self = gameObject();
  auto& list = self.parent_ != nullptr ? self.parent_->children_ : self.scene_->roots_;
  std::size_t from = GetSiblingIndex();
  // An index past the end means the last place. Moving A to 2 in [A, B, C] leaves [B, C] after the
  // erase, and inserting at 2 appends A.
  std::size_t to = std::min(index, list.size() - 1);
  // Ownership is taken out first, so the erase removes an empty pointer instead of deleting the
  // object.
  std::unique_ptr<GameObject> owned = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), std::move(owned));
}

void Transform::SetAsLastSibling() {
  GameObject& self = gameObject();
  const auto& list = self.parent_ != nullptr ? self.parent_->children_ : self.scene_->roots_;
  SetSiblingIndex(list.size() - 1);
}

}  // namespace engine
