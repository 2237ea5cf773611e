/*
 * Turns the running world into indented JSON text that can be written to a file: the active scene,
 * the frame, the saved values, the event counts and the fields of the inspectable behaviours. The
 * per-field work is driven by reflection: objects() walks the behaviours, field() finds each
 * address and splits arrays, and value() picks the JSON form by kind, calling itself through
 * record() for nested records. Floats pass through number() and object links through reference(),
 * so each has one form throughout. The JSON type keeps insertion order, so the order of
 * assignments here is the order in the output.
 */
#include "engine/state_dump.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/analytics/event_counts_control.h"
#include "engine/save_store_backend.h"
#include "engine/sqlite_save_store.h"
#include "engine/world.h"
#include "platform/engine/reflection.h"

namespace rc {
namespace {

using Json = nlohmann::ordered_json;

// Walks up the parents and puts each name in front, so a "Button" under "Panel" under "Menu" gives
// "Menu/Panel/Button". Siblings with the same name share a path.
std::string pathOf(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// A float widened to double prints its binary noise (1.2000000476837158); going through
// the float's shortest decimal form prints 1.2 and still reads back as the same float. A
// float that is not finite has no JSON form: null keeps the dump readable.
Json number(float value) {
    if (!std::isfinite(value)) return nullptr;
    // A float's shortest form has at most nine digits, a sign, a point and a four-character
    // exponent, 15 in all, so the conversion cannot run out of room. No terminator is written; the
    // end pointer marks where the text stops.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double widened = 0;
    std::from_chars(text, end, widened);
    return widened;
}

// An empty reference fails both casts and becomes null. A reference to a behaviour is written as
// the object that carries it.
Json reference(const RefBase& ref) {
    const auto* object = dynamic_cast<const GameObject*>(ref.object());
    if (!object) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(ref.object());
        if (!behaviour) return nullptr;
        object = &behaviour->gameObject();
    }
    return Json{{"object", pathOf(*object)}, {"active", object->activeInHierarchy()}};
}

Json argument(const OpArg& arg) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            // The empty alternative needs its own branch, and a float must not reach the last one,
            // which would widen it directly.
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<T, float>)
                return number(v);
            else
                return Json(v);
        },
        arg);
}

Json calls(const CallList& list) {
    Json all = Json::array();
    for (const auto& c : list.calls)
        all.push_back({{"target", reference(c.target)},
                       {"class", c.className},
                       {"op", c.operation},
                       {"arg", argument(c.arg)}});
    return all;
}

// Declared ahead because record() and value() call each other.
Json value(const FieldInfo& f, const void* at);

Json record(const FieldInfo& f, const void* at) {
    Json members = Json::object();
    for (const auto& m : *f.members) members[m.name] = value(m, m.inRecord(const_cast<void*>(at)));
    return members;
}

Json value(const FieldInfo& f, const void* at) {
    switch (f.kind) {
        case FieldKind::Int:
            return *static_cast<const int*>(at);
        case FieldKind::Float:
            return number(*static_cast<const float*>(at));
        case FieldKind::Bool:
            return *static_cast<const bool*>(at);
        case FieldKind::String:
            return *static_cast<const std::string*>(at);
        case FieldKind::Vec2: {
            const auto& v = *static_cast<const Vector2*>(at);
            return Json::array({number(v.x), number(v.y)});
        }
        case FieldKind::Vec3: {
            const auto& v = *static_cast<const Vector3*>(at);
            return Json::array({number(v.x), number(v.y), number(v.z)});
        }
        case FieldKind::Rgba: {
            const auto& c = *static_cast<const Color*>(at);
            return Json::array({number(c.r), number(c.g), number(c.b), number(c.a)});
        }
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            return reference(*static_cast<const RefBase*>(at));
        case FieldKind::Asset:
            return static_cast<const AssetRef*>(at)->path;
        case FieldKind::Calls:
            return calls(*static_cast<const CallList*>(at));
        case FieldKind::Record:
            return record(f, at);
    }
    // Reached only by a kind that has no case above.
    return nullptr;
}

Json field(const FieldInfo& f, Behaviour& owner) {
    void* at = f.address(owner);
    if (!f.array) return value(f, at);
    // Starting from an explicit array makes an empty one print as [] and not null.
    Json items = Json::array();
    for (std::size_t i = 0; i < f.count(at); ++i) items.push_back(value(f, f.element(at, i)));
    return items;
}

// The cases follow the order of alternatives in StoredValue and must change with it. Text is
// labelled "string" here, while the save file's type column says "text".
Json storeValue(const SqliteSaveStore::StoredValue& stored) {
    switch (stored.index()) {
        case 0:
            return {{"type", "int"}, {"value", std::get<0>(stored)}};
        case 1:
            return {{"type", "float"}, {"value", number(std::get<1>(stored))}};
        default:
            return {{"type", "string"}, {"value", std::get<2>(stored)}};
    }
}

Json store() {
    Json all = Json::object();
    for (const auto& entry : saveStoreToRead().entries()) all[entry.key] = storeValue(entry.value);
    return all;
}

Json events() {
    Json all = Json::object();
    for (const auto& [name, count] : EventCountsControl::counts()) all[name] = count;
    return all;
}

Json objects(const World& world) {
    Json all = Json::array();
    for (Behaviour* b : world.behaviours()) {
        const ClassInfo& info = b->classInfo();
        if (!info.inspectable) continue;
        Json fields = Json::object();
        for (const auto& f : info.fields) fields[f.name] = field(f, *b);
        all.push_back({{"object", pathOf(b->gameObject())},
                       {"class", info.name},
                       {"enabled", b->enabled()},
                       {"fields", std::move(fields)}});
    }
    return all;
}

}  // namespace

std::string stateDump(const World& world) {
    Json dump;
    dump["scene"] = world.activeSceneName();
    dump["build_index"] = world.activeSceneBuildIndex();
    dump["frame"] = world.clock().frame;
    dump["store"] = store();
    dump["events"] = events();
    dump["objects"] = objects(world);
    // Strings must be valid UTF-8 by this point, since dump() throws on others.
    return dump.dump(2) + "\n";
}

bool writeStateDump(const World& world, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::trunc);
    out << stateDump(world);
    // Flushing before the check brings a failed write into the result. A file that could not be
    // opened also gives false.
    return static_cast<bool>(out.flush());
}

}  // namespace rc
