/*
 * Checks rotation and placement maths on transforms, and the bounds and repeatability of random
 * numbers. Angles are in degrees, and a positive turn about z takes the x axis towards the y axis.
 * Vectors are compared within 1e-4 because the trigonometry is done in floating point.
 */
#include <gtest/gtest.h>

#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

void expectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(Transform, EulerAnglesRoundTripInDegreesWithinAWholeTurn) {
    const Vector3 cases[] = {{0, 0, 0},  {0, 0, 90}, {0, 0, 270},
                             {30, 0, 0}, {0, 45, 0}, {10, 20, 30}};
    for (const auto& e : cases) expectNear(eulerFromQuaternion(quaternionFromEuler(e)), e);
    // Angles come back from 0 up to a full turn: -90 + 360 = 270, and 450 - 360 = 90.
    expectNear(eulerFromQuaternion(quaternionFromEuler({0, 0, -90})), {0, 0, 270});
    expectNear(eulerFromQuaternion(quaternionFromEuler({0, 0, 450})), {0, 0, 90});
}

TEST(Transform, AxesFollowTheRotation) {
    TestWorld t;
    Transform& tr = GameObject::create("A")->transform();
    tr.setEulerAngles({0, 0, 90});
    expectNear(tr.right(), {0, 1, 0});
    expectNear(tr.up(), {-1, 0, 0});
    expectNear(tr.forward(), {0, 0, 1});
    // Sets the rotation by saying where the x axis should point; pointing it backwards is a half
    // turn about z.
    tr.setRight({-1, 0, 0});
    expectNear(tr.eulerAngles(), {0, 0, 180});
    tr.setRotation(Quaternion(1, 0, 0, 0));
    tr.lookAt({0, 0, -5});
    // Looking from the origin at (0, 0, -5) gives a unit axis, whatever the distance.
    expectNear(tr.forward(), {0, 0, -1});
}

TEST(Transform, WorldPlacementComposesParentPositionRotationAndScale) {
    TestWorld t;
    GameObject* parent = GameObject::create("P");
    GameObject* child = GameObject::create("C");
    child->transform().setParent(&parent->transform(), false);
    parent->transform().setPosition({1, 0, 0});
    parent->transform().setEulerAngles({0, 0, 90});
    parent->transform().setLocalScale({2, 2, 1});
    child->transform().setLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then position: (1, 0, 0) doubles to (2, 0, 0), turns to
    // (0, 2, 0) and moves to (1, 2, 0).
    expectNear(child->transform().position(), {1, 2, 0});
    expectNear(child->transform().eulerAngles(), {0, 0, 90});
    child->transform().setPosition({1, 4, 0});
    // The same steps backwards: (1, 4, 0) - (1, 0, 0) = (0, 4, 0), turned back to (4, 0, 0) and
    // halved to (2, 0, 0).
    expectNear(child->transform().localPosition(), {2, 0, 0});
    expectNear(parent->transform().inverseTransformPoint(child->transform().position()),
               child->transform().localPosition());
    EXPECT_EQ(parent->transform().find("C"), &child->transform());
    // An index past the last child gives null; the parent has one child.
    EXPECT_EQ(parent->transform().getChild(1), nullptr);
}

TEST(Random, WholeNumbersCoverBothEndsAndSeedsRepeat) {
    TestWorld t;
    Random::seed(42);
    std::vector<int> first;
    bool sawMin = false, sawMax = false;
    // With four possible values, 2000 draws make missing either end practically impossible.
    for (int i = 0; i < 2000; ++i) {
        const int n = Random::range(1, 4);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 4);
        sawMin |= n == 1;
        sawMax |= n == 4;
        if (i < 20) first.push_back(n);
    }
    EXPECT_TRUE(sawMin && sawMax) << "both bounds are included";
    Random::seed(42);
    // The same seed must give the same first 20 draws, in order.
    for (int expected : first) EXPECT_EQ(Random::range(1, 4), expected);
    // Equal bounds are a valid range holding one value.
    EXPECT_EQ(Random::range(5, 5), 5);
    const float f = Random::range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
}

}  // namespace
}  // namespace rc::test
