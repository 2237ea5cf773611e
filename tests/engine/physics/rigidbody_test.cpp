/*
 * Checks how a Rigidbody2D moves under gravity, forces, constraints and its body type, and how it
 * copes with fast motion, inactive objects and bad field values. Each test loads a small scene
 * into its own TestWorld, changes bodies through bodyOf(), steps simulated time and compares
 * where() with values from the equations of motion. Physics advances in fixed steps of 0.02 s, so
 * distances travelled get a tolerance, while several checks that something stays put are exact.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/physics.h"
#include "tests/kit/fixture.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

// The object must exist and carry a Rigidbody2D, as neither pointer is checked. The reference
// lasts as long as the component.
Rigidbody2D& bodyOf(TestWorld& t, std::string_view name) {
    return *t.object(name)->getComponent<Rigidbody2D>();
}

Vector2 where(TestWorld& t, std::string_view name) {
    return Vector2(t.object(name)->transform().position());
}

const std::string oneBall = fixtureScene("engine/physics/ball");

TEST(Rigidbody2D, FallsUnderGravityAndDrivesItsTransform) {
    TestWorld t;
    t.loadSceneText(oneBall);
    t.stepSeconds(1.0);
    // The tolerance allows for stepwise integration: 50 steps that update velocity before position
    // give 5.00 m instead of 4.905 m. The velocity may be off by one step, 9.81 * 0.02 = 0.196.
    EXPECT_NEAR(where(t, "Ball").y, -0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(bodyOf(t, "Ball").velocity().y, -9.81f, 0.2f);
}

TEST(Rigidbody2D, TimeScaleZeroFreezesPhysics) {
    TestWorld t;
    t.loadSceneText(oneBall);
    t.step(10);
    // Taken while the ball is already falling, so the exact comparison below shows a moving body
    // being frozen, not one that had yet to start.
    const Vector2 before = where(t, "Ball");
    t.setTimeScale(0);
    t.stepSeconds(1.0);
    EXPECT_EQ(where(t, "Ball"), before);
    t.setTimeScale(1);
    t.step(3);
    EXPECT_LT(where(t, "Ball").y, before.y);
}

TEST(Rigidbody2D, ImpulseChangesVelocityAtOnceAndForceActsForOneStep) {
    TestWorld t;
    t.loadSceneText(oneBall);
    Rigidbody2D& rb = bodyOf(t, "Ball");
    rb.setGravityScale(0);
    rb.addForce({4, 0}, ForceMode2D::Impulse);
    // Checked before any step: an impulse changes the velocity within the call, while the plain
    // force below waits for the next fixed step.
    EXPECT_FLOAT_EQ(rb.velocity().x, 2.0f) << "4 N s on 2 kg";
    rb.addForce({100, 0});
    t.step(2);  // one fixed step of 0.02 s
    EXPECT_NEAR(rb.velocity().x, 2.0f + 100.0f / 2 * 0.02f, 1e-4f);
    t.step(2);
    EXPECT_NEAR(rb.velocity().x, 3.0f, 1e-4f) << "the force is spent";
}

TEST(Rigidbody2D, GravityScaleAndWorldGravityApply) {
    TestWorld t;
    t.loadSceneText(oneBall);
    bodyOf(t, "Ball").setGravityScale(0);
    t.stepSeconds(0.5);
    EXPECT_EQ(where(t, "Ball"), Vector2(0, 0));
    bodyOf(t, "Ball").setGravityScale(1);
    Physics2D::setGravity({2, 0});
    EXPECT_EQ(Physics2D::gravity(), Vector2(2, 0));
    t.stepSeconds(1.0);
    // Half of 2 m/s² over 1 s² is 1 m, less some margin. An exact 0 for y shows that the old
    // downward gravity is gone entirely.
    EXPECT_GT(where(t, "Ball").x, 0.8f);
    EXPECT_EQ(where(t, "Ball").y, 0.0f);
}

TEST(Rigidbody2D, MovingTheTransformMovesTheBodyAndKeepsItsVelocity) {
    TestWorld t;
    t.loadSceneText(oneBall);
    t.step(6);
    const float speed = bodyOf(t, "Ball").velocity().y;
    t.object("Ball")->transform().setPosition({5, 10, 0});
    t.step(2);
    EXPECT_NEAR(bodyOf(t, "Ball").position().x, 5, 1e-4f);
    EXPECT_NEAR(bodyOf(t, "Ball").position().y, 10, 0.1f);
    // speed is negative, so "less than" means falling faster. Had the move reset the velocity, one
    // step would have brought it back to only about -0.2, which is slower than after the first six
    // frames.
    EXPECT_LT(bodyOf(t, "Ball").velocity().y, speed);
    t.object("Ball")->transform().setEulerAngles({0, 0, 90});
    t.step(2);
    EXPECT_NEAR(bodyOf(t, "Ball").rotation(), 90, 1e-3f);
}

// The three flags say which motions are expected to remain under the given constraints.
struct ConstraintCase {
    const char* name;
    RigidbodyConstraints2D constraints;
    bool xMoves, yMoves, turns;
};

void PrintTo(const ConstraintCase& c, std::ostream* out) {
    *out << '"' << c.name << '"';
}

class Constraints : public ::testing::TestWithParam<ConstraintCase> {};

TEST_P(Constraints, FrozenDegreesOfFreedomStayPut) {
    const auto& c = GetParam();
    TestWorld t;
    t.loadSceneText(R"({"objects": [{"name": "Box", "position": [0, 0], "components": [
        {"class": "Rigidbody2D", "fields": {"gravityScale": 0}}, {"class": "BoxCollider2D"}]}]})");
    Rigidbody2D& rb = bodyOf(t, "Box");
    // Freezing everything first makes each case also prove that constraints can be changed on a
    // body that has already been stepped, and that released directions move again.
    rb.setConstraints(RigidbodyConstraints2D::FreezeAll);
    t.step(3);
    rb.setConstraints(c.constraints);
    rb.setVelocity({3, 3});
    rb.setAngularVelocity(90);
    t.stepSeconds(0.5);
    // Unhindered, the body covers 3 * 0.5 = 1.5 m on each axis and turns 90 * 0.5 = 45 degrees,
    // far beyond the limits of 0.5 m and 10 degrees.
    EXPECT_EQ(std::abs(where(t, "Box").x) > 0.5f, c.xMoves);
    EXPECT_EQ(std::abs(where(t, "Box").y) > 0.5f, c.yMoves);
    EXPECT_EQ(std::abs(rb.rotation()) > 10, c.turns);
}

INSTANTIATE_TEST_SUITE_P(
    Rigidbody2D, Constraints,
    ::testing::Values(
        ConstraintCase{"None", RigidbodyConstraints2D::None, true, true, true},
        ConstraintCase{"X", RigidbodyConstraints2D::FreezePositionX, false, true, true},
        ConstraintCase{"Y", RigidbodyConstraints2D::FreezePositionY, true, false, true},
        ConstraintCase{"Rotation", RigidbodyConstraints2D::FreezeRotation, true, true, false},
        ConstraintCase{"All", RigidbodyConstraints2D::FreezeAll, false, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Rigidbody2D, ConstraintsSetInContentHoldFromTheStart) {
    TestWorld t;
    t.loadSceneText(R"({"objects": [{"name": "Box", "components": [
        {"class": "Rigidbody2D", "fields": {"constraints": 2}}, {"class": "BoxCollider2D"}]}]})");
    t.stepSeconds(0.5);
    // Gravity is on in this scene, so only the constraint from the field, where 2 freezes y, can
    // keep the box at exactly 0.
    EXPECT_EQ(where(t, "Box").y, 0.0f);
}

// wallBody is JSON text pasted in front of the wall's collider, so a non-empty value must end with
// its own comma.
struct WallCase {
    const char* name;
    const char* wallBody;  ///< the wall's Rigidbody2D component, or "" for a static collider
    bool bullet;
};

void PrintTo(const WallCase& c, std::ostream* out) {
    *out << '"' << c.name << '"';
}

class ThinWalls : public ::testing::TestWithParam<WallCase> {};

// In one step the shot would go from x = 0 to 8 and so jump over the wall at 5 unless the path
// between is checked too. The static wall must hold without the bullet flag; the moving kinds of
// wall are tested with it.
TEST_P(ThinWalls, AFastProjectileNeverPassesAThinWall) {
    const auto& c = GetParam();
    TestWorld t;
    t.loadSceneText(std::string(R"({"objects": [
        {"name": "Wall", "position": [5, 0], "components": [)") +
                    c.wallBody + R"(
            {"class": "BoxCollider2D", "fields": {"size": [0.05, 4]}}]},
        {"name": "Shot", "position": [0, 0], "components": [
            {"class": "Rigidbody2D", "fields": {"gravityScale": 0, "mass": 0.1, "bullet": )" +
                    (c.bullet ? "true" : "false") + R"(}},
            {"class": "CircleCollider2D", "fields": {"radius": 0.05}}]}]})");
    bodyOf(t, "Shot").setVelocity({400, 0});  // 8 m a step, the wall is 5 cm thick
    t.stepSeconds(0.5);
    // Compared with the wall's present position, because the dynamic wall can be pushed along by
    // the hit.
    EXPECT_LT(where(t, "Shot").x, where(t, "Wall").x);
}

INSTANTIATE_TEST_SUITE_P(
    Rigidbody2D, ThinWalls,
    ::testing::Values(
        WallCase{"StaticWall", "", false},
        WallCase{"DynamicWallAndBullet",
                 R"({"class": "Rigidbody2D", "fields": {"gravityScale": 0, "mass": 50}},)", true},
        WallCase{"KinematicWallAndBullet",
                 R"({"class": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},)", true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Rigidbody2D, BodiesOfInactiveObjectsTakeNoPartAndKeepTheirVelocity) {
    TestWorld t;
    t.loadSceneText(
        fixtureScene("engine/physics/ball_over_ground", patchAt("objects/Ground/active", false)));
    bodyOf(t, "Ball").setVelocity({0, 1});
    t.object("Ball")->setActive(false);
    t.stepSeconds(0.5);
    EXPECT_EQ(where(t, "Ball"), Vector2(0, 2));
    EXPECT_FALSE(bodyOf(t, "Ball").isSimulated());
    t.object("Ball")->setActive(true);
    // Read before any step, so the velocity must have survived the inactive time rather than been
    // built up again.
    EXPECT_EQ(bodyOf(t, "Ball").velocity(), Vector2(0, 1));
    t.stepSeconds(1.5);
    EXPECT_LT(where(t, "Ball").y, -1.0f) << "the inactive ground does not hold it";
    t.object("Ground")->setActive(true);
    // The ball has fallen far below the ground by now and has to be put back above it. It then
    // rests at 0.5 + 0.5 = 1.
    t.object("Ball")->transform().setPosition({0, 2, 0});
    t.stepSeconds(1.5);
    EXPECT_NEAR(where(t, "Ball").y, 1.0f, 0.02f);
}

TEST(Rigidbody2D, KinematicBodiesMoveByVelocityOnlyAndStaticOnesNever) {
    TestWorld t;
    t.loadSceneText(R"({"objects": [
        {"name": "Lift", "components": [
            {"class": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
            {"class": "BoxCollider2D"}]},
        {"name": "Rock", "position": [3, 0], "components": [
            {"class": "Rigidbody2D", "fields": {"bodyType": "Static"}},
            {"class": "BoxCollider2D"}]}]})");
    bodyOf(t, "Lift").setVelocity({0, 1});
    bodyOf(t, "Rock").addForce({0, 100}, ForceMode2D::Impulse);
    t.stepSeconds(1.0);
    EXPECT_NEAR(where(t, "Lift").y, 1.0f, 0.03f);
    EXPECT_EQ(where(t, "Rock"), Vector2(3, 0));
    // Turning dynamic must not release the earlier impulse: a stored upward push of 100 N s would
    // send the rock up, while plain falling takes it about 1.2 m down in 0.5 s.
    bodyOf(t, "Rock").setBodyType(RigidbodyType2D::Dynamic);
    t.stepSeconds(0.5);
    EXPECT_LT(where(t, "Rock").y, -0.5f);
}

TEST(Rigidbody2D, BadFieldValuesAreReportedAndReplaced) {
    TestWorld t;
    t.loadSceneText(R"({"objects": [{"name": "Odd", "components": [
        {"class": "Rigidbody2D", "fields": {"bodyType": "Floaty", "mass": -1, "constraints": 9}},
        {"class": "CircleCollider2D"}]}]})");
    // The reports are expected straight after loading, before any step. Each bad value is replaced
    // on its own: the body type becomes Dynamic, the mass 1, and 9 keeps only its valid bit 1,
    // which freezes x and leaves the box free to fall.
    EXPECT_TRUE(t.logContains("Rigidbody2D on 'Odd': unknown bodyType 'Floaty'"));
    EXPECT_TRUE(t.logContains("mass must be above 0"));
    EXPECT_TRUE(t.logContains("constraints must be a sum of 1, 2 and 4"));
    EXPECT_EQ(bodyOf(t, "Odd").bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_EQ(bodyOf(t, "Odd").mass(), 1.0f);
    EXPECT_EQ(bodyOf(t, "Odd").constraints(), RigidbodyConstraints2D::FreezePositionX) << "9 & 7";
    t.step(3);
    EXPECT_LT(where(t, "Odd").y, 0.0f);
}

}  // namespace
}  // namespace rc::test
