#include "engine/content/scene_builder.h"

#include <algorithm>
#include <initializer_list>

#include "engine/content_library.h"
#include "engine/engine_access.h"
#include "engine/object_cloner.h"
#include "engine/physics/world_bound.h"

namespace rc {
namespace {

using nlohmann::json;

const std::initializer_list<const char*> plainKeys = {
    "name",     "id",       "tag",   "layer",      "active",  "persistent",
    "position", "rotation", "scale", "components", "children"};
const std::initializer_list<const char*> instanceKeys = {
    "template", "name",     "id",    "tag",        "layer",    "active",   "persistent",
    "position", "rotation", "scale", "components", "children", "overrides"};
const std::initializer_list<const char*> componentKeys = {"class", "id", "enabled", "fields"};
const std::initializer_list<const char*> overrideKeys = {"path",  "name",   "tag",
                                                         "layer", "active", "fields"};

bool allowed(const std::string& key, std::initializer_list<const char*> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}

std::optional<Vector3> vector(const json& v, float fill) {
    if (v.is_number()) return Vector3(v.get<float>(), fill == 1 ? v.get<float>() : 0.0f, fill);
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return std::nullopt;
    for (const auto& x : v)
        if (!x.is_number()) return std::nullopt;
    return Vector3(v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : fill);
}

std::string bound(float limit) {
    return std::to_string(static_cast<int>(limit));
}

}  // namespace

SceneBuilder::SceneBuilder(ContentLibrary& library, std::string file, ContentErrors& errors)
    : library_(library),
      file_(std::move(file)),
      errors_(errors),
      context_{file_, errors_, refs_, calls_} {}

void SceneBuilder::fail(const std::string& where, std::string message) {
    errors_.push_back({file_, where, std::move(message)});
}

std::shared_ptr<GameObject> SceneBuilder::buildObject(const json& desc, const std::string& where) {
    if (!desc.is_object()) {
        fail(where, "expected an object");
        return nullptr;
    }
    return desc.contains("template") ? buildInstance(desc, where) : buildPlain(desc, where);
}

std::shared_ptr<GameObject> SceneBuilder::buildPlain(const json& desc, const std::string& where) {
    for (const auto& [key, value] : desc.items())
        if (!allowed(key, plainKeys)) fail(where + "/" + key, "unknown key \"" + key + "\"");
    const auto& name = desc.value("name", json("GameObject"));
    if (!name.is_string()) fail(where + "/name", "expected a text");
    auto object =
        std::make_shared<GameObject>(name.is_string() ? name.get<std::string>() : "GameObject");
    rememberId(desc, where, *object);
    applyCommon(*object, desc, where);
    if (desc.contains("components"))
        addComponents(*object, desc["components"], where + "/components");
    if (desc.contains("children")) addChildren(*object, desc["children"], where + "/children");
    return object;
}

std::shared_ptr<GameObject> SceneBuilder::buildInstance(const json& desc,
                                                        const std::string& where) {
    for (const auto& [key, value] : desc.items())
        if (!allowed(key, instanceKeys)) fail(where + "/" + key, "unknown key \"" + key + "\"");
    if (!desc["template"].is_string()) {
        fail(where + "/template", "expected a template name");
        return nullptr;
    }
    const GameObject* original = library_.templateRoot(desc["template"].get<std::string>(), errors_,
                                                       file_, where + "/template");
    if (!original) return nullptr;
    auto object = ObjectCloner::clone(*original);
    if (desc.contains("name")) {
        if (desc["name"].is_string())
            object->setName(desc["name"].get<std::string>());
        else
            fail(where + "/name", "expected a text");
    }
    rememberId(desc, where, *object);
    applyCommon(*object, desc, where);
    if (desc.contains("overrides"))
        applyOverrides(*object, desc["overrides"], where + "/overrides");
    if (desc.contains("components"))
        addComponents(*object, desc["components"], where + "/components");
    if (desc.contains("children")) addChildren(*object, desc["children"], where + "/children");
    return object;
}

void SceneBuilder::applyCommon(GameObject& object, const json& desc, const std::string& where) {
    if (desc.contains("tag")) {
        if (desc["tag"].is_string())
            object.setTag(desc["tag"].get<std::string>());
        else
            fail(where + "/tag", "expected a text");
    }
    if (desc.contains("layer")) {
        if (desc["layer"].is_number_integer() && desc["layer"].get<int>() >= 0 &&
            desc["layer"].get<int>() < 32)
            object.setLayer(desc["layer"].get<int>());
        else
            fail(where + "/layer", "expected a layer 0..31");
    }
    if (desc.contains("active")) {
        if (desc["active"].is_boolean())
            object.setActive(desc["active"].get<bool>());
        else
            fail(where + "/active", "expected true or false");
    }
    if (desc.contains("persistent") && !desc["persistent"].is_boolean())
        fail(where + "/persistent", "expected true or false");
    applyPlacement(object, desc, where);
}

void SceneBuilder::applyPlacement(GameObject& object, const json& desc, const std::string& where) {
    Transform& t = object.transform();
    if (desc.contains("position")) {
        const auto p = vector(desc["position"], 0);
        if (!p || desc["position"].is_number())
            fail(where + "/position", "expected [x, y] or [x, y, z]");
        else if (!withinWorld(*p))
            fail(where + "/position", "lies outside the world (beyond ±" + bound(worldBound) + ")");
        else
            t.setLocalPosition(*p);
    }
    if (desc.contains("rotation")) {
        const auto& r = desc["rotation"];
        if (r.is_number())
            t.setLocalEulerAngles({0, 0, r.get<float>()});
        else if (auto e = vector(r, 0))
            t.setLocalEulerAngles(*e);
        else
            fail(where + "/rotation", "expected degrees about z or [x, y, z] in degrees");
    }
    if (desc.contains("scale")) {
        const auto s = vector(desc["scale"], 1);
        if (!s)
            fail(where + "/scale", "expected a number, [x, y] or [x, y, z]");
        else if (glm::any(glm::greaterThan(glm::abs(*s), Vector3(largestShape))))
            fail(where + "/scale", "a factor beyond ±" + bound(largestShape));
        else
            t.setLocalScale(*s);
    }
}

void SceneBuilder::addComponents(GameObject& object, const json& list, const std::string& where) {
    if (!list.is_array()) {
        fail(where, "expected an array of components");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = where + "/" + std::to_string(i);
        const auto& desc = list[i];
        if (!desc.is_object() || !desc.contains("class") || !desc["class"].is_string()) {
            fail(at, "expected {\"class\": name, \"fields\": {…}}");
            continue;
        }
        for (const auto& [key, value] : desc.items())
            if (!allowed(key, componentKeys)) fail(at + "/" + key, "unknown key \"" + key + "\"");
        const auto className = desc["class"].get<std::string>();
        const ClassInfo* info = Registry::find(className);
        if (!info) {
            fail(at + "/class", "unknown behaviour class \"" + className + "\"");
            continue;
        }
        Behaviour* behaviour = object.addComponent(className);
        if (desc.contains("enabled")) {
            if (desc["enabled"].is_boolean())
                behaviour->setEnabled(desc["enabled"].get<bool>());
            else
                fail(at + "/enabled", "expected true or false");
        }
        rememberId(desc, at, *behaviour);
        if (desc.contains("fields")) setFields(*behaviour, desc["fields"], at + "/fields");
        toCheck_.emplace_back(behaviour, at);
    }
}

void SceneBuilder::setFields(Behaviour& behaviour, const json& fields, const std::string& where) {
    if (!fields.is_object()) {
        fail(where, "expected an object of field values");
        return;
    }
    const ClassInfo& info = behaviour.classInfo();
    for (const auto& [key, value] : fields.items()) {
        const FieldInfo* field = info.field(key);
        if (!field) {
            fail(where + "/" + key, info.name + " has no field \"" + key + "\"");
            continue;
        }
        if (field->classWide) {
            fail(where + "/" + key, info.name + "." + key + " is class-wide: no scene sets it");
            continue;
        }
        setField(behaviour, *field, value, where + "/" + key, context_);
    }
}

void SceneBuilder::addChildren(GameObject& object, const json& list, const std::string& where) {
    if (!list.is_array()) {
        fail(where, "expected an array of objects");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto child = buildObject(list[i], where + "/" + std::to_string(i));
        if (!child) continue;
        auto& t = child->transform();
        EngineAccess::attachTo(t, object.transform(), std::move(child));
    }
}

void SceneBuilder::applyOverrides(GameObject& root, const json& list, const std::string& where) {
    if (!list.is_array()) {
        fail(where, "expected an array of overrides");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = where + "/" + std::to_string(i);
        const auto& desc = list[i];
        if (!desc.is_object() || !desc.contains("path") || !desc["path"].is_string()) {
            fail(at, "expected {\"path\": \"Child/Path\", …}");
            continue;
        }
        for (const auto& [key, value] : desc.items())
            if (!allowed(key, overrideKeys)) fail(at + "/" + key, "unknown key \"" + key + "\"");
        const auto path = desc["path"].get<std::string>();
        Transform* target = path.empty() ? &root.transform() : root.transform().find(path);
        if (!target) {
            fail(at + "/path", "no object \"" + path + "\" in the template");
            continue;
        }
        GameObject& object = target->gameObject();
        if (desc.contains("name")) {
            if (desc["name"].is_string())
                object.setName(desc["name"].get<std::string>());
            else
                fail(at + "/name", "expected a text");
        }
        applyCommon(object, desc, at);
        if (!desc.contains("fields")) continue;
        const auto& fields = desc["fields"];
        if (!fields.is_object()) {
            fail(at + "/fields", "expected {\"Class\": {field: value}}");
            continue;
        }
        for (const auto& [className, values] : fields.items()) {
            Behaviour* behaviour = object.getComponent(className);
            if (!behaviour) {
                fail(at + "/fields/" + className, "\"" + path + "\" has no " + className);
                continue;
            }
            setFields(*behaviour, values, at + "/fields/" + className);
            toCheck_.emplace_back(behaviour, at + "/fields/" + className);
        }
    }
}

void SceneBuilder::rememberId(const json& desc, const std::string& where, Object& target) {
    if (!desc.contains("id")) return;
    if (!desc["id"].is_string()) {
        fail(where + "/id", "expected a text");
        return;
    }
    const auto id = desc["id"].get<std::string>();
    if (!ids_.emplace(id, &target).second) fail(where + "/id", "id \"" + id + "\" used twice");
}

}  // namespace rc
