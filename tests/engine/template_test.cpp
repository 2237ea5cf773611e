/*
 * Checks how a content template is copied into a running scene and how object lookup and
 * reparenting behave there. Each test gets a fresh world over the fixture content, and the
 * template tests fetch the same squad root and instantiate it. The copies are then compared
 * through their probes, transforms and scene lookups, while the template itself must stay
 * untouched and unfindable.
 */
#include <gtest/gtest.h>

#include "tests/kit/probe.h"
#include "tests/kit/test_world.h"

namespace rc::test {
namespace {

const std::filesystem::path fixtures = RC_SOURCE_DIR "/tests/engine/fixtures/content";

struct TemplateTest : ::testing::Test {
    TestWorld t{fixtures};
    // Content errors are reported as non-fatal failures, so their text reaches the test output
    // even when the returned root is unusable.
    GameObject* original() {
        ContentErrors errors;
        GameObject* root = t.content().templateRoot("test/squad", errors, "test", "");
        for (const auto& e : errors) ADD_FAILURE() << e.text();
        return root;
    }
};

TEST_F(TemplateTest, ACopyIsDeepAndItsInnerReferencesPointIntoTheCopy) {
    GameObject* copy = GameObject::instantiate(original());
    ASSERT_NE(copy, nullptr);
    auto* leader = copy->getComponent<Probe>();
    GameObject* member = &copy->transform().getChild(0)->gameObject();
    EXPECT_EQ(leader->label, "leader");
    EXPECT_EQ(leader->other.get(), member);
    EXPECT_EQ(leader->peer.get(), member->getComponent<Probe>());
    // Stops the test on a wrong size, because the lines below index the list directly.
    ASSERT_EQ(leader->targets.size(), 3u);
    EXPECT_EQ(leader->targets[0].get(), copy);
    EXPECT_EQ(leader->targets[1].get(), member);
    EXPECT_EQ(leader->targets[2]->name(), "Marker") << "references outside the template stay";
    EXPECT_NE(copy, original());
    EXPECT_EQ(member->compareTag("Enemy"), true);
}

TEST_F(TemplateTest, CreatedAndEnabledRunInsideTheCall) {
    GameObject::instantiate(original());
    // The comparison is exact and no world step comes first: the parent finishes awake and enable
    // before its child starts.
    EXPECT_EQ(probeLog(), (std::vector<std::string>{"leader.awake", "leader.enable", "member.awake",
                                                    "member.enable"}));
}

TEST_F(TemplateTest, TwoCopiesAreIndependentAndTheTemplateIsNeverFound) {
    GameObject* a = GameObject::instantiate(original(), {5, 0, 0}, Quaternion(1, 0, 0, 0));
    GameObject* b = GameObject::instantiate(original());
    a->getComponent<Probe>()->counter = 7;
    EXPECT_EQ(b->getComponent<Probe>()->counter, 0);
    EXPECT_EQ(original()->getComponent<Probe>()->counter, 0);
    // The root is placed at x = 5 and the child reads 6, so its offset of 1 from the root survives
    // the copy.
    EXPECT_FLOAT_EQ(a->transform().getChild(0)->position().x, 6);
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Enemy").size(), 2u);
    EXPECT_EQ(GameObject::findAll("Member").size(), 2u);
    // Two probes per copy, leader and member, give 4; counting the template's own would give more.
    EXPECT_EQ(findObjectsOfType<Probe>().size(), 4u);
}

TEST_F(TemplateTest, InstantiateUnderAParentKeepsTheGivenWorldPlacement) {
    GameObject* parent = GameObject::create("Parent");
    parent->transform().setPosition({10, 0, 0});
    GameObject* copy = GameObject::instantiate(original(), {1, 2, 0}, Quaternion(1, 0, 0, 0),
                                               &parent->transform());
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    EXPECT_FLOAT_EQ(copy->transform().position().x, 1);
    // World x 1 under a parent at x 10 leaves a local x of 1 - 10 = -9.
    EXPECT_FLOAT_EQ(copy->transform().localPosition().x, -9);
}

TEST_F(TemplateTest, FindingSeesActiveSceneObjectsOnly) {
    GameObject* copy = GameObject::instantiate(original());
    copy->transform().getChild(0)->gameObject().setActive(false);
    EXPECT_EQ(GameObject::find("Member"), nullptr);
    EXPECT_EQ(GameObject::findWithTag("Enemy"), nullptr);
    // Only the leader's probe still counts, since the member was deactivated above.
    EXPECT_EQ(findObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(GameObject::find("Squad"), copy);
    copy->setActive(false);
    EXPECT_EQ(findObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(GameObject::find("Marker"), nullptr) << "templates are not scene objects";
}

TEST_F(TemplateTest, ReparentingKeepsTheWorldPlacementOrTheLocalOne) {
    GameObject* a = GameObject::create("A");
    GameObject* b = GameObject::create("B");
    a->transform().setPosition({3, 0, 0});
    a->transform().setEulerAngles({0, 0, 90});
    b->transform().setPosition({1, 1, 0});
    b->transform().setParent(&a->transform());
    EXPECT_NEAR(b->transform().position().x, 1, 1e-5);
    EXPECT_NEAR(b->transform().position().y, 1, 1e-5);
    // The offset (1,1) - (3,0) = (-2,1), turned back by 90°, becomes (1,2).
    EXPECT_NEAR(b->transform().localPosition().x, 1, 1e-5) << "(1,1) seen from (3,0) turned 90°";
    EXPECT_NEAR(b->transform().localPosition().y, 2, 1e-5);
    GameObject* c = GameObject::create("C");
    c->transform().setLocalPosition({1, 0, 0});
    // Passing false keeps the local (1,0), which a's 90° turn makes (0,1); adding (3,0) gives
    // world (3,1).
    c->transform().setParent(&a->transform(), false);
    EXPECT_NEAR(c->transform().position().x, 3, 1e-5);
    EXPECT_NEAR(c->transform().position().y, 1, 1e-5);
    EXPECT_EQ(a->transform().getChild(1), &c->transform());
    // c is already a child of a, so this call would close a loop; a must remain a root.
    a->transform().setParent(&c->transform());
    EXPECT_EQ(a->transform().parent(), nullptr) << "a cycle is refused";
}

}  // namespace
}  // namespace rc::test
