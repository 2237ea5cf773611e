/*
 * Runs colliders in a physics world and checks where their shapes lie, which shapes are refused
 * and how changes during play take hold. Placement is tested by asking whether a point is covered;
 * taking part is tested by a ball, which rests on a working collider and falls past it otherwise.
 * Bad shapes can be caught when a scene is read, when the physics shape is built, or after game
 * code changes them. The later tests cover materials and contacts that must survive a change of
 * shape.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "platform/physics.h"
#include "tests/engine/physics/contact_log.h"
#include "tests/kit/fixture.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

// `inside` and `outside` are world points, so they already include the object's position, turn and
// scale.
struct ShapeCase {
    const char* name;
    const char* component;  ///< the collider's JSON
    Vector2 inside, outside;
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << '"' << c.name << '"';
}

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

// The object sits at (10, 0), turned 90 degrees and scaled 2 in x.
TEST_P(Shapes, OffsetRotationAndScalePlaceTheShape) {
    const auto& c = GetParam();
    TestWorld t;
    t.loadSceneText(std::string(R"({"objects": [{"name": "Thing", "position": [10, 0],
        "rotation": 90, "scale": [2, 1], "components": [)") +
                    c.component + "]}]}");
    // GoogleTest evaluates the streamed message just on failure, so front() is not called on an
    // empty log.
    EXPECT_TRUE(t.log().empty()) << t.log().front();
    // Asking for the base class finds whichever collider the row put on the object.
    const auto* collider = t.object("Thing")->getComponent<Collider2D>();
    EXPECT_TRUE(collider->overlapPoint(c.inside));
    EXPECT_FALSE(collider->overlapPoint(c.outside));
}

// A local point (x, y) lands at (10 - y, 2x). The offset box is centred at (10, 2) and covers y
// from 1 to 3. The upright capsule ends up lying down, reaching 1 to either side but 0.5 up, while
// the horizontal one stands 2 up and 0.25 to each side. The triangle's corners are (10, 0), (10,
// 2) and (9, 0).
INSTANTIATE_TEST_SUITE_P(
    Collider2D, Shapes,
    ::testing::Values(
        // 1 x 1 box stretched to 2 along the object's x, which points up.
        ShapeCase{"Box", R"({"class": "BoxCollider2D"})", {10, 0.9f}, {10.9f, 0}},
        ShapeCase{"BoxWithOffset",
                  R"({"class": "BoxCollider2D", "fields": {"offset": [1, 0]}})",
                  {10, 2.8f},
                  {10, -0.5f}},
        // Radius 0.5 times the larger scale factor.
        ShapeCase{"Circle", R"({"class": "CircleCollider2D"})", {10.9f, 0}, {11.1f, 0}},
        ShapeCase{"Capsule",
                  R"({"class": "CapsuleCollider2D", "fields": {"size": [0.5, 2]}})",
                  {9.2f, 0},
                  {10, 0.6f}},
        ShapeCase{"CapsuleHorizontal",
                  R"({"class": "CapsuleCollider2D", "fields": {"size": [2, 0.5], "direction": 1}})",
                  {10, 1.8f},
                  {10.4f, 0}},
        ShapeCase{
            "Triangle",
            R"({"class": "PolygonCollider2D", "fields": {"points": [[0, 0], [1, 0], [0, 1]]}})",
            {9.7f, 0.5f},
            {10.2f, 0.5f}}),
    [](const auto& p) { return std::string(p.param.name); });

// `error` is a piece of the message the log must contain, not the whole line.
struct BadShapeCase {
    const char* name;
    const char* component;
    const char* error;
};

void PrintTo(const BadShapeCase& c, std::ostream* out) {
    *out << '"' << c.name << '"';
}

class BadShapes : public ::testing::TestWithParam<BadShapeCase> {};

TEST_P(BadShapes, AreReportedAndTakeNoPart) {
    const auto& c = GetParam();
    TestWorld t;
    Json patch = patchAt("objects/Bad/components", Json::array({Json::parse(c.component)}));
    // Patching the ground to null removes it from the fixture, so the bad collider is the one
    // thing that could stop the ball.
    patch["objects"]["Ground"] = nullptr;
    t.loadSceneText(fixtureScene("engine/physics/ball_over_ground", patch));
    EXPECT_TRUE(t.logContains(c.error)) << (t.log().empty() ? "" : t.log().front());
    EXPECT_TRUE(t.logContains("on 'Bad'"));
    t.stepSeconds(1.5);
    EXPECT_LT(t.object("Ball")->transform().position().y, -1.0f) << "nothing holds the ball";
}

// The first outline has a dent: (0, 1) rises above the line from (-2, 0) to (2, 0). In the second,
// the first two points coincide. Both can be read from a file and are refused later, when the
// shape is built.
INSTANTIATE_TEST_SUITE_P(
    Collider2D, BadShapes,
    ::testing::Values(
        BadShapeCase{"Concave", R"({"class": "PolygonCollider2D", "fields": {"points":
            [[-2, 0], [0, 1], [2, 0], [2, 2], [-2, 2]]}})",
                     "convex polygon"},
        BadShapeCase{
            "RepeatedEdgePoint",
            R"({"class": "EdgeCollider2D", "fields": {"points": [[-3, 0], [-3, 0], [3, 0]]}})",
            "over 1 cm apart"}),
    [](const auto& p) { return std::string(p.param.name); });

// Shapes Box2D cannot take never reach it from a file: the scene is refused whole.
TEST(Collider2D, ShapesBox2DCannotTakeAreRefusedWhenRead) {
    // Each pair holds a component and part of its expected error. The limits are separate: a width
    // of 2000 breaks the size limit of 1000, while an offset of 1e6 or a point at 20000 lies
    // outside the world. Two points on a level line enclose no height, so that polygon fails on
    // its sides.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"class": "PolygonCollider2D", "fields": {"points": [[0, 0], [1, 0]]}})",
         "sides must be above 0"},
        {R"({"class": "PolygonCollider2D", "fields": {"points": []}})", "a shape needs points"},
        {R"({"class": "BoxCollider2D", "fields": {"size": [4, 0]}})", "sides must be above 0"},
        {R"({"class": "BoxCollider2D", "fields": {"size": [-1, 1]}})", "sides must be above 0"},
        {R"({"class": "BoxCollider2D", "fields": {"size": [3e38, 1]}})", "outside the world"},
        {R"({"class": "BoxCollider2D", "fields": {"size": [2000, 1]}})", "at most 1000"},
        {R"({"class": "CircleCollider2D", "fields": {"radius": 0}})", "radius must be above 0"},
        {R"({"class": "CircleCollider2D", "fields": {"radius": 1e19}})", "at most 1000"},
        {R"({"class": "CapsuleCollider2D", "fields": {"size": [0, 2]}})", "above 0"},
        {R"({"class": "CircleCollider2D", "fields": {"offset": [1e6, 0]}})", "outside the world"},
        {R"({"class": "EdgeCollider2D", "fields": {"points": [[0, 0], [20000, 0]]}})",
         "outside the world"},
    };
    TestWorld t;
    for (const auto& [component, error] : cases) {
        const std::string scene =
            std::string(R"({"objects": [{"name": "Bad", "components": [)") + component + "]}]}";
        std::string all;
        // The errors are joined so that a failing case prints everything the reader said.
        for (const auto& e : t.errorsOf(scene)) all += e.text() + "\n";
        // The path must lead to the component itself, so an author can find it in the file.
        EXPECT_NE(all.find("/objects/0/components/0"), std::string::npos) << component << all;
        EXPECT_NE(all.find(error), std::string::npos) << component << "\ngave: " << all;
    }
}

// Game code can still set such a shape: the physics wrapper refuses it and the collider
// takes no part until a usable shape comes.
TEST(Collider2D, ShapesSetAtRunTimeThatBox2DCannotTakeTakeNoPart) {
    // Each function spoils the ground after loading. In the last case the collider's own size is
    // fine and the object's scale makes it too large, so the limit applies to the scaled shape.
    const std::pair<std::function<void(GameObject&)>, const char*> cases[] = {
        {[](GameObject& o) {
             o.getComponent<BoxCollider2D>()->setSize({4, 0});
         },
         "convex polygon"},
        {[](GameObject& o) {
             o.getComponent<BoxCollider2D>()->setSize({1e30f, 1});
         },
         "larger than 1000"},
        {[](GameObject& o) {
             o.transform().setLocalScale({1e30f, 1, 1});
         },
         "larger than 1000"},
    };
    for (const auto& [spoil, error] : cases) {
        TestWorld t;
        t.loadSceneText(fixtureScene("engine/physics/ball_over_ground"));
        // Done before the first step, so the ball never meets the good shape.
        spoil(*t.object("Ground"));
        t.stepSeconds(1.5);
        EXPECT_TRUE(t.logContains(error)) << error;
        EXPECT_TRUE(t.logContains("on 'Ground'"));
        EXPECT_LT(t.object("Ball")->transform().position().y, -1.0f) << "nothing holds the ball";
    }
}

TEST(Collider2D, AnEdgeHoldsBodiesAndCanBeSwitchedOffAndOn) {
    TestWorld t;
    t.loadSceneText(fixtureScene("engine/physics/ball_over_ground", R"({"objects": {"Ground": {
        "components": [{"class": "EdgeCollider2D", "fields": {"points": [[-3, 0], [0, -0.5], [3, 0]]}}]}}})"));
    t.stepSeconds(1.5);
    // The edge dips to y = -0.5 in the middle; the ball settles there with its centre about 0.5
    // higher, near 0.
    EXPECT_NEAR(t.object("Ball")->transform().position().y, 0, 0.05f);
    auto* floor = t.object("Ground")->getComponent<Collider2D>();
    floor->setEnabled(false);
    t.stepSeconds(0.5);
    EXPECT_LT(t.object("Ball")->transform().position().y, -0.5f);
    floor->setEnabled(true);
    t.object("Ball")->transform().setPosition({0, 2, 0});
    // Without this the ball would keep the speed it gained while the floor was off, and the second
    // drop would not start from rest.
    t.object("Ball")->getComponent<Rigidbody2D>()->setVelocity({0, 0});
    t.stepSeconds(1.5);
    EXPECT_NEAR(t.object("Ball")->transform().position().y, 0, 0.05f);
}

TEST(Collider2D, SwitchingToATriggerLetsBodiesThrough) {
    TestWorld t;
    t.loadSceneText(fixtureScene("engine/physics/ball_over_ground"));
    t.stepSeconds(1.5);
    EXPECT_NEAR(t.object("Ball")->transform().position().y, 1, 0.02f);
    // The ball is already resting here, so the change has to release an existing contact as well
    // as let new bodies through.
    t.object("Ground")->getComponent<Collider2D>()->setIsTrigger(true);
    t.stepSeconds(1);
    EXPECT_LT(t.object("Ball")->transform().position().y, -1);
}

// Bounce heights of a ball dropped from 3 m, after its first touch.
float highestAfterFirstBounce(TestWorld& t) {
    auto& ball = t.object("Ball")->transform();
    float highest = -100;
    bool touched = false;
    // 180 frames of 1/60 s are 3 seconds.
    for (int i = 0; i < 180; ++i) {
        t.step();
        // The ground's top is at 0.5 and the ball's radius is 0.5, so it touches with its centre
        // at 1; 1.1 leaves a margin for a bounce between frames. Heights before that are ignored,
        // or the drop itself would count as the highest point.
        if (ball.position().y < 1.1f) touched = true;
        if (touched) highest = std::max(highest, ball.position().y);
    }
    return highest;
}

const char* bouncingBall = R"({"objects": [
    {"name": "Materials", "components": [
        {"class": "PhysicsMaterial2D", "id": "dead", "fields": {"bounciness": 0}},
        {"class": "PhysicsMaterial2D", "id": "bouncy",
         "fields": {"bounciness": 1, "friction": 0}}]},
    {"name": "Ground", "components": [{"class": "BoxCollider2D", "fields": {"size": [10, 1]}}]},
    {"name": "Ball", "position": [0, 3], "components": [
        {"class": "Rigidbody2D"},
        {"class": "CircleCollider2D", "fields": {"material": {"ref": "dead"}}}]}]})";

TEST(PhysicsMaterial2D, SwappingTheMaterialChangesTheBounce) {
    TestWorld t;
    t.loadSceneText(bouncingBall);
    EXPECT_LT(highestAfterFirstBounce(t), 1.1f) << "no bounce";
    auto* collider = t.object("Ball")->getComponent<Collider2D>();
    // The index relies on the order in the scene text: "dead" first, "bouncy" second.
    auto* bouncy = t.object("Materials")->getComponents<PhysicsMaterial2D>()[1];
    collider->setSharedMaterial(bouncy);
    EXPECT_EQ(collider->sharedMaterial(), bouncy);
    // The ball has settled by now, so it falls again from rest and the same height.
    t.object("Ball")->transform().setPosition({0, 3, 0});
    EXPECT_GT(highestAfterFirstBounce(t), 2.7f) << "bounces back almost to where it fell from";
}

TEST(PhysicsMaterial2D, ASwapAppliesToAContactAlreadyTouching) {
    TestWorld t;
    t.loadSceneText(R"({"objects": [
        {"name": "Bouncy", "components": [
            {"class": "PhysicsMaterial2D", "fields": {"bounciness": 1, "friction": 0}}]},
        {"name": "Slope", "rotation": -20, "components": [
            {"class": "BoxCollider2D", "fields": {"size": [40, 1]}}]},
        {"name": "Box", "position": [0, 1.1], "rotation": -20, "components": [
            {"class": "Rigidbody2D"}, {"class": "BoxCollider2D"}]}]})");
    t.stepSeconds(1);
    const float resting = t.object("Box")->transform().position().x;
    // A slope holds while its tangent is below the friction, and tan 20° is about 0.36.
    EXPECT_LT(std::abs(resting), 0.1f) << "friction 0.4 holds it on a 20 degree slope";
    // Box2D's contacts carry their own mixed friction, so the swap has to reach a contact that
    // began before it. The slope falls towards +x, so sliding shows as a growing x.
    t.object("Box")->getComponent<Collider2D>()->setSharedMaterial(
        t.object("Bouncy")->getComponent<PhysicsMaterial2D>());
    t.stepSeconds(1);
    EXPECT_GT(t.object("Box")->transform().position().x, resting + 0.5f) << "now it slides";
}

// A crate resting on the ground, with a child marker collider on the crate's body.
constexpr const char* growingCrate = R"({"objects": [
    {"name": "Ground", "components": [{"class": "BoxCollider2D", "fields": {"size": [20, 1]}}]},
    {"name": "Crate", "position": [0, 1], "components": [
        {"class": "Rigidbody2D"}, {"class": "BoxCollider2D", "fields": {"size": [1, 1]}},
        {"class": "ContactLog", "fields": {"label": "crate"}}],
     "children": [{"name": "Marker", "position": [0, 0.3], "components": [
        {"class": "CircleCollider2D", "fields": {"radius": 0.1, "isTrigger": true}}]}]}]})";

TEST(Collider2D, ShapesFollowTheirObjectsScaleAndPlaceWithoutRestartingContacts) {
    TestWorld t;
    t.loadSceneText(growingCrate);
    t.stepSeconds(1);
    ASSERT_EQ(contactLines(), (std::vector<std::string>{"crate.enter:Ground"}));
    auto* crate = t.object("Crate");
    const auto* box = crate->getComponent<Collider2D>();
    const Vector2 centre(crate->transform().position());
    // The box reaches 0.5 from its centre, so a point 0.8 to the side is outside until it has
    // grown.
    EXPECT_FALSE(box->overlapPoint(centre + Vector2(0.8f, 0)));
    // The scale goes from 1.1 to 2.0 in steps of 0.1. Each step pushes the bottom 0.05 further
    // down, and the two frames after it let the solver lift the crate.
    for (int i = 1; i <= 10; ++i) {
        crate->transform().setLocalScale(Vector3(1 + 0.1f * static_cast<float>(i)));
        t.step(2);
    }
    const Vector2 now(crate->transform().position());
    EXPECT_TRUE(box->overlapPoint(now + Vector2(0.8f, 0))) << "the box is twice as wide now";
    // Replacing the shape outright would make Box2D end the contact and begin another, and game
    // code would hear an exit and an enter at each step.
    EXPECT_EQ(contactLines(), (std::vector<std::string>{"crate.enter:Ground"}))
        << "growing on the ground is one contact, not a string of exits and enters";
    auto* marker = t.object("Marker");
    const auto* dot = marker->getComponent<Collider2D>();
    // The crate's scale is 2, so the marker's centre moves from 0.6 above the crate's centre to
    // 0.6 beside it. Its radius is 0.2 now, so a shape left at the old place would not cover the
    // new one.
    marker->transform().setLocalPosition({0.3f, 0, 0});
    t.step(2);
    EXPECT_TRUE(dot->overlapPoint(Vector2(marker->transform().position())))
        << "a child collider moved on its body";
    crate->transform().setLocalScale(Vector3(1));
    crate->transform().setPosition({0, 5, 0});
    // Long enough for the exit to be reported, and too short for the crate to fall back from y =
    // 5.
    t.stepSeconds(0.2);
    EXPECT_EQ(contactLines().back(), "crate.exit:Ground") << "a real separation still ends";
}

}  // namespace
}  // namespace rc::test
