/*
 * Shows and hides guide and hint objects as animation states begin and end. `animname` selects the
 * reaction: l20 acts on entry, while helphand, hint and NeedStar act on exit, and other names do
 * nothing. The level and the interface are looked up at each event, and where a needed one is
 * absent the reaction is replaced by a warning.
 */
#include "objects/animator_behaviour.h"

#include "level/game_manager.h"
#include "level/level_screen.h"
#include "objects/prop_parts.h"

namespace rc {
namespace {

const bool registered = registerStateBehaviour<AnimatorBehaviour>(
    "AnimatorBehaviour", [](StateBehaviourBuilder<AnimatorBehaviour>& c) {
        c.field("animname", &AnimatorBehaviour::animname);
    });

}  // namespace

void AnimatorBehaviour::onStateEnter(Animator&) {
    if (animname != "l20") return;
    if (GameManager* level = GameManager::instance.get())
        props::setShown(level->hand1, false);
    else
        props::warnOnce(warned_, "AnimatorBehaviour l20: no level controller to hide hand1 of");
}

void AnimatorBehaviour::onStateExit(Animator& animator) {
    LevelScreen* ui = LevelScreen::instance.get();
    if (animname == "helphand") {
        GameManager* level = GameManager::instance.get();
        if (!level || !ui) {
            props::warnOnce(warned_, "AnimatorBehaviour helphand: no level or interface");
            return;
        }
        // An unset area does not count as hidden, so the helping hand appears only when the area
        // exists and is switched off.
        const bool areaHidden = level->shootareadefault && !level->shootareadefault->activeSelf();
        if (areaHidden) props::setShown(ui->helphandl3, true);
    } else if (animname == "hint") {
        if (!ui) {
            props::warnOnce(warned_, "AnimatorBehaviour hint: no interface to light the bulb of");
            return;
        }
        props::setShown(ui->HintBulbPerma, true);
        props::setShown(ui->HintBulb, false);
    } else if (animname == "NeedStar") {
        // Switches off the object that carries the animator, once its state has ended.
        animator.gameObject().setActive(false);
    }
}

}  // namespace rc
