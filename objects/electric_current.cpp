/*
 * Hides the current's effect when a trigger collider enters whose object's name contains
 * "Trigger". Both conditions are needed, so a solid collider with that name is ignored. Nothing
 * here shows the effect again.
 */
#include "objects/electric_current.h"

#include <string>

#include "level/level_screen.h"
#include "level/scene_rules.h"
#include "platform/physics.h"

namespace rc {
namespace {

// The per-scene rules of the current.
enum class Rule {
    ClosesHelp,  ///< switching the current off destroys the interface's help
};
constexpr scenes::SceneRule<Rule> sceneRules[] = {
    {scenes::level26, Rule::ClosesHelp},
};

const bool registered = registerClass<ElectricCurrent>(
    "ElectricCurrent", [](ClassBuilder<ElectricCurrent>& c) { RC_FIELDS(c, Electriceffect); });

}  // namespace

void ElectricCurrent::onTriggerEnter2D(Collider2D& other) {
    if (!other.isTrigger() || other.gameObject().name().find("Trigger") == std::string::npos)
        return;
    if (Electriceffect) Electriceffect->setActive(false);
    // The effect is hidden in every scene; only the help depends on the rule, which holds in
    // level26.
    if (!scenes::holds(sceneRules, Rule::ClosesHelp)) return;
    LevelScreen* ui = LevelScreen::instance.get();
    if (ui && ui->help) GameObject::destroy(ui->help.get());
}

}  // namespace rc
