#pragma once
// A rigid body: moves its object under gravity, forces and contacts. The colliders on its
// object and on children without a body of their own are its shape.
//
// After each physics step the body writes its pose into the object's transform. Game code
// may move the transform (setPosition, setRotation …); the body follows before the next
// step, keeping its velocity. Only the x-y position and the rotation about z are simulated.
// A body of an inactive object, or a disabled body, takes no part in physics and keeps its
// velocity for when it returns.

#include <memory>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/engine_access.h"
#include "platform/engine/math.h"

namespace rc {

/// The engine's own state of a body (engine/physics/physics_state.h).
struct Rigidbody2DState;

enum class RigidbodyType2D {
    Dynamic = 0,    ///< Moved by gravity, forces and contacts.
    Kinematic = 1,  ///< Moved only by its velocity or by its transform; pushes dynamic bodies.
    Static = 2,     ///< Never moves by itself.
};

enum class ForceMode2D {
    Force = 0,    ///< Newtons, acting during the next physics step only.
    Impulse = 1,  ///< Newton-seconds, changing the velocity at once.
};

/// Freezes of a body's degrees of freedom; combine with |.
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}

class Rigidbody2D : public Behaviour {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    /// Content field "bodyType": "Dynamic" (default), "Kinematic" or "Static".
    RigidbodyType2D bodyType() const { return type_; }
    void setBodyType(RigidbodyType2D type);

    /// Kilograms, above 0; the colliders' shapes only place the centre of mass and set the
    /// rotational inertia. Dynamic bodies only.
    float mass() const { return mass_; }
    void setMass(float mass);

    /// Multiplies the world's gravity for this body; 0 floats, negative falls upward.
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);

    /// Metres per second in world space.
    Vector2 velocity() const;
    void setVelocity(Vector2 velocity);
    /// Degrees per second, counter-clockwise positive; setting it is ignored while the rotation
    /// is frozen.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    /// Pushes the body at its centre of mass (world space). Force acts during the next step;
    /// Impulse changes the velocity at once. Ignored while the body takes no part in physics
    /// or is not dynamic.
    void addForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    /// Content field "constraints": a sum of the RigidbodyConstraints2D values. Frozen
    /// position axes keep their world value; a frozen rotation keeps its angle.
    /// RigidbodyConstraints2D::None removes every freeze.
    RigidbodyConstraints2D constraints() const;
    void setConstraints(RigidbodyConstraints2D constraints);

    /// Continuous collision against every other body, for fast projectiles, so that they
    /// never pass through thin walls or each other. Content field "bullet". (Every dynamic
    /// body is already continuous against static colliders.)
    bool isBullet() const { return bullet_; }
    void setBullet(bool bullet);

    /// World position of the body's origin (its object's position), in metres.
    Vector2 position() const;
    /// Rotation about z in degrees.
    float rotation() const;

    /// True while the body takes part in physics (its object is active and it is enabled).
    bool isSimulated() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class EngineAccess;

    std::string bodyTypeName_ = "Dynamic";
    float mass_ = 1;
    float gravityScale_ = 1;
    int constraints_ = 0;
    bool bullet_ = false;

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    // Made with the component and never null; only the engine sees inside.
    std::unique_ptr<Rigidbody2DState> state_;
};

}  // namespace rc
