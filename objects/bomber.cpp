#include "objects/bomber.h"

namespace rc {
namespace {

const bool registered =
    registerClass<Bomber>("Bomber", [](ClassBuilder<Bomber>& c) { RC_FIELDS(c, shoot); });

}  // namespace

}  // namespace rc
