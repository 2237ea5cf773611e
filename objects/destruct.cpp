/*
 * Destroys the object it sits on when its registered operation DestroyCurrentPanel is called.
 */
#include "objects/destruct.h"

namespace rc {
namespace {

const bool registered = registerClass<Destruct>(
    "Destruct", [](ClassBuilder<Destruct>& c) { RC_OPERATIONS(c, DestroyCurrentPanel); });

}  // namespace

void Destruct::DestroyCurrentPanel() {
    GameObject::destroy(&gameObject());
}

}  // namespace rc
