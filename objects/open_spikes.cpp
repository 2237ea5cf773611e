#include "objects/open_spikes.h"

namespace rc {
namespace {

const bool registered = registerClass<OpenSpikes>(
    "OpenSpikes", [](ClassBuilder<OpenSpikes>& c) { RC_FIELDS(c, OpenSpike); });

}  // namespace

}  // namespace rc
