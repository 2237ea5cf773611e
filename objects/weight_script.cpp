/*
 * Adds a hinge to the weight at run time and ties it to the given rope end. Each successful call
 * adds another hinge, so one call per weight is enough.
 */
#include "objects/weight_script.h"

#include "platform/physics.h"

namespace rc {
namespace {

const bool registered =
    registerClass<WeightScript>("WeightScript", [](ClassBuilder<WeightScript>& c) {
        RC_FIELDS(c, distancedromchild);
        c.inspectable();
    });

}  // namespace

void WeightScript::ConnectRopeEnd(Rigidbody2D* endrb) {
    if (!endrb || !getComponent<Rigidbody2D>()) {
        log::warning("WeightScript " + name() +
                     ": a weight needs a body and a rope end to hang from");
        return;
    }
    auto* hinge = gameObject().addComponent<HingeJoint2D>();
    hinge->setAutoConfigureConnectedAnchor(false);
    hinge->setConnectedBody(endrb);
    hinge->setAnchor({0, 0});
    // The offset is in the link's own space, so the weight hangs along the link's axis even when
    // the link is tilted.
    hinge->setConnectedAnchor({0, -distancedromchild});
}

}  // namespace rc
