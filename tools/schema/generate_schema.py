#!/usr/bin/env python3
"""Generates the replication schema's C++ types from its declarative definition.

Usage: generate_schema.py DEFINITION OUTPUT_DIR        writes OUTPUT_DIR/schema/*.h|*.cpp
       generate_schema.py DEFINITION --list            prints the file names it writes
"""

import json
import os
import re
import sys

HEADER = "// Generated from the replication schema definition; do not edit.\n"


def snake(name):
    s = re.sub(r"(.)([A-Z][a-z]+)", r"\1_\2", name)
    return re.sub(r"([a-z0-9])([A-Z])", r"\1_\2", s).lower()


def float_literal(v):
    text = repr(float(v))
    return text + "F"


def key_bytes(text):
    parts = text.split()
    if len(parts) != 16:
        raise SystemExit("type key must have 16 bytes: " + text)
    return ", ".join("0x" + p for p in parts)


class Schema:
    def __init__(self, data):
        self.ns = data["namespace"]
        self.compressions = data["floatCompressions"]
        self.objects = {o["name"]: o for o in data["objects"]}
        self.blocks = {b["name"]: b for b in data["commandBlocks"]}
        self.commands = data["commands"]
        self.events = data["events"]
        self.states = data["states"]
        self.data = data

    def q(self, name):
        return "::" + self.ns + "::" + name

    # --- descriptor code -------------------------------------------------------------
    def compression(self, name):
        c = self.compressions[name]
        if c.get("whole"):
            return "replication::FloatCompression::Default()"
        return "replication::FloatCompression::Quantized(%d, %s, %s, %s)" % (
            c["bits"], float_literal(c["shift"]), float_literal(c["pack"]), float_literal(c["read"]))

    def property_code(self, p, default_filter):
        kind = p["kind"]
        lines = ["  {", "    replication::PropertyDescriptor p;", '    p.Name = "%s";' % p["name"]]
        lines.append("    p.Filter = replication::PropertyFilter::%s;" % p.get("filter", default_filter))
        if kind == "int":
            lines.append("    p.Kind = replication::PropertyKind::Integer;")
            lines.append("    p.Int = replication::IntCompression{%d, %d};" % (p.get("bits", 32), p.get("shift", 0)))
            if "min" in p:
                lines.append("    p.HasIntRange = true;")
                lines.append("    p.IntMin = %d;" % p["min"])
                lines.append("    p.IntMax = %d;" % p["max"])
        elif kind == "float":
            lines.append("    p.Kind = replication::PropertyKind::Float;")
            lines.append("    p.Axes[0] = %s;" % self.compression(p["compression"]))
            if p.get("angle"):
                lines.append("    p.IsAngle = true;")
        elif kind == "bool":
            lines.append("    p.Kind = replication::PropertyKind::Bool;")
        elif kind == "string":
            lines.append("    p.Kind = replication::PropertyKind::String;")
        elif kind in ("vector", "transform"):
            lines.append("    p.Kind = replication::PropertyKind::%s;" % ("Vector" if kind == "vector" else "Transform"))
            lines.append("    p.Axes[0] = %s;" % self.compression(p["axes"][0]))
            lines.append("    p.Axes[1] = %s;" % self.compression(p["axes"][1]))
            lines.append("    p.Axes[2] = replication::FloatCompression::NotSent();")
            lines.append("    p.StrictComparison = false;")
        else:
            raise SystemExit("unknown property kind " + kind)
        if kind in ("float", "vector") and "min" in p:
            lines.append("    p.HasFloatRange = true;")
            lines.append("    p.FloatMin = %s;" % float_literal(p["min"]))
            lines.append("    p.FloatMax = %s;" % float_literal(p["max"]))
        if p.get("interpolated"):
            lines.append("    p.Interpolated = true;")
            lines.append("    p.SnapDistance = %s;" % float_literal(p.get("snap", 0)))
        lines.append("    AddProperty(std::move(p));")
        lines.append("  }")
        return "\n".join(lines)

    # --- accessors -------------------------------------------------------------------
    def value_type(self, p):
        return {"int": "int32_t", "float": "float", "bool": "bool", "vector": "replication::Vector3"}.get(p["kind"])

    def accessor_decls(self, p, index, virtual, override):
        """Getter and setter of a value property; index is the own number."""
        name = p["name"]
        kind = p["kind"]
        pre = "virtual " if virtual else ""
        suf = " override" if override else ""
        body_get = {"int": "GetInt", "float": "GetFloat", "bool": "GetBool", "vector": "GetVector",
                    "string": "GetString"}[kind]
        body_set = {"int": "SetInt", "float": "SetFloat", "bool": "SetBool", "vector": "SetVector",
                    "string": "SetString"}[kind]
        if kind == "string":
            get_t, set_t = "const std::string&", "const std::string&"
        else:
            get_t = set_t = self.value_type(p)
        if virtual and not override:
            return ["  %s%s %s() const = 0;" % (pre, get_t, name), "  %svoid Set%s(%s value) = 0;" % (pre, name, set_t)]
        return ["  %s %s() const%s { return %s(%d); }" % (get_t, name, suf, body_get, index),
                "  void Set%s(%s value)%s { %s(%d, value); }" % (name, set_t, suf, body_set, index)]


def gen_object(s, o, is_block, out):
    name = o["name"]
    fname = snake(name)
    iface = "I" + name
    h = [HEADER, "#pragma once", "", "#include <cstdint>", "#include <memory>", "#include <string>", "",
         '#include "replication/replicated_object.h"', '#include "replication/type_descriptor.h"',
         '#include "replication/vector3.h"', "", "namespace %s {" % s.ns, ""]
    base = "replication::CommandData" if is_block else "replication::NestedObject"
    if is_block:
        h.append("class %s {" % iface)
        h.append(" public:")
        h.append("  virtual ~%s() = default;" % iface)
        for p in o["properties"]:
            h += s.accessor_decls(p, 0, True, False)
        h.append("};")
        h.append("")
        h.append("class %s final : public %s, public %s {" % (name, base, iface))
    else:
        h.append("class %s final : public %s {" % (name, base))
    h.append(" public:")
    h.append("  %s(replication::PropertyStorage& storage, int base) : %s(storage, base) {}" % (name, base))
    for i, p in enumerate(o["properties"]):
        h += s.accessor_decls(p, i, False, is_block)
    h.append("};")
    h.append("")
    h.append("class %s_Meta final : public replication::ObjectDescriptor {" % name)
    h.append(" public:")
    h.append("  static %s_Meta& Instance();" % name)
    h.append("")
    h.append(" private:")
    h.append("  %s_Meta();" % name)
    h.append("  void InitMeta();")
    h.append("};")
    h.append("")
    h.append("}  // namespace %s" % s.ns)
    c = [HEADER, '#include "schema/%s.h"' % fname, "", "namespace %s {" % s.ns, "",
         "%s_Meta& %s_Meta::Instance() {" % (name, name),
         "  static %s_Meta instance;" % name, "  return instance;", "}", "",
         "%s_Meta::%s_Meta()" % (name, name),
         '    : replication::ObjectDescriptor(%d, replication::TypeKey{%s}, "%s") {' % (o["id"], key_bytes(o["key"]), name),
         "  InitMeta();", "}", "", "void %s_Meta::InitMeta() {" % name, "  SetObjectCount(1);"]
    default_filter = "Everyone"
    for p in o["properties"]:
        c.append(s.property_code(p, default_filter))
    c += ["  Finish();", "}", "", "}  // namespace %s" % s.ns]
    out[fname + ".h"] = "\n".join(h) + "\n"
    out[fname + ".cpp"] = "\n".join(c) + "\n"


def pool_code(name, base_kind):
    return [
        "std::unique_ptr<replication::ReplicatedRoot> %s_Meta::CreateInstance() {" % name,
        "  std::unique_ptr<%s> instance;" % name,
        "  if (pool_.empty()) {",
        "    instance = std::make_unique<%s>();" % name,
        "  } else {",
        "    instance = std::move(pool_.back());",
        "    pool_.pop_back();",
        "    instance->ResetInstance();",
        "  }",
        "  return instance;",
        "}",
        "",
        "void %s_Meta::ReturnInstance(std::unique_ptr<replication::ReplicatedRoot> instance) {" % name,
        "  if (auto* typed = dynamic_cast<%s*>(instance.get()); typed != nullptr) {" % name,
        "    instance.release();",
        "    pool_.emplace_back(typed);",
        "  }",
        "}",
        ""]


def meta_class_decl(name, base):
    return ["class %s_Meta final : public %s {" % (name, base),
            " public:",
            "  static %s_Meta& Instance();" % name,
            "  std::unique_ptr<replication::ReplicatedRoot> CreateInstance() override;",
            "  void ReturnInstance(std::unique_ptr<replication::ReplicatedRoot> instance) override;"]


def gen_state(s, st, out):
    name = st["name"]
    fname = snake(name)
    iface = "I" + name
    includes = set()
    members = []  # (decl, init)
    number = 0
    object_index = 1
    meta_lines = []
    ctor_extra = []
    iface_lines = []
    impl_lines = []
    for p in st["properties"]:
        kind = p["kind"]
        if kind == "array":
            t = s.objects[p["type"]]
            includes.add(snake(p["type"]))
            stride = len(t["properties"])
            member = "%s_" % (p["name"][0].lower() + p["name"][1:])
            tq = "replication::ObjectArray<%s>" % s.q(p["type"])
            members.append("  %s %s;" % (tq, member))
            ctor_extra.append("%s(Storage(), %d, %d, %d)" % (member, number, stride, p["length"]))
            iface_lines.append("  virtual %s& %s() = 0;" % (tq, p["name"]))
            impl_lines.append("  %s& %s() override { return %s; }" % (tq, p["name"], member))
            object_index += 1
            for i in range(p["length"]):
                meta_lines.append('  AddObject(%s_Meta::Instance(), "%s[]", %d, %d);' % (
                    s.q(p["type"]), p["name"], i, object_index))
                object_index += 1
            number += stride * p["length"]
        elif kind == "object":
            t = s.objects[p["type"]]
            includes.add(snake(p["type"]))
            member = "%s_" % (p["name"][0].lower() + p["name"][1:])
            members.append("  %s %s;" % (s.q(p["type"]), member))
            ctor_extra.append("%s(Storage(), %d)" % (member, number))
            iface_lines.append("  virtual %s& %s() = 0;" % (s.q(p["type"]), p["name"]))
            impl_lines.append("  %s& %s() override { return %s; }" % (s.q(p["type"]), p["name"], member))
            meta_lines.append('  AddObject(%s_Meta::Instance(), "%s", -1, %d);' % (s.q(p["type"]), p["name"], object_index))
            object_index += 1
            number += len(t["properties"])
        elif kind == "transform":
            member = "%s_" % (p["name"][0].lower() + p["name"][1:])
            members.append("  replication::NetworkTransform %s;" % member)
            ctor_extra.append("%s(Storage(), %d)" % (member, number))
            iface_lines.append("  virtual replication::NetworkTransform& %s() = 0;" % p["name"])
            impl_lines.append("  replication::NetworkTransform& %s() override { return %s; }" % (p["name"], member))
            meta_lines.append(s.property_code(p, "Everyone"))
            number += 1
        else:
            iface_lines += s.accessor_decls(p, number, True, False)
            impl_lines += s.accessor_decls(p, number, False, True)
            meta_lines.append(s.property_code(p, "Everyone"))
            number += 1
    transforms = [p for p in st["properties"] if p["kind"] == "transform"]
    h = [HEADER, "#pragma once", "", "#include <cstdint>", "#include <memory>", "#include <string>", "#include <vector>", "",
         '#include "replication/network_transform.h"', '#include "replication/object_array.h"',
         '#include "replication/state.h"', '#include "replication/type_descriptor.h"']
    for inc in sorted(includes):
        h.append('#include "schema/%s.h"' % inc)
    h += ["", "namespace %s {" % s.ns, "", "class %s {" % iface, " public:", "  virtual ~%s() = default;" % iface]
    h += iface_lines
    h += ["};", "", "class %s final : public replication::State, public %s {" % (name, iface), " public:",
          "  %s();" % name]
    h += impl_lines
    h += ["", " private:"] + members + ["};", ""]
    h += meta_class_decl(name, "replication::StateDescriptor")
    h += ["", " private:", "  %s_Meta();" % name, "  void InitMeta();",
          "  std::vector<std::unique_ptr<%s>> pool_;" % name, "};", "", "}  // namespace %s" % s.ns]
    b = st["budget"]
    init = ", ".join(["replication::State(%s_Meta::Instance())" % name] + ctor_extra)
    c = [HEADER, '#include "schema/%s.h"' % fname, "", "namespace %s {" % s.ns, "",
         "%s::%s() : %s {" % (name, name, init)]
    for p in transforms:
        c.append("  RegisterTransform(%s_);" % (p["name"][0].lower() + p["name"][1:]))
    c += ["}", "", "%s_Meta& %s_Meta::Instance() {" % (name, name), "  static %s_Meta instance;" % name,
          "  return instance;", "}", "",
          "%s_Meta::%s_Meta()" % (name, name),
          '    : replication::StateDescriptor(%d, replication::TypeKey{%s}, "%s") {' % (st["id"], key_bytes(st["key"]), name),
          "  InitMeta();", "}", "", "void %s_Meta::InitMeta() {" % name,
          "  SetObjectCount(%d);" % object_index,
          "  SetBudget(replication::StateBudget{%d, %d, %d, %d});" % (
              b["numberWidth"], b["maxBits"], b["maxProperties"], b["countWidth"])]
    c += meta_lines
    c += ["  Finish();", "}", ""] + pool_code(name, "State") + ["}  // namespace %s" % s.ns]
    out[fname + ".h"] = "\n".join(h) + "\n"
    out[fname + ".cpp"] = "\n".join(c) + "\n"


def gen_command(s, cmd, out):
    name = cmd["name"]
    fname = snake(name)
    blocks = [("Input", cmd["input"]), ("Result", cmd["result"]), ("LocalResult", cmd["localResult"])]
    h = [HEADER, "#pragma once", "", "#include <memory>", "#include <vector>", "", '#include "replication/command.h"']
    for _, b in blocks:
        h.append('#include "schema/%s.h"' % snake(b))
    h += ["", "namespace %s {" % s.ns, "", "class %s final : public replication::Command {" % name, " public:",
          "  %s();" % name, "",
          "  // A new command from the layer, for the controller to fill and queue.",
          "  static std::unique_ptr<%s> Create();" % name, ""]
    for label, b in blocks:
        h.append("  I%s& %s() { return %s_; }" % (b, label, label[0].lower() + label[1:]))
    h += ["", " private:"]
    number = 0
    inits = []
    for label, b in blocks:
        h.append("  %s %s_;" % (s.q(b), label[0].lower() + label[1:]))
        inits.append("%s_(Storage(), %d)" % (label[0].lower() + label[1:], number))
        number += len(s.blocks[b]["properties"])
    h += ["};", ""] + meta_class_decl(name, "replication::CommandDescriptor")
    h += ["", " private:", "  %s_Meta();" % name, "  void InitMeta();",
          "  std::vector<std::unique_ptr<%s>> pool_;" % name, "};", "", "}  // namespace %s" % s.ns]
    st = cmd["settings"]
    c = [HEADER, '#include "schema/%s.h"' % fname, "", '#include "replication/runtime.h"',
         '#include "replication/type_registry.h"', "",
         "namespace %s {" % s.ns, "",
         "%s::%s() : %s {}" % (name, name, ", ".join(["replication::Command(%s_Meta::Instance())" % name] + inits)), "",
         "std::unique_ptr<%s> %s::Create() {" % (name, name),
         "  // Registering is idempotent; it lets a command be made before any runtime started.",
         "  replication::TypeRegistry::Register(%s_Meta::Instance());" % name,
         "  auto command = replication::Runtime::CreateCommand(%s_Meta::Instance().Key());" % name,
         "  return std::unique_ptr<%s>(static_cast<%s*>(command.release()));" % (name, name), "}", "",
         "%s_Meta& %s_Meta::Instance() {" % (name, name), "  static %s_Meta instance;" % name, "  return instance;", "}", "",
         "%s_Meta::%s_Meta()" % (name, name),
         '    : replication::CommandDescriptor(%d, replication::TypeKey{%s}, "%s") {' % (cmd["id"], key_bytes(cmd["key"]), name),
         "  InitMeta();", "}", "", "void %s_Meta::InitMeta() {" % name, "  SetObjectCount(%d);" % (1 + len(blocks)),
         "  SetSettings(replication::CommandSettings{%s, %s, %d, %s, %s, %s});" % (
             str(st["onePerFrame"]).lower(), str(st["instant"]).lower(), st["smoothFrames"],
             str(st["compressZero"]).lower(), str(st["deltaInput"]).lower(), str(st["deltaResult"]).lower())]
    for i, (label, b) in enumerate(blocks):
        c.append('  AddObject(%s_Meta::Instance(), "%s", -1, %d);' % (s.q(b), label, i + 1))
    c += ["  SetBlocks(%d, %d);" % (len(s.blocks[cmd["input"]]["properties"]), len(s.blocks[cmd["result"]]["properties"])),
          "  Finish();", "}", ""] + pool_code(name, "Command") + ["}  // namespace %s" % s.ns]
    out[fname + ".h"] = "\n".join(h) + "\n"
    out[fname + ".cpp"] = "\n".join(c) + "\n"


def gen_event(s, ev, out):
    name = ev["name"]
    fname = snake(name)
    listener = "I%sListener" % name
    glob = ev["global"]
    props = ev["properties"]
    h = [HEADER, "#pragma once", "", "#include <cstdint>", "#include <memory>", "#include <string>", "#include <vector>", "",
         '#include "replication/connection.h"', '#include "replication/delivery.h"', '#include "replication/entity.h"',
         '#include "replication/event.h"', '#include "replication/type_descriptor.h"', "",
         "namespace %s {" % s.ns, "", "class %s;" % name, "",
         "class %s {" % listener, " public:", "  virtual ~%s() = default;" % listener,
         "  virtual void OnEvent(%s& evnt) = 0;" % name, "};", "",
         "class %s final : public replication::Event {" % name, " public:", "  %s();" % name]
    for i, p in enumerate(props):
        h += s.accessor_decls(p, i, False, False)
    h.append("  std::string ToString() const;")
    h.append("")
    last = props[0]["name"]
    last_arg = "int32_t %s" % (last[0].lower() + last[1:])
    if glob:
        forms = [("replication::GlobalTargets targets, replication::Connection* connection, replication::Delivery delivery",
                  "targets, connection, delivery"),
                 ("replication::GlobalTargets targets", "targets, nullptr, replication::Delivery::ReliableOrdered"),
                 ("replication::GlobalTargets targets, replication::Delivery delivery", "targets, nullptr, delivery"),
                 ("replication::Connection& connection",
                  "replication::GlobalTargets::AllClients, &connection, replication::Delivery::ReliableOrdered"),
                 ("replication::Connection& connection, replication::Delivery delivery",
                  "replication::GlobalTargets::AllClients, &connection, delivery"),
                 ("", "replication::GlobalTargets::Everyone, nullptr, replication::Delivery::ReliableOrdered"),
                 ("replication::Delivery delivery", "replication::GlobalTargets::Everyone, nullptr, delivery")]
    else:
        forms = [("replication::Entity* entity, replication::EntityTargets targets", "entity, targets"),
                 ("replication::Entity* entity", "entity, replication::EntityTargets::Everyone")]
    h.append("  // Raising: Create makes the event for the caller to fill and Send; Post also sets")
    h.append("  // %s and sends it, and reports whether an event was made." % last)
    for params, _ in forms:
        h.append("  static %s* Create(%s);" % (name, params))
    for params, _ in forms:
        h.append("  static bool Post(%s);" % (params + ", " + last_arg if params else last_arg))
    h += ["};", ""] + meta_class_decl(name, "replication::EventDescriptor")
    h += ["  void Dispatch(replication::Event& event, replication::EventTarget& target) const override;", "",
          " private:", "  %s_Meta();" % name, "  void InitMeta();", "  static %s* Make(%s);" % (
              name, "replication::GlobalTargets targets, replication::Connection* connection, replication::Delivery delivery"
              if glob else "replication::Entity* entity, replication::EntityTargets targets"),
          "  friend class %s;" % name,
          "  std::vector<std::unique_ptr<%s>> pool_;" % name, "};", "", "}  // namespace %s" % s.ns]
    c = [HEADER, '#include "schema/%s.h"' % fname, "", '#include "replication/runtime.h"', "",
         "namespace %s {" % s.ns, "",
         "%s::%s() : replication::Event(%s_Meta::Instance()) {}" % (name, name, name), "",
         "std::string %s::ToString() const {" % name,
         '  return "[%s %s=" + std::to_string(%s()) + "]";' % (name, last, last), "}", ""]
    if glob:
        c += ["%s* %s_Meta::Make(replication::GlobalTargets targets, replication::Connection* connection," % (name, name),
              "                                   replication::Delivery delivery) {",
              "  return static_cast<%s*>(replication::Runtime::CreateGlobalEventHere(Instance().Key(), targets, connection, delivery));" % name,
              "}", ""]
    else:
        c += ["%s* %s_Meta::Make(replication::Entity* entity, replication::EntityTargets targets) {" % (name, name),
              "  return static_cast<%s*>(replication::Runtime::CreateEntityEvent(Instance().Key(), entity, targets));" % name,
              "}", ""]
    for params, args in forms:
        c += ["%s* %s::Create(%s) { return %s_Meta::Make(%s); }" % (name, name, params, name, args), ""]
    for params, args in forms:
        full = params + ", " + last_arg if params else last_arg
        c += ["bool %s::Post(%s) {" % (name, full),
              "  %s* made = %s_Meta::Make(%s);" % (name, name, args),
              "  if (made == nullptr) {", "    return false;", "  }",
              "  made->Set%s(%s);" % (last, last[0].lower() + last[1:]),
              "  made->Send();", "  return true;", "}", ""]
    c += ["%s_Meta& %s_Meta::Instance() {" % (name, name), "  static %s_Meta instance;" % name, "  return instance;", "}", "",
          "%s_Meta::%s_Meta()" % (name, name),
          '    : replication::EventDescriptor(%d, replication::TypeKey{%s}, "%s", %s) {' % (
              ev["id"], key_bytes(ev["key"]), name, "true" if glob else "false"),
          "  InitMeta();", "}", "", "void %s_Meta::InitMeta() {" % name, "  SetObjectCount(1);"]
    for p in props:
        c.append(s.property_code(p, "Everyone"))
    c += ["  Finish();", "}", "",
          "void %s_Meta::Dispatch(replication::Event& event, replication::EventTarget& target) const {" % name,
          "  if (auto* listener = dynamic_cast<%s*>(&target); listener != nullptr) {" % listener,
          "    listener->OnEvent(static_cast<%s&>(event));" % name, "  }", "}", ""]
    c += pool_code(name, "Event") + ["}  // namespace %s" % s.ns]
    out[fname + ".h"] = "\n".join(h) + "\n"
    out[fname + ".cpp"] = "\n".join(c) + "\n"


def gen_support(s, out):
    ns = s.ns
    d = s.data
    # Entity template ids.
    h = [HEADER, "#pragma once", "", "#include <cstdint>", "", "namespace %s {" % ns, "",
         "struct ReplicationEntityIds {"]
    for e in d["entityIds"]:
        h.append("  static constexpr int32_t %s = %d;" % (e["name"], e["id"]))
    h += ["};", "", "}  // namespace %s" % ns]
    out["replication_entity_ids.h"] = "\n".join(h) + "\n"

    # Scenes.
    h = [HEADER, "#pragma once", "", "#include <cstdint>", "#include <string>", "#include <vector>", "",
         '#include "replication/scene_table.h"', "", "namespace %s {" % ns, "", "class ReplicationScenes {", " public:"]
    for sc in d["scenes"]:
        h.append('  static constexpr const char* %s = "%s";' % (sc["name"], sc["name"]))
    h += ["", "  static std::vector<std::string> AllScenes();",
          "  // Enters a scene under index (prefix << 16) | id; a name or index already there throws.",
          "  static void AddScene(uint16_t prefix, uint16_t id, const std::string& name);",
          "  // The table in the form a replication runtime takes.",
          "  static replication::SceneTable Table();", "};", "",
          "class ReplicationScenesInternal {", " public:",
          "  // Both throw KeyNotFoundException for a scene that is not in the table.",
          "  static int32_t GetSceneIndex(const std::string& name);",
          "  static std::string GetSceneName(int32_t index);", "};", "", "}  // namespace %s" % ns]
    out["replication_scenes.h"] = "\n".join(h) + "\n"
    c = [HEADER, '#include "schema/replication_scenes.h"', "", "#include <utility>", "",
         '#include "engine/exception.h"', "", "namespace %s {" % ns, "", "namespace {", "",
         "struct SceneEntry {", "  std::string Name;", "  int32_t Index;", "};", "",
         "std::vector<SceneEntry>& Scenes() {", "  static std::vector<SceneEntry> scenes = [] {",
         "    std::vector<SceneEntry> table;"]
    for sc in d["scenes"]:
        c.append('    table.push_back(SceneEntry{"%s", %d});' % (sc["name"], (sc["prefix"] << 16) | sc["id"]))
    c += ["    return table;", "  }();", "  return scenes;", "}", "", "}  // namespace", "",
          "std::vector<std::string> ReplicationScenes::AllScenes() {", "  std::vector<std::string> names;",
          "  for (const auto& s : Scenes()) {", "    names.push_back(s.Name);", "  }", "  return names;", "}", "",
          "void ReplicationScenes::AddScene(uint16_t prefix, uint16_t id, const std::string& name) {",
          "  const int32_t index = static_cast<int32_t>((static_cast<uint32_t>(prefix) << 16) | id);",
          "  for (const auto& s : Scenes()) {",
          "    if (s.Name == name) {",
          '      throw engine::ArgumentException("An item with the same key has already been added. Key: " + name);',
          "    }", "    if (s.Index == index) {",
          '      throw engine::ArgumentException("An item with the same key has already been added. Key: " + std::to_string(index));',
          "    }", "  }", "  Scenes().push_back(SceneEntry{name, index});", "}", "",
          "replication::SceneTable ReplicationScenes::Table() {",
          "  return replication::SceneTable{&ReplicationScenesInternal::GetSceneIndex, &ReplicationScenesInternal::GetSceneName};",
          "}", "",
          "int32_t ReplicationScenesInternal::GetSceneIndex(const std::string& name) {",
          "  for (const auto& s : Scenes()) {", "    if (s.Name == name) {", "      return s.Index;", "    }", "  }",
          '  throw engine::KeyNotFoundException("The given key \'" + name + "\' was not present in the dictionary.");', "}", "",
          "std::string ReplicationScenesInternal::GetSceneName(int32_t index) {",
          "  for (const auto& s : Scenes()) {", "    if (s.Index == index) {", "      return s.Name;", "    }", "  }",
          '  throw engine::KeyNotFoundException("The given key \'" + std::to_string(index) + "\' was not present in the dictionary.");',
          "}", "", "}  // namespace %s" % ns]
    out["replication_scenes.cpp"] = "\n".join(c) + "\n"

    # Property names.
    h = [HEADER, "#pragma once", "", "#include <string>", "", "namespace %s {" % ns, "", "struct ReplicationPropertyNames {"]

    def group(name, entries, indent):
        lines = ["%sstruct %s {" % (indent, name),
                 '%s  static std::string ToString() { return "%s"; }' % (indent, name)]
        for e in entries:
            cname, value = (e, e) if isinstance(e, str) else (e[0], e[1])
            lines.append('%s  static constexpr const char* %s = "%s";' % (indent, cname, value))
        lines.append("%s};" % indent)
        return lines

    for gname, entries in d["propertyNames"].items():
        h += group(gname, entries, "  ")
    for gname, subs in d["commandPropertyNames"].items():
        h.append("  struct %s {" % gname)
        h.append('    static std::string ToString() { return "%s"; }' % gname)
        for sub, entries in subs.items():
            h += group(sub, entries, "    ")
        h.append("  };")
    h += ["", "  static std::string Combine(const std::string& a, const std::string& b) { return a + \".\" + b; }",
          "  static std::string Combine(const std::string& a, const std::string& b, const std::string& c) {",
          "    return a + \".\" + b + \".\" + c;", "  }", "};", "", "}  // namespace %s" % ns]
    out["replication_property_names.h"] = "\n".join(h) + "\n"

    # Module list and state keys.
    h = [HEADER, "#pragma once", "", "#include <string>", "#include <vector>", "",
         '#include "replication/type_descriptor.h"', "", "namespace %s {" % ns, "",
         "struct ReplicationAssemblies {", "  static const std::vector<std::string>& AllAssemblies();", "};", "",
         "struct StateSerializerTypeIds {"]
    for st in s.states:
        h.append("  static const replication::TypeKey& I%s();" % st["name"])
    h += ["};", "", "// Hands the schema to the replication layer; the layer runs it before it starts.",
          "struct ReplicationEnvironment {", "  static void EnvironmentSetup();", "  static void EnvironmentReset() {}",
          "  // Makes every runtime started from now on run EnvironmentSetup.", "  static void Install();", "};", "",
          "}  // namespace %s" % ns]
    out["replication_environment.h"] = "\n".join(h) + "\n"
    names = d["registrationOrder"]
    c = [HEADER, '#include "schema/replication_environment.h"', "", '#include "replication/type_registry.h"']
    incs = set(snake(n) for n in names) | set(snake(b) for b in s.blocks)
    for n in sorted(incs):
        c.append('#include "schema/%s.h"' % n)
    c += ["", "namespace %s {" % ns, "", "const std::vector<std::string>& ReplicationAssemblies::AllAssemblies() {",
          "  static const std::vector<std::string> assemblies{%s};" % ", ".join('"%s"' % a for a in d["assemblies"]),
          "  return assemblies;", "}", ""]
    for st in s.states:
        c += ["const replication::TypeKey& StateSerializerTypeIds::I%s() { return %s_Meta::Instance().Key(); }" % (
            st["name"], st["name"]), ""]
    c += ["void ReplicationEnvironment::EnvironmentSetup() {"]
    for n in names:
        c.append("  replication::TypeRegistry::Register(%s_Meta::Instance());" % n)
        for cmd in s.commands:
            if cmd["name"] == n:
                for b in (cmd["input"], cmd["result"], cmd["localResult"]):
                    c.append("  replication::TypeRegistry::Register(%s_Meta::Instance());" % b)
    c += ["}", "", "void ReplicationEnvironment::Install() { replication::TypeRegistry::SetEnvironment(&EnvironmentSetup); }",
          "", "}  // namespace %s" % ns]
    out["replication_environment.cpp"] = "\n".join(c) + "\n"

    # Listener bases.
    glob = [e for e in s.events if e["global"]][0]["name"]
    ent = [e for e in s.events if not e["global"]][0]["name"]
    h = [HEADER, "#pragma once", "", '#include "replication/global_listener.h"',
         '#include "replication/networked_behaviour.h"',
         '#include "schema/%s.h"' % snake(glob), '#include "schema/%s.h"' % snake(ent), "", "namespace %s {" % ns, "",
         "// Base of the game's receivers of the layer's global callbacks and of %s." % glob,
         "class GlobalEventListener : public replication::GlobalListener, public I%sListener {" % glob,
         " public:", "  void OnEvent(%s& evnt) override { (void)evnt; }" % glob, "};", "",
         "// Base of the game's entity behaviours (engine components) that receive %s." % ent,
         "class EntityEventListener : public replication::NetworkedBehaviour, public I%sListener {" % ent,
         " public:", "  void OnEvent(%s& evnt) override { (void)evnt; }" % ent, "};", "",
         "template <typename TState>",
         "class EntityEventListenerOf : public replication::NetworkedBehaviourOf<TState>, public I%sListener {" % ent,
         " public:", "  void OnEvent(%s& evnt) override { (void)evnt; }" % ent, "};", "", "}  // namespace %s" % ns]
    out["global_event_listener.h"] = "\n".join(h) + "\n"


def generate(data):
    s = Schema(data)
    out = {}
    for o in data["objects"]:
        gen_object(s, o, False, out)
    for b in data["commandBlocks"]:
        gen_object(s, b, True, out)
    for st in data["states"]:
        gen_state(s, st, out)
    for cmd in data["commands"]:
        gen_command(s, cmd, out)
    for ev in data["events"]:
        gen_event(s, ev, out)
    gen_support(s, out)
    return out


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as f:
        data = json.load(f)
    out = generate(data)
    if sys.argv[2] == "--list":
        print(";".join(sorted(out)))
        return
    target = os.path.join(sys.argv[2], "schema")
    os.makedirs(target, exist_ok=True)
    for name, text in out.items():
        path = os.path.join(target, name)
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old != text:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)


if __name__ == "__main__":
    main()
