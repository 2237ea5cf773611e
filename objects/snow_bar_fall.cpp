#include "objects/snow_bar_fall.h"

namespace rc {
namespace {

const bool registered = registerClass<SnowBarFall>("SnowBarFall", [](ClassBuilder<SnowBarFall>& c) {
    c.field("SnowBarThrow", &SnowBarFall::SnowBarThrow);
});

}  // namespace

}  // namespace rc
