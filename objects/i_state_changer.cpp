/*
 * Forwards five lifecycle callbacks to one lookup, which finds the row for the configured action
 * and the current moment and schedules that row's step by name after timeDelay. The step then
 * shows, hides or destroys the target. A removal that falls due while the changer itself is going
 * takes a separate path and is scheduled on the target instead. Disabling and destruction are
 * ignored while the scene unloads.
 */
#include "objects/i_state_changer.h"

#include <array>
#include <string_view>

#include "objects/prop_parts.h"

namespace rc {
namespace {

const bool registered =
    registerClass<I_StateChanger>("I_StateChanger", [](ClassBuilder<I_StateChanger>& c) {
        RC_FIELDS(c, action, timeDelay, targetObject);
        RC_OPERATIONS(c, ActivateObject, DeactivateObject, DestroyObject);
        c.inspectable();
    });

}  // namespace

void I_StateChanger::awake() {
    at(Moment::Create);
}

void I_StateChanger::onEnable() {
    at(Moment::Enable);
}

void I_StateChanger::start() {
    at(Moment::FirstFrame);
}

void I_StateChanger::onDisable() {
    at(Moment::Disable);
}

void I_StateChanger::onDestroy() {
    at(Moment::Destroy);
}

void I_StateChanger::at(Moment moment) {
    // Leaving the scene is no moment of the scene's: nothing is switched on the way out.
    const bool leaving = moment == Moment::Disable || moment == Moment::Destroy;
    if (leaving && SceneManager::isUnloading()) return;
    struct Row {
        Action action;
        Moment moment;
        std::string_view step;
    };
    // Each action appears in one row, so at most one step runs per moment; a number outside 0 to 9
    // matches no row and does nothing.
    static constexpr std::array<Row, 10> rows{{
        {Action::activateOnCreate, Moment::Create, "ActivateObject"},
        {Action::activateOnFirstFrame, Moment::FirstFrame, "ActivateObject"},
        {Action::activateOnEnable, Moment::Enable, "ActivateObject"},
        {Action::activateOnDisable, Moment::Disable, "ActivateObject"},
        {Action::deactivateOnCreate, Moment::Create, "DeactivateObject"},
        {Action::deactivateOnFirstFrame, Moment::FirstFrame, "DeactivateObject"},
        {Action::deactivateOnEnable, Moment::Enable, "DeactivateObject"},
        {Action::deactivateOnDisable, Moment::Disable, "DeactivateObject"},
        {Action::destroyOnDisable, Moment::Disable, "DestroyObject"},
        {Action::destroyOnDestroy, Moment::Destroy, "DestroyObject"},
    }};
    for (const Row& row : rows) {
        // With action 2 and timeDelay 1.5, only onEnable finds a match, and ActivateObject runs
        // 1.5 seconds later.
        if (static_cast<int>(row.action) != action || row.moment != moment) continue;
        // A call scheduled on a changer that is going dies with it, so a removal due then is
        // handed to the target's own delayed removal, which outlives the changer.
        const bool going = moment == Moment::Destroy || gameObject().destroyPending();
        // Only the target is handed over here; DestroyObject, which also removes the changer's own
        // object, is not run.
        if (going && row.step == "DestroyObject") {
            if (targetObject)
                GameObject::destroy(targetObject.get(), timeDelay);
            else
                props::warnOnce(warned_, "I_StateChanger " + name() + ": no target to remove");
            return;
        }
        // The row's text is the method's name, so renaming a step means changing the table too.
        invoke(row.step, timeDelay);
    }
}

void I_StateChanger::ActivateObject() {
    props::setShown(targetObject, true);
}

void I_StateChanger::DeactivateObject() {
    props::setShown(targetObject, false);
}

void I_StateChanger::DestroyObject() {
    if (!targetObject) {
        props::warnOnce(warned_, "I_StateChanger " + name() + ": no target to remove");
        return;
    }
    GameObject::destroy(&gameObject());
    GameObject::destroy(targetObject.get());
}

}  // namespace rc
