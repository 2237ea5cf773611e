#pragma once
// The names of platform/physics.h's components and event data, for a header that only
// points at them, holds a Ref to them or takes them as parameters.

namespace rc {

class Rigidbody2D;
class Collider2D;
class BoxCollider2D;
class CapsuleCollider2D;
class CircleCollider2D;
class EdgeCollider2D;
class PolygonCollider2D;
class HingeJoint2D;
class PhysicsMaterial2D;
struct Collision2D;
struct ContactPoint2D;
struct RaycastHit2D;

}  // namespace rc
