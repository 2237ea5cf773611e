/*
 * Checks who hears a contact or trigger event, in which order and with what data, and what happens
 * when a handler changes the world during delivery. Scenes carry ContactLog behaviours that all
 * append to the one list behind contactRecords(); a test steps a TestWorld and compares
 * contactLines() with the expected sequence. The list outlives a world, so these exact comparisons
 * depend on the statics hook given at registration to empty it.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine/physics/contact_log.h"
#include "tests/kit/fixture.h"
#include "tests/kit/test_world.h"

namespace rc::test {

// The static is built on first use and shared by every log. Callers get the live list: a new event
// can reallocate it, so a reference to a single record holds only until the next event is
// recorded.
std::vector<ContactRecord>& contactRecords() {
    static std::vector<ContactRecord> records;
    return records;
}

std::vector<std::string> contactLines() {
    std::vector<std::string> lines;
    for (const auto& r : contactRecords()) lines.push_back(r.line);
    return lines;
}

// Performs at most one action per log. The handlers call note() first, so the other object's name
// is recorded before it can be destroyed here. An empty action matches no branch.
void ContactLog::act(Collider2D& other) {
    if (acted_) return;
    // Set before the action, so an enter event raised from within it could not start a second one.
    // It also keeps spawnBall to one ball although two balls land.
    acted_ = true;
    if (action == "deactivateSelf") gameObject().setActive(false);
    if (action == "deactivateOther") other.gameObject().setActive(false);
    if (action == "destroyOther") GameObject::destroy(&other.gameObject());
    if (action == "disableOwnCollider") getComponent<Collider2D>()->setEnabled(false);
    if (action == "spawnBall") {
        GameObject* ball = GameObject::create("Spawned");
        ball->transform().setPosition({0, 3, 0});
        ball->addComponent<Rigidbody2D>();
        ball->addComponent<CircleCollider2D>();
    }
}

namespace {

const bool registered = registerClass<ContactLog>("ContactLog", [](ClassBuilder<ContactLog>& c) {
    c.field("label", &ContactLog::label).field("action", &ContactLog::action);
    // Without this, lines from one world would show up in the comparisons of the next, and the two
    // runs in RunsAreDeterministic would differ.
    c.statics([] { contactRecords().clear(); });
});

using Lines = std::vector<std::string>;

// A ball of radius 0.5 dropped from 2 m onto a ground whose top is at y = 0.5.
const std::string ballOnGround = fixtureScene("engine/physics/ball_over_ground", R"({"objects": {
    "Ground": {"components": {"ContactLog": {"fields": {"label": "ground"}}}},
    "Ball": {"components": {"ContactLog": {"fields": {"label": "ball"}}}}}})");

// The ball's centre falls from 2 to 1 in about 0.45 s, so 1.5 s covers landing and rest; exactly
// two lines mean that resting repeats no enter and causes no exit. Each side gets its own view:
// the normal points towards the receiver, and relativeVelocity is the other's velocity minus the
// receiver's, hence the opposite signs.
TEST(Contacts, ACollisionReachesBothObjectsWithItsPointAndNormal) {
    TestWorld t;
    t.loadSceneText(ballOnGround);
    t.stepSeconds(1.5);
    ASSERT_EQ(contactLines(), (Lines{"ground.enter:Ball", "ball.enter:Ground"}));
    const Collision2D& toGround = contactRecords()[0].collision;
    const Collision2D& toBall = contactRecords()[1].collision;
    ASSERT_GE(toBall.contactCount, 1);
    EXPECT_NEAR(toBall.getContact(0).point.y, 0.5f, 0.02f);
    EXPECT_NEAR(toBall.getContact(0).point.x, 0.0f, 0.02f);
    EXPECT_NEAR(toBall.getContact(0).normal.y, 1.0f, 1e-4f) << "the ball is pushed up";
    EXPECT_NEAR(toGround.getContact(0).normal.y, -1.0f, 1e-4f) << "the ground is pushed down";
    EXPECT_EQ(toBall.gameObject, t.object("Ground"));
    EXPECT_EQ(toBall.rigidbody, nullptr) << "the ground is a static collider of its own";
    EXPECT_EQ(toGround.rigidbody, t.object("Ball")->getComponent<Rigidbody2D>());
    EXPECT_LT(toGround.relativeVelocity.y, -3.0f) << "the ball came down at about 5 m/s";
    EXPECT_GT(toBall.relativeVelocity.y, 3.0f);
}

// The zone spans y from -0.5 to 0.5 and the ball's radius is 0.25, so they overlap while the
// centre is between 0.75 and -0.75. From y = 2 that is about 0.5 s to 0.75 s into the fall, well
// within the 1.5 s.
TEST(Contacts, ATriggerReportsEnterAndExitToBothObjectsAndNeverCollides) {
    TestWorld t;
    t.loadSceneText(R"({"objects": [
        {"name": "Zone", "position": [0, 0], "components": [
            {"class": "BoxCollider2D", "fields": {"size": [4, 1], "isTrigger": true}},
            {"class": "ContactLog", "fields": {"label": "zone"}}]},
        {"name": "Ball", "position": [0, 2], "components": [
            {"class": "Rigidbody2D"},
            {"class": "CircleCollider2D", "fields": {"radius": 0.25}},
            {"class": "ContactLog", "fields": {"label": "ball"}}]}]})");
    t.stepSeconds(1.5);
    EXPECT_EQ(contactLines(), (Lines{"zone.triggerEnter:Ball", "ball.triggerEnter:Zone",
                                     "zone.triggerExit:Ball", "ball.triggerExit:Zone"}));
    EXPECT_LT(t.object("Ball")->transform().position().y, -1.0f) << "it fell through";
}

// Body has no collider of its own: Foot's circle belongs to the Rigidbody2D on the parent, so one
// contact is told first to the collider's object, then to the body's. otherCollider is the
// receiver's side of the contact, which is Foot even in Body's record. The foot rests at 0.5 +
// 0.25 = 0.75.
TEST(Contacts, AChildCollidersEventsAlsoReachItsBodysObject) {
    TestWorld t;
    t.loadSceneText(R"({"objects": [
        {"name": "Ground", "components": [
            {"class": "BoxCollider2D", "fields": {"size": [10, 1]}}]},
        {"name": "Body", "position": [0, 2], "components": [
            {"class": "Rigidbody2D"}, {"class": "ContactLog", "fields": {"label": "body"}}],
         "children": [{"name": "Foot", "position": [0, -0.5], "components": [
            {"class": "CircleCollider2D", "fields": {"radius": 0.25}},
            {"class": "ContactLog", "fields": {"label": "foot"}}]}]}]})");
    t.stepSeconds(1.5);
    EXPECT_EQ(contactLines(), (Lines{"foot.enter:Ground", "body.enter:Ground"}));
    EXPECT_EQ(contactRecords()[1].collision.otherCollider->name(), "Foot");
    EXPECT_NEAR(t.object("Foot")->transform().position().y, 0.75f, 0.02f) << "rests on the foot";
}

struct ExitCase {
    const char* name;
    void (*cause)(TestWorld&);
    Lines expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const ExitCase& c, std::ostream* out) {
    *out << '"' << c.name << '"';
}

class ContactExits : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ContactExits, EndingAContactMidwayReportsTheExitToWhoeverIsStillThere) {
    TestWorld t;
    t.loadSceneText(ballOnGround);
    t.stepSeconds(1.5);
    // Drops the enter lines of the landing, so the expected lists hold only what the cause brings
    // about.
    contactRecords().clear();
    GetParam().cause(t);
    t.step(3);
    EXPECT_EQ(contactLines(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, ContactExits,
    ::testing::Values(ExitCase{"ColliderDisabled",
                               [](TestWorld& world) {
                                   // Only the collider goes and both objects stay active, so both
                                   // logs hear the exit. In the other cases the deactivated or
                                   // destroyed object hears nothing and only its partner reports.
                                   world.object("Ground")->getComponent<Collider2D>()->setEnabled(
                                       false);
                               },
                               {"ground.exit:Ball", "ball.exit:Ground"}},
                      ExitCase{"ObjectDeactivated",
                               [](TestWorld& world) { world.object("Ground")->setActive(false); },
                               {"ball.exit:Ground"}},
                      ExitCase{
                          "ObjectDestroyed",
                          [](TestWorld& world) { GameObject::destroy(world.object("Ground")); },
                          {"ball.exit:Ground"}},
                      ExitCase{"BodyDestroyed",
                               [](TestWorld& world) { GameObject::destroy(world.object("Ball")); },
                               {"ground.exit:Ball"}}),
    [](const auto& p) { return std::string(p.param.name); });

// Two balls land on the ground in the same step; the ground's handler acts on the first.
std::string twoBallsWhereGroundDoes(const std::string& action) {
    // The first ContactLog, labelled "ground".
    return fixtureScene("engine/physics/two_balls_over_ground",
                        patchAt("objects/Ground/components/ContactLog/fields/action", action));
}

TEST(ContactDispatch, AnObjectDeactivatedByAHandlerGetsNoFurtherEvents) {
    TestWorld t;
    t.loadSceneText(twoBallsWhereGroundDoes("deactivateSelf"));
    t.stepSeconds(1.5);
    EXPECT_EQ(contactLines(), (Lines{"ground.enter:Left", "left.enter:Ground", "right.enter:Ground",
                                     "left.exit:Ground", "right.exit:Ground"}))
        << "the ground's second behaviour and its side of the right ball's contact hear nothing; "
           "the balls hear both contacts end in the next step";
    EXPECT_LT(t.object("Right")->transform().position().y, -1.0f);
}

// Destruction takes effect later than the call: ground2.enter:Left and left.enter:Ground still
// follow it, and the ground's exit lines can still read Left's name. Left itself hears no exit.
// Right survives because act() has spent its one turn on Left.
TEST(ContactDispatch, AHandlerMayDestroyTheOtherObject) {
    TestWorld t;
    t.loadSceneText(twoBallsWhereGroundDoes("destroyOther"));
    t.stepSeconds(1.5);
    EXPECT_EQ(t.object("Left"), nullptr);
    EXPECT_NE(t.object("Right"), nullptr);
    EXPECT_EQ(contactLines(),
              (Lines{"ground.enter:Left", "ground2.enter:Left", "left.enter:Ground",
                     "ground.enter:Right", "ground2.enter:Right", "right.enter:Ground",
                     "ground.exit:Left", "ground2.exit:Left"}));
}

TEST(ContactDispatch, AHandlerMayDeactivateTheOtherObjectOrDisableItsOwnCollider) {
    for (const char* action : {"deactivateOther", "disableOwnCollider"}) {
        SCOPED_TRACE(action);
        TestWorld t;
        t.loadSceneText(twoBallsWhereGroundDoes(action));
        t.stepSeconds(1.5);
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on an empty log.
        EXPECT_FALSE(t.log().size()) << t.log().front();
        EXPECT_EQ(contactRecords().front().line, "ground.enter:Left");
    }
}

TEST(ContactDispatch, ABodyCreatedByAHandlerTakesPartFromTheNextStep) {
    TestWorld t;
    t.loadSceneText(twoBallsWhereGroundDoes("spawnBall"));
    t.stepSeconds(1.5);
    GameObject* spawned = t.object("Spawned");
    ASSERT_NE(spawned, nullptr);
    // Falling the 2 m from y = 3 to the rest height of 1 takes about 0.64 s, so 2 s leave time to
    // settle.
    t.stepSeconds(2);
    EXPECT_NEAR(spawned->transform().position().y, 1.0f, 0.05f)
        << "it fell and rests on the ground";
}

// Each run builds its own world, and positions are compared with no tolerance, so anything left
// over from the first run that shifts a float or reorders an event fails the test. Left's extra
// velocity and the ball spawned during delivery make the motion less uniform.
TEST(ContactDispatch, RunsAreDeterministic) {
    const auto run = [] {
        TestWorld t;
        t.loadSceneText(twoBallsWhereGroundDoes("spawnBall"));
        t.object("Left")->getComponent<Rigidbody2D>()->setVelocity({3, 1});
        t.stepSeconds(3);
        std::vector<float> state;
        for (auto* o : t.world().sceneObjects()) {
            state.push_back(o->transform().position().x);
            state.push_back(o->transform().position().y);
        }
        return std::pair(state, contactLines());
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace rc::test
