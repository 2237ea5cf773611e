#include "objects/explosive.h"

namespace rc {
namespace {

const bool registered = registerClass<Explosive>(
    "Explosive", [](ClassBuilder<Explosive>& c) { c.operation("Explode", &Explosive::Explode); });

}  // namespace

void Explosive::Explode() {
    // What the explosion does comes with the explosives themselves.
}

}  // namespace rc
