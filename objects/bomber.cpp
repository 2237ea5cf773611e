#include "objects/bomber.h"

namespace rc {
namespace {

const bool registered = registerClass<Bomber>(
    "Bomber", [](ClassBuilder<Bomber>& c) { c.field("shoot", &Bomber::shoot); });

}  // namespace

}  // namespace rc
