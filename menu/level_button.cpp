#include "menu/level_button.h"

#include "level/save_keys.h"
#include "menu/level_progress.h"
#include "menu/main_menu.h"
#include "platform/analytics.h"

namespace rc {
namespace {

// The star images are the children of the button's third child.
constexpr int starsChild = 2;

}  // namespace

// Every star image is set, not only the won ones, so that a button shows exactly its stars
// whatever the scene left on.
void LevelButton::start() {
    StarsAchieved = level_progress::stars(keys::sceneStars(name()));
    const Transform* stars = transform().getChild(starsChild);
    if (!stars) return;
    for (int k = 0; k < stars->childCount(); ++k)
        stars->getChild(k)->gameObject().setActive(k < StarsAchieved);
}

void LevelButton::onPointerDown(const PointerEventData&) {
    pressed().raise(&gameObject());
}

void LevelButton::onPointerUp(const PointerEventData&) {
    released().raise(&gameObject());
}

// Outside the menu scene there is no build tag to name the event with, so none is sent.
void LevelButton::reportPress(const char* eventPrefix) const {
    const MainMenu* menu = MainMenu::Instance.get();
    if (!menu) return;
    Analytics::customEvent(eventPrefix + menu->levelVersionCode, {{"level_index", 0}});
}

}  // namespace rc
