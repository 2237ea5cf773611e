/*
 * Checks the ray and point queries of Physics2D against small scenes with known edges. The
 * parameterised Raycast test sends rays along a line of boxes and varies origin, direction, reach
 * and layer mask; the other tests cover the remaining hit data, inactive or disabled colliders,
 * and picking by point. No test steps the world, so the queries must see colliders as soon as a
 * scene is loaded or changed.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/physics.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

// Along +x from the origin: a trigger zone at 2 on layer 2, a box at 4 on layer 5 and a box at
// 8 on the default layer. Each box is 1 m wide.
const char* lineOfTargets = R"({"objects": [
    {"name": "Zone", "layer": 2, "position": [2, 0], "components": [
        {"class": "BoxCollider2D", "fields": {"isTrigger": true}}]},
    {"name": "Near", "layer": 5, "position": [4, 0], "components": [{"class": "BoxCollider2D"}]},
    {"name": "Far", "position": [8, 0], "components": [
        {"class": "Rigidbody2D", "fields": {"gravityScale": 0}}, {"class": "BoxCollider2D"}]}]})";

// One ray and its expected result. The direction need not have length 1, and hitDistance is
// ignored when hit is nullptr.
struct RayCase {
    const char* name;
    Vector2 origin, direction;
    float distance;
    int mask;
    const char* hit;  ///< nullptr: no hit
    float hitDistance;
};

void PrintTo(const RayCase& c, std::ostream* out) {
    *out << '"' << c.name << '"';
}

class Raycast : public ::testing::TestWithParam<RayCase> {};

TEST_P(Raycast, FindsTheFirstColliderOnTheMaskedLayersWithinReach) {
    const auto& c = GetParam();
    TestWorld t;
    t.loadSceneText(lineOfTargets);
    const auto hit = Physics2D::raycast(c.origin, c.direction, c.distance, c.mask);
    if (!c.hit) {
        EXPECT_FALSE(hit.has_value());
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().name(), c.hit);
    EXPECT_NEAR(hit->distance, c.hitDistance, 1e-4f);
    // direction.x divided by its absolute value is the sign of the ray, so this check fits only
    // rays along x. From 20 towards -x with distance 11.5 it gives 8.5, the right face of Far. The
    // zero direction would divide 0 by 0, but that case has returned above.
    EXPECT_NEAR(hit->point.x, c.origin.x + c.direction.x / std::abs(c.direction.x) * c.hitDistance,
                1e-4f);
    EXPECT_NEAR(hit->normal.x, c.direction.x > 0 ? -1.0f : 1.0f, 1e-4f) << "faces the origin";
}

constexpr float unlimited = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Physics2D, Raycast,
    ::testing::Values(
        RayCase{"DefaultMaskSkipsIgnoreRaycast",
                {0, 0},
                {1, 0},
                unlimited,
                Physics2D::defaultRaycastLayers,
                "Near",
                3.5f},
        RayCase{
            "AllLayersSeeTriggers", {0, 0}, {1, 0}, unlimited, Physics2D::allLayers, "Zone", 1.5f},
        RayCase{"MaskOfOneLayer", {0, 0}, {3, 0}, unlimited, 1 << 0, "Far", 7.5f},
        RayCase{"BackwardMisses", {0, 0}, {-1, 0}, unlimited, Physics2D::allLayers, nullptr, 0},
        RayCase{"TooShort", {0, 0}, {1, 0}, 3.4f, Physics2D::defaultRaycastLayers, nullptr, 0},
        RayCase{
            "FromTheOtherSide", {20, 0}, {-1, 0}, unlimited, Physics2D::allLayers, "Far", 11.5f},
        RayCase{"ZeroDirection", {0, 0}, {0, 0}, unlimited, Physics2D::allLayers, nullptr, 0},
        RayCase{"Above", {0, 2}, {1, 0}, unlimited, Physics2D::allLayers, nullptr, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Physics2D, RaycastGivesTheBodyAndTheFractionOfTheRay) {
    TestWorld t;
    t.loadSceneText(lineOfTargets);
    // Mask 1 is bit 0, the default layer, which leaves only Far. Its face at 7.5 on a ray of
    // length 10 gives the fraction 0.75.
    const auto hit = Physics2D::raycast({0, 0}, {1, 0}, 10, 1);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->rigidbody, t.object("Far")->getComponent<Rigidbody2D>());
    EXPECT_NEAR(hit->fraction, 0.75f, 1e-5f);
}

TEST(Physics2D, RaysSeeNeitherInactiveNorDisabledColliders) {
    TestWorld t;
    t.loadSceneText(lineOfTargets);
    t.object("Near")->setActive(false);
    t.object("Far")->getComponent<Collider2D>()->setEnabled(false);
    // Near is out through its object and Far through its component. Zone is still there, but the
    // default mask skips its layer, so nothing is hit.
    EXPECT_FALSE(Physics2D::raycast({0, 0}, {1, 0}));
    t.object("Near")->setActive(true);
    EXPECT_EQ(Physics2D::raycast({0, 0}, {1, 0})->collider->name(), "Near");
}

// The touch areas of a level: screen-sized triggers on "Ignore Raycast", so that aim rays pass
// them while the pointer pick finds them.
const char* touchAreas = R"({"objects": [
    {"name": "Backdrop", "components": [{"class": "BoxCollider2D", "fields": {"size": [20, 12]}}]},
    {"name": "Shoot", "layer": 2, "components": [
        {"class": "BoxCollider2D", "fields": {"size": [16, 9], "isTrigger": true}}]},
    {"name": "Corner", "layer": 2, "position": [7, 4], "components": [
        {"class": "CircleCollider2D", "fields": {"isTrigger": true}}]}]})";

TEST(Physics2D, OverlapPointPicksTouchAreasByLayer) {
    TestWorld t;
    t.loadSceneText(touchAreas);
    // A mask has one bit per layer, so the layer number must be shifted; passing the number itself
    // would select other layers.
    const int touchLayer = 1 << Physics2D::ignoreRaycastLayer;
    ASSERT_NE(Physics2D::overlapPoint({1, 1}, touchLayer), nullptr);
    EXPECT_EQ(Physics2D::overlapPoint({1, 1}, touchLayer)->name(), "Shoot");
    EXPECT_EQ(Physics2D::overlapPoint({1, 1})->name(), "Backdrop") << "the default mask";
    // (9, 5.5) is inside Backdrop, which reaches to (10, 6), but outside Shoot, which ends at (8,
    // 4.5), and outside Corner.
    EXPECT_EQ(Physics2D::overlapPoint({9, 5.5f}, touchLayer), nullptr);
    std::vector<Collider2D*> found;
    // This point lies in all three shapes: it is about 0.28 from Corner's centre at (7, 4).
    Physics2D::overlapPointAll({7.2f, 4.2f}, found, Physics2D::allLayers);
    std::vector<std::string> names;
    for (auto* c : found) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Backdrop", "Shoot", "Corner"})) << "creation order";
    // The ray runs from x = -9 to -4 and crosses Shoot's edge at -8, which the default mask
    // ignores. It also starts and ends inside Backdrop, so the result depends on a ray not hitting
    // a collider it starts in.
    EXPECT_FALSE(Physics2D::raycast({-9, 0}, {1, 0}, 5)) << "the aim ray passes the touch areas";
}

}  // namespace
}  // namespace rc::test
