#include "objects/open_spikes.h"

namespace rc {
namespace {

const bool registered = registerClass<OpenSpikes>("OpenSpikes", [](ClassBuilder<OpenSpikes>& c) {
    c.field("OpenSpike", &OpenSpikes::OpenSpike);
});

}  // namespace

}  // namespace rc
