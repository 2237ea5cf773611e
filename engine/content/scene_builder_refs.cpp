#include <algorithm>

#include "engine/content/scene_builder.h"
#include "engine/content_library.h"

namespace rc {
namespace {

GameObject* objectOf(Object* target) {
    if (auto* object = dynamic_cast<GameObject*>(target)) return object;
    if (auto* behaviour = dynamic_cast<Behaviour*>(target)) return &behaviour->gameObject();
    return nullptr;
}

GameObject* findByPath(const std::vector<std::shared_ptr<GameObject>>& roots,
                       const std::string& path) {
    const auto slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    const auto it = std::find_if(roots.begin(), roots.end(),
                                 [&](const auto& r) { return r->name() == rootName; });
    if (it == roots.end()) return nullptr;
    if (slash == std::string::npos) return it->get();
    Transform* t = (*it)->transform().find(path.substr(slash + 1));
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

void SceneBuilder::resolve(const std::vector<std::shared_ptr<GameObject>>& roots) {
    roots_ = &roots;
    for (const auto& pending : refs_) bind(pending);
    for (const auto& pending : calls_) checkCall(pending);
    refs_.clear();
    calls_.clear();
    checkContent();
}

void SceneBuilder::checkContent() {
    for (const auto& [behaviour, where] : toCheck_) {
        const auto& check = behaviour->classInfo().checkContent;
        if (!check) continue;
        if (auto problem = check(*behaviour, library_.root()); !problem.empty())
            fail(where, behaviour->classInfo().name + ": " + problem);
    }
    toCheck_.clear();
}

Object* SceneBuilder::lookup(const nlohmann::json& value, const std::string& where) {
    const auto entry = value.begin();
    const std::string kind = entry.key();
    const auto name = entry.value().get<std::string>();
    if (kind == "ref") {
        const auto it = ids_.find(name);
        if (it == ids_.end())
            fail(where, "no object or component with id \"" + name + "\" in this file");
        return it == ids_.end() ? nullptr : it->second;
    }
    if (kind == "path") {
        GameObject* found = roots_ ? findByPath(*roots_, name) : nullptr;
        if (!found) fail(where, "no object at path \"" + name + "\" in this file");
        return found;
    }
    return library_.templateRoot(name, errors_, file_, where);
}

void SceneBuilder::bind(const PendingRef& pending) {
    if (pending.value.is_null()) return;
    Object* target = lookup(pending.value, pending.where);
    if (!target) return;
    const bool wantsObject = !pending.field || pending.field->kind == FieldKind::ObjectRef;
    if (wantsObject) {
        pending.slot->reset(objectOf(target));
        return;
    }
    if (pending.field->accepts(*target)) {
        pending.slot->reset(target);
        return;
    }
    // A reference to an object binds to its first behaviour of the field's class.
    GameObject* object = objectOf(target);
    for (const auto& b : object->behaviours())
        if (pending.field->accepts(*b)) {
            pending.slot->reset(b.get());
            return;
        }
    fail(pending.where, "\"" + object->name() + "\" has no behaviour that " + pending.field->name +
                            " can refer to");
}

void SceneBuilder::checkCall(const PendingCall& pending) {
    GameObject* target = pending.call->target.get();
    if (!target) return;
    if (!target->getComponent(pending.call->className))
        fail(pending.where + "/target",
             "\"" + target->name() + "\" has no " + pending.call->className);
}

}  // namespace rc
