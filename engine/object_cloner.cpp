/*
 * Copies a game object with its behaviours and children in two passes. copyTree builds the new
 * tree and records which copy belongs to which source; clone then uses that map to redirect
 * references inside the tree.
 */
#include "engine/object_cloner.h"

#include <unordered_map>

#include "engine/engine_access.h"
#include "engine/field_walk.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/reflection.h"

namespace rc {

std::shared_ptr<Behaviour> ObjectCloner::copyBehaviour(const Behaviour& source) {
    const ClassInfo& info = source.classInfo();
    auto copy = info.create();
    auto& from = const_cast<Behaviour&>(source);
    for (const auto& f : info.fields) f.copy(f.address(*copy), f.address(from));
    return copy;
}

std::shared_ptr<GameObject> ObjectCloner::copyTree(const GameObject& source, CopyMap& map) {
    auto copy = std::make_shared<GameObject>(source.name());
    map[&source] = copy.get();
    copy->setTag(source.tag());
    copy->setLayer(source.layer());
    copy->setActive(source.activeSelf());
    Transform& t = copy->transform();
    t.setLocalPosition(source.transform().localPosition());
    t.setLocalRotation(source.transform().localRotation());
    t.setLocalScale(source.transform().localScale());
    for (const auto& b : source.behaviours()) {
        auto behaviourCopy = copyBehaviour(*b);
        // Set before attaching, so the copy already has its flag when it gains an owner.
        behaviourCopy->setEnabled(b->enabled());
        map[b.get()] = EngineAccess::attach(*copy, std::move(behaviourCopy));
    }
    for (int i = 0; i < source.transform().childCount(); ++i) {
        auto child = copyTree(source.transform().getChild(i)->gameObject(), map);
        // Taken before the call, which moves child away; the object itself lives on under its new
        // parent.
        auto& childTransform = child->transform();
        EngineAccess::attachTo(childTransform, t, std::move(child));
    }
    return copy;
}

std::shared_ptr<GameObject> ObjectCloner::clone(const GameObject& original) {
    CopyMap map;
    auto root = copyTree(original, map);
    // Waits for the whole tree, as a behaviour may refer to an object copied after it.
    for (const auto& [source, copied] : map) {
        auto* behaviour = dynamic_cast<Behaviour*>(copied);
        if (!behaviour) continue;
        forEachReference(*behaviour, [&](RefBase& ref) {
            // A reference to a child of the original now leads to the child's copy; one leading
            // outside the tree has no entry and keeps its target.
            const auto it = map.find(ref.object());
            if (it != map.end()) ref.reset(it->second);
        });
    }
    return root;
}

}  // namespace rc
