/*
 * Plays short levels with the fixed gun and checks what a shot does to the projectile pool, the
 * shot budget, the aim line and the level's outcome. A test sets up a WeaponRun, fires or raises
 * the request flag, steps the world and reads the result back from the scene. The budget and the
 * request live in the game manager, while the results of a lost or won level also show in the
 * static InGameUI instance. Time matters throughout: shots wait for an interval, and the figure's
 * death and the fail screen follow in later steps.
 */
#include "weapon/fixed_cannon.h"

#include <gtest/gtest.h>

#include <limits>

#include "ads/rewarded_on_complete.h"
#include "level/game_events.h"
#include "level_ui/in_game_ui.h"
#include "menu/main_menu.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/rendering.h"
#include "tests/weapon/weapon_level.h"

namespace rc::test {
namespace {

// The gun sits at (-8, 0), so this point is level with it and a shot at it has no vertical speed.
constexpr Vector2 ahead{10, 0};

// Counts the projectiles in use, not those created. An entry can outlive its object, hence the
// null test before activeSelf.
int activeProjectiles(const WeaponRun& run) {
    int active = 0;
    for (const auto& laser : run.pool("LaserPool").AllObjects)
        if (laser && laser->activeSelf()) ++active;
    return active;
}

TEST(FixedCannon, LaunchesFromTheMuzzleAlongItsRightAxisAndTakesOneShot) {
    WeaponRun run;
    run.fire(ahead);
    EXPECT_EQ(run.gm().currentShot, 4);
    GameObject& laser = run.projectile();
    EXPECT_EQ(laser.name(), "Laser");
    // Compared before any further step, because at a speed of 25 even one step would carry the
    // projectile far beyond the tolerance of 1e-4.
    const Vector3 muzzle = run.world.object("Muzzle")->transform().position();
    EXPECT_NEAR(laser.transform().position().x, muzzle.x, 1e-4f);
    EXPECT_NEAR(laser.transform().position().y, muzzle.y, 1e-4f);
    const Vector2 velocity = laser.getComponent<Rigidbody2D>()->velocity();
    EXPECT_NEAR(velocity.x, 25, 1e-3f) << "an impulse of 50 on a mass of 2";
    EXPECT_NEAR(velocity.y, 0, 1e-3f);

    // The line is hidden in the step after the shot, so checking right after fire would be too
    // early.
    run.world.step();
    EXPECT_FALSE(run.world.object("Fire Line")->activeSelf()) << "the aim line hides at a shot";
    run.world.stepSeconds(1);
    EXPECT_TRUE(run.world.object("Fire Line")->activeSelf());
}

TEST(FixedCannon, TheSpreadSetsHowManyOfTheThreeProjectilesFly) {
    struct Case {
        int spread;
        int active;
        int flying;
    };
    // A spread the store should never hold fires one, as spread 0 does, so the shot it
    // takes is never spent on nothing.
    for (const Case c : {Case{0, 1, 1}, Case{1, 2, 2}, Case{2, 3, 3}, Case{3, 1, 1}, Case{-1, 1, 1},
                         Case{std::numeric_limits<int>::max(), 1, 1}}) {
        WeaponRun run;
        run.fire(ahead, c.spread);
        // The budget drops from 5 to 4 whatever the spread, so three projectiles cost no more than
        // one.
        EXPECT_EQ(run.gm().currentShot, 4) << c.spread;
        EXPECT_EQ(activeProjectiles(run), c.active) << c.spread;
        // The flight counter is static and outlives a WeaponRun, so these exact numbers also
        // depend on each round starting with no flights left over.
        EXPECT_EQ(BulletScript::flightsInProgress, c.flying) << c.spread;
    }
}

TEST(FixedCannon, ARequestWaitsForTheIntervalSinceTheLastShot) {
    WeaponRun run;
    run.fire(ahead);
    EXPECT_GT(Time::timeSinceLevelLoad(), 0.1) << "the first shot waits for the interval too";
    // The gun clears this flag when it fires, so a flag still set means that the request is
    // waiting.
    run.gm().ShootLaser = true;
    run.world.step(5);
    EXPECT_TRUE(run.gm().ShootLaser);
    EXPECT_EQ(run.gm().currentShot, 4);
    // At 60 steps a second the first 5 steps last 0.083 s, short of the 0.1 s above, and all 8
    // last 0.133 s, past it. A changed interval or step length needs new step counts here.
    run.world.step(3);
    EXPECT_FALSE(run.gm().ShootLaser);
    EXPECT_EQ(run.gm().currentShot, 3);
}

TEST(FixedCannon, ARequestWithNoShotLeftWaitsAndIsFiredOnceShotsAreAdded) {
    // A budget below zero has to behave like an empty one, which a plain test for zero would miss.
    for (const int left : {0, -1}) {
        WeaponRun run({.shots = left});
        run.gm().ShootLaser = true;
        run.world.stepSeconds(0.5);
        EXPECT_TRUE(run.gm().ShootLaser) << left;
        EXPECT_EQ(run.gm().currentShot, left);
        EXPECT_EQ(run.pool("LaserPool").currentObjectGenerattionCount, 0) << left;

        // The flag is not raised again: the old request is still pending. Half a second has gone
        // by, so the interval is no obstacle and one step is enough to fire, taking 2 down to 1.
        run.gm().currentShot = 2;
        run.world.step();
        EXPECT_FALSE(run.gm().ShootLaser) << left;
        EXPECT_EQ(run.gm().currentShot, 1) << left;
    }
}

TEST(FixedCannon, TheAimLineEndsAtTheFirstColliderOrElseAtItsFarPoint) {
    const std::string wall = block("Wall", "Untagged", 5);
    for (const bool walled : {true, false}) {
        WeaponRun run({.objects = walled ? wall : ""});
        // Sets the aim point directly instead of firing, so no shot hides the line or hits the
        // wall.
        run.gm().CursorPos = {10, 0, 0};
        run.world.step(2);
        const LineRenderer& line = *run.world.object("Fire Line")->getComponent<LineRenderer>();
        const Vector3 start = run.world.object("Aim Start")->transform().position();
        EXPECT_EQ(line.getPosition(0), start);
        // The wall is centred at x = 5 and its near face is at 4.5, where the line must stop.
        // Without a wall the end is the scene's own far point.
        const Vector3 end =
            walled ? Vector3(4.5f, 0, 0) : run.world.object("Aim End")->transform().position();
        EXPECT_NEAR(line.getPosition(1).x, end.x, 1e-3f) << walled;
        EXPECT_NEAR(line.getPosition(1).y, end.y, 1e-3f) << walled;
    }
}

// The marker stays below the top bar (110 points under the top of a 12-unit-high view: at
// y = 6 - 110 / 60), slid back along the aim ray; the shot still flies at the aim point.
TEST(FixedCannon, TheAimMarkerStaysBelowTheTopBarWhileTheShotKeepsItsAim) {
    const float ceiling = 6 - 110.0f / 60;
    struct Case {
        Vector2 aim, marker;
    };
    // The ceiling is about 4.17. From the gun at (-8, 0) the aim (2, 10) rises at 45 degrees, so
    // the ray reaches that height at x = -8 + 4.17 = -3.83. The aim (2, 2) is below the ceiling
    // and its marker stays put.
    const Case cases[] = {{{2, 10}, {-8 + ceiling, ceiling}}, {{2, 2}, {2, 2}}};
    for (const auto& c : cases) {
        WeaponRun run;
        run.fire(c.aim);
        const Vector3 marker = run.world.object("Cursor")->transform().position();
        EXPECT_NEAR(marker.x, c.marker.x, 1e-4f) << c.aim.y;
        EXPECT_NEAR(marker.y, c.marker.y, 1e-4f) << c.aim.y;
        const Vector2 velocity = run.projectile().getComponent<Rigidbody2D>()->velocity();
        const Vector2 toAim = c.aim - Vector2{-8, 0};
        // The cross product of velocity and aim direction is zero when the two are parallel. It
        // would also be zero for a shot flying backwards, which the check on x rules out.
        EXPECT_NEAR(velocity.x * toAim.y - velocity.y * toAim.x, 0, 1e-3f) << c.aim.y;
        EXPECT_GT(velocity.x, 0) << c.aim.y;
    }
}

TEST(FixedCannon, ShowsTheSelectedGunWithItsSoundAndTheChosenTextures) {
    // The selected gun counts from 0, so 3 shows Gun4, while the texture keys count from 1, so
    // gpGun(5) dresses Gun5. Mixing the two up shifts everything by one gun.
    WeaponRun run({.saved = {{std::string(keys::SelectedGun), 3},
                             {keys::gpGun(1), 2},
                             {keys::gpGun(2), 4},
                             {keys::gpGun(3), 0},
                             {keys::gpGun(5), 3}}});
    for (const char* other : {"Gun1", "Gun3", "Gun5", "Gun6"})
        EXPECT_FALSE(run.world.object(other)->activeSelf()) << other;
    EXPECT_TRUE(run.world.object("Gun4")->activeSelf()) << "gun index 3 is child 5";
    // The sound goes by the gun index 3 and not by the child position 5 that the model has.
    EXPECT_EQ(run.gun().SoundControl->ShootSound->clip, run.gun().SoundControl->GunSounds[3]);

    // An empty path means that no texture was put on. Models of guns that are not shown can be
    // read too, since all of them are dressed.
    const auto material = [&](const char* model) {
        return run.world.object(model)->getComponent<MeshRenderer>()->material.path;
    };
    EXPECT_EQ(material("Gun1"), "art/materials/gun_camo.json");
    EXPECT_EQ(material("Gun2"), "") << "4 is no texture";
    EXPECT_EQ(material("Gun3"), "") << "0 keeps the model's own";
    EXPECT_EQ(material("Gun5"), "art/materials/gun_gold.json");
    EXPECT_EQ(material("Stock"), "art/materials/gun_gold.json") << "gun 5 has two models";
}

// The body's intro animation is over after 2 s; what falls from 25 m arrives later.
TEST(FixedCannon, DiesWhenAProjectileOrAnEnemyBodyFallsOnIt) {
    struct Case {
        const char* name;
        bool dies;
    };
    // The same body falls each time and only its name changes, so the name alone decides whether
    // the hit kills.
    for (const Case c : {Case{"hey", true}, Case{"Stickman Arm", true}, Case{"Crate", false}}) {
        Json falling = fixture("weapon/falling_ball");
        falling["name"] = c.name;
        WeaponRun run({.objects = falling.dump()});
        // A fall of 25 m takes about 2.3 s under normal gravity, so at 2 s nothing has hit yet and
        // at 3 s it has. The disabled animator here is what makes its being enabled below a sign
        // of the death.
        run.world.stepSeconds(2);
        EXPECT_FALSE(run.world.object("Body")->getComponent<Animator>()->enabled());
        run.world.stepSeconds(1);
        EXPECT_EQ(run.count("over"), c.dies ? 1 : 0) << c.name;
        if (!c.dies) continue;
        EXPECT_TRUE(run.world.object("Body")->getComponent<Animator>()->enabled());
        EXPECT_TRUE(InGameUI::instance->fail_ad_bool);
        EXPECT_TRUE(InGameUI::instance->failed);
        EXPECT_EQ(InGameUI::failcount, 0);
        // The fail screen is a delayed call that is still pending at this moment, which is also
        // why the fail count is still 0.
        EXPECT_TRUE(run.gun().isInvoking("GameFailActive"));
    }
}

// Something deadly falls on the figure once its intro animation is over.
const std::string fallingProjectile = fixture("weapon/falling_ball").dump();

TEST(FixedCannon, AReloadAfterTheFigureWasKilledStandsItUpAgain) {
    WeaponRun run({.objects = fallingProjectile, .shots = 0});
    // Adds the reward component by hand, ahead of the call through its static instance further
    // down.
    GameObject::create("Rewards")->addComponent<RewardedOnComplete>();
    // Covers the fall of about 2.3 s and then the delay before the fail screen, which has to be up
    // before the reward is claimed.
    run.world.stepSeconds(4.5);
    ASSERT_EQ(run.count("over"), 1);
    ASSERT_TRUE(run.gm().playerDown);
    ASSERT_TRUE(InGameUI::instance->GameOverUi2->activeSelf());

    MainMenu::videoNumber = 5;  // the reload video has paid
    RewardedOnComplete::instance->GetReward();
    run.world.stepSeconds(1);
    EXPECT_FALSE(run.gm().playerDown);
    EXPECT_FALSE(run.world.object("Body")->getComponent<Animator>()->enabled())
        << "the figure stood up again";
    EXPECT_FALSE(InGameUI::instance->lost);
    EXPECT_FALSE(InGameUI::instance->fail_ad_bool);
    EXPECT_EQ(run.gm().currentShot, 5);

    run.fire(ahead);
    run.world.stepSeconds(2);
    // The count keeps the first death, so 1 means that no second loss was raised.
    EXPECT_EQ(run.count("over"), 1) << "the next shot flies off and ends nothing";
    EXPECT_EQ(run.gm().currentShot, 4);
}

TEST(FixedCannon, AfterAWinTheFigureTakesNoMoreHits) {
    WeaponRun run({.objects = fallingProjectile});
    // The win is staged: no enemy is left and the event is raised by hand, all before the
    // projectile lands at about 2.3 s.
    run.gm().StickManCount = 0;
    GameEvents::raiseGameComplete();
    // Long enough for the hit and for a delayed fail screen, which the reload test finds up after
    // 4.5 s.
    run.world.stepSeconds(6);
    EXPECT_EQ(run.count("over"), 0);
    EXPECT_FALSE(run.gm().playerDown);
    EXPECT_FALSE(run.gun().isInvoking("GameFailActive"));
    EXPECT_FALSE(InGameUI::instance->GameOverUi2->activeSelf());
    EXPECT_TRUE(InGameUI::instance->GameCompleteUI->activeSelf());
}

}  // namespace
}  // namespace rc::test
