#include "objects/break_cover.h"

namespace rc {
namespace {

const bool registered = registerClass<BreakCover>("BreakCover", [](ClassBuilder<BreakCover>& c) {
    c.field("BreakCovers", &BreakCover::BreakCovers);
});

}  // namespace

}  // namespace rc
