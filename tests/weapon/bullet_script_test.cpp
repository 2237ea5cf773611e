/*
 * Fires projectiles at small built scenes and checks what a contact, a kill, a zone or an expiry
 * does to the target, the counts, the messages and the end of the level. A WeaponRun builds the
 * level from JSON fragments and manager fields, fire launches a shot, stepToContact or stepped
 * time carries it to its effect, and run.events collects the outcomes as "complete" and "over".
 * Targets stand in the line of the shot, and enemies that must survive it stand well above.
 * Removed objects go with a later frame, so the tests step before looking for their absence.
 */
#include "weapon/bullet_script.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/analytics/analytics_control.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "tests/weapon/weapon_level.h"
#include "weapon/fixed_cannon.h"

namespace rc::test {
namespace {

using Events = std::vector<std::string>;

constexpr Vector2 ahead{10, 0};
// Aimed above everything the tests put in the projectile's way.
constexpr Vector2 overhead{10, 8};

// Steps until the first projectile has touched something: it is down, or it was slowed.
void stepToContact(WeaponRun& run) {
    GameObject& laser = run.projectile();
    // Launch speed is 25, so an x speed under 20 means that the projectile was slowed. This holds
    // for fairly level aims only: above about 37 degrees the x part of 25 is under 20 from the
    // start.
    const bool touched = run.stepUntil(
        [&] { return !laser.activeSelf() || laser.getComponent<Rigidbody2D>()->velocity().x < 20; },
        0.5);
    // ASSERT in a helper leaves only the helper; the calling test runs on after the failure.
    ASSERT_TRUE(touched);
}

// Takes a pointer to one of the controller's fields, so that one function serves several sounds.
// The level has to hold a SoundController, as the result is used without a check.
bool playing(Ref<AudioSource> SoundController::*source) {
    const auto* sounds = findObjectOfType<SoundController>();
    return ((*sounds).*source)->isPlaying();
}

// One touched object and what the contact must do. An empty className means that no component is
// attached and no flag is read.
struct ContactCase {
    const char* name;
    const char* tag;
    /// A level object on the touched collider, and its flag that the contact sets.
    const char* className;
    const char* flag;
    bool down;
    bool metal;
    int sparks;
};

// GoogleTest finds this by its name and prints it for a failing case, in place of the struct's raw
// bytes.
void PrintTo(const ContactCase& c, std::ostream* out) {
    *out << c.name << " / " << c.tag;
}

class ContactRules : public ::testing::TestWithParam<ContactCase> {};

TEST_P(ContactRules, EveryMatchingRuleApplies) {
    const ContactCase& c = GetParam();
    // Switched off, so that the object keeps the flag for the test to see instead of acting
    // on it in the same frame.
    const std::string component =
        *c.className ? R"({"class": ")" + std::string(c.className) + R"(", "enabled": false})" : "";
    WeaponRun run({.objects = block(c.name, c.tag, -3, 0, component)});
    run.fire(ahead);
    stepToContact(run);
    EXPECT_EQ(!run.projectile().activeSelf(), c.down);
    EXPECT_EQ(playing(&SoundController::MetalhitSound), c.metal);
    EXPECT_EQ(run.pool("SparkPool").currentObjectGenerattionCount, c.sparks);
    if (*c.className) {
        EXPECT_TRUE(run.world.field<bool>(run.world.object(c.name), c.className, c.flag));
    }
}

// The first three rows part name from tag. A name with Steel puts the projectile down with one
// spark, the tag alone gives the sound but lets it fly on, and both together still give one spark.
INSTANTIATE_TEST_SUITE_P(
    BulletScript, ContactRules,
    ::testing::Values(ContactCase{"Steel Plate", "Untagged", "", "", true, true, 1},
                      ContactCase{"Plate", "Steel", "", "", false, true, 0},
                      ContactCase{"Steel", "Steel", "", "", true, true, 1},
                      ContactCase{"OpenDoor Switch", "Untagged", "OpenDoors", "OpenDoor", true,
                                  false, 0},
                      ContactCase{"Cover", "Untagged", "BreakCover", "BreakCovers", true, false, 0},
                      ContactCase{"BShooter", "Untagged", "Bomber", "shoot", true, false, 0},
                      ContactCase{"Cutter", "Untagged", "Cutter", "Charge", false, false, 0}));

TEST(BulletScript, ABombThatIsAlsoABlastIsLitAndSetOffLater) {
    // The bomb is a child of Barrel, so that blastObj can be told apart from the touched object:
    // it has to be the parent.
    WeaponRun run({.objects = R"({"name": "Barrel", "position": [-3, 0], "children": [)" +
                              block("Bomb Blast", "Untagged", 0, 0, R"({"class": "ParentBomb"})") +
                              "]}"});
    run.fire(ahead);
    stepToContact(run);
    EXPECT_TRUE(run.world.field<bool>(run.world.object("Bomb Blast"), "ParentBomb", "starttime"));
    EXPECT_TRUE(run.projectile().activeSelf()) << "it flies on";
    EXPECT_EQ(run.bullet().blastObj.get(), run.world.object("Barrel"));
    // Still pending here: the blast is a delayed call and has not run yet.
    EXPECT_TRUE(run.bullet().isInvoking("Bomb_Blast"));
}

TEST(BulletScript, KillsAStickManAndRemovesItAfterTwoSeconds) {
    // Enemy B stands 5 units up, out of the shot's way, and keeps the level from ending, which is
    // why no event is expected at the end.
    WeaponRun run({.objects = stickMan("Enemy A", 0) + "," + stickMan("Enemy B", 0, 5)});
    run.fire(ahead);
    stepToContact(run);
    EXPECT_FALSE(run.projectile().activeSelf());
    EXPECT_EQ(run.gm().StickManCount, 1);
    const Animator& body = *run.world.object("Enemy A")
                                ->transform()
                                .find("Body")
                                ->gameObject()
                                .getComponent<Animator>();
    EXPECT_TRUE(body.getBool("death"));
    EXPECT_TRUE(body.getBool("ISRight"));
    EXPECT_FALSE(
        run.world.field<bool>(run.world.object("Enemy A"), "CharacteMove", "walkableCharacter"));
    EXPECT_EQ(run.bullet().enemyHit.get(), run.world.object("Enemy A"));
    EXPECT_EQ(run.pool("BloodPool").currentObjectGenerattionCount, 1);
    EXPECT_TRUE(playing(&SoundController::StickmanhitSound));

    // One frame takes away the hit part with its Enemy tag, leaving only B's, while the object
    // Enemy A stays for its two seconds.
    run.world.step();
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Enemy").size(), 1u) << "the hit part goes";
    EXPECT_TRUE(run.world.object("Enemy A"));
    run.world.stepSeconds(2);
    EXPECT_FALSE(run.world.object("Enemy A"));
    EXPECT_TRUE(run.events.empty());
}

TEST(BulletScript, TheFirstKillOfAFlightCountsTheEnemiesAfresh) {
    WeaponRun run({.objects = stickMan("Enemy A", 0) + "," + stickMan("Enemy B", 0, 4)});
    // A wrong count on purpose. The first kill counts the enemies again, 2 less the one hit, and
    // gives 1; taking one from the 7 would give 6.
    run.gm().StickManCount = 7;  // an explosion killed some, uncounted
    run.fire(ahead);
    stepToContact(run);
    EXPECT_EQ(run.gm().StickManCount, 1);
    EXPECT_TRUE(run.bullet().IsHit1);

    run.world.stepSeconds(0.2);
    run.fire({0, 4});
    stepToContact(run);
    EXPECT_EQ(run.gm().StickManCount, 0);
    EXPECT_EQ(run.events, (Events{"complete", "complete"}))
        << "the count rule, then the projectile's own end";
}

TEST(BulletScript, KillingTheLastEnemyWithTheLastShotWins) {
    // One contact ends the last shot and kills the last enemy. The win has to come through alone:
    // no "over" may join it, although currentShot is 0.
    WeaponRun run({.objects = stickMan("Enemy", 0), .shots = 1});
    run.fire(ahead);
    stepToContact(run);
    EXPECT_EQ(run.gm().currentShot, 0);
    EXPECT_EQ(run.events, (Events{"complete", "complete"}));
    run.world.stepSeconds(4.5);  // the celebration comes first
    EXPECT_TRUE(InGameUI::instance->GameCompleteUI->activeSelf());
}

TEST(BulletScript, TheSparesOfTheLastShotDoNotLoseTheLevelWhileItsProjectileFlies) {
    WeaponRun run({.objects = stickMan("Enemy", 0, 5), .shots = 1});
    run.fire(ahead);
    // The two projectiles that this shot does not launch are switched off at once, and their going
    // must not count as the end of the last shot.
    EXPECT_FALSE(run.projectile(1).activeSelf());
    EXPECT_FALSE(run.projectile(2).activeSelf());
    EXPECT_TRUE(run.events.empty());
    // A projectile lives for 3 seconds; the checks sit at 2.9 and 3.1.
    run.world.stepSeconds(2.9);
    EXPECT_TRUE(run.events.empty());
    run.world.stepSeconds(0.2);
    EXPECT_EQ(run.events, Events{"over"}) << "the last shot missed";
}

TEST(BulletScript, TheLevelIsLostOnItsShotsOnlyWhenTheLastProjectileInFlightEnds) {
    const std::string glass = R"({"name": "Shatter Glass", "position": [-4, 0.6], "components": [
        {"class": "BoxCollider2D", "fields": {"size": [0.4, 0.4]}}]})";
    WeaponRun run({.objects = stickMan("Enemy", 0, 5) + "," + glass, .shots = 1});
    // The glass at height 0.6 catches only the third of the three projectiles, so the count of
    // flights goes from 3 to 2. The loss waits for the other two and is raised once, not three
    // times.
    run.fire(ahead, 2);
    run.world.stepSeconds(0.3);
    EXPECT_FALSE(run.projectile(2).activeSelf()) << "the third went down on the glass";
    EXPECT_TRUE(run.projectile(0).activeSelf());
    EXPECT_EQ(BulletScript::flightsInProgress, 2);
    EXPECT_TRUE(run.events.empty());
    run.world.stepSeconds(3);
    EXPECT_EQ(BulletScript::flightsInProgress, 0);
    EXPECT_EQ(run.events, Events{"over"});
}

TEST(BulletScript, ALastShotThatLaunchesNothingLosesTheLevelWhenItsProjectilesExpire) {
    WeaponRun run({.objects = stickMan("Enemy", 0, 5), .shots = 1});
    // A gun without muzzles takes the three of a three-projectile shot from the pool and
    // launches none of them.
    for (Ref<GameObject>* muzzle :
         {&FixedCannon::instance->FirePos, &FixedCannon::instance->FirePos1,
          &FixedCannon::instance->FirePos2})
        muzzle->reset();
    // Nothing is launched, so the count of flights stays at 0 and cannot hold the loss back. Each
    // of the three expires by itself, and each raises "over".
    run.fire(ahead, 2);
    EXPECT_EQ(BulletScript::flightsInProgress, 0);
    EXPECT_TRUE(run.events.empty());
    run.world.stepSeconds(3.2);
    EXPECT_EQ(run.events, (Events{"over", "over", "over"}));
}

TEST(BulletScript, AProjectileReusedWhileFlyingFliesOnce) {
    // A pool made too small for three projectiles has to hand out one that is already flying.
    // Launching it again must not add a flight, and its velocity must start afresh: launches added
    // together would come to more than 25.
    WeaponRun run({.objects = stickMan("Enemy", 0, 5),
                   .shots = 1,
                   .laserPoolFields = {{"NoOfObjectsToBeCreated", 2}}});
    run.fire(ahead, 2);
    EXPECT_EQ(&run.projectile(0), &run.projectile(2)) << "one object for the three muzzles";
    EXPECT_EQ(BulletScript::flightsInProgress, 1);
    const Vector2 velocity = run.projectile(0).getComponent<Rigidbody2D>()->velocity();
    EXPECT_NEAR(std::hypot(velocity.x, velocity.y), 25, 0.01) << "launched from rest each time";
    run.world.stepSeconds(3.2);
    EXPECT_EQ(BulletScript::flightsInProgress, 0);
    EXPECT_EQ(run.events, Events{"over"});
}

TEST(BulletScript, AProjectileThatExpiresInALevelWithNoEnemyLeftCompletesIt) {
    // The run has no enemies, so the projectile's end completes the level even though it hit
    // nothing.
    WeaponRun run;
    run.fire(ahead);
    run.world.stepSeconds(2.9);
    EXPECT_TRUE(run.projectile().activeSelf());
    run.world.stepSeconds(0.2);
    EXPECT_FALSE(run.projectile().activeSelf());
    EXPECT_EQ(run.events, Events{"complete"});
}

const char* princess = R"({"name": "Princess", "position": [0, -5], "children": [
    {"name": "Caged"}, {"name": "Free", "active": false}]})";

TEST(BulletScript, KillingTheLastEnemyOfARescueLevelFreesThePrincess) {
    WeaponRun run({.objects = stickMan("Enemy", 0) + "," + princess,
                   .managerFields = {{"isRescueLevel", true}}});
    run.fire(ahead);
    stepToContact(run);
    EXPECT_FALSE(run.gm().isRescueLevel);
    EXPECT_FALSE(run.world.object("Caged")->activeSelf());
    EXPECT_TRUE(run.world.object("Free")->activeSelf());
    EXPECT_EQ(run.events, (Events{"complete", "complete"}));
}

TEST(BulletScript, ABrokenCageFreesThePrincessAndWinsOnlyWithNoEnemyLeft) {
    for (const bool enemyLeft : {false, true}) {
        // The comma belongs to the fragment, so that the list stays valid JSON when there is no
        // enemy.
        const std::string enemy = enemyLeft ? stickMan("Enemy", 0, 5) + "," : "";
        WeaponRun run({.objects = enemy + princess + "," + block("Cage", "Cage", -3),
                       .managerFields = {{"isRescueLevel", true}}});
        run.fire(ahead);
        stepToContact(run);
        EXPECT_FALSE(run.gm().isRescueLevel) << enemyLeft;
        EXPECT_TRUE(run.world.object("Free")->activeSelf()) << enemyLeft;
        EXPECT_FALSE(InGameUI::instance->lvl20RescueText->activeSelf()) << enemyLeft;
        EXPECT_EQ(run.events, enemyLeft ? Events{} : Events{"complete"}) << enemyLeft;
        EXPECT_EQ(run.pool("WoodPool").currentObjectGenerattionCount, 1) << enemyLeft;
        run.world.step();
        EXPECT_FALSE(run.world.object("Cage")) << enemyLeft;
    }
}

TEST(BulletScript, SkeletonsOfSceneNineStayWhereTheyFell) {
    // Scene 5 shows the ordinary rule, removal after two seconds. In scene 9 the skeleton stays,
    // but its skull is gone.
    for (const int scene : {5, 9}) {
        WeaponRun run({.objects = skeleton("Skeleton", 0) + "," + skeleton("Other", 0, 5),
                       .buildIndex = scene});
        run.fire(ahead);
        stepToContact(run);
        EXPECT_TRUE(run.world.object("Skeleton")->getComponent<Animator>()->getBool("death"));
        run.world.stepSeconds(2.1);
        EXPECT_EQ(run.world.object("Skeleton") != nullptr, scene == 9) << scene;
        if (scene == 9) {
            EXPECT_EQ(run.world.object("Skeleton")->transform().find("Bones/Stickman Skull"),
                      nullptr);
        }
    }
}

TEST(BulletScript, ATreasureBoxPaysCoinsAndIsTheGiftOfSceneEight) {
    const std::string scenery = R"({"name": "Treasure Background", "active": false},
        {"name": "Animated Coins", "components": [
            {"class": "Animator", "enabled": false, "fields": {"controller": "stickman"}}]},)" +
                                block("Treasure Chest", "Treasury", -3);
    for (const int scene : {8, 5}) {
        // Cleared for each scene, or the gift sent in scene 8 would be counted again in scene 5.
        AnalyticsControl::reset();
        WeaponRun run({.objects = scenery,
                       .buildIndex = scene,
                       .managerFields = {{"TreasurBg2", {{"path", "Treasure Background"}}}}});
        run.fire(ahead);
        stepToContact(run);
        EXPECT_FALSE(run.projectile().activeSelf());
        EXPECT_EQ(SaveStore::getInt(keys::TotalCoins), 5);
        EXPECT_TRUE(run.world.object("Animated Coins")->getComponent<Animator>()->enabled());
        int gifts = 0;
        for (const auto& sent : AnalyticsControl::sent()) {
            if (sent.name.find("gift") == std::string::npos) continue;
            ++gifts;
            EXPECT_EQ(sent.name, "level_4_gift_v_58");
            EXPECT_EQ(sent.parameters, (AnalyticsParameters{{"gift", 1}}));
        }
        EXPECT_EQ(gifts, scene == 8 ? 1 : 0);
        EXPECT_EQ(SaveStore::getInt(keys::GiftL4), scene == 8 ? 1 : 0);

        run.world.step(2);
        EXPECT_FALSE(run.world.object("Treasure Chest")) << scene;
        EXPECT_TRUE(run.world.object("Treasure Background")->activeSelf()) << scene;
        run.world.stepSeconds(0.7);
        EXPECT_FALSE(run.world.object("Treasure Background")->activeSelf()) << scene;
    }
}

// Seven enemy slots, each with a miss message, a head-shot message, a near-miss zone and a
// head zone.
std::string slotObjects() {
    // Messages start hidden, zones shown.
    const std::pair<const char*, bool> kinds[] = {
        {"Miss", false}, {"Head Shot", false}, {"Near", true}, {"Head Zone", true}};
    std::string objects;
    for (int slot = 1; slot <= 7; ++slot)
        for (const auto& [kind, shown] : kinds)
            objects +=
                Json{{"name", kind + (" " + std::to_string(slot))}, {"active", shown}}.dump() + ",";
    // Ends in a comma, so a caller has to add at least one more object.
    return objects;
}

// Wires the objects of slotObjects to the manager by name. Slot n sits at index n - 1 in each
// array, so Miss 2 is EnemyMsg[1], and the names built here must be spelt as they are there.
Json slotFields() {
    Json fields = Json::object();
    const std::pair<const char*, const char*> arrays[] = {{"EnemyMsg", "Miss"},
                                                          {"HeadShotMsg", "Head Shot"},
                                                          {"MsgCollider", "Near"},
                                                          {"headshotCollider", "Head Zone"}};
    for (const auto& [field, kind] : arrays) {
        Json& paths = fields[field] = Json::array();
        for (int slot = 1; slot <= 7; ++slot)
            paths.push_back({{"path", kind + (" " + std::to_string(slot))}});
    }
    return fields;
}

// The digit in the tag picks the slot: MissHit2 shows Miss 2.
std::string zone(const char* tag, float x) {
    Json trigger = placed("weapon/trigger_zone", "Zone", x, 0);
    trigger["tag"] = tag;
    return trigger.dump();
}

TEST(BulletScript, AMissShowsJustAfterTheProjectileLeftItsZoneForASecond) {
    WeaponRun run({.objects = slotObjects() + zone("MissHit2", -2), .managerFields = slotFields()});
    run.fire(ahead);
    // Here -1 stands for not seen yet. If the message never went away, hiddenAt would stay -1 and
    // the difference would fall below 0, far from 60.
    int shownAt = -1, hiddenAt = -1;
    for (int frame = 0; frame < 120; ++frame) {
        run.world.step();
        const bool shown = run.world.object("Miss 2")->activeSelf();
        if (shown && shownAt < 0) {
            shownAt = frame;
            EXPECT_TRUE(playing(&SoundController::StickmanMissHitSound));
        }
        if (!shown && shownAt >= 0 && hiddenAt < 0) hiddenAt = frame;
    }
    ASSERT_GE(shownAt, 0);
    // At 60 frames a second, 30 frames are half a second, and the 60 below are the second that the
    // message stays.
    EXPECT_LT(shownAt, 30);
    EXPECT_NEAR(hiddenAt - shownAt, 60, 2) << "shown for a second";
    EXPECT_FALSE(run.world.object("Miss 1")->activeSelf());
}

std::string wideZone(const char* tag, float x) {
    Json trigger = placed("weapon/trigger_zone", "Wide Zone", x, 0);
    trigger["tag"] = tag;
    // Only the size is patched; 4 by 4 around x = -2 reaches from -4 to 0 and so encloses a target
    // at -2.
    mergePatch(trigger, patchAt("components/BoxCollider2D/fields/size", {4, 4}));
    return trigger.dump();
}

// A shot that hits by the head zone or by a kill, inside a miss zone or just past one, never
// says it missed.
TEST(BulletScript, AShotShowsOneMessageTheTrueOne) {
    struct Case {
        const char* what;
        std::string inside;
        const char* shown;  ///< the one message, or null
    };
    // The second row centres the head zone on 0.5, half a unit past the wide zone's edge at 0. At
    // 25 units a second that is 0.02 seconds, little more than a frame, so a miss shown at the
    // very moment of leaving would come too early.
    const Case cases[] = {
        {"head shot", zone("HeadShot2", -2) + ",", "Head Shot 2"},
        {"head shot past the zone", zone("HeadShot2", 0.5f) + ",", "Head Shot 2"},
        {"kill", stickMan("Enemy", -2) + ",", nullptr},
        {"miss", "", "Miss 2"},
    };
    for (const Case& c : cases) {
        WeaponRun run({.objects = slotObjects() + c.inside + wideZone("MissHit2", -2),
                       .managerFields = slotFields()});
        run.fire(ahead);
        bool missShown = false;
        bool shown = false;
        for (int frame = 0; frame < 60; ++frame) {
            run.world.step();
            // Gathered over a second of frames, so that a message shown only for a while is
            // noticed.
            missShown = missShown || run.world.object("Miss 2")->activeSelf();
            shown = shown || (c.shown && run.world.object(c.shown)->activeSelf());
        }
        EXPECT_EQ(missShown, std::string_view(c.what) == "miss") << c.what;
        EXPECT_EQ(shown, c.shown != nullptr) << c.what;
    }
}

TEST(BulletScript, HeadAndBodyZonesRetireTheirSlotsZones) {
    struct Case {
        const char* tag;
        const char* message;  ///< shown for a second, or null
        int slot;
    };
    // BodyHit carries no digit: it retires the zones of slot 1 and shows no message.
    for (const Case c : {Case{"HeadShot3", "Head Shot 3", 3}, Case{"BodyHit", nullptr, 1}}) {
        WeaponRun run({.objects = slotObjects() + zone(c.tag, -2), .managerFields = slotFields()});
        run.fire(ahead);
        run.world.stepSeconds(0.25);
        const std::string slot = std::to_string(c.slot);
        EXPECT_FALSE(run.world.object("Near " + slot)->activeSelf()) << c.tag;
        EXPECT_FALSE(run.world.object("Head Zone " + slot)->activeSelf()) << c.tag;
        EXPECT_TRUE(run.world.object("Near 2")->activeSelf()) << c.tag;
        if (!c.message) continue;
        EXPECT_TRUE(run.world.object(c.message)->activeSelf());
        run.world.stepSeconds(1);
        EXPECT_FALSE(run.world.object(c.message)->activeSelf());
    }
}

}  // namespace
}  // namespace rc::test
