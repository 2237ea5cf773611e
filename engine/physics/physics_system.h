#pragma once
// The engine's 2D physics: one Box2D world stepped at the world's fixed step, the bodies,
// colliders and joints of the components, pose syncing with the transforms, and delivery
// of contact and trigger events after each step.
//
// The newest system is the current one; components and Physics2D use it. Add it to the
// World with World::addSystem and destroy it after the World.

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/contact_recorder.h"
#include "engine/world_system.h"
#include "platform/physics/collision2d.h"

namespace rc {

class Collider2D;
class HingeJoint2D;
class Rigidbody2D;

class PhysicsSystem : public WorldSystem {
public:
    static constexpr int velocityIterations = 8;
    static constexpr int positionIterations = 3;

    PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;
    ~PhysicsSystem() override;

    /// The current system; nullptr when there is none.
    static PhysicsSystem* current();

    void fixedStep(float dt) override;
    void objectDestroyed(GameObject& object) override;

    b2World& world() { return *world_; }

    // Components call these from their lifecycle and setters.
    void enableBody(Rigidbody2D& body);
    void disableBody(Rigidbody2D& body);
    void destroyBody(Rigidbody2D& body);
    void refreshMass(Rigidbody2D& body);
    void buildCollider(Collider2D& collider);
    void releaseCollider(Collider2D& collider);
    void applyMaterial(Collider2D& collider);
    void addHinge(HingeJoint2D& hinge);
    void removeHinge(HingeJoint2D& hinge);

    /// Colliders containing `point`, sorted by creation, into `found`.
    void collidersAt(Vector2 point, int layerMask, std::vector<Collider2D*>& found);

private:
    void syncFromTransforms();
    /// Rebuilds the shapes whose object's scale or place on its body changed.
    void followShapes();
    void rememberShape(Collider2D& collider);
    void syncToTransforms();
    void holdFrozenAxes();
    void rebuildHinges();
    void buildHinge(HingeJoint2D& hinge);
    void attachColliders(Rigidbody2D& body);
    void dispatch(std::vector<ContactEvent>& events, std::size_t from, std::size_t to,
                  bool skipDying);
    void deliver(const ContactEvent& event, bool skipDying);
    void deliverSide(Collider2D& self, Collider2D& other, const ContactEvent& event, bool selfIsA,
                     bool skipDying);
    void releaseObject(GameObject& object);

    std::unique_ptr<b2World> world_;
    ContactRecorder recorder_;
    b2Body* ground_ = nullptr;
    std::uint64_t nextSerial_ = 1;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> reshaping_;
    std::vector<HingeJoint2D*> hinges_;
    std::vector<ContactEvent> delivering_;
    Collision2D collision_;
    PhysicsSystem* previous_ = nullptr;
};

}  // namespace rc
