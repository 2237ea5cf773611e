/*
 * Checks that a HingeJoint2D keeps two anchor points together, whether it is pinned to the world
 * or to another body, loaded with the scene or added at run time. The tests step a TestWorld and
 * compare positions from where() with the geometry of the anchors, while isHolding() tells whether
 * the joint is still in force. The last two cover a joint that loses its connected body and one
 * that has no body on its own object.
 */
#include <gtest/gtest.h>

#include "platform/physics.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

Vector2 where(TestWorld& t, std::string_view name) {
    return Vector2(t.object(name)->transform().position());
}

// The anchor lies at (2, 0) + (-2, 0) = (0, 0) in the world, so the distance from the origin must
// stay 2 in every frame, not just at the end. The lowest point of the swing is y = -2.
TEST(HingeJoint2D, PinsABodyToTheWorldAndLetsItSwing) {
    TestWorld t;
    t.loadSceneText(R"({"objects": [{"name": "Pendulum", "position": [2, 0], "components": [
        {"class": "Rigidbody2D"}, {"class": "BoxCollider2D", "fields": {"size": [0.2, 0.2]}},
        {"class": "HingeJoint2D", "fields": {"anchor": [-2, 0]}}]}]})");
    float lowest = 0;
    for (int i = 0; i < 120; ++i) {
        t.step();
        EXPECT_NEAR(glm::length(where(t, "Pendulum")), 2, 0.02f) << "frame " << i;
        lowest = std::min(lowest, where(t, "Pendulum").y);
    }
    EXPECT_LT(lowest, -1.9f) << "it swung down";
    const auto* hinge = t.object("Pendulum")->getComponent<HingeJoint2D>();
    EXPECT_NEAR(hinge->connectedAnchor().x, 0, 1e-4f) << "found from the anchor";
}

// Game code joins a weight to the end of a rope the way the level props do.
TEST(HingeJoint2D, AJointAddedAtRunTimeHoldsItsAnchorsTogether) {
    TestWorld t;
    t.loadSceneText(R"({"objects": [
        {"name": "RopeEnd", "position": [0, 0], "components": [
            {"class": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]},
        {"name": "Weight", "position": [1, -1], "components": [
            {"class": "Rigidbody2D", "fields": {"mass": 5}}, {"class": "CircleCollider2D"}]}]})");
    auto* weight = t.object("Weight");
    auto* hinge = weight->addComponent<HingeJoint2D>();
    hinge->setConnectedBody(t.object("RopeEnd")->getComponent<Rigidbody2D>());
    // Turned off so that the connected anchor set below stands instead of being worked out from
    // the anchor. The weight starts at (1, -1), about 1.1 m from its target (0, -1.5), so the
    // joint has to pull it into place.
    hinge->setAutoConfigureConnectedAnchor(false);
    hinge->setAnchor({0, 0});
    hinge->setConnectedAnchor({0, -1.5f});
    t.object("RopeEnd")->getComponent<Rigidbody2D>()->setVelocity({1, 0});
    t.stepSeconds(2);
    EXPECT_TRUE(hinge->isHolding());
    const Vector2 end = where(t, "RopeEnd");
    EXPECT_NEAR(glm::distance(where(t, "Weight"), end + Vector2(0, -1.5f)), 0, 0.02f);
    EXPECT_NEAR(end.x, 2, 0.05f);
}

TEST(HingeJoint2D, BreaksForGoodWhenTheConnectedBodyIsDestroyed) {
    TestWorld t;
    t.loadSceneText(R"({"objects": [
        {"name": "Anchor", "id": "a", "components": [
            {"class": "Rigidbody2D", "id": "body", "fields": {"bodyType": "Static"}}]},
        {"name": "Weight", "position": [0, -1], "components": [
            {"class": "Rigidbody2D"}, {"class": "CircleCollider2D", "fields": {"radius": 0.1}},
            {"class": "HingeJoint2D", "fields": {"connectedBody": {"ref": "body"}}}]}]})");
    t.stepSeconds(0.5);
    const auto* hinge = t.object("Weight")->getComponent<HingeJoint2D>();
    EXPECT_TRUE(hinge->isHolding());
    EXPECT_NEAR(where(t, "Weight").y, -1, 0.01f);
    // The hinge pointer stays valid, since it belongs to Weight. Free fall for 0.5 s covers about
    // 1.2 m, which takes the weight from -1 to well below -1.5.
    GameObject::destroy(t.object("Anchor"));
    t.stepSeconds(0.5);
    EXPECT_FALSE(hinge->isHolding());
    EXPECT_LT(where(t, "Weight").y, -1.5f);
}

TEST(HingeJoint2D, WithoutABodyOnItsObjectItIsReported) {
    TestWorld t;
    t.loadSceneText(
        R"({"objects": [{"name": "Loose", "components": [{"class": "HingeJoint2D"}]}]})");
    t.step(2);
    EXPECT_TRUE(t.logContains("HingeJoint2D on 'Loose' needs a simulated Rigidbody2D"));
}

}  // namespace
}  // namespace rc::test
