/*
 * Files enabled colliders in a hash map of square grid cells, and answers circle queries and
 * trigger contacts from the cells an area covers. Register and Unregister add and remove a
 * collider, and Moved re-files it once its cell range changes. Simulate syncs moved shapes first,
 * then drops pairs that parted, tests the colliders flagged as moved against their neighbours, and
 * calls the receivers last. All of this shares one World, in which a collider's index_ is its
 * place in entries, or -1 while it is not registered.
 */
#include "engine/physics_2d.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>
#include <utility>

#include "engine/collider_2d.h"
#include "engine/console.h"
#include "engine/exception.h"
#include "engine/ref.h"
#include "engine/trigger_receiver.h"

namespace engine {
namespace {

// Both ends are inclusive. The defaults put max below min, so a loop over them runs zero times.
struct CellRange {
  int minX = 0;
  int minY = 0;
  int maxX = -1;  // empty
  int maxY = -1;
};

// The range is where the collider is filed now, which can lag behind its current bounds until
// Moved runs.
struct Entry {
  Collider2D* collider;
  CellRange cells;
};

// Weak handles, because a pair is kept between steps and either collider may be destroyed
// meanwhile.
struct Touch {
  Ref<Collider2D> a;
  Ref<Collider2D> b;
};

struct World {
  std::vector<Entry> entries;
  std::unordered_map<std::uint64_t, std::vector<Collider2D*>> cells;
  float cellSize = 4;
  std::uint32_t stamp = 0;
  std::uint64_t enableSerial = 0;
  // Pairs with a trigger that touched at the last fixed step.
  std::vector<Touch> touching;
};

World& TheWorld() {
  static World world;
  return world;
}

int CellOf(float v, float size) {
  // Rounding down, not toward zero, keeps the cells around zero equally wide: with size 4, -1
  // falls in cell -1 and 1 in cell 0.
  const float c = std::floor(v / size);
  // Far-away shapes share the outermost cells rather than overflowing.
  return static_cast<int>(std::clamp(c, -1.0e9f, 1.0e9f));
}

// The casts to 32 bits stop a negative y from spreading its sign bits over x: (1, -1) gives
// 0x00000001FFFFFFFF.
std::uint64_t CellKey(int x, int y) {
  return (std::uint64_t{static_cast<std::uint32_t>(x)} << 32) | static_cast<std::uint32_t>(y);
}

CellRange RangeOf(const Bounds2D& b, float size) {
  // Inverted or non-finite bounds cover no cell, which also keeps NaN away from the conversion to
  // int.
  if (b.min.x > b.max.x || b.min.y > b.max.y || !std::isfinite(b.min.x) || !std::isfinite(b.min.y) ||
      !std::isfinite(b.max.x) || !std::isfinite(b.max.y)) {
    return {};
  }
  return {CellOf(b.min.x, size), CellOf(b.min.y, size), CellOf(b.max.x, size), CellOf(b.max.y, size)};
}

template <class F>
void ForCells(const CellRange& r, F&& f) {
  for (int x = r.minX; x <= r.maxX; ++x) {
    for (int y = r.minY; y <= r.maxY; ++y) f(CellKey(x, y));
  }
}

void File(World& w, Entry& e) {
  e.cells = RangeOf(e.collider->bounds(), w.cellSize);
  ForCells(e.cells, [&](std::uint64_t key) { w.cells[key].push_back(e.collider); });
}

void Unfile(World& w, Entry& e) {
  // Walks the stored range, not one computed from the bounds, since the shape may already have
  // changed since it was filed.
  ForCells(e.cells, [&](std::uint64_t key) {
    auto it = w.cells.find(key);
    if (it == w.cells.end()) return;
    auto& list = it->second;
    auto found = std::find(list.begin(), list.end(), e.collider);
    // The last element fills the gap, so the order within a cell means nothing.
    if (found != list.end()) {
      *found = list.back();
      list.pop_back();
    }
    // Dropping empty cells keeps the map from growing along the path of a moving collider.
    if (list.empty()) w.cells.erase(it);
  });
  e.cells = {};
}

// A mask of 5 (binary 101) accepts layers 0 and 2. Layers outside 0 to 31 match no mask, not even
// -1, and the range test must come before the shift.
bool InMask(const Collider2D& c, int layerMask) {
  const int layer = c.gameObject().layer();
  return layer >= 0 && layer < 32 && (static_cast<std::uint32_t>(layerMask) >> layer & 1u) != 0;
}

// Calls f once per shared cell, so a collider spanning several cells can come up repeatedly. The
// new stamp lets callers mark the ones they have seen. f must not change the grid or start another
// ForNear, which would advance the stamp.
template <class F>
void ForNear(World& w, const Bounds2D& area, F&& f) {
  ++w.stamp;
  ForCells(RangeOf(area, w.cellSize), [&](std::uint64_t key) {
    auto it = w.cells.find(key);
    if (it == w.cells.end()) return;
    for (Collider2D* c : it->second) f(*c);
  });
}

void Deliver(Collider2D& to, Collider2D& other) {
  GameObject& go = to.gameObject();
  // The count is read again on each pass because a receiver may add or remove components.
  for (std::size_t i = 0; i < go.componentCount(); ++i) {
    Component& c = go.GetComponentAt(i);
    if (c.IsDestroyed()) continue;
    if (auto* receiver = dynamic_cast<TriggerReceiver*>(&c)) {
      try {
        receiver->OnTriggerEnter2D(other);
      } catch (...) {
        // Logging here lets the remaining receivers still get the event after one throws.
        Console::LogException(*Exception::FromCurrent(), go.name());
      }
    }
  }
}

}  // namespace

void Physics2D::Register(Collider2D& collider) {
  World& w = TheWorld();
  // Registering twice changes nothing.
  if (collider.index_ >= 0) return;
  collider.index_ = static_cast<int>(w.entries.size());
  // Enabling again gives a new, higher serial, which puts the collider later among equal distances
  // in OverlapCircle.
  collider.enableSerial_ = ++w.enableSerial;
  // Counts as moved so that the next Simulate tests it even if it stands still.
  collider.moved_ = true;
  w.entries.push_back({&collider, {}});
  File(w, w.entries.back());
}

void Physics2D::Unregister(Collider2D& collider) {
  World& w = TheWorld();
  if (collider.index_ < 0) return;
  const auto index = static_cast<std::size_t>(collider.index_);
  // Must run while the entry still holds its cells, before it is overwritten or popped.
  Unfile(w, w.entries[index]);
  // The last entry takes the freed place and its index_ follows; otherwise its later calls would
  // reach the wrong entry.
  if (index + 1 != w.entries.size()) {
    w.entries[index] = w.entries.back();
    w.entries[index].collider->index_ = static_cast<int>(index);
  }
  w.entries.pop_back();
  collider.index_ = -1;
}

void Physics2D::Moved(Collider2D& collider) {
  World& w = TheWorld();
  if (collider.index_ < 0) return;
  Entry& e = w.entries[static_cast<std::size_t>(collider.index_)];
  const CellRange now = RangeOf(collider.bounds(), w.cellSize);
  // Set before the early return, because a move inside the same cells can still start a contact.
  collider.moved_ = true;
  if (now.minX == e.cells.minX && now.minY == e.cells.minY && now.maxX == e.cells.maxX &&
      now.maxY == e.cells.maxY) {
    return;
  }
  Unfile(w, e);
  File(w, e);
}

std::vector<Collider2D*> Physics2D::OverlapCircle(Vector2 centre, float radius, int layerMask,
                                                  std::size_t maxResults) {
  World& w = TheWorld();
  struct Hit {
    float distanceSq;
    std::uint64_t serial;
    Collider2D* collider;
  };
  std::vector<Hit> hits;
  // Written as a negation so that a NaN radius is refused too. A radius of 0 is a point query.
  if (maxResults == 0 || !(radius >= 0)) return {};
  const Bounds2D area{{centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius}};
  // ForNear advances the stamp as it starts, so this is the value it will use.
  const std::uint32_t stamp = w.stamp + 1;
  ForNear(w, area, [&](Collider2D& c) {
    if (c.queryStamp_ == stamp) return;
    c.queryStamp_ = stamp;
    if (!InMask(c, layerMask)) return;
    const float d = (c.ClosestPoint(centre) - centre).sqrMagnitude();
    // The cell search is only a coarse filter; this is the exact test. Touching counts: with
    // radius 2, a closest point 2 away gives 4 <= 4.
    if (d <= radius * radius) hits.push_back({d, c.enableSerial_, &c});
  });
  // Sorting comes before the cut to maxResults, since the cells are not visited in order of
  // distance.
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    return a.distanceSq != b.distanceSq ? a.distanceSq < b.distanceSq : a.serial < b.serial;
  });
  std::vector<Collider2D*> found;
  found.reserve(std::min(maxResults, hits.size()));
  for (const Hit& h : hits) {
    if (found.size() == maxResults) break;
    found.push_back(h.collider);
  }
  return found;
}

Vector2 Physics2D::ClosestPoint(Vector2 position, const Collider2D& collider) {
  return collider.ClosestPoint(position);
}

void Physics2D::SyncTransforms() {
  for (Entry& e : TheWorld().entries) {
    Collider2D& c = *e.collider;
    if (!c.TransformMoved()) continue;
    c.UpdateShape();
    Moved(c);
  }
}

// Receivers hear of a pair once, when it starts touching; it must part in some step before it can
// be reported again.
void Physics2D::Simulate() {
  World& w = TheWorld();
  SyncTransforms();
  // Pairs that still touch stay; the others may enter again later.
  std::erase_if(w.touching, [](const Touch& t) {
    const Collider2D* a = t.a.Get();
    const Collider2D* b = t.b.Get();
    return a == nullptr || b == nullptr || a->index_ < 0 || b->index_ < 0 || !a->Overlaps(*b);
  });
  std::set<std::pair<std::uint64_t, std::uint64_t>> known;
  // Ordering the two keys makes (a, b) and (b, a) the same pair.
  auto keyOf = [](const Collider2D& a, const Collider2D& b) {
    const std::uint64_t ka = Ref<const Collider2D>(&a).Key();
    const std::uint64_t kb = Ref<const Collider2D>(&b).Key();
    return std::make_pair(std::min(ka, kb), std::max(ka, kb));
  };
  // The erase above left only live pairs, so these dereferences do not throw.
  for (const Touch& t : w.touching) known.insert(keyOf(*t.a, *t.b));
  // Only colliders that moved or were just enabled can start touching something.
  std::vector<Touch> entered;
  for (const Entry& e : w.entries) {
    Collider2D& c = *e.collider;
    if (!c.moved_) continue;
    c.moved_ = false;
    ForNear(w, c.bounds(), [&](Collider2D& other) {
      if (&other == &c || other.queryStamp_ == w.stamp) return;
      other.queryStamp_ = w.stamp;
      if (!c.isTrigger() && !other.isTrigger()) return;
      // When both colliders moved, the pair comes up twice, and the failed insert drops the
      // second.
      if (!c.Overlaps(other) || !known.insert(keyOf(c, other)).second) return;
      entered.push_back({&c, &other});
    });
  }
  // Receivers run after the loops over entries and cells, because they may enable, disable or
  // destroy colliders. For the same reason both handles are checked again before each delivery.
  for (const Touch& t : entered) {
    w.touching.push_back(t);
    if (Collider2D* a = t.a.Get(); a != nullptr && t.b.Get() != nullptr) Deliver(*a, *t.b);
    if (Collider2D* b = t.b.Get(); b != nullptr && t.a.Get() != nullptr) Deliver(*b, *t.a);
  }
}

void Physics2D::SetCellSize(float size) {
  if (!(size > 0)) throw ArgumentOutOfRangeException("The cell size must be above 0. (Parameter 'size')");
  World& w = TheWorld();
  // Unfile uses stored cell numbers, so it does not depend on the cell size; File needs the new
  // one.
  for (Entry& e : w.entries) Unfile(w, e);
  w.cellSize = size;
  for (Entry& e : w.entries) File(w, e);
}

float Physics2D::cellSize() { return TheWorld().cellSize; }

std::size_t Physics2D::colliderCount() { return TheWorld().entries.size(); }

void Physics2D::Reset() {
  World& w = TheWorld();
  // Marks the colliders as unregistered, so a later Unregister returns early instead of indexing
  // the emptied list.
  for (Entry& e : w.entries) e.collider->index_ = -1;
  w = World();
}

}  // namespace engine
