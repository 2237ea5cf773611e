/*
 * Opens or locks one level button from the completion of the level before it, then marks the path
 * on the neighbouring buttons. At start each lock reads the save by its predecessor's name and
 * switches its own scripts and Button to match. A locked one looks again shortly afterwards, since
 * whether its predecessor is open is read from that button's script, which its own lock sets in
 * the same round of starts.
 */
#include "menu/level_unlock.h"

#include <string>

#include "menu/adventure_button_script.h"
#include "menu/button_script.h"
#include "menu/level_progress.h"
#include "platform/engine/log.h"
#include "platform/ui.h"

namespace rc {
namespace {

const bool registered = registerClass<LevelUnlock>("LevelUnlock", [](ClassBuilder<LevelUnlock>& c) {
    RC_FIELDS(c, PreviousLevel);
    RC_OPERATIONS(c, turnRed);
    c.inspectable();
});

// Marks on a button's label (its child 0): 1 completed, 2 the way on from here.
constexpr int completedMark = 1;
constexpr int frontierMark = 2;
// The first level has no lock, so the button after it never marks the way.
constexpr const char* firstLevel = "Level1";
// After every button of the panel has taken its lock.
constexpr float afterLocks = 0.001f;

void showMark(const GameObject& button, int mark) {
    const Transform* label = button.transform().getChild(0);
    if (!label) return;
    if (Transform* shown = label->getChild(mark)) shown->gameObject().setActive(true);
}

template <class Script>
void enableScript(const GameObject& button, bool enabled) {
    if (auto* script = button.getComponent<Script>()) script->setEnabled(enabled);
}

template <class Script>
bool scriptEnabled(const GameObject& button) {
    const auto* script = button.getComponent<Script>();
    return script && script->enabled();
}

}  // namespace

void LevelUnlock::start() {
    if (!PreviousLevel) {
        log::warning("LevelUnlock on '" + name() +
                     "': no PreviousLevel; the button stays as it is");
        return;
    }
    // The button's name doubles as the save key, so it must have its final name by now;
    // Levels::awake gives the classic buttons theirs.
    const bool open = level_progress::isCompleted(PreviousLevel->name());
    unlock(open);
    if (open)
        showMark(*PreviousLevel, completedMark);
    else if (PreviousLevel->name() != firstLevel)
        invoke("turnRed", afterLocks);
}

void LevelUnlock::unlock(bool open) {
    enableScript<ButtonScript>(gameObject(), open);
    enableScript<AdventureButtonScript>(gameObject(), open);
    if (auto* button = getComponent<Button>()) button->interactable = open;
}

// For the button of Level4 with Level1 and Level2 completed: Level3 is open but not completed, so
// the mark goes on Level2. Level5 finds Level4's script off and marks nothing.
void LevelUnlock::turnRed() {
    if (!PreviousLevel) return;
    const auto* previousLock = PreviousLevel->getComponent<LevelUnlock>();
    if (!previousLock || !previousLock->PreviousLevel) return;
    const bool classicFrontier =
        getComponent<ButtonScript>() && scriptEnabled<ButtonScript>(*PreviousLevel);
    const bool adventureFrontier = getComponent<AdventureButtonScript>() &&
                                   scriptEnabled<AdventureButtonScript>(*PreviousLevel);
    if (classicFrontier || adventureFrontier) showMark(*previousLock->PreviousLevel, frontierMark);
}

}  // namespace rc
