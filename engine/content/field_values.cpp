/*
 * Writes JSON values into the fields of a behaviour, guided by the reflection data of each field.
 * setField() handles arrays and passes single values to setElement(), which checks the JSON type
 * by field kind and writes through an untyped slot; records and bound calls go on to setRecord()
 * and setCalls(). References are checked for shape and queued in the context with the address to
 * fill, so the fields must not move or be resized until that queue has been worked off. An error
 * doesn't stop the work: later values are still handled and the result is false.
 */
#include "engine/content/field_values.h"

#include <limits>

#include "engine/content/content_files.h"

namespace rc {
namespace {

using nlohmann::json;

bool numbers(const json& v, std::size_t minCount, std::size_t maxCount) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
    for (const auto& x : v)
        if (!x.is_number()) return false;
    return true;
}

// Returns false without touching `out` for anything but # and 6 or 8 hex digits.
bool parseHexColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    unsigned long value = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        const int digit = (c >= '0' && c <= '9')   ? c - '0'
                          : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                   : -1;
        if (digit < 0) return false;
        value = value * 16 + static_cast<unsigned long>(digit);
    }
    // A six-digit colour gets an opaque alpha byte so that both forms have the same layout:
    // #ff8000 becomes 0xff8000ff, giving 1, about 0.5, 0 and 1.
    if (text.size() == 7) value = value << 8 | 0xff;
    const auto channel = [&](int shift) {
        return static_cast<float>((value >> shift) & 0xff) / 255.0f;
    };
    out = {channel(24), channel(16), channel(8), channel(0)};
    return true;
}

bool parseColor(const json& v, Color& out) {
    if (v.is_string()) return parseHexColor(v.get<std::string>(), out);
    if (!numbers(v, 3, 4)) return false;
    // Out-of-range parts are refused, not clamped, so [255, 0, 0] is an error.
    for (const auto& x : v)
        if (x.get<double>() < 0 || x.get<double>() > 1) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
           v.size() == 4 ? v[3].get<float>() : 1.0f};
    return true;
}

// Tests the shape alone, not whether the target exists. Null counts as a reference, and an object
// with a second key beside "ref" is refused.
bool isReference(const json& v) {
    if (v.is_null()) return true;
    if (!v.is_object() || v.size() != 1) return false;
    const auto entry = v.begin();
    const std::string& key = entry.key();
    return (key == "ref" || key == "path" || key == "template") && entry.value().is_string();
}

const char* referenceShape() {
    return "null, {\"ref\": id}, {\"path\": \"Root/Child\"} or {\"template\": name}";
}

// nullopt means the value doesn't fit; an operation without argument gives an empty OpArg instead.
// Float takes 2 as well as 2.5, whereas Int refuses 2.0.
std::optional<OpArg> parseArg(ArgKind kind, const json& v) {
    switch (kind) {
        case ArgKind::None:
            return v.is_null() ? std::optional<OpArg>(OpArg{}) : std::nullopt;
        case ArgKind::Int:
            if (!v.is_number_integer()) return std::nullopt;
            return OpArg{v.get<int>()};
        case ArgKind::Float:
            if (!v.is_number()) return std::nullopt;
            return OpArg{v.get<float>()};
        case ArgKind::Bool:
            if (!v.is_boolean()) return std::nullopt;
            return OpArg{v.get<bool>()};
        case ArgKind::String:
            if (!v.is_string()) return std::nullopt;
            return OpArg{v.get<std::string>()};
    }
    return std::nullopt;
}

// Fills `list` from scratch. A faulty entry is reported and left out, so if entry 1 of three is
// refused, entry 2 becomes calls[1] while its path still ends in /2.
bool setCalls(CallList& list, const json& value, const std::string& where, FieldContext& context) {
    if (!value.is_array()) {
        context.fail(where, "expected an array of bound calls");
        return false;
    }
    list.calls.clear();
    // The context keeps pointers to the calls, so the list must not reallocate while it grows; the
    // array's size is the most it can need.
    list.calls.reserve(value.size());
    bool ok = true;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string at = where + "/" + std::to_string(i);
        const auto& c = value[i];
        if (!c.is_object() || !c.contains("target") || !c.contains("class") || !c.contains("op") ||
            !c["class"].is_string() || !c["op"].is_string() || !isReference(c["target"])) {
            context.fail(
                at,
                "expected {\"target\": reference, \"class\": name, \"op\": name, \"arg\": value}");
            ok = false;
            continue;
        }
        const auto className = c["class"].get<std::string>();
        const ClassInfo* info = Registry::find(className);
        if (!info) {
            context.fail(at + "/class", "unknown behaviour class \"" + className + "\"");
            ok = false;
            continue;
        }
        const auto opName = c["op"].get<std::string>();
        const OperationInfo* op = info->operation(opName);
        if (!op) {
            context.fail(at + "/op", className + " has no operation \"" + opName + "\"");
            ok = false;
            continue;
        }
        // A missing "arg" reads as null, which fits just the operations without argument.
        const auto arg = parseArg(op->arg, c.value("arg", json()));
        if (!arg) {
            context.fail(at + "/arg", "the argument does not fit " + className + "." + opName);
            ok = false;
            continue;
        }
        list.calls.push_back({{}, className, opName, *arg});
        // The target stays empty here and is queued by address; no FieldInfo describes it, hence
        // the null.
        context.refs.push_back({&list.calls.back().target, nullptr, c["target"], at + "/target"});
        context.calls.push_back({&list.calls.back(), at});
    }
    return ok;
}

// Declared early because setRecord() and setElement() call each other, for records within records.
bool setElement(const FieldInfo& f, void* slot, const json& v, const std::string& where,
                FieldContext& context);

// Needs `record.members` to be set, so it is for record fields alone; nullptr means no such
// member.
const FieldInfo* memberNamed(const FieldInfo& record, const std::string& name) {
    for (const auto& m : *record.members)
        if (m.name == name) return &m;
    return nullptr;
}

bool setRecord(const FieldInfo& f, void* record, const json& v, const std::string& where,
               FieldContext& context) {
    if (!v.is_object()) {
        context.fail(where, "expected an object of member values for " + f.name);
        return false;
    }
    bool ok = true;
    // Driven by the JSON keys, so members the object doesn't name keep their present value.
    for (const auto& [key, value] : v.items()) {
        const FieldInfo* member = memberNamed(f, key);
        if (!member) {
            context.fail(where + "/" + key,
                         "a row of " + f.name + " has no member \"" + key + "\"");
            ok = false;
            continue;
        }
        // The call stands before `ok` so that an earlier failure can't short-circuit it and hide
        // later errors.
        ok = setElement(*member, member->inRecord(record), value, where + "/" + key, context) && ok;
    }
    return ok;
}

// `slot` must point to an object of the type that `f.kind` stands for, since the casts can't
// verify it.
bool setElement(const FieldInfo& f, void* slot, const json& v, const std::string& where,
                FieldContext& context) {
    const auto expect = [&](const char* what) {
        context.fail(where, std::string("expected ") + what + " for " + f.name);
        return false;
    };
    switch (f.kind) {
        case FieldKind::Int:
            if (!v.is_number_integer() || v.get<long long>() < std::numeric_limits<int>::min() ||
                v.get<long long>() > std::numeric_limits<int>::max())
                return expect("a 32-bit integer");
            *static_cast<int*>(slot) = v.get<int>();
            return true;
        case FieldKind::Float:
            if (!v.is_number()) return expect("a number");
            *static_cast<float*>(slot) = v.get<float>();
            return true;
        case FieldKind::Bool:
            if (!v.is_boolean()) return expect("true or false");
            *static_cast<bool*>(slot) = v.get<bool>();
            return true;
        case FieldKind::String:
            if (!v.is_string()) return expect("a text");
            *static_cast<std::string*>(slot) = v.get<std::string>();
            return true;
        case FieldKind::Vec2:
            if (!numbers(v, 2, 2)) return expect("[x, y]");
            *static_cast<Vector2*>(slot) = {v[0].get<float>(), v[1].get<float>()};
            return true;
        case FieldKind::Vec3:
            // Two numbers set z to 0 rather than keeping the old z.
            if (!numbers(v, 2, 3)) return expect("[x, y] or [x, y, z]");
            *static_cast<Vector3*>(slot) = {v[0].get<float>(), v[1].get<float>(),
                                            v.size() == 3 ? v[2].get<float>() : 0.0f};
            return true;
        case FieldKind::Rgba:
            if (!parseColor(v, *static_cast<Color*>(slot)))
                return expect("[r, g, b(, a)] in 0..1 or \"#rrggbb(aa)\"");
            return true;
        case FieldKind::Asset:
            // Checks the form of the path; whether the file exists isn't looked at here.
            if (!v.is_string() || !isContentPath(v.get<std::string>()))
                return expect("an asset path inside content");
            static_cast<AssetRef*>(slot)->path = v.get<std::string>();
            return true;
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef:
            if (!isReference(v)) return expect(referenceShape());
            // `f` is queued by address too, so the reflection data must outlive the queue.
            context.refs.push_back({static_cast<RefBase*>(slot), &f, v, where});
            return true;
        case FieldKind::Calls:
            return setCalls(*static_cast<CallList*>(slot), v, where, context);
        case FieldKind::Record:
            return setRecord(f, slot, v, where, context);
    }
    return false;
}

}  // namespace

bool setField(Behaviour& owner, const FieldInfo& field, const json& value, const std::string& where,
              FieldContext& context) {
    void* slot = field.address(owner);
    if (!field.array) return setElement(field, slot, value, where, context);
    if (!value.is_array()) {
        context.fail(where, "expected an array for " + field.name);
        return false;
    }
    // Sized before the first element is set, because queued references hold addresses inside the
    // array. An empty JSON array empties the field.
    field.resize(slot, value.size());
    bool ok = true;
    // With `where` at /rows, a bad member "speed" in the third element is reported at
    // /rows/2/speed.
    for (std::size_t i = 0; i < value.size(); ++i)
        ok = setElement(field, field.element(slot, i), value[i], where + "/" + std::to_string(i),
                        context) &&
             ok;
    return ok;
}

}  // namespace rc
