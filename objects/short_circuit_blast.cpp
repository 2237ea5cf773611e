#include "objects/short_circuit_blast.h"

namespace rc {
namespace {

const bool registered = registerClass<ShortCircuitBlast>(
    "ShortCircuitBlast",
    [](ClassBuilder<ShortCircuitBlast>& c) { RC_OPERATIONS(c, CutCircuitShort); });

}  // namespace

void ShortCircuitBlast::CutCircuitShort() {
    // What the trap does comes with the explosives themselves.
}

}  // namespace rc
