#include "menu/levels.h"

#include <string>

#include "level/save_keys.h"
#include "menu/level_unlock.h"
#include "platform/ui.h"

namespace rc {
namespace {

const bool registered = registerClass<Levels>("Levels", [](ClassBuilder<Levels>& c) {
    RC_FIELDS(c, childs);
    c.inspectable();
});

void nameButton(GameObject& button, const std::string& name) {
    button.setName(name);
    const Transform* label = button.transform().getChild(0);
    if (!label) return;
    if (auto* text = label->gameObject().getComponent<Text>()) text->text = name;
}

}  // namespace

// The first button gets no predecessor from here: its lock, if it has one, keeps the one
// the scene gave it.
void Levels::awake() {
    childs.clear();
    for (int i = 0; i < transform().childCount(); ++i)
        childs.emplace_back(&transform().getChild(i)->gameObject());
    for (std::size_t i = 0; i < childs.size(); ++i) {
        nameButton(*childs[i], keys::levelScene(static_cast<int>(i) + 1));
        if (i == 0) continue;
        if (auto* lock = childs[i]->getComponent<LevelUnlock>())
            lock->PreviousLevel = childs[i - 1];
    }
}

}  // namespace rc
