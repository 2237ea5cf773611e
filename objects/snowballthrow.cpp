#include "objects/snowballthrow.h"

namespace rc {
namespace {

const bool registered = registerClass<Snowballthrow>(
    "Snowballthrow", [](ClassBuilder<Snowballthrow>& c) { RC_FIELDS(c, SnowBallThrow); });

}  // namespace

}  // namespace rc
