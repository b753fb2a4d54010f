/*
 * Loads animation clips and animator controllers from JSON files, checks them field by field and
 * keeps the results by name. Clip and Controller take the same path: look in the cache, check the
 * name, read the file, parse it through Entry, and store the result once it is complete. A
 * controller gets its clips through Clip, so controllers that use the same clip share one object.
 * Parameters are parsed before states and states before transitions, because conditions and
 * transitions hold indices into those lists. Any fault throws and ends the load.
 */
#include "engine/animation_assets.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/exception.h"

namespace engine {
namespace {

using nlohmann::json;

// Names become part of a file path, so only ASCII letters, digits, '_', '-' and '.' pass, and ".."
// is refused anywhere: "walk.left-2" passes, "ui/walk" and "a..b" do not.
bool IsContentName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Reads one entry of a content file; every fault names the file, the entry and the field.
class Entry {
 public:
  Entry(const std::string& file, std::string entry, const json& value, std::string prefix = {})
      : file_(file), entry_(std::move(entry)), value_(value), prefix_(std::move(prefix)) {}

  // The prefix places a field inside a larger entry: prefix "conditions[0]." and field "mode" are
  // reported as "conditions[0].mode". Being noreturn, it can also end a function that must return
  // a value, as in ParseParameterType.
  [[noreturn]] void Fail(std::string_view field, std::string_view reason) const {
    throw FormatException(file_ + ": " + entry_ + ": field " + Quoted(prefix_ + std::string(field)) + ": " +
                          std::string(reason));
  }
  [[noreturn]] void FailEntry(std::string_view reason) const {
    throw FormatException(file_ + ": " + entry_ + ": " + std::string(reason));
  }

  // Call this before reading fields: it also checks that the value is an object, which would
  // otherwise be reported as a missing field. Refusing unknown keys turns a misspelt optional
  // field into an error instead of a silent default.
  void OnlyKeys(std::initializer_list<std::string_view> keys) const {
    if (!value_.is_object()) FailEntry("not an object");
    for (const auto& [key, v] : value_.items()) {
      bool known = false;
      for (std::string_view k : keys) known = known || k == key;
      if (!known) Fail(key, "unknown field");
    }
  }
  bool Has(std::string_view field) const { return value_.contains(field); }
  const json& Raw(std::string_view field) const {
    if (!Has(field)) Fail(field, "missing");
    return value_.at(field);
  }

  std::string String(std::string_view field) const {
    const json& v = Raw(field);
    if (!v.is_string()) Fail(field, "not a text");
    return v.get<std::string>();
  }
  // The fallback stands in for an absent field only. A field that is present with the wrong type,
  // null included, still fails; the other readers with a fallback do the same.
  std::string String(std::string_view field, std::string fallback) const {
    return Has(field) ? String(field) : fallback;
  }
  float Number(std::string_view field) const {
    const json& v = Raw(field);
    if (!v.is_number()) Fail(field, "not a number");
    const double d = v.get<double>();
    if (!std::isfinite(d)) Fail(field, "not a finite number");
    return static_cast<float>(d);
  }
  float Number(std::string_view field, float fallback) const { return Has(field) ? Number(field) : fallback; }
  int Integer(std::string_view field, int fallback) const {
    if (!Has(field)) return fallback;
    const json& v = Raw(field);
    // The test is on how the number was written: 2 passes, 2.0 is stored as a floating-point value
    // and fails.
    if (!v.is_number_integer()) Fail(field, "not a whole number");
    return v.get<int>();
  }
  bool Bool(std::string_view field, bool fallback) const {
    if (!Has(field)) return fallback;
    const json& v = Raw(field);
    if (!v.is_boolean()) Fail(field, "not true or false");
    return v.get<bool>();
  }
  const json& Array(std::string_view field) const {
    // Static, so that a reference can be returned for an absent field and callers can loop without
    // a check. Callers that need at least one item test for that themselves.
    static const json empty = json::array();
    if (!Has(field)) return empty;
    const json& v = Raw(field);
    if (!v.is_array()) Fail(field, "not a list");
    return v;
  }

 private:
  // The file name and the JSON value are held by reference and must outlive the Entry; the label
  // and the prefix are its own copies.
  const std::string& file_;
  std::string entry_;
  const json& value_;
  std::string prefix_;
};

json ReadJson(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw IOException(path + ": file not found");
  std::ostringstream text;
  text << in.rdbuf();
  // With exceptions turned off, the parser returns a discarded value on bad input, so the error
  // thrown below can name the file.
  json parsed = json::parse(text.str(), nullptr, false);
  if (parsed.is_discarded()) throw FormatException(path + ": not valid JSON");
  if (!parsed.is_object()) throw FormatException(path + ": not a JSON object");
  return parsed;
}

struct PropertyName {
  std::string_view name;
  AnimatedProperty kind;
};
constexpr PropertyName kEngineProperties[] = {
    {"position.x", AnimatedProperty::PositionX}, {"position.y", AnimatedProperty::PositionY},
    {"position.z", AnimatedProperty::PositionZ}, {"rotation", AnimatedProperty::Rotation},
    {"scale.x", AnimatedProperty::ScaleX},       {"scale.y", AnimatedProperty::ScaleY},
    {"sprite", AnimatedProperty::Sprite},        {"color.r", AnimatedProperty::ColorR},
    {"color.g", AnimatedProperty::ColorG},       {"color.b", AnimatedProperty::ColorB},
    {"color.a", AnimatedProperty::ColorA},       {"active", AnimatedProperty::Active},
    {"enabled", AnimatedProperty::Enabled},
};
// Driven through Animatable components (the interface toolkit).
constexpr std::string_view kOtherProperties[] = {"anchoredPosition.x", "anchoredPosition.y", "sizeDelta.x",
                                                 "sizeDelta.y", "alpha"};

// Turns one curve into parallel lists of times and values, where the same index means the same
// key. `length` must already be checked, as key times are measured against it.
ClipCurve ParseCurve(const std::string& file, const json& value, std::size_t index, float length,
                     const AnimationAssets::SpriteResolver& sprites) {
  const std::string label = "curves[" + std::to_string(index) + "]";
  ClipCurve curve;
  {
    // Until path and property are read, a fault can only name the position, such as curves[2]. The
    // second Entry below then names the curve by both texts, which is easier to find in the file.
    Entry e(file, label, value);
    e.OnlyKeys({"path", "property", "interpolation", "keys"});
    curve.path = e.String("path", "");
    curve.property = e.String("property");
  }
  Entry e(file, "curve " + Quoted(curve.path + " " + curve.property), value);
  bool known = false;
  for (const PropertyName& p : kEngineProperties) {
    if (p.name == curve.property) {
      curve.kind = p.kind;
      known = true;
    }
  }
  // These names are accepted too, but leave curve.kind at its initial value, so such a curve is
  // told apart by its property text.
  for (std::string_view p : kOtherProperties) known = known || p == curve.property;
  if (!known) e.Fail("property", "unknown property " + Quoted(curve.property));
  const std::string interpolation = e.String("interpolation", "linear");
  if (interpolation != "linear" && interpolation != "stepped") {
    e.Fail("interpolation", "not \"linear\" or \"stepped\"");
  }
  // Sprite values are list indices and Active and Enabled are on or off, so a value between two
  // keys would mean nothing. These kinds are stepped even when the file says "linear".
  curve.stepped = interpolation == "stepped" || curve.kind == AnimatedProperty::Sprite ||
                  curve.kind == AnimatedProperty::Active || curve.kind == AnimatedProperty::Enabled;
  const json& keys = e.Array("keys");
  if (keys.empty()) e.Fail("keys", "no keys");
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const std::string field = "keys[" + std::to_string(k) + "]";
    const json& key = keys[k];
    if (!key.is_array() || key.size() != 2) e.Fail(field, "not a [time, value] pair");
    if (!key[0].is_number() || !std::isfinite(key[0].get<double>())) e.Fail(field, "time is not a number");
    const float time = key[0].get<float>();
    if (time < 0 || time > length) e.Fail(field, "time outside [0, length]");
    // Times must rise strictly, which also rules out two keys at one time. With length 2, the
    // times 0, 0.5, 2 pass, while 0, 0.5, 0.5 fails at keys[2].
    if (!curve.times.empty() && time <= curve.times.back()) e.Fail(field, "time not after the previous key");
    const json& v = key[1];
    float number = 0;
    if (curve.kind == AnimatedProperty::Sprite) {
      if (!v.is_string()) e.Fail(field, "value is not a sprite name");
      const std::string name = v.get<std::string>();
      // The name is checked before the resolver sees it, and a placeholder counts as no sprite, so
      // missing art stops the load.
      std::shared_ptr<const Sprite> sprite = IsContentName(name) ? sprites(name) : nullptr;
      if (!sprite || sprite->isPlaceholder()) e.Fail(field, "no sprite " + Quoted(name));
      // The value is the sprite's index, taken before the push: the third key gets 2. A sprite
      // named by two keys is stored twice, which keeps index and key number equal.
      number = static_cast<float>(curve.sprites.size());
      curve.sprites.push_back(std::move(sprite));
    } else if (v.is_boolean() &&
               (curve.kind == AnimatedProperty::Active || curve.kind == AnimatedProperty::Enabled)) {
      number = v.get<bool>() ? 1.0f : 0.0f;
    } else if (v.is_number() && std::isfinite(v.get<double>())) {
      // Active and Enabled get here as well when their value is written as a number instead of
      // true or false.
      number = v.get<float>();
    } else {
      e.Fail(field, "value is not a number");
    }
    curve.times.push_back(time);
    curve.values.push_back(number);
  }
  return curve;
}

AnimationEvent ParseEvent(const std::string& file, const json& value, std::size_t index, float length) {
  Entry e(file, "events[" + std::to_string(index) + "]", value);
  e.OnlyKeys({"time", "function", "string", "float", "int"});
  AnimationEvent event;
  event.functionName = e.String("function");
  // From here on faults name the event by its function instead of its position in the list.
  Entry named(file, "event " + Quoted(event.functionName), value);
  event.time = named.Number("time");
  // Both ends are allowed, so an event may sit exactly on the clip's last moment.
  if (event.time < 0 || event.time > length) named.Fail("time", "outside [0, length]");
  event.stringParameter = named.String("string", "");
  event.floatParameter = named.Number("float", 0);
  event.intParameter = named.Integer("int", 0);
  return event;
}

std::shared_ptr<const AnimationClip> ParseClip(const std::string& file, std::string name,
                                               const AnimationAssets::SpriteResolver& sprites) {
  const json root = ReadJson(file);
  Entry e(file, "clip " + Quoted(name), root);
  e.OnlyKeys({"length", "loop", "curves", "events"});
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->length = e.Number("length");
  // Checked before curves and events are parsed, since both compare their times with it.
  if (clip->length <= 0) e.Fail("length", "not above 0");
  clip->loop = e.Bool("loop", false);
  const json& curves = e.Array("curves");
  for (std::size_t i = 0; i < curves.size(); ++i) {
    clip->curves.push_back(ParseCurve(file, curves[i], i, clip->length, sprites));
  }
  const json& events = e.Array("events");
  for (std::size_t i = 0; i < events.size(); ++i)
    clip->events.push_back(ParseEvent(file, events[i], i, clip->length));
  // Events may be listed in any order, unlike keys. The stable sort keeps events with equal times
  // in the order of the file.
  std::stable_sort(clip->events.begin(), clip->events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  return clip;
}

AnimatorParameterType ParseParameterType(const Entry& e, const std::string& type) {
  if (type == "bool") return AnimatorParameterType::Bool;
  if (type == "float") return AnimatorParameterType::Float;
  if (type == "int") return AnimatorParameterType::Int;
  if (type == "trigger") return AnimatorParameterType::Trigger;
  e.Fail("type", "not \"bool\", \"float\", \"int\" or \"trigger\"");
}

AnimatorParameter ParseParameter(const std::string& file, const json& value, std::size_t index) {
  std::string name;
  {
    Entry e(file, "parameters[" + std::to_string(index) + "]", value);
    e.OnlyKeys({"name", "type", "default"});
    name = e.String("name");
  }
  Entry e(file, "parameter " + Quoted(name), value);
  AnimatorParameter p;
  p.name = name;
  p.nameHash = AnimatorController::StringToHash(name);
  p.type = ParseParameterType(e, e.String("type"));
  // Each kind of default ends up in one float: true becomes 1, the whole number 3 becomes 3.0.
  // Without the field, the parameter keeps the value it was created with.
  if (e.Has("default")) {
    const json& d = e.Raw("default");
    if (p.type == AnimatorParameterType::Bool || p.type == AnimatorParameterType::Trigger) {
      if (!d.is_boolean()) e.Fail("default", "not true or false");
      p.defaultValue = d.get<bool>() ? 1.0f : 0.0f;
    } else if (p.type == AnimatorParameterType::Int) {
      if (!d.is_number_integer()) e.Fail("default", "not a whole number");
      p.defaultValue = static_cast<float>(d.get<int>());
    } else {
      p.defaultValue = e.Number("default");
    }
  }
  return p;
}

// Needs the controller's parameter list to be complete, because the condition stores an index into
// it. It reports under the transition's label, so a fault reads like: transition "idle -> run":
// field "conditions[1].mode".
AnimatorCondition ParseCondition(const AnimatorController& c, const json& value, std::size_t index,
                                 const std::string& file, const std::string& entry) {
  const std::string prefix = "conditions[" + std::to_string(index) + "].";
  Entry e(file, entry, value, prefix);
  e.OnlyKeys({"parameter", "mode", "value"});
  AnimatorCondition cond;
  const std::string name = e.String("parameter");
  cond.parameter = c.FindParameter(AnimatorController::StringToHash(name));
  if (cond.parameter < 0) e.Fail("parameter", "no parameter " + Quoted(name));
  const AnimatorParameterType type = c.parameters[cond.parameter].type;
  const std::string mode = e.String("mode");
  using Mode = AnimatorCondition::Mode;
  struct ModeName {
    std::string_view name;
    Mode mode;
  };
  constexpr ModeName kModes[] = {{"true", Mode::True},       {"false", Mode::False},
                                 {"greater", Mode::Greater}, {"less", Mode::Less},
                                 {"equals", Mode::Equals},   {"notEqual", Mode::NotEqual}};
  // Needed besides `allowed`: an unknown mode text leaves cond.mode at its initial value, which
  // the switch below might accept for this type.
  bool found = false;
  for (const ModeName& m : kModes) {
    if (m.name == mode) {
      cond.mode = m.mode;
      found = true;
    }
  }
  bool allowed = false;
  switch (type) {
    case AnimatorParameterType::Bool:
      allowed = cond.mode == Mode::True || cond.mode == Mode::False;
      break;
    case AnimatorParameterType::Trigger:
      allowed = cond.mode == Mode::True;
      break;
    case AnimatorParameterType::Float:
      // No equality test for floats: only whole numbers can use "equals" and "notEqual".
      allowed = cond.mode == Mode::Greater || cond.mode == Mode::Less;
      break;
    case AnimatorParameterType::Int:
      allowed = cond.mode != Mode::True && cond.mode != Mode::False;
      break;
  }
  if (!found || !allowed) e.Fail("mode", Quoted(mode) + " does not apply to parameter " + Quoted(name));
  if (type == AnimatorParameterType::Float || type == AnimatorParameterType::Int) {
    // There is no fallback, so a comparison without a value fails as missing.
    cond.threshold = e.Number("value");
    // A threshold of 3.0 passes for a whole-number parameter; 3.5 has floor 3 and is refused.
    if (type == AnimatorParameterType::Int && std::floor(cond.threshold) != cond.threshold) {
      e.Fail("value", "not a whole number");
    }
  } else if (e.Has("value")) {
    // A value that would have no effect is refused rather than ignored.
    e.Fail("value", "not used with mode " + Quoted(mode));
  }
  return cond;
}

AnimatorTransition ParseTransition(const std::string& file, const AnimatorController& c, const json& value,
                                   const std::string& from, bool anyState) {
  std::string to;
  // An unchecked first look at the target, just so the label can name it. If it is absent or not a
  // text, the label shows an empty target and the checked read below reports the fault.
  if (value.is_object() && value.contains("to") && value["to"].is_string())
    to = value["to"].get<std::string>();
  const std::string entry = (anyState ? "any-state transition " : "transition ") + Quoted(from + " -> " + to);
  Entry e(file, entry, value);
  // Only any-state transitions may carry canTransitionToSelf; for the others the key is unknown,
  // and the read further down gives false.
  if (anyState) {
    e.OnlyKeys({"to", "conditions", "exitTime", "canTransitionToSelf"});
  } else {
    e.OnlyKeys({"to", "conditions", "exitTime"});
  }
  AnimatorTransition t;
  to = e.String("to");
  t.to = c.FindState(AnimatorController::StringToHash(to));
  if (t.to < 0) e.Fail("to", "no state " + Quoted(to));
  const json& conditions = e.Array("conditions");
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    t.conditions.push_back(ParseCondition(c, conditions[i], i, file, entry));
  }
  // Kept as its own flag because 0 is a valid exit time and could not also mean "none". There is
  // no upper limit.
  t.hasExitTime = e.Has("exitTime");
  if (t.hasExitTime) {
    t.exitTime = e.Number("exitTime");
    if (t.exitTime < 0) e.Fail("exitTime", "below 0");
  }
  // A transition needs something to wait for: at least one condition or an exit time.
  if (!t.hasExitTime && t.conditions.empty()) e.Fail("conditions", "no conditions and no exit time");
  t.canTransitionToSelf = e.Bool("canTransitionToSelf", false);
  return t;
}

}  // namespace

AnimationAssets::AnimationAssets(std::string folder, SpriteResolver sprites)
    : folder_(std::move(folder)), sprites_(std::move(sprites)) {
  // An empty resolver is replaced here, so ParseCurve can call it without a test.
  if (!sprites_) sprites_ = [](std::string_view name) { return Sprite::Load(name); };
}

// Folder "anim", kind "clips" and name "walk" give "anim/clips/walk.json". The name is not checked
// here; callers run IsContentName first.
std::string AnimationAssets::PathOf(std::string_view kind, std::string_view name) const {
  return folder_ + "/" + std::string(kind) + "/" + std::string(name) + ".json";
}

std::shared_ptr<const AnimationClip> AnimationAssets::Clip(std::string_view name) {
  // The lookup can come before the name check because only names that passed it are ever stored.
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  if (!IsContentName(name)) throw ArgumentException("Not a clip name: " + Quoted(name));
  auto clip = ParseClip(PathOf("clips", name), std::string(name), sprites_);
  // Reached only when parsing succeeded: a clip that failed is not remembered, and the next call
  // reads its file again.
  clips_.emplace(std::string(name), clip);
  return clip;
}

std::shared_ptr<const AnimatorController> AnimationAssets::Controller(std::string_view name) {
  if (auto it = controllers_.find(name); it != controllers_.end()) return it->second;
  if (!IsContentName(name)) throw ArgumentException("Not a controller name: " + Quoted(name));
  const std::string file = PathOf("controllers", name);
  const json root = ReadJson(file);
  Entry e(file, "controller " + Quoted(name), root);
  e.OnlyKeys({"parameters", "defaultState", "states", "anyState"});
  auto c = std::make_shared<AnimatorController>();
  c->name = std::string(name);

  const json& parameters = e.Array("parameters");
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    AnimatorParameter p = ParseParameter(file, parameters[i], i);
    // Lookups go by hash, so duplicates are judged by hash too: two different names with the same
    // hash are refused, and each hash finds one parameter.
    if (c->FindParameter(p.nameHash) >= 0) {
      Entry(file, "parameter " + Quoted(p.name), parameters[i]).Fail("name", "used twice");
    }
    c->parameters.push_back(std::move(p));
  }

  // States first without transitions, so transitions can name states further down.
  const json& states = e.Array("states");
  if (states.empty()) e.Fail("states", "no states");
  for (std::size_t i = 0; i < states.size(); ++i) {
    std::string stateName;
    {
      Entry s(file, "states[" + std::to_string(i) + "]", states[i]);
      s.OnlyKeys({"name", "clip", "speed", "transitions"});
      stateName = s.String("name");
    }
    Entry s(file, "state " + Quoted(stateName), states[i]);
    AnimatorState state;
    state.name = stateName;
    state.nameHash = AnimatorController::StringToHash(stateName);
    if (c->FindState(state.nameHash) >= 0) s.Fail("name", "used twice");
    const std::string clipName = s.String("clip");
    // Tested before Clip is called, so that a missing clip is reported against the state that
    // names it. Faults inside an existing clip file still carry that file's name.
    if (!IsContentName(clipName) || !std::filesystem::exists(PathOf("clips", clipName))) {
      s.Fail("clip", "no clip " + Quoted(clipName));
    }
    // The clip enters the cache at once and stays there even if the rest of this controller fails.
    state.clip = Clip(clipName);
    state.speed = s.Number("speed", 1);
    if (state.speed < 0) s.Fail("speed", "below 0");
    // Called for its check alone: a field that is not a list fails here, before any transition is
    // parsed.
    s.Array("transitions");
    c->states.push_back(std::move(state));
  }
  for (std::size_t i = 0; i < states.size(); ++i) {
    // Index i fits both lists, since the first pass added one state per item or threw. The
    // reference stays valid because no states are added in this loop.
    AnimatorState& state = c->states[i];
    const json& transitions = Entry(file, "state " + Quoted(state.name), states[i]).Array("transitions");
    for (const json& t : transitions)
      state.transitions.push_back(ParseTransition(file, *c, t, state.name, false));
  }
  // Optional: without the field the list is empty. "any state" serves only as the source name in
  // error labels.
  for (const json& t : e.Array("anyState")) {
    c->anyStateTransitions.push_back(ParseTransition(file, *c, t, "any state", true));
  }

  const std::string defaultState = e.String("defaultState");
  // Required, and stored as an index into the finished state list.
  c->defaultState = c->FindState(AnimatorController::StringToHash(defaultState));
  if (c->defaultState < 0) e.Fail("defaultState", "no state " + Quoted(defaultState));

  // Stored last, so a fault anywhere above leaves no half-built controller to be found by a later
  // call.
  controllers_.emplace(std::string(name), c);
  return c;
}

}  // namespace engine
