#pragma once
// A test behaviour that records every contact and trigger event it receives, and can act
// on the first one (to test that handlers may change the world during delivery).

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/physics.h"

namespace rc::test {

struct ContactRecord {
    std::string line;  ///< "<label>.<event>:<other object's name>"
    Collision2D collision;
};

/// Every event of every ContactLog, in delivery order.
std::vector<ContactRecord>& contactRecords();
/// Only the lines of contactRecords().
std::vector<std::string> contactLines();

class ContactLog : public Behaviour {
public:
    std::string label;
    /// Done on the first enter event: "deactivateSelf", "destroyOther", "deactivateOther",
    /// "spawnBall", "disableOwnCollider" or "" (nothing).
    std::string action;

    void onCollisionEnter2D(const Collision2D& c) override {
        note("enter", c.collider, c);
        act(*c.collider);
    }
    void onCollisionExit2D(const Collision2D& c) override { note("exit", c.collider, c); }
    void onTriggerEnter2D(Collider2D& other) override {
        note("triggerEnter", &other, {});
        act(other);
    }
    void onTriggerExit2D(Collider2D& other) override { note("triggerExit", &other, {}); }

private:
    void note(const char* what, Collider2D* other, const Collision2D& c) {
        contactRecords().push_back({label + "." + what + ":" + other->gameObject().name(), c});
    }
    void act(Collider2D& other);
    bool acted_ = false;
};

}  // namespace rc::test
