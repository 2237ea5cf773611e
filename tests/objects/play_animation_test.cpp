#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "level/build_indices.h"
#include "platform/animation.h"
#include "tests/objects/objects_level.h"

namespace rc::test {
namespace {

// An animated prop whose trigger sits below it, and something of `tag` falling into the
// trigger from just above it.
std::string propWithFalling(const char* tag) {
    return R"({"name": "Prop", "position": [-3, 0], "components": [
                 {"class": "Animator", "enabled": false, "fields": {"controller": "door"}}],
               "children": [{"name": "Trigger", "components": [
                 {"class": "BoxCollider2D", "fields": {"isTrigger": true, "size": [2, 1]}},
                 {"class": "PlayAnimation"}]}]},
             {"name": "Falling", "tag": ")" +
           std::string(tag) + R"(", "position": [-3, 1.2], "components": [
                 {"class": "Rigidbody2D"}, {"class": "CircleCollider2D", "fields": {"radius": 0.3}}]})";
}

// The bomb's scene starts the prop's animation and sets the barrel off three seconds later;
// the plank's scene only starts the animation; elsewhere nothing touches the prop.
TEST(PlayAnimation, TheRightThingFallingInStartsTheAnimationAndTheBombSetsTheBarrelOff) {
    struct Case {
        int scene;
        const char* tag;
        bool animates;
        bool barrelGoesOff;
    };
    const Case cases[] = {{scenes::level62, "Bomb", true, true},
                          {scenes::level62, "Wood", false, false},
                          {scenes::level63, "Wood", true, false},
                          {scenes::level5, "Bomb", false, false}};
    for (const auto& c : cases) {
        WeaponRun run({.objects = piece("barrel", "Barrel", 3, 0) + "," + propWithFalling(c.tag),
                       .buildIndex = c.scene});
        run.world.stepSeconds(0.5);
        const auto* animator = run.world.object("Prop")->getComponent<Animator>();
        EXPECT_EQ(animator->enabled(), c.animates) << c.scene << " " << c.tag;
        run.world.stepSeconds(2);
        EXPECT_TRUE(run.world.object("Barrel")) << "not before its three seconds";
        run.world.stepSeconds(1);
        EXPECT_EQ(run.world.object("Barrel") == nullptr, c.barrelGoesOff) << c.scene << c.tag;
    }
}

// The prop as levels place it: its trigger lies over the lid, and the animation drops the lid.
TEST(PlayAnimation, TheTrapdoorTemplateDropsItsLidWhenAPlankFallsIn) {
    const std::string plank = R"({"name": "Plank", "tag": "Wood", "position": [-3, 1.2],
        "components": [{"class": "Rigidbody2D"},
                       {"class": "BoxCollider2D", "fields": {"size": [0.8, 0.2]}}]})";
    WeaponRun run({.objects = R"({"template": "AnimatedTrapdoor", "position": [-3, 0]},)" + plank,
                   .buildIndex = scenes::level63});
    const Transform& lid = run.world.object("Trapdoor")->transform();
    EXPECT_FLOAT_EQ(lid.localEulerAngles().z, 0);
    run.world.stepSeconds(1.5);
    EXPECT_TRUE(run.world.object("Animated Trapdoor")->getComponent<Animator>()->enabled());
    EXPECT_NEAR(std::remainder(lid.localEulerAngles().z, 360.0f), -80, 0.5f);
}

}  // namespace
}  // namespace rc::test
