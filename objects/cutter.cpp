#include "objects/cutter.h"

namespace rc {
namespace {

const bool registered =
    registerClass<Cutter>("Cutter", [](ClassBuilder<Cutter>& c) { RC_FIELDS(c, Charge); });

}  // namespace

}  // namespace rc
