/*
 * Plays a controller's states on an object: each update moves time_ forward, fires the events
 * passed, takes at most one transition and writes the sampled curves. state_ indexes the
 * controller's states and values_ runs parallel to its parameters, so Reset rebuilds both when the
 * controller changes. Event handlers may change what plays in the middle of an update. Reset, Play
 * and EnterState therefore bump serial_, FireEvents compares it after each event, and a false
 * result ends the update before stale state is used. The objects a clip drives are looked up once
 * and cached until Rebind or Reset.
 */
#include "engine/animator.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/console.h"
#include "engine/exception.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"

namespace engine {
namespace {

bool IsTransformProperty(AnimatedProperty kind) {
  switch (kind) {
    case AnimatedProperty::PositionX:
    case AnimatedProperty::PositionY:
    case AnimatedProperty::PositionZ:
    case AnimatedProperty::Rotation:
    case AnimatedProperty::ScaleX:
    case AnimatedProperty::ScaleY:
      return true;
    default:
      return false;
  }
}

bool IsColorProperty(AnimatedProperty kind) {
  return kind == AnimatedProperty::ColorR || kind == AnimatedProperty::ColorG ||
         kind == AnimatedProperty::ColorB || kind == AnimatedProperty::ColorA;
}

// Starts from the current position and scale so that writing one axis leaves the others as they
// are. The position cases break to the shared setter at the end, while rotation and scale write
// and return.
void WriteTransform(Transform& t, AnimatedProperty kind, float v) {
  Vector3 p = t.localPosition();
  Vector3 s = t.localScale();
  switch (kind) {
    case AnimatedProperty::PositionX:
      p.x = v;
      break;
    case AnimatedProperty::PositionY:
      p.y = v;
      break;
    case AnimatedProperty::PositionZ:
      p.z = v;
      break;
    case AnimatedProperty::Rotation:
      t.SetLocalRotation(Quaternion::Euler(0, 0, v));
      return;
    case AnimatedProperty::ScaleX:
      s.x = v;
      t.SetLocalScale(s);
      return;
    case AnimatedProperty::ScaleY:
      s.y = v;
      t.SetLocalScale(s);
      return;
    default:
      return;
  }
  t.SetLocalPosition(p);
}

void WriteColor(SpriteRenderer& r, AnimatedProperty kind, float v) {
  Color c = r.color();
  if (kind == AnimatedProperty::ColorR) c.r = v;
  if (kind == AnimatedProperty::ColorG) c.g = v;
  if (kind == AnimatedProperty::ColorB) c.b = v;
  if (kind == AnimatedProperty::ColorA) c.a = v;
  r.SetColor(c);
}

// Unhandled event names already reported, for the whole run.
std::set<std::string>& ReportedEvents() {
  static std::set<std::string> reported;
  return reported;
}

}  // namespace

// The override controller is cloned so that later Set calls on one animator's overrides do not
// reach the other. bindings_ is left out because it refers to the source's objects; the copy
// builds its own at its first sample.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      controller_(other.controller_),
      overrides_(other.overrides_ ? std::make_shared<AnimatorOverrideController>(*other.overrides_)
                                  : nullptr),
      values_(other.values_),
      updateMode_(other.updateMode_),
      speed_(other.speed_),
      state_(other.state_),
      time_(other.time_),
      entered_(other.entered_) {}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  overrides_.reset();
  Reset();
}

void Animator::SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides) {
  if (!overrides) throw ArgumentNullException("Value cannot be null. (Parameter 'overrides')");
  // Compared before controller_ is overwritten. When it is the same, serial_ stays too, so an
  // event loop already running finishes with the clip it holds, and the new clip shows at the next
  // sample.
  const bool same = overrides->runtimeAnimatorController() == controller_;
  controller_ = overrides->runtimeAnimatorController();
  overrides_ = std::move(overrides);
  if (!same) Reset();
}

void Animator::Reset() {
  values_.clear();
  bindings_.clear();
  warnedParameters_.clear();
  state_ = 0;
  time_ = 0;
  entered_ = false;
  // Bumped before the early return, so that a handler that removes the controller also ends the
  // event loop that called it.
  ++serial_;
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
  state_ = controller_->defaultState;
}

// With 0 as the first argument, NaN also ends up as 0, since comparisons with NaN are false.
void Animator::SetSpeed(float speed) { speed_ = std::max(0.0f, speed); }

// An index returned here fits both the controller's parameters and values_, because Reset adds one
// value per parameter in the same order. Callers must check for -1, which comes back after the
// warning.
int Animator::ParameterIndex(int hash, AnimatorParameterType type) const {
  if (controller_) {
    const int i = controller_->FindParameter(hash);
    if (i >= 0 && controller_->parameters[i].type == type) return i;
  }
  WarnParameter(hash);
  return -1;
}

// Looks the hash up again to tell an unknown name from a wrong type. The list is per animator and
// emptied by Reset, so a new controller can warn about the same hash again.
void Animator::WarnParameter(int hash) const {
  if (std::find(warnedParameters_.begin(), warnedParameters_.end(), hash) != warnedParameters_.end()) return;
  warnedParameters_.push_back(hash);
  const int i = controller_ ? controller_->FindParameter(hash) : -1;
  Console::Warning(i < 0 ? "Animator: no parameter with hash " + std::to_string(hash)
                         : "Animator: parameter \"" + controller_->parameters[i].name + "\" has another type",
                   gameObject().name());
}

void Animator::SetBool(int hash, bool value) {
  if (int i = ParameterIndex(hash, AnimatorParameterType::Bool); i >= 0) values_[i] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(int hash) const {
  const int i = ParameterIndex(hash, AnimatorParameterType::Bool);
  return i >= 0 && values_[i] != 0;
}
void Animator::SetFloat(int hash, float value) {
  if (int i = ParameterIndex(hash, AnimatorParameterType::Float); i >= 0) values_[i] = value;
}
float Animator::GetFloat(int hash) const {
  const int i = ParameterIndex(hash, AnimatorParameterType::Float);
  return i >= 0 ? values_[i] : 0.0f;
}
void Animator::SetInteger(int hash, int value) {
  // Integers share the float storage, which holds whole numbers exactly up to 16777216.
  if (int i = ParameterIndex(hash, AnimatorParameterType::Int); i >= 0)
    values_[i] = static_cast<float>(value);
}
int Animator::GetInteger(int hash) const {
  const int i = ParameterIndex(hash, AnimatorParameterType::Int);
  return i >= 0 ? static_cast<int>(values_[i]) : 0;
}
void Animator::SetTrigger(int hash) {
  // Stays 1 until a transition with a condition on it is taken, ResetTrigger is called or Reset
  // restores the default.
  if (int i = ParameterIndex(hash, AnimatorParameterType::Trigger); i >= 0) values_[i] = 1;
}
void Animator::ResetTrigger(int hash) {
  if (int i = ParameterIndex(hash, AnimatorParameterType::Trigger); i >= 0) values_[i] = 0;
}

const AnimatorState* Animator::currentState() const {
  if (!controller_ || controller_->states.empty()) return nullptr;
  return &controller_->states[state_];
}

bool Animator::IsInState(std::string_view stateName) const {
  const AnimatorState* s = currentState();
  return s != nullptr && s->name == stateName;
}

// Needs a current state, so callers check currentState() first. The reference points into the
// controller or the override list; code that runs handlers or hooks must copy it, as those may
// replace either.
const std::shared_ptr<const AnimationClip>& Animator::CurrentClipPtr() const {
  const std::shared_ptr<const AnimationClip>& clip = controller_->states[state_].clip;
  return overrides_ ? overrides_->Resolve(clip) : clip;
}

const AnimationClip* Animator::currentClip() const {
  return currentState() ? CurrentClipPtr().get() : nullptr;
}

float Animator::normalizedTime() const {
  const AnimationClip* clip = currentClip();
  // time_ is not wrapped or held at the end, so 3 seconds in a 2 second clip give 1.5 whether or
  // not it loops.
  return clip != nullptr ? time_ / clip->length : 0.0f;
}

void Animator::Play(std::string_view stateName) {
  const int i = controller_ ? controller_->FindState(AnimatorController::StringToHash(stateName)) : -1;
  if (i < 0) {
    Console::Warning("Animator.Play: no state \"" + std::string(stateName) + "\"", gameObject().name());
    return;
  }
  state_ = i;
  time_ = 0;
  // Leaves the entering to the next Update, which then fires the events at time 0. Playing the
  // current state restarts it the same way.
  entered_ = false;
  ++serial_;
}

void Animator::Update() {
  if (updateMode_ == UpdateMode::Normal) Update(Time::deltaTime());
}

void Animator::Update(float deltaTime) {
  if (currentState() == nullptr) return;
  // A state set by Play or Reset is entered here and then advances in this same update. Its events
  // at 0 do not fire twice, because the next range starts just after 0.
  if (!entered_ && !EnterState(state_)) return;
  const float from = time_;
  time_ += std::max(0.0f, deltaTime) * speed_ * controller_->states[state_].speed;
  if (!FireEvents(from, time_)) return;
  if (const AnimatorTransition* t = FindTransition()) {
    // Only the triggers this transition tests are used up; others stay set. This must come before
    // EnterState, whose handlers may replace the controller that t points into.
    for (const AnimatorCondition& c : t->conditions) {
      if (controller_->parameters[c.parameter].type == AnimatorParameterType::Trigger)
        values_[c.parameter] = 0;
    }
    // Time left over from the old state is not carried across: the target is sampled at 0 in this
    // update.
    if (!EnterState(t->to)) return;
  }
  Sample();
}

bool Animator::EnterState(int state) {
  state_ = state;
  time_ = 0;
  entered_ = true;
  ++serial_;
  // Starting below zero puts events at exactly 0 inside the range (-1, 0].
  return FireEvents(-1.0f, 0.0f);
}

bool Animator::FireEvents(float from, float to) {
  // Copies: a handler may swap the controller or override the clip.
  const std::shared_ptr<const AnimationClip> clip = CurrentClipPtr();
  if (clip->events.empty() || to <= from) return true;
  const std::uint64_t serial = serial_;
  // Looping clips repeat their events every pass; the passes touched by (from, to].
  const float length = clip->length;
  int firstPass = 0;
  int lastPass = 0;
  if (clip->loop) {
    // With a length of 2 and an event at 0.5, going from 1.5 to 4.6 touches passes 0 to 2. The
    // event falls at 0.5, 2.5 and 4.5, and the last two fire. The max keeps the -1 used on
    // entering from giving a negative pass.
    firstPass = std::max(0, static_cast<int>(std::floor(from / length)));
    lastPass = static_cast<int>(std::floor(to / length));
  }
  for (int pass = firstPass; pass <= lastPass; ++pass) {
    for (const AnimationEvent& e : clip->events) {
      const float at = static_cast<float>(pass) * length + e.time;
      if (at <= from || at > to) continue;
      FireEvent(e);
      // The remaining events belong to a state that no longer plays, so they are dropped.
      if (serial_ != serial) return false;
    }
  }
  return true;
}

void Animator::FireEvent(const AnimationEvent& event) {
  bool handled = false;
  // By index: a handler may add components.
  for (std::size_t i = 0; i < gameObject().componentCount(); ++i) {
    Component& c = gameObject().GetComponentAt(i);
    if (c.IsDestroyed()) continue;
    auto* receiver = dynamic_cast<AnimationEventReceiver*>(&c);
    if (receiver == nullptr) continue;
    try {
      // The call stands left of || so that every receiver gets the event, even after another has
      // handled it.
      handled = receiver->OnAnimationEvent(event) || handled;
    } catch (...) {
      // A handler that throws was still found, so the missing handler warning must not follow. The
      // exception is logged and the other receivers still run.
      handled = true;
      Console::LogException(*Exception::FromCurrent(), gameObject().name());
    }
  }
  if (!handled && ReportedEvents().insert(event.functionName).second) {
    Console::Warning(
        "Animation event \"" + event.functionName + "\" has no handler on \"" + gameObject().name() + "\"",
        gameObject().name());
  }
}

// All conditions must hold, so a transition with none depends on its exit time alone. An exit time
// of 0.75 in a 2 second clip holds from 1.5 seconds on, later passes included.
bool Animator::Holds(const AnimatorTransition& t) const {
  if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
  for (const AnimatorCondition& c : t.conditions) {
    const float v = values_[c.parameter];
    bool ok = false;
    switch (c.mode) {
      case AnimatorCondition::Mode::True:
        ok = v != 0;
        break;
      case AnimatorCondition::Mode::False:
        ok = v == 0;
        break;
      case AnimatorCondition::Mode::Greater:
        ok = v > c.threshold;
        break;
      case AnimatorCondition::Mode::Less:
        ok = v < c.threshold;
        break;
      case AnimatorCondition::Mode::Equals:
        ok = v == c.threshold;
        break;
      case AnimatorCondition::Mode::NotEqual:
        ok = v != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

const AnimatorTransition* Animator::FindTransition() const {
  for (const AnimatorTransition& t : controller_->anyStateTransitions) {
    // Without this check, an any-state transition whose condition stays true would enter its own
    // target again at each update and keep it at time 0.
    if (t.to == state_ && !t.canTransitionToSelf) continue;
    if (Holds(t)) return &t;
  }
  for (const AnimatorTransition& t : controller_->states[state_].transitions) {
    if (Holds(t)) return &t;
  }
  return nullptr;
}

// Picks at most one kind of target per curve. Colour curves use a SpriteRenderer if there is one
// and otherwise fall through to an Animatable; sprite and enabled curves need the renderer. The
// curve pointer is valid only while the clip lives, which is why ClipBindings holds the clip as
// well.
Animator::Binding Animator::Bind(const ClipCurve& curve) const {
  Binding b;
  b.curve = &curve;
  Transform* target = curve.path.empty() ? &transform() : transform().Find(curve.path);
  if (target != nullptr) {
    if (IsTransformProperty(curve.kind)) {
      b.transform = target;
    } else if (curve.kind == AnimatedProperty::Active) {
      b.object = &target->gameObject();
    } else {
      auto* renderer = target->GetComponent<SpriteRenderer>();
      const bool rendererProperty =
          curve.kind == AnimatedProperty::Sprite || curve.kind == AnimatedProperty::Enabled;
      if (renderer != nullptr && (rendererProperty || IsColorProperty(curve.kind))) {
        b.renderer = renderer;
      } else if (!rendererProperty) {
        for (auto* c : target->gameObject().GetComponents<Component>()) {
          auto* animatable = dynamic_cast<Animatable*>(c);
          const int slot = animatable != nullptr ? animatable->AnimatedPropertySlot(curve.property) : -1;
          if (slot < 0) continue;
          b.component = c;
          b.animatable = animatable;
          b.slot = slot;
          // The first component that offers a slot for the property wins.
          break;
        }
      }
    }
  }
  if (!b.transform && !b.object && !b.renderer && !b.component) {
    Console::Warning("Animator: clip curve \"" + curve.path + "\" " + curve.property + " drives nothing",
                     gameObject().name());
  }
  // A binding without a target is cached too, so the warning comes once per lookup of the clip and
  // not at each sample.
  return b;
}

std::shared_ptr<const std::vector<Animator::Binding>> Animator::BindingsFor(
    const std::shared_ptr<const AnimationClip>& clip) {
  // Matched by clip identity, not name, so an override with the same name gets bindings of its
  // own.
  for (const ClipBindings& b : bindings_) {
    if (b.clip == clip) return b.bindings;
  }
  auto made = std::make_shared<std::vector<Binding>>();
  for (const ClipCurve& curve : clip->curves) made->push_back(Bind(curve));
  bindings_.push_back({clip, made});
  return made;
}

void Animator::Sample() {
  // A copy, because the bindings point at this clip's curves and a hook run below may drop the
  // other owners.
  const std::shared_ptr<const AnimationClip> clip = CurrentClipPtr();
  const float t = clip->SampleTime(time_);
  const auto bindings = BindingsFor(clip);
  for (const Binding& b : *bindings) {
    const ClipCurve& curve = *b.curve;
    if (Transform* tr = b.transform.Get()) {
      WriteTransform(*tr, curve.kind, curve.Sample(t));
    } else if (GameObject* go = b.object.Get()) {
      const bool active = curve.Sample(t) >= 0.5f;
      // Flags and sprites are set only on a change, so a steady curve does not call the setter
      // each update. A linear curve from 0 to 1 switches on at 0.5.
      if (go->activeSelf() != active) go->SetActive(active);
    } else if (SpriteRenderer* r = b.renderer.Get()) {
      if (curve.kind == AnimatedProperty::Sprite) {
        // Sprites cannot be blended, so the key in force picks one; this needs one sprite per key.
        const std::shared_ptr<const Sprite>& sprite = curve.sprites[curve.KeyAt(t)];
        if (r->sprite() != sprite) r->SetSprite(sprite);
      } else if (curve.kind == AnimatedProperty::Enabled) {
        const bool enabled = curve.Sample(t) >= 0.5f;
        if (r->enabled() != enabled) r->SetEnabled(enabled);
      } else {
        WriteColor(*r, curve.kind, curve.Sample(t));
      }
    } else if (b.component.Get() != nullptr) {
      b.animatable->SetAnimatedProperty(b.slot, curve.Sample(t));
    }
  }
}

}  // namespace engine
