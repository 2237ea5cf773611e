#include "objects/rebound_script.h"

#include <string>

#include "objects/effect_pool.h"
#include "platform/physics.h"

namespace rc {
namespace {

const bool registered = registerClass<ReboundScript>(
    "ReboundScript", [](ClassBuilder<ReboundScript>& c) { RC_FIELDS(c, Poolname); });

}  // namespace

// A projectile is pooled: switching it off hands it back, and its own end of flight still
// runs; none of its contact rules apply to the redirector. What leaves the redirector is
// pooled too, reused once it has switched itself off.
void ReboundScript::onTriggerEnter2D(Collider2D& other) {
    GameObject& projectile = other.gameObject();
    if (!projectile.activeSelf() || projectile.name().find("Laser") == std::string::npos) return;
    projectile.setActive(false);
    EffectPool::show(Poolname, transform().position(), transform().eulerAngles().z);
}

}  // namespace rc
