#include "objects/break_cover.h"

namespace rc {
namespace {

const bool registered = registerClass<BreakCover>(
    "BreakCover", [](ClassBuilder<BreakCover>& c) { RC_FIELDS(c, BreakCovers); });

}  // namespace

}  // namespace rc
