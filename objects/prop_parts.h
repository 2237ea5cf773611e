#pragma once
// Small steps that the props and scene utilities share: switching optional objects, reaching
// a child by index, and telling the developer once about an object a scene left out.

#include <string>
#include <string_view>

#include "platform/engine.h"

namespace rc::props {

/// Shows or hides `object` when it is there.
inline void setShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

/// The object of child `index` of `parent`; nullptr when either is absent.
inline GameObject* childOf(const GameObject* parent, int index) {
    if (!parent) return nullptr;
    Transform* child = parent->transform().getChild(index);
    return child ? &child->gameObject() : nullptr;
}

inline void setChildShown(const GameObject* parent, int index, bool shown) {
    if (GameObject* child = childOf(parent, index)) child->setActive(shown);
}

/// Logs `line` as a warning the first time it is asked for this `logged` flag, so that a step
/// that finds its object absent every frame says so once.
inline void warnOnce(bool& logged, std::string_view line) {
    if (logged) return;
    logged = true;
    log::warning(line);
}

}  // namespace rc::props
