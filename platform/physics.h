#pragma once
// 2D physics, as the game sees it: rigid bodies, colliders and trigger zones, physics
// materials, hinge joints, contact and trigger events, ray casts and point queries.
//
// The world steps at the fixed step of scaled time (0.02 s, so time scale 0 stops it),
// after the behaviours' fixed updates. Contacts and triggers are delivered after the step
// to every active, enabled behaviour of both objects (see Behaviour::onCollisionEnter2D).

#include "platform/physics/box_collider2d.h"
#include "platform/physics/capsule_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/edge_collider2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/physics_material2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"
