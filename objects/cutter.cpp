#include "objects/cutter.h"

namespace rc {
namespace {

const bool registered = registerClass<Cutter>(
    "Cutter", [](ClassBuilder<Cutter>& c) { c.field("Charge", &Cutter::Charge); });

}  // namespace

}  // namespace rc
