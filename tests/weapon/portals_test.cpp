#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "level/build_indices.h"
#include "platform/physics.h"
#include "tests/weapon/weapon_level.h"
#include "weapon/bullet_script.h"
#include "weapon/in_portal.h"
#include "weapon/out_portal.h"

namespace rc::test {
namespace {

using Events = std::vector<std::string>;

constexpr int plainScene = 6;

// The portal pair of the levels, and an enemy out of the copies' way so that the level goes on.
const std::string pairAndEnemy = R"({"template": "PortalPair"},)" + stickMan("Enemy", 7, 5);

// A portal named `name` with its exit point 0.9 along its right axis.
std::string portal(const std::string& name, const std::string& cls, float x, float y,
                   float rotation, const std::string& partnerField, const std::string& partner,
                   bool active = true) {
    return R"({"name": ")" + name + R"(", "id": ")" + name + R"(", "active": )" +
           (active ? "true" : "false") + R"(, "position": [)" + std::to_string(x) + "," +
           std::to_string(y) + R"(], "rotation": )" + std::to_string(rotation) +
           R"(, "components": [
            {"class": "BoxCollider2D", "fields": {"size": [0.6, 1.8], "isTrigger": true}},
            {"class": ")" +
           cls + R"(", "fields": {"NewPos": {"ref": ")" + name + R"(Exit"},
                ")" +
           partnerField + R"(": {"ref": ")" + partner + R"("}}}],
         "children": [{"name": "Exit", "id": ")" +
           name + R"(Exit", "position": [0.9, 0]}]})";
}

// The portal copies in the level, in creation order.
std::vector<GameObject*> portalCopies(const TestWorld& world) {
    std::vector<GameObject*> copies;
    for (const auto& object : world.world().roots())
        if (object->name() == "Portal Laser" && !object->destroyPending())
            copies.push_back(object.get());
    return copies;
}

// Steps until the shot fired last has gone into something; whether it did.
bool stepUntilTaken(WeaponRun& run) {
    GameObject& shot = run.projectile();
    return run.stepUntil([&] { return !shot.activeSelf(); }, 0.5);
}

struct PassCase {
    const char* name;
    bool throughIn;  ///< the shot enters the in portal, or else the out portal
    bool partnerOn;
    bool outOfPartner;  ///< the copy leaves the partner, or else the portal it entered
};

class PortalPass : public ::testing::TestWithParam<PassCase> {};

// The shot's way in stands in its path; the partner stands above, turned a quarter up.
TEST_P(PortalPass, TheCopyLeavesTheActivePortalWithItsTurnAndTheExitImpulse) {
    const PassCase& c = GetParam();
    const std::string in = c.throughIn ? "Entrance" : "Partner";
    const std::string out = c.throughIn ? "Partner" : "Entrance";
    const auto place = [&](const std::string& name, bool isIn) {
        const bool entrance = name == "Entrance";
        return portal(name, isIn ? "InPortal" : "OutPortal", entrance ? -3 : 3, entrance ? 0 : 4,
                      entrance ? 0 : 90, isIn ? "OutPortalObj" : "InPortalObj", isIn ? out : in,
                      entrance || c.partnerOn);
    };
    WeaponRun run({.objects = place(in, true) + "," + place(out, false), .buildIndex = plainScene});
    run.fire({10, 0});
    GameObject& shot = run.projectile();
    ASSERT_TRUE(stepUntilTaken(run));
    EXPECT_FALSE(shot.destroyPending()) << "back to its pool";

    const std::vector<GameObject*> copies = portalCopies(run.world);
    ASSERT_EQ(copies.size(), 1u);
    GameObject& copy = *copies[0];
    const Vector2 velocity = copy.getComponent<Rigidbody2D>()->velocity();
    if (c.outOfPartner) {
        EXPECT_NEAR(copy.transform().position().x, 3, 1e-3);
        EXPECT_NEAR(copy.transform().position().y, 4.9, 1e-3);
        EXPECT_NEAR(copy.transform().eulerAngles().z, 90, 1e-3);
        EXPECT_NEAR(velocity.x, 0, 1e-3);
        EXPECT_NEAR(velocity.y, 75, 1e-3) << "150 on a mass of 2";
    } else {
        EXPECT_NEAR(copy.transform().position().x, -2.1, 1e-3);
        EXPECT_NEAR(copy.transform().position().y, 0, 1e-3);
        EXPECT_NEAR(velocity.x, 75, 1e-3);
        EXPECT_NEAR(velocity.y, 0, 1e-3);
    }
    EXPECT_EQ(BulletScript::flightsInProgress, 1) << "the copy is the shot in the air";
    run.world.stepSeconds(4);
    EXPECT_TRUE(portalCopies(run.world).empty()) << "gone once its flight is over";
}

INSTANTIATE_TEST_SUITE_P(Portals, PortalPass,
                         ::testing::Values(PassCase{"in_to_out", true, true, true},
                                           PassCase{"in_to_itself", true, false, false},
                                           PassCase{"out_to_in", false, true, true},
                                           PassCase{"out_to_itself", false, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// Either way out, only copies are named: the gun's projectile keeps its name for every later
// shot, of this run and of the next.
TEST(OutPortal, ShootArrowNamesItsCopiesAndLeavesTheTemplateAlone) {
    WeaponRun run({.objects = pairAndEnemy, .buildIndex = plainScene});
    auto& out =
        static_cast<OutPortal&>(run.world.behaviour(run.world.object("Out Portal"), "OutPortal"));
    out.ShootArrow();
    out.ShootArrow();
    out.thisshoot();
    EXPECT_EQ(InGameUI::instance->Lasers[0]->name(), "Laser Template");
    const std::vector<GameObject*> copies = portalCopies(run.world);
    ASSERT_EQ(copies.size(), 3u);
    for (GameObject* copy : copies)
        EXPECT_NE(copy->name().find("Laser"), std::string::npos) << "passes a portal again";
}

struct LastShotCase {
    const char* name;
    float enemyY;  ///< in the copy's path at 0
    bool won;
};

class PortalLastShot : public ::testing::TestWithParam<LastShotCase> {};

// The shot that entered has landed, but its copy is still in the air: the level waits for it.
TEST_P(PortalLastShot, TheCopyOfTheLastShotDecidesTheLevelOnce) {
    const LastShotCase& c = GetParam();
    WeaponRun run({.objects = R"({"template": "PortalPair"},)" + stickMan("Enemy", 7, c.enemyY),
                   .buildIndex = plainScene,
                   .shots = 1});
    run.fire({10, 0});
    ASSERT_TRUE(stepUntilTaken(run));
    EXPECT_TRUE(run.events.empty()) << "decided while the copy flies";
    run.world.stepSeconds(4);
    EXPECT_EQ(run.count("over"), c.won ? 0 : 1);
    EXPECT_EQ(run.count("complete") > 0, c.won);
}

INSTANTIATE_TEST_SUITE_P(Portals, PortalLastShot,
                         ::testing::Values(LastShotCase{"copy_kills_the_last_enemy", 0, true},
                                           LastShotCase{"copy_misses", 5, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// Every shot goes back to the pool at the portal, so a pool that reuses its few objects keeps
// handing out shots and the portal keeps firing copies.
TEST(InPortal, TwoHundredShotsThroughThePortalKeepComing) {
    WeaponRun run({.objects = pairAndEnemy,
                   .buildIndex = plainScene,
                   .shots = 1000,
                   .laserPoolFields = {{"NoOfObjectsToBeCreated", 7}}});
    int passed = 0;
    for (int shot = 0; shot < 200; ++shot) {
        run.fire({10, 0});
        if (!run.projectile().activeSelf() || !stepUntilTaken(run)) break;
        // The copy of this shot has not moved yet.
        const std::vector<GameObject*> copies = portalCopies(run.world);
        if (std::any_of(copies.begin(), copies.end(), [](const GameObject* copy) {
                return std::abs(copy->transform().position().x - 3.9f) < 1e-3f;
            }))
            ++passed;
    }
    EXPECT_EQ(passed, 200);
    EXPECT_EQ(run.pool("LaserPool").AllObjects.size(), 6u);
}

// Without a projectile for the saved gun a portal says so once and fires nothing; the shot
// that enters is still taken out.
TEST(InPortal, APortalWithoutTheGunsProjectileSaysSoOnceAndFiresNothing) {
    WeaponRun run({.objects = pairAndEnemy,
                   .buildIndex = plainScene,
                   .saved = {{std::string(keys::SelectedGun), 7}}});
    for (int shot = 0; shot < 2; ++shot) {
        run.fire({10, 0});
        ASSERT_TRUE(stepUntilTaken(run));
    }
    EXPECT_TRUE(portalCopies(run.world).empty());
    int told = 0;
    for (const std::string& line : run.world.log())
        if (line.find("Portal") != std::string::npos) ++told;
    EXPECT_EQ(told, 2) << "once by each portal";
}

// In the two levels that show the portal's help, the first shot through closes it.
TEST(InPortal, AShotThroughClosesTheHelpInItsLevels) {
    for (const int scene : {scenes::level28, scenes::level34, plainScene}) {
        WeaponRun run({.objects = pairAndEnemy + R"(, {"name": "help"})", .buildIndex = scene});
        run.fire({10, 0});
        ASSERT_TRUE(stepUntilTaken(run));
        run.world.step();
        EXPECT_EQ(run.world.object("help") == nullptr, scene != plainScene) << scene;
    }
}

}  // namespace
}  // namespace rc::test
