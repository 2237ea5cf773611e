#include "objects/snowballthrow.h"

namespace rc {
namespace {

const bool registered =
    registerClass<Snowballthrow>("Snowballthrow", [](ClassBuilder<Snowballthrow>& c) {
        c.field("SnowBallThrow", &Snowballthrow::SnowBallThrow);
    });

}  // namespace

}  // namespace rc
