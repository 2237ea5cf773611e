#include "objects/explosive.h"

namespace rc {
namespace {

const bool registered = registerClass<Explosive>(
    "Explosive", [](ClassBuilder<Explosive>& c) { RC_OPERATIONS(c, Explode); });

}  // namespace

void Explosive::Explode() {
    // What the explosion does comes with the explosives themselves.
}

}  // namespace rc
